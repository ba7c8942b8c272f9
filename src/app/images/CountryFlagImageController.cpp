#include "app/images/CountryFlagImageController.h"

#include "app/images/BuiltInPictures.h"
#include "platform/scene/GameObject.h"

void CountryFlagImageController::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

std::optional<render::Sprite> CountryFlagImageController::GetFlagImage(const std::string& countryKey) {
    if (!countryFlags.count(countryKey)) SetFlagImage(countryKey);
    return countryFlags[countryKey];
}

void CountryFlagImageController::SetFlagImage(const std::string& countryKey) {
    countryFlags[countryKey] = BuiltInPictures::Load("COUNTRYFLAGS/flag" + countryKey);
}
