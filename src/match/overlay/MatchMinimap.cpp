/*
 * Keeps two fixed arrays of player markers and a ball marker in step with the match. `LoadMinimap`
 * and `SetupMinimapBall` create the markers, `OnLiveUpdate` moves them from the scene's visuals,
 * and `OnTacticsImplemented` rechecks who is on the pitch. An entry's `active` flag mirrors
 * whether its marker should be seen, and both moving and showing markers go by it. `Update` is
 * separate and only sets the map's opacity.
 */
#include "match/overlay/MatchMinimap.h"

#include "match/day/FixtureKitColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayTeam.h"
#include "match/day/MatchdayFeatures.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/SceneInstance.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace overlay {

std::function<bool()> MatchMinimap::coversBall;

namespace {

Handle<MatchMinimap> cached;

// Whether the match shows this player on the pitch (a line-up place 1 to 11 he holds).
bool OnPitch(const ME::cPlayer& p) {
    // The number alone is not enough: the team's place must hold this very player. If a player
    // still carries place 9 but the team's place 9 holds someone else, he counts as off the pitch.
    // `contains` comes first so `get` is asked only about a place that exists.
    if (!p.team || p.teamPos < 1 || p.teamPos > 11) return false;
    const auto& at = p.team->teamPos;
    return at.contains(p.teamPos) && at.get(p.teamPos) == &p;
}

// The pitch position (x along, y across, metres) of a scene object.
ME::v3d PitchOf(const GameObject& go) {
    const Vector3 at = go.transform()->position();
    // The scene has its height in y and the engine in z, so scene (10, 2, 5) becomes pitch (10,
    // -5, 2).
    return ME::v3d(at.x, -at.z, at.y);
}

// The keeper's shirt as the overlay's kit helper has it; without the
// overlay, the side's primary colour.
Color KeeperColour(TeamID side) {
    MatchOverlay* o = MatchOverlay::Instance();
    if (!o) return TeamColour(side);
    return side == TeamID::HOME ? o->fixtureKitHelper.homeKeeperColour : o->fixtureKitHelper.awayKeeperColour;
}

}  // namespace

MatchMinimap* MatchMinimap::instance() { return SceneInstance(cached); }

void MatchMinimap::Awake() {
    // The first live minimap keeps the handle. One that is already being destroyed does not count,
    // so a new map can take over while the old one goes.
    if (MatchMinimap* other = cached.get(); other && other != this && !other->IsDestroying()) {
        Object::Destroy(gameObject());
        return;
    }
    cached = this;
    // References set beforehand are kept; only empty ones are looked up.
    if (!playerArea) playerArea = transform()->Find("PlayerArea");
    if (!cg) cg = gameObject()->GetComponent<ui::CanvasGroup>();
}

void MatchMinimap::OnDestroy() {
    // A duplicate that `Awake` destroyed also comes through here and must not clear the handle of
    // the map that stays.
    if (cached.get() == this) cached = nullptr;
}

// Clones the template under the player area, and gives null if either is missing. Callers store
// that null and skip it later, so a map without a template still tracks its players but draws
// nothing.
ui::RectTransform* MatchMinimap::makeMarker(const std::string& name, Color colour) {
    if (!minimapPlayerCircle || !playerArea) return nullptr;
    GameObject* marker = Object::Instantiate(minimapPlayerCircle, playerArea);
    marker->name = name;
    marker->SetActive(true);
    if (auto* image = marker->GetComponent<ui::Image>()) image->color = colour;
    return marker->GetComponent<ui::RectTransform>();
}

// Meant to run once per map: the counts only go up and nothing here empties the arrays, so another
// run would append the same players again.
void MatchMinimap::LoadMinimap() {
    ME::cMatch* match = ShownMatch();
    if (!match) return;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        ME::cTeam* team = match->team(side);
        if (!team) continue;
        auto& entries = side == TeamID::HOME ? homePlayers : awayPlayers;
        int& count = side == TeamID::HOME ? homeCount : awayCount;
        for (const auto& [number, player] : team->playerCache) {
            // A side holds at most `kCapacity` entries; players past the twentieth get no marker,
            // and later calls for them find no entry and change nothing.
            if (!player || count >= kCapacity) continue;
            const Color colour = player->teamPos == 1 ? KeeperColour(side) : SideColour(side);
            const std::string name = std::string(side == TeamID::HOME ? "HOME" : "AWAY") + "-" + std::to_string(player->teamPos);
            // The entry starts active because `makeMarker` shows the marker. The two must agree,
            // as `SetPlayerActive` skips an entry whose flag already has the wanted value.
            entries[static_cast<std::size_t>(count++)] = MinimapPlayer{player, makeMarker(name, colour), true};
        }
    }
    // Until this check the substitutes' markers show too. It does nothing during a cut-scene, in
    // which case they stay until the next check.
    CheckPlayersAreActive();
}

