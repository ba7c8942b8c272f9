#pragma once
// The badge banner: its renderer (a stadium renderer on the same object)
// gets a copy of its material showing both clubs' badges and, for
// competitive matches (league, cup, continental, promotion and relegation
// play-offs), the competition's. It acts once, when it starts in a match
// scene; the copy is also kept in `bannerMaterial`.
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

class LoadBannerMaterial : public Component {
public:
    static render::MaterialPtr bannerMaterial;

    // The badges the match scene loaded for the fixture's teams and
    // competition (set before the banner starts).
    render::TexturePtr homeBadge;
    render::TexturePtr awayBadge;
    render::TexturePtr leagueBadge;

    static bool ShowsLeagueBadge(int competitionType);

protected:
    void Start() override;
};
