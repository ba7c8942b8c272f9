/*
 * Turns the numeric codes of a player's appearance into mesh paths, bones, colours, shader values
 * and material keys. A mesh takes two lookups with the same code, one for its path and one for its
 * bone, and the path then goes to GetPrefabFromResources. Hair roots and the hair and beard
 * painted on the skin share one root colour table, so a change there shows in all of them. The
 * tables are built on first use and not changed afterwards.
 */
#include "match/kits/PlayerModelData.h"

#include "app/assets/AddressablesController.h"
#include "app/core/Helpers.h"
#include "match/kits/BoneReferences.h"
#include "platform/Resources.h"

namespace GVX {

namespace {

// A colour of a table keyed by code 2 to 8 (index 0 is code 2), or the
// table's default.
Color fromTable(const std::vector<Color>& table, const Color& otherwise, std::int32_t code) {
    // The test for codes below 2 comes first, so the subtraction cannot overflow on a very low
    // code. With the five skin colours, code 6 gives index 4, the last entry, and code 7 gives 5
    // and takes the default.
    if (code < 2 || code - 2 >= static_cast<std::int32_t>(table.size())) return otherwise;
    return table[static_cast<std::size_t>(code - 2)];
}

std::vector<Color> colours(std::initializer_list<const char*> hex) {
    std::vector<Color> out;
    for (const char* h : hex) out.push_back(Helpers::HexToColour(h));
    return out;
}

// Lines up entry by entry with hairColours: colour code 3 reads index 1 in both, root 8C6B42 under
// hair FFD575. A new hair colour needs an entry in each.
const std::vector<Color>& rootColours() {
    static const std::vector<Color> table =
        colours({"3F2610", "8C6B42", "4B2000", "261200", "52190E", "351B0E", "301B11"});
    return table;
}

const std::vector<Color>& hairColours() {
    static const std::vector<Color> table =
        colours({"613610", "FFD575", "983D09", "381A00", "9F391F", "C8A85F", "656565"});
    return table;
}

const std::vector<Color>& skinColours() {
    static const std::vector<Color> table = colours({"807567", "3D3731", "A88D6D", "615549", "BAAE9F"});
    return table;
}

Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

std::string PlayerModelData::GetHairPrefabResourceName(std::int32_t hairType) {
    // The enumeration has a fixed underlying type, so casting an unknown code is well defined; it
    // matches no case and reaches the return below the switch.
    switch (static_cast<HairType>(hairType)) {
        case HairType::Unknown:
        case HairType::Bald:
        case HairType::Shaved: return "";
        case HairType::Short: return "ModularPlayer2/Hair/Hair_M_VSTCS";
        case HairType::Long: return "ModularPlayer2/Hair/Hair_M_Long";
        case HairType::Afro: return "ModularPlayer2/Hair/Hair_M_HA";
        case HairType::Mohican:
        case HairType::Cropped: return "ModularPlayer2/Hair/Hair_M_LTSS";
        case HairType::Ponytail: return "ModularPlayer2/Hair/Hair_M_Bun";
        case HairType::Normal: return "ModularPlayer2/Hair/Hair_M_HTSS";
        case HairType::Dreadlocks: return "ModularPlayer2/Hair/Hair_M_Curly";
        case HairType::Afro2: return "ModularPlayer2/Hair/Hair_M_SACS";
        case HairType::Normal2: return "ModularPlayer2/Hair/Hair_M_STCS";
    }
    // Codes outside the enumeration, such as 13, get this mesh, whereas Unknown (0) gets none.
    return "ModularPlayer2/Hair/Hair_M_HTCS";
}

// Stubble has no mesh and falls to the default; it shows only through the skin, where
// GetSkinBeardColour gives it full alpha.
std::string PlayerModelData::GetBeardPrefabResourceName(std::int32_t beardType) {
    switch (static_cast<BeardType>(beardType)) {
        case BeardType::Full: return "ModularPlayer2/Beard/Beard_Medium";
        case BeardType::Moustache:
        case BeardType::Goatee: return "ModularPlayer2/Beard/Beard_Short";
        case BeardType::Long: return "ModularPlayer2/Beard/Beard_Long";
        default: return "";
    }
}

std::string PlayerModelData::GetExtrasPrefabResourceName(std::int32_t extraType) {
    switch (static_cast<ExtraType>(extraType)) {
        case ExtraType::Gloves: return "ModularPlayer2/Player_Goalkeeper_Gloves";
        case ExtraType::CaptainsArmband: return "ModularPlayer2/Player_Armband";
    }
    return "";
}

GameObject* PlayerModelData::GetPrefabFromResources(const std::string& resourcePath) {
    // Empty text is how the name functions say that there is no mesh, so it must not reach the
    // resource lookup.
    if (resourcePath.empty()) return nullptr;
    return Resources::Load(resourcePath);
}

Transform* PlayerModelData::GetHairRootBone(const BoneReferences& bones, std::int32_t hairType) {
    if (hairType < 0 || hairType > 12 || hairType == static_cast<std::int32_t>(HairType::Bald)) return nullptr;
    return bones.neck;
}

Transform* PlayerModelData::GetBeardRootBone(const BoneReferences& bones, std::int32_t beardType) {
    // Codes 3 to 6 are Full to Long, the same ones that have a beard path; a new beard mesh has to
    // be added in both places.
    return beardType >= 3 && beardType <= 6 ? bones.neck : nullptr;
}

Transform* PlayerModelData::GetExtrasRootBone(const BoneReferences& bones, std::int32_t extraType) {
    return extraType == 0 || extraType == 1 ? bones.spine2 : nullptr;
}

// Code 1 (Black) has no table entry, so the default serves as its colour as well as for unknown
// codes. GetHairColour works the same way, and GetSkinColour does so for its code 1 (White).
Color PlayerModelData::GetRootColour(std::int32_t hairColour) {
    static const Color otherwise = Helpers::HexToColour("000000");
    return fromTable(rootColours(), otherwise, hairColour);
}

Color PlayerModelData::GetHairColour(std::int32_t hairColour) {
    static const Color otherwise = Helpers::HexToColour("1A1403");
    return fromTable(hairColours(), otherwise, hairColour);
}

// The reference is to a constant of the class, so callers may keep it.
const PlayerModelData::HairSettings& PlayerModelData::GetHairSettings(std::int32_t hairColour) {
    if (hairColour == static_cast<std::int32_t>(HairColour::Highlights)) return highlightsHairSettings;
    if (hairColour == static_cast<std::int32_t>(HairColour::Grey)) return greyHairSettings;
    return normalHairSettings;
}

Color PlayerModelData::GetSkinColour(std::int32_t skinColour) {
    static const Color otherwise = Helpers::HexToColour("B7AC9E");
    return fromTable(skinColours(), otherwise, skinColour);
}

float PlayerModelData::GetSkinPower(std::int32_t skinColour) {
    static constexpr std::array<float, 5> powers{1.5f, 2.0f, 1.5f, 1.7f, 1.0f};
    // Guards the index below: the array covers codes 2 to 6, in step with skinColours. Code 6
    // (Pale) reads the last entry, 1.0, and code 1 takes 1.2.
    if (skinColour < 2 || skinColour > 6) return 1.2f;
    return powers[static_cast<std::size_t>(skinColour - 2)];
}

// Only the alpha depends on the hair type. Hair colour 4 on a bald head gives root colour 4B2000
// at alpha 0.1, a faint shade in place of hair.
Color PlayerModelData::GetSkinHairColour(std::int32_t hairColour, std::int32_t hairType) {
    float alpha = 1.0f;
    switch (static_cast<HairType>(hairType)) {
        case HairType::Bald: alpha = 0.1f; break;
        case HairType::Mohican: alpha = 0.5f; break;
        case HairType::Cropped: alpha = 0.9f; break;
        default: break;
    }
    return withAlpha(GetRootColour(hairColour), alpha);
}

Color PlayerModelData::GetSkinBeardColour(std::int32_t hairColour, std::int32_t beardType) {
    // Stubble (2) up to Long (6) are painted in full; Unknown, Clean and codes outside the table
    // leave a faint 0.1.
    return withAlpha(GetRootColour(hairColour), beardType >= 2 && beardType <= 6 ? 1.0f : 0.1f);
}

float PlayerModelData::GetHairAlpha(std::int32_t hairType) {
    return hairType == static_cast<std::int32_t>(HairType::Bald) ? 0.0f : 1.0f;
}

std::int64_t PlayerModelData::GetSkinDictionaryKey(std::int32_t skinKey, std::int32_t hairType,
                                                   std::int32_t beardType, std::int32_t hairColour) {
    // Each part has its own decimal digits: skin key 12, hair 7, beard 3 and colour 8 give
    // 12070308. Keys stay distinct only while hair, beard and colour lie within 0 to 99. Widening
    // before the multiplication matters, as a skin key of 2148 would already overflow 32 bits.
    return std::int64_t{skinKey} * 1000000 + std::int64_t{hairType} * 10000 + std::int64_t{beardType} * 100 + hairColour;
}

std::int64_t PlayerModelData::GetKitDictionaryKey(std::int32_t pitchPlayerType, std::int32_t shirtNumber) {
    // Type 2 with number 10 gives 20010; a shirt number of 10000 or more would run into the next
    // type's keys.
    return std::int64_t{pitchPlayerType} * 10000 + shirtNumber;
}

const PlayerModelData::TextColours& PlayerModelData::GetBlackOrWhite(const Color& kitColour) {
    // Green weighs most in the grey level: yellow (1, 1, 0) reaches 0.886 and gets black text,
    // while pure green stays at 0.587 and gets white. Exactly 0.85 counts as dark.
    return GreyLevel(kitColour) > 0.85f ? blackPrimary : whitePrimary;
}

const std::vector<std::string>& PlayerModelData::KitStyles() {
    static const std::vector<std::string> names = {
        // The plain patterns.
        "noStripes", "armStripes", "centreStripeHorizontal", "centreStripe", "checkeredDiamond", "diagonalStripe",
        "differentColouredSleeves", "halfHalf", "horizontalStripeArm", "horizontalStripes", "topStripe",
        "verticalStripes",
        // The replica designs.
        "heritageSash", "heritageHoops", "heritagePinstripe", "heritageChevron", "heritageQuarters",
        "heritageHalfSleeves", "heritageCollarBand", "heritageShoulderYoke", "heritageThinHoops",
        "heritageWideStripes", "heritageDiagonalBands", "heritageChestBand", "heritageCross", "heritageStar",
        "heritageGradient", "heritageWave", "heritageZigzag", "heritageCheckerboard", "heritageTripleStripe",
        "heritageSideBands", "heritageBib", "heritageSplitHoops", "heritageFadedStripes", "heritageArrow",
        "heritageDots", "heritageFlames", "heritageGeometric"};
    return names;
}

// Replaces the service's list as a whole, so names set there earlier are gone.
void PlayerModelData::InstallKitStyles() { AddressablesController::KitStyleNames = KitStyles(); }

}  // namespace GVX
