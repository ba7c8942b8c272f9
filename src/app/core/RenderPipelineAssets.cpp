/*
 * Turns the installed JSON text into the set of quality assets. Load fetches the text and hands it
 * to Read, which parses it once and passes the whole object to readAsset for each field. Failures
 * found on the way are logged and leave null pointers.
 */
#include "app/core/RenderPipelineAssets.h"

#include "platform/Debug.h"
#include "platform/Resources.h"

#include <nlohmann/json.hpp>

#include <string>

namespace GVX {

namespace {

using json = nlohmann::json;

render::PipelineAssetPtr readAsset(const json& all, const char* field) {
    const auto it = all.find(field);
    if (it == all.end()) {
        Debug::LogError(std::string("Render pipeline assets: no \"") + field + "\"");
        return nullptr;
    }
    const json& a = *it;
    // An entry that is not an object takes the end iterator for both, so the single test below
    // rejects it.
    const auto name = a.is_object() ? a.find("name") : a.end();
    const auto lights = a.is_object() ? a.find("maxDirectionalLights") : a.end();
    // The end checks come first because the iterators are dereferenced after them. The count is
    // read as long long so that 4294967296 is refused here instead of being narrowed by the int
    // read below; 4.0 is refused too, as it parses as a float.
    if (name == a.end() || !name->is_string() || lights == a.end() || !lights->is_number_integer() ||
        lights->get<long long>() < 0 || lights->get<long long>() > 4) {
        Debug::LogError(std::string("Render pipeline assets: \"") + field +
                        "\" needs a \"name\" text and \"maxDirectionalLights\" 0 to 4");
        return nullptr;
    }
    auto asset = std::make_shared<render::PipelineAsset>();
    asset->name = name->get<std::string>();
    asset->maxDirectionalLights = lights->get<int>();
    return asset;
}

}  // namespace

RenderPipelineAssets RenderPipelineAssets::Read(std::string_view text) {
    RenderPipelineAssets out;
    // With exceptions off, malformed text gives a discarded value, which the is_object test also
    // refuses.
    const json all = json::parse(text, nullptr, false);
    if (!all.is_object()) {
        Debug::LogError("Render pipeline assets: the text is not a JSON object");
        return out;
    }
    out.menuQuality = readAsset(all, "menuQuality");
    out.managerSelectQuality = readAsset(all, "managerSelectQuality");
    out.facilitiesQuality = readAsset(all, "facilitiesQuality");
    out.stadiumScreenQuality = readAsset(all, "stadiumScreenQuality");
    out.matchQuality = readAsset(all, "matchQuality");
    out.screenShotQuality = readAsset(all, "screenShotQuality");
    out.lowestQuality = readAsset(all, "lowestQuality");
    return out;
}

RenderPipelineAssets RenderPipelineAssets::Load() {
    const auto text = Resources::LoadText(ResourceName);
    if (!text) {
        Debug::LogError("Render pipeline assets: \"" + std::string(ResourceName) + ".json\" is not installed");
        return {};
    }
    return Read(*text);
}

}  // namespace GVX