void MatchMinimap::SetupMinimapBall(ME::cBall* cball) {
    ui::RectTransform* marker = makeMarker("ball", Color{1, 1, 1, 1});
    if (marker) marker->transform()->SetLocalScale(Vector3(0.6f, 0.6f, 0.6f));
    ball = {cball, marker};
}

void MatchMinimap::OnLiveUpdate(const ME::MatchdayEvent::LiveUpdateTime& e) {
    if (e.matchStarted() && !e.matchFinished()) UpdateMinimap(e.playTime());
}

// Places markers from the drawn objects, not the engine's own positions, so the map matches the
// picture. The time is unused. A player without a visual keeps his marker where it last was.
void MatchMinimap::UpdateMinimap(float) {
    ME::MatchSceneController* scene = SceneController();
    const ME::MatchSceneVisuals* visuals = scene ? scene->visuals() : nullptr;
    if (!visuals) return;
    auto place = [this](ui::RectTransform* marker, const GameObject* go) {
        if (!marker || !go) return;
        const ME::v3d at = PitchOf(*go);
        // The minus undoes the sign change in `PitchOf`: with the default scales, scene x 10 and z
        // 5 give pitch (10, -5) and a marker at (44, 16).
        marker->SetAnchoredPosition({at.vx * scaleX, -(at.vy * scaleY)});
    };
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        const auto& entries = side == TeamID::HOME ? homePlayers : awayPlayers;
        const int count = side == TeamID::HOME ? homeCount : awayCount;
        for (int i = 0; i < count; ++i) {
            const MinimapPlayer& e = entries[static_cast<std::size_t>(i)];
            if (!e.active || !e.player) continue;
            const auto* v = visuals->GetPlayerVisual(e.player->playerNum, side == TeamID::HOME);
            place(e.circle, v ? v->object : nullptr);
        }
    }
    place(ball.second, visuals->ball());
}

void MatchMinimap::OnTacticsImplemented(const ME::MatchdayEvent::TacticsImplemented&) { CheckPlayersAreActive(); }

void MatchMinimap::CheckPlayersAreActive() {
    ME::cMatch* match = ShownMatch();
    ME::MatchSceneController* scene = SceneController();
    // Nothing while a cut-scene hides the match's players.
    if (!match || (scene && scene->cutScenes && scene->cutScenes->IsPlaying())) return;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        if (ME::cTeam* team = match->team(side))
            for (const auto& [number, player] : team->playerCache)
                if (player) SetPlayerActive(player, OnPitch(*player));
}

void MatchMinimap::SetPlayerActive(const ME::cPlayer* currPlayer, bool active) {
    for (auto* entries : {&homePlayers, &awayPlayers}) {
        const int count = entries == &homePlayers ? homeCount : awayCount;
        for (int i = 0; i < count; ++i) {
            MinimapPlayer& e = (*entries)[static_cast<std::size_t>(i)];
            // Also passes over the player's entry when it already has the wanted state, so
            // repeated checks do not touch the marker object.
            if (e.active == active || e.player != currPlayer) continue;
            e.active = active;
            if (e.circle) e.circle->gameObject()->SetActive(active);
            return;
        }
    }
}

// Hides or shows the markers without changing the `active` flags, so showing them again brings
// back only the players on the pitch.
void MatchMinimap::SetPlayerUIVisible(bool val) {
    for (auto* entries : {&homePlayers, &awayPlayers}) {
        const int count = entries == &homePlayers ? homeCount : awayCount;
        for (int i = 0; i < count; ++i) {
            const MinimapPlayer& e = (*entries)[static_cast<std::size_t>(i)];
            if (e.active && e.circle) e.circle->gameObject()->SetActive(val);
        }
    }
    if (ball.second) ball.second->gameObject()->SetActive(val);
}

void MatchMinimap::DrawDebugPoint(Vector3 pointPos) {
    ui::RectTransform* marker = makeMarker("DebugPoint", Color{1, 1, 1, 1});
    if (!marker) return;
    marker->transform()->SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
    // The point's x and y are scaled as given, with no sign change, and its z is unused: (10, 5)
    // lands at (44, 16) with the default scales.
    marker->SetAnchoredPosition({pointPos.x * scaleX, pointPos.y * scaleY});
}

void MatchMinimap::Update() {
    if (matchQuitting || !MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::Minimap)) return;
    ME::MatchSceneController* scene = SceneController();
    const ME::MatchSceneVisuals* visuals = scene ? scene->visuals() : nullptr;
    if (!visuals || !visuals->ball() || !cg) return;
    // With no test installed the map is fully opaque. When the feature, the ball or the canvas
    // group is missing, the early returns leave the last opacity in place.
    cg->alpha = coversBall && coversBall() ? 0.4f : 1.0f;
}

}  // namespace overlay
