/*
 * Pairs each record member with its JSON name in a Fields template, which hands the pairs one by
 * one to a visitor. The kit record nests its colours as a typed record with a Fields of its own,
 * while the generic record leaves its metadata as plain JSON. Kit::UpdateKit copies from the kit
 * record into the club.
 */
#pragma once
// Cosmetic records of the cosmetics reply: kits (identified by their image
// reference, with the kit's colours in their metadata) and the generic
// record of badges and name plates.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace GVX {

struct CosmeticKitMetaData {
    std::string style;
    std::string shirtColour;
    // Optional, unlike the shirt and socks colours; Kit::UpdateKit uses the socks colour when this
    // is absent or empty.
    std::optional<std::string> stripeColour;
    std::string shortsColour;
    std::string socksColour;
    std::optional<std::string> trimColour;

    // Self is deduced, so one list serves both const and mutable records. The quoted names are the
    // JSON keys and must stay as they are when a member is renamed.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("style", s.style);
        v("shirtColour", s.shirtColour);
        v("stripeColour", s.stripeColour);
        v("shortsColour", s.shortsColour);
        v("socksColour", s.socksColour);
        v("trimColour", s.trimColour);
    }
};

struct CosmeticKitData {
    std::string PK;
    std::string SK;
    std::string Name;
    std::string Description;
    // The number a club's kit keeps as its HomeID, not PK or SK.
    std::int32_t ImageReference = 0;
    nlohmann::json Type;
    bool Available = false;
    nlohmann::json updatedAt;
    nlohmann::json createdAt;
    CosmeticKitMetaData MetaData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PK", s.PK);
        v("SK", s.SK);
        v("Name", s.Name);
        v("Description", s.Description);
        v("ImageReference", s.ImageReference);
        v("Type", s.Type);
        v("Available", s.Available);
        v("updatedAt", s.updatedAt);
        v("createdAt", s.createdAt);
        v("MetaData", s.MetaData);
    }
};

struct CosmeticGenericData {
    std::string PK;
    std::string SK;
    std::string Name;
    std::string Description;
    std::int32_t ImageReference = 0;
    nlohmann::json Type;
    bool Available = false;
    nlohmann::json updatedAt;
    nlohmann::json createdAt;
    // Kept as raw JSON, so its shape is not fixed here.
    nlohmann::json MetaData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PK", s.PK);
        v("SK", s.SK);
        v("Name", s.Name);
        v("Description", s.Description);
        v("ImageReference", s.ImageReference);
        v("Type", s.Type);
        v("Available", s.Available);
        v("updatedAt", s.updatedAt);
        v("createdAt", s.createdAt);
        v("MetaData", s.MetaData);
    }
};

}  // namespace GVX
