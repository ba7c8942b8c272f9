/*
 * Gives a banner its own material when it starts, by copying the shared one, setting the badge
 * textures on the copy and handing the copy back to the renderer.
 */
#include "match/stadium/LoadBannerMaterial.h"

#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "match/stadium/StadiumRenderer.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

render::MaterialPtr LoadBannerMaterial::bannerMaterial;

bool LoadBannerMaterial::ShowsLeagueBadge(int competitionType) {
    switch (competitionType) {
        case 2:  // league
        case 3:  // cup
        case 4:  // continental
        case 7:  // promotion play-off
        case 8:  // relegation play-off
            return true;
        default: return false;
    }
}

void LoadBannerMaterial::Start() {
    // Without a match controller the banner keeps the material it came with.
    if (!Object::FindObjectOfType<ME::MatchSceneController>(true)) return;
    auto* banner = GetComponent<StadiumRenderer>();
    if (!banner || !banner->renderer || !banner->sharedMaterial()) {
        Debug::LogError("LoadBannerMaterial - the banner has no material");
        return;
    }
    // Other renderers may use the same shared material, so the textures are set on a copy and
    // theirs stay unchanged.
    bannerMaterial = std::make_shared<render::Material>(*banner->sharedMaterial());
    bannerMaterial->SetTexture("HomeBadge", homeBadge);
    bannerMaterial->SetTexture("AwayBadge", awayBadge);
    const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    // With no fixture, or a type outside the list such as 5, the copy keeps whatever LeagueBadge
    // texture it inherited.
    if (fixture && ShowsLeagueBadge(fixture->CompetitionType())) bannerMaterial->SetTexture("LeagueBadge", leagueBadge);
    banner->renderer->SetSharedMaterial(bannerMaterial);
}
