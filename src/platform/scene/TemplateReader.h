#pragma once
// Templates from their JSON form. One object is
//   { "name": "Card", "active": true, "layer": 5, "tag": "Untagged",
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees),
//     "scale": [x, y, z],
//     "components": [ { "type": "RegisteredType", ...its fields } ],
//     "children": [ ...objects of the same form ] }
// where every key is optional (name "GameObject", active, layer 0, tag
// "Untagged", no offset, no turn, scale 1). Component types are those of
// ComponentTypes.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class GameObject;

namespace TemplateReader {

// A new template root; null with the reason in `error` when the form is
// wrong or names an unknown component type (nothing is left behind).
GameObject* Read(const nlohmann::json& form, std::string& error);
// The same from text.
GameObject* Parse(std::string_view text, std::string& error);

}  // namespace TemplateReader
