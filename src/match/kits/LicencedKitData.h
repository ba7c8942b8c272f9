#pragma once
// Licensed kits: the few clubs that play in a licensed kit instead of one
// made from their colour texts. For a club id and a kit kind the tables give
// the kit record (shirt colours and pattern, shorts and socks colours, the
// styles of the name, number and shorts-number texts, a font and the path of
// the club's ready-made kit material), or none. The records are compiled in,
// one league table per licensed club; a record's material is loaded on its
// first use and kept until it is unloaded.
#include "match/day/MatchdayKit.h"
#include "platform/Color.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LicencedKitData {
public:
    enum class KitType { HOME = 0, AWAY = 1, THIRD = 2, GOALKEEPER = 3, GOALKEEPER_2 = 4 };

    // The style of one kit text: its colour, its outline's colour, whether
    // it is outlined and how thickly.
    struct KitTextData {
        Color primary, secondary;
        bool useOutline = false;
        float outlineThickness = 0;
        KitTextData() = default;
        KitTextData(Color primaryColour, Color secondaryColour, bool outline, float thickness)
            : primary(primaryColour), secondary(secondaryColour), useOutline(outline), outlineThickness(thickness) {}
        bool operator==(const KitTextData&) const = default;
    };

    class KitData {
    public:
        // Reads the four colour texts with HexToColour.
        KitData(std::string shirtPrimary, std::string shirtSecondary, ME::MatchdayKitStyle shirtPattern,
                std::string shortsColour, std::string socksColour, KitTextData nameTextData,
                KitTextData numberTextData, KitTextData shortsNumberTextData, std::string kitFont,
                std::string kitMaterialName);

        const std::string shirtPrimaryHex;
        const Color shirtPrimaryColour;
        const std::string shirtSecondaryHex;
        const Color shirtSecondaryColour;
        const ME::MatchdayKitStyle shirtPattern;
        const std::string shortsColourHex;
        const Color shortsColour;
        const std::string socksColourHex;
        const Color socksColour;
        const KitTextData nameTextData, numberTextData, shortsNumberTextData;
        const std::string kitFont;          // "KitFonts/<font>", or empty
        const std::string kitMaterialName;  // "KitTextures/<league>/<club>/<club>_Home" or "_Away"

        bool kitLoaded() const { return kitLoaded_; }
        // The kit's material, loaded on the first access (the record is then
        // listed among the loaded ones).
        render::MaterialPtr KitMaterial() const;
        // Drops the loaded material; the record stays listed.
        void UnloadKitMaterial() const;

    private:
        mutable bool kitLoaded_ = false;
        mutable render::MaterialPtr kitMaterial_;
    };

    // The licensed record of a club's home or away kit; none for any other
    // kind and any other club.
    static const KitData* GetLicencedKitForClub(std::int16_t clubID, KitType type);

    // Red, green and blue from the pairs at 0, 2 and 4 ("aa" for a pair the
    // text is too short for), alpha from the pair at 6 of an eight-character
    // text, else 1; std::invalid_argument for a character that is not a
    // hexadecimal digit.
    static Color HexToColour(std::string_view hex);

    // The records whose material has been loaded, in load order.
    static const std::vector<const KitData*>& loadedMaterials() { return loadedMaterials_; }
    // Unloads every listed record in order, then empties the list.
    static void UnloadAllKitMaterials();

    // Loads a kit material resource by path. By default a "Kit" material
    // named after the path with the record's shirt, shorts and socks colours
    // (the runtime has no material files); a host with kit materials
    // installs its loader.
    using MaterialLoader = std::function<render::MaterialPtr(const KitData& kit)>;
    static void SetMaterialLoader(MaterialLoader loader);

private:
    static inline std::vector<const KitData*> loadedMaterials_;
};
