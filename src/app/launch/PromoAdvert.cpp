/*
 * Picks the text an advert displays and keeps the user's interactions with adverts in step with
 * the preferences. The manager loads the stored map once, when constructed; each change then edits
 * the map in memory and saves it whole straight away, while the queries read memory alone.
 */
#include "app/launch/PromoAdvert.h"

#include "app/core/Translation.h"
#include "app/json/PlayerPrefsSerializer.h"
#include "platform/Debug.h"

#include <exception>

namespace GVX {

namespace {

// A direct text wins over the key, and with neither the result is empty without a translation
// lookup. The placeholder must be the entire key: "Play #GameName#" would go to Translation as it
// stands. A null gameName, as the disclaimer passes, turns the substitution off.
std::string shown(const std::string& direct, const std::string& key, const std::string* gameName) {
    if (!direct.empty()) return direct;
    if (key.empty()) return "";
    if (gameName && key == "#GameName#") return *gameName;
    return Translation::GetText(key);
}

}  // namespace

void PromoAdvert::SetTitleText(const std::string& text) {
    if (!text.empty()) titleText = text;
}
void PromoAdvert::SetBodyText(const std::string& text) {
    if (!text.empty()) bodyText = text;
}
void PromoAdvert::SetDisclaimerText(const std::string& text) {
    if (!text.empty()) disclaimerText = text;
}

std::string PromoAdvert::TitleText() const { return shown(titleText, titleTextId, &GameName); }
std::string PromoAdvert::BodyText() const { return shown(bodyText, bodyTextId, &GameName); }
std::string PromoAdvert::DisclaimerText() const { return shown(disclaimerText, disclaimerTextId, nullptr); }

PromoAdvertInteractionManager::PromoAdvertInteractionManager() {
    try {
        if (auto stored = PlayerPrefsSerializer::Load<PromoAdvertInteractions>(Key))
            promoAdvertInteractions = std::move(*stored);
    } catch (const std::exception& e) {
        // An unreadable record starts the interactions afresh; the next change stores them whole again.
        Debug::LogWarning(std::string("promotional adverts: the stored interactions are not read: ") + e.what());
    }
}

// Indexing creates the record for an id not met before, so an advert can be disabled with 0 views.
void PromoAdvertInteractionManager::DontShowAdvertAgain(std::int16_t promoId) {
    promoAdvertInteractions[promoId].DoNotShowAgain = true;
    PersistToPlayerPrefs();
}

void PromoAdvertInteractionManager::IncrementNumberOfAdViews(std::int16_t promoId) {
    promoAdvertInteractions[promoId].IncrementViewCount();
    PersistToPlayerPrefs();
}

// Uses find, since indexing would add an empty record that the next save would store.
bool PromoAdvertInteractionManager::IsAdDisabledByUser(std::int16_t promoId) const {
    const auto it = promoAdvertInteractions.find(promoId);
    return it != promoAdvertInteractions.end() && it->second.DoNotShowAgain;
}

int PromoAdvertInteractionManager::GetNumberOfAdViews(std::int16_t promoId) const {
    const auto it = promoAdvertInteractions.find(promoId);
    return it == promoAdvertInteractions.end() ? 0 : it->second.viewCount;
}

void PromoAdvertInteractionManager::PersistToPlayerPrefs() const {
    PlayerPrefsSerializer::Save(Key, promoAdvertInteractions);
}

}  // namespace GVX
