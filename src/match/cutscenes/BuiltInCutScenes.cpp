/*
 * Builds cut-scene templates from forms made in code and keeps one handle per path for later
 * calls.
 */
#include "match/cutscenes/BuiltInCutScenes.h"

#include "match/art/MatchCutSceneArt.h"
#include "match/cutscenes/MatchCutSceneTypes.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateReader.h"

#include <map>

namespace BuiltInCutScenes {

GameObject* Template(const std::string& path) {
    static std::map<std::string, Handle<GameObject>> kept;
    // Asked before the map is touched, so an unknown path leaves no entry behind.
    const nlohmann::json form = art::MatchCutSceneForm(path);
    if (form.is_null()) return nullptr;
    Handle<GameObject>& made = kept[path];
    // A failed read leaves the handle empty, so the next call tries, and logs, again.
    if (!made) {
        MatchCutSceneTypes::Register();
        std::string error;
        made = TemplateReader::Read(form, error);
        if (!made) Debug::LogError("The project's cut-scene " + path + " is not a template: " + error);
    }
    return made.get();
}

const std::vector<std::string>& Paths() { return art::MatchCutScenePaths(); }

}  // namespace BuiltInCutScenes
