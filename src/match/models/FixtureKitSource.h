#pragma once
// The fixture's kit colours as the cut-scene player generator reads them:
// twelve colours per pitch person (shirt primary and secondary, shorts,
// socks, trim primary and secondary, then the text and outline colours of
// the name, the number and the shorts number), the kit pattern per person,
// each also with a club's own overrides, and the licensed kits of both
// sides and their keepers. The fixture kit colours of the match scene
// install theirs into `installed`; until then the match-day fixture's kit
// records answer: the home side in its home colours, the away side in its
// away colours, keepers in the keeper colour against both, the officials
// in the shirt that stands out from both teams, no patterns and no
// licensed kits.
#include "match/kits/LicencedKitData.h"
#include "match/scene/MatchModelBuilder.h"
#include "platform/Color.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>

class FixtureKitSource {
public:
    using PitchPlayerType = ME::MatchModelBuilder::PitchPlayerType;
    using Colours = std::array<Color, 12>;

    static inline std::shared_ptr<FixtureKitSource> installed;
    // The installed source, or the match-day default.
    static FixtureKitSource& Current();

    virtual ~FixtureKitSource() = default;

    virtual Colours GetColourUsingPlayerType(PitchPlayerType type) const;
    virtual Colours GetColourUsingPlayerType(PitchPlayerType type, std::int16_t) const {
        return GetColourUsingPlayerType(type);
    }
    virtual render::TexturePtr GetKitPatternTexture(PitchPlayerType) const { return nullptr; }
    virtual render::TexturePtr GetKitPatternTexture(PitchPlayerType type, std::int16_t) const {
        return GetKitPatternTexture(type);
    }

    const LicencedKitData::KitData* homeKitData = nullptr;
    const LicencedKitData::KitData* awayKitData = nullptr;
    const LicencedKitData::KitData* homeKeeperKitData = nullptr;
    const LicencedKitData::KitData* awayKeeperKitData = nullptr;
};
