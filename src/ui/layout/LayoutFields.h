#pragma once
// Readers of the values a layout file gives its components: two-number
// vectors, colours ("#RRGGBB", "#RRGGBBAA" or four numbers 0 ... 1), and
// screen, modal and group numbers by name or by number. A value of the wrong
// kind throws, so the template reader refuses the file with the reason.
#include "app/records/UIConstants.h"
#include "platform/Color.h"
#include "platform/ui/Vec2.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace GVX::LayoutFields {

ui::Vec2 Vec2Of(const nlohmann::json& v);
Color ColorOf(const nlohmann::json& v);
UIConstants::Screen ScreenOf(const nlohmann::json& v);
UIConstants::Modal ModalOf(const nlohmann::json& v);
UIConstants::ScreenGroups GroupOf(const nlohmann::json& v);

// The member's value read by `read` when present, else `fallback`.
template <class T, class Read>
T Field(const nlohmann::json& f, std::string_view name, T fallback, Read read) {
    auto it = f.find(name);
    return it == f.end() ? fallback : read(*it);
}

}  // namespace GVX::LayoutFields
