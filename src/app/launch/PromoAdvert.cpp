#include "app/launch/PromoAdvert.h"

#include "app/core/Translation.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

namespace GVX {

namespace {

std::string shown(const std::string& direct, const std::string& key, const std::string* gameName) {
    if (!direct.empty()) return direct;
    if (key.empty()) return "";
    if (gameName && key == "#GameName#") return *gameName;
    return Translation::GetText(key);
}

}  // namespace

std::string PromoAdvert::TitleText() const { return shown(titleText, titleTextId, &GameName); }
std::string PromoAdvert::BodyText() const { return shown(bodyText, bodyTextId, &GameName); }
std::string PromoAdvert::DisclaimerText() const { return shown(disclaimerText, disclaimerTextId, nullptr); }

PromoAdvertInteractionManager::PromoAdvertInteractionManager() {
    const auto j = nlohmann::json::parse(Preferences::GetString("prefpromoadverts", "{}"), nullptr, false);
    if (!j.is_object()) return;
    for (const auto& [id, entry] : j.items()) {
        if (!entry.is_object()) continue;
        try {
            PromoAdvertInteraction i;
            i.viewCount = entry.value("viewCount", 0);
            i.DoNotShowAgain = entry.value("DoNotShowAgain", false);
            promoAdvertInteractions[static_cast<std::int16_t>(std::stoi(id))] = i;
        } catch (const std::exception&) {
        }
    }
}

void PromoAdvertInteractionManager::DontShowAdvertAgain(std::int16_t promoId) {
    promoAdvertInteractions[promoId].DoNotShowAgain = true;
    PersistToPlayerPrefs();
}

void PromoAdvertInteractionManager::IncrementNumberOfAdViews(std::int16_t promoId) {
    promoAdvertInteractions[promoId].IncrementViewCount();
    PersistToPlayerPrefs();
}

bool PromoAdvertInteractionManager::IsAdDisabledByUser(std::int16_t promoId) const {
    const auto it = promoAdvertInteractions.find(promoId);
    return it != promoAdvertInteractions.end() && it->second.DoNotShowAgain;
}

int PromoAdvertInteractionManager::GetNumberOfAdViews(std::int16_t promoId) const {
    const auto it = promoAdvertInteractions.find(promoId);
    return it == promoAdvertInteractions.end() ? 0 : it->second.viewCount;
}

void PromoAdvertInteractionManager::PersistToPlayerPrefs() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [id, i] : promoAdvertInteractions)
        j[std::to_string(id)] = {{"viewCount", i.viewCount}, {"DoNotShowAgain", i.DoNotShowAgain}};
    Preferences::SetString("prefpromoadverts", j.dump());
}

}  // namespace GVX
