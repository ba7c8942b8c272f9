/*
 * Builds a number-to-sprite table at Start from the names of a picture folder, then answers
 * lookups from it, with a fallback sprite for numbers it lacks.
 */
#include "app/images/ContinentImageController.h"

#include "app/assets/PersistentInstance.h"
#include "app/images/BuiltInPictures.h"
#include "platform/scene/GameObject.h"

#include <cctype>
#include <stdexcept>

void ContinentImageController::Awake() {
    ClaimPersistentInstance(instance, this);
}

std::optional<render::Sprite> ContinentImageController::GetContinentImage(std::int32_t continent) const {
    auto it = continents.find(continent);
    if (it == continents.end()) return missingCountryFlag;
    return it->second;
}

void ContinentImageController::LoadContinents() {
    // Emptied first, since emplace below would otherwise keep the sprites of an earlier load.
    Clear();
    for (const auto& [name, sprite] : BuiltInPictures::LoadAll("Continents")) {
        if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
            !std::isdigit(static_cast<unsigned char>(name[1])))
            throw std::invalid_argument("continent picture name does not begin with two digits: " + name);
        // emplace keeps the first entry: "03a" and "03b" both give 3, and "03a" stays.
        continents.emplace(std::stoi(name.substr(0, 2)), sprite);
    }
    missingCountryFlag = BuiltInPictures::Load("defaultcountry");
}
