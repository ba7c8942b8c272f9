/*
 * Fills the flag map on demand: GetFlagImage loads only a key the map does not hold yet, while a
 * direct SetFlagImage call loads again and replaces the entry.
 */
#include "app/images/CountryFlagImageController.h"

#include "app/assets/PersistentInstance.h"
#include "app/images/BuiltInPictures.h"
#include "platform/scene/GameObject.h"

void CountryFlagImageController::Awake() {
    ClaimPersistentInstance(instance, this);
}

std::optional<render::Sprite> CountryFlagImageController::GetFlagImage(const std::string& countryKey) {
    if (!countryFlags.count(countryKey)) SetFlagImage(countryKey);
    return countryFlags[countryKey];
}

void CountryFlagImageController::SetFlagImage(const std::string& countryKey) {
    countryFlags[countryKey] = BuiltInPictures::Load("COUNTRYFLAGS/flag" + countryKey);
}
