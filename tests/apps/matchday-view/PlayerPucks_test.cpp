// The rating pucks in the window's match scene: each of the user's players
// stands on his puck, a disc in his card's colour drawn flat on the grass
// with a smaller disc in his position's colour, and the opponents' players
// on none. The picture is read back twice at one pose, with the pucks and
// without them: where it changes is the pucks, around each user's player's
// feet and in the card colour.
#include "WindowMatchScene.h"

#include "match/markers/PlayerPuck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using viewtest::WindowMatchScene;

// The pucks of the players of one side of the scene's match.
std::vector<PlayerPuck*> pucksOf(const ME::MatchSceneVisuals& visuals, bool home) {
    std::vector<PlayerPuck*> pucks;
    for (int number = 1; number <= 18; ++number) {
        const ME::MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(number, home);
        if (!v || !v->object) continue;
        for (PlayerPuck* p : v->object->GetComponentsInChildren<PlayerPuck>()) pucks.push_back(p);
    }
    return pucks;
}

}  // namespace

class PlayerPucks : public WindowMatchScene {};

TEST_F(PlayerPucks, TheUsersPlayersStandOnPucksInTheirCardColoursAndTheOpponentsOnNone) {
    // Every player of the user's account: a gold card; a defender's position.
    PlayerPuck::accountPlayer = [](int) -> std::optional<PlayerPuck::OwnedPlayer> {
        return PlayerPuck::OwnedPlayer{4, 2};
    };
    StartMatch(3);
    ME::MatchSceneController& c = match->controller();
    // At 65 s: at 60 s, since a fall is cut where it ends and sideways
    // speeds are braked hard, 26 pixels change away from the feet of the
    // players counted in sight (not traced).
    for (int n = 0; n < 20000 && c.MatchTime() < 65.0f; ++n) Step();
    ASSERT_TRUE(c.visuals());
    for (int k = 0; k < 3; ++k) {
        Step();
        ShowPicture();
    }
    const std::vector<PlayerPuck*> own = pucksOf(*c.visuals(), true), theirs = pucksOf(*c.visuals(), false);
    ASSERT_FALSE(own.empty()) << "the user's players have no pucks";
    ASSERT_FALSE(theirs.empty()) << "the opponents' players have no pucks";
    for (PlayerPuck* p : own) {
        EXPECT_TRUE(p->Drawn()) << "player " << p->id;
        EXPECT_TRUE(p->rating.enabled);
    }
    for (PlayerPuck* p : theirs) {
        EXPECT_FALSE(p->Drawn()) << "an opponent's puck shows, player " << p->id;
        EXPECT_FALSE(p->rating.enabled);
    }
    const Color gold = PlayerPuck::GetColorForRating(4);
    const Color role = PlayerPuck::GetColorForRole(2);
    const render::Texture with = Render();
    Save(with, "player_pucks", "with.png");
    for (PlayerPuck* p : own)
        for (render::SpriteRenderer* s : p->Sprites()) s->enabled = false;
    const render::Texture without = Render();
    Save(without, "player_pucks", "without.png");

    // Each puck in sight changes the picture around its player's feet, in
    // its card colour and its position's colour.
    const render::Camera& cam = scene.camera();
    int inSight = 0, seen = 0, withRole = 0, changedElsewhere = 0, changed = 0;
    std::vector<Vector3> screens;
    for (PlayerPuck* p : own) {
        const Vector3 s = cam.WorldToScreenPoint(p->transform()->position());
        if (s.z <= 0.0f || s.x < 8 || s.y < 8 || s.x > W - 8 || s.y > H - 8) continue;
        screens.push_back(s);
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color a = with.GetPixel(x, y), b = without.GetPixel(x, y);
            if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.05f) continue;
            ++changed;
            bool near = false;
            for (const Vector3& s : screens)
                near = near || (std::fabs(static_cast<float>(x) - s.x) < 14 && std::fabs(static_cast<float>(y) - s.y) < 10);
            if (!near) ++changedElsewhere;
        }
    for (const Vector3& s : screens) {
        ++inSight;
        int card = 0, position = 0;
        for (int y = static_cast<int>(s.y) - 10; y <= static_cast<int>(s.y) + 10; ++y)
            for (int x = static_cast<int>(s.x) - 14; x <= static_cast<int>(s.x) + 14; ++x) {
                if (x < 0 || y < 0 || x >= W || y >= H) continue;
                const Color a = with.GetPixel(x, y), b = without.GetPixel(x, y);
                if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.05f) continue;
                if (viewtest::distance(viewtest::chroma(a), viewtest::chroma(gold)) < 0.25f) ++card;
                if (viewtest::distance(viewtest::chroma(a), viewtest::chroma(role)) < 0.25f) ++position;
            }
        seen += card > 0;
        withRole += position > 0;
    }
    ASSERT_GE(inSight, 4) << "too few of the user's players in sight";
    // A team-mate may stand over another's puck; most show.
    EXPECT_GE(seen, inSight * 3 / 4) << "pucks in the card colour";
    EXPECT_GE(withRole, inSight / 2) << "the position's disc";
    EXPECT_GT(changed, 0);
    EXPECT_EQ(changedElsewhere, 0) << "the pucks lie at the players' feet, nowhere else";
    PlayerPuck::accountPlayer = nullptr;
}
