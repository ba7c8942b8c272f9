/*
 * Finds the kit record for a club and caches each record's material. The first KitMaterial call on
 * a record runs the current loader, keeps the result in the record and adds the record to the
 * shared list that UnloadAllKitMaterials walks. The cache fields are mutable, so this works
 * through the const pointers that the lookup returns.
 */
#include "match/kits/LicencedKitData.h"

#include "app/core/Helpers.h"
#include "match/kits/LicencedLeagueKits.h"

namespace {

render::MaterialPtr defaultMaterial(const LicencedKitData::KitData& kit) {
    auto material = std::make_shared<render::Material>("Kit");
    material->name = kit.kitMaterialName;
    material->SetColor("_ShirtPrimary", kit.shirtPrimaryColour);
    material->SetColor("_ShirtSecondary", kit.shirtSecondaryColour);
    material->SetColor("_ShortsPrimary", kit.shortsColour);
    material->SetColor("_SocksPrimary", kit.socksColour);
    return material;
}

// Held inside a function so that the default is in place even if another file's static initialiser
// asks for it first.
LicencedKitData::MaterialLoader& loader() {
    static LicencedKitData::MaterialLoader current = defaultMaterial;
    return current;
}

}  // namespace

// The colours are parsed from the member texts because the parameters have been moved from by
// then. This relies on the header declaring each text before its colour, as members are
// initialised in declaration order.
LicencedKitData::KitData::KitData(std::string shirtPrimary, std::string shirtSecondary,
                                  ME::MatchdayKitStyle pattern, std::string shorts, std::string socks,
                                  KitTextData name, KitTextData number, KitTextData shortsNumber, std::string font,
                                  std::string materialName)
    : shirtPrimaryHex(std::move(shirtPrimary)),
      shirtPrimaryColour(HexToColour(shirtPrimaryHex)),
      shirtSecondaryHex(std::move(shirtSecondary)),
      shirtSecondaryColour(HexToColour(shirtSecondaryHex)),
      shirtPattern(pattern),
      shortsColourHex(std::move(shorts)),
      shortsColour(HexToColour(shortsColourHex)),
      socksColourHex(std::move(socks)),
      socksColour(HexToColour(socksColourHex)),
      nameTextData(name),
      numberTextData(number),
      shortsNumberTextData(shortsNumber),
      kitFont(std::move(font)),
      kitMaterialName(std::move(materialName)) {}

render::MaterialPtr LicencedKitData::KitData::KitMaterial() const {
    if (!kitLoaded_) {
        // A null result still counts as loaded, so the loader is not asked again until the record
        // is unloaded.
        kitMaterial_ = loader() ? loader()(*this) : nullptr;
        kitLoaded_ = true;
        // The list holds bare pointers, so a listed record has to outlive its entry.
        loadedMaterials_.push_back(this);
    }
    return kitMaterial_;
}

void LicencedKitData::KitData::UnloadKitMaterial() const {
    // A record unloaded and then loaded again stands in the list twice; this return makes the
    // second visit do nothing.
    if (!kitLoaded_) return;
    kitMaterial_.reset();
    kitLoaded_ = false;
}

const LicencedKitData::KitData* LicencedKitData::GetLicencedKitForClub(std::int16_t clubID, KitType type) {
    if (type != KitType::HOME && type != KitType::AWAY) return nullptr;
    const bool home = type == KitType::HOME;
    switch (clubID) {
        case BundesligaKits::ClubID: return home ? &BundesligaKits::Home() : &BundesligaKits::Away();
        case SerieAKits::ClubID: return home ? &SerieAKits::Home() : &SerieAKits::Away();
        case PremierLeagueKits::ClubID: return home ? &PremierLeagueKits::Home() : &PremierLeagueKits::Away();
        default: return nullptr;
    }
}

Color LicencedKitData::HexToColour(std::string_view hex) { return Helpers::HexToColour(hex); }

void LicencedKitData::UnloadAllKitMaterials() {
    for (const KitData* kit : loadedMaterials_) kit->UnloadKitMaterial();
    loadedMaterials_.clear();
}

// An empty function brings back the default. Materials already loaded keep their look until they
// are unloaded.
void LicencedKitData::SetMaterialLoader(MaterialLoader next) { loader() = next ? std::move(next) : defaultMaterial; }
