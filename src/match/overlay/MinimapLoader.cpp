/*
 * Forwards events from two buses to the current minimap: the match start comes from the event bus,
 * time updates and tactics changes from the UI bus. The minimap is looked up for each event, so it
 * can come and go while the listeners stay registered; events arriving without one are dropped.
 */
#include "match/overlay/MinimapLoader.h"

#include "match/overlay/MatchMinimap.h"
#include "match/overlay/OverlayMatchDay.h"
#include "me/flow/cMatch.h"
#include "me/pitch/cBall.h"

namespace overlay {

MinimapLoader& MinimapLoader::Instance() {
    static MinimapLoader loader;
    return loader;
}

void MinimapLoader::AddEvents() {
    // Guards against registering twice, which RemoveEvents would undo only once.
    if (added_) return;
    added_ = true;
    // The event type is deduced from the handler's parameter, so changing a handler's signature
    // changes what it listens for.
    EventBus().AddListener(this, &MinimapLoader::LoadMinimap);
    UIBus().AddListener(this, &MinimapLoader::OnLiveUpdate);
    UIBus().AddListener(this, &MinimapLoader::OnTacticsImplemented);
}

void MinimapLoader::RemoveEvents() {
    if (!added_) return;
    added_ = false;
    EventBus().RemoveListener(this, &MinimapLoader::LoadMinimap);
    UIBus().RemoveListener(this, &MinimapLoader::OnLiveUpdate);
    UIBus().RemoveListener(this, &MinimapLoader::OnTacticsImplemented);
}

void MinimapLoader::LoadMinimap(const ME::MatchdayEvent::MatchStarted&) {
    MatchMinimap* minimap = MatchMinimap::instance();
    if (!minimap) return;
    minimap->LoadMinimap();
    ME::cMatch* match = ShownMatch();
    // Without a match on display the ball is passed as null.
    minimap->SetupMinimapBall(match ? match->ball.get() : nullptr);
}

void MinimapLoader::OnLiveUpdate(const ME::MatchdayEvent::LiveUpdateTime& e) {
    if (MatchMinimap* minimap = MatchMinimap::instance()) minimap->OnLiveUpdate(e);
}

void MinimapLoader::OnTacticsImplemented(const ME::MatchdayEvent::TacticsImplemented& e) {
    if (MatchMinimap* minimap = MatchMinimap::instance()) minimap->OnTacticsImplemented(e);
}

}  // namespace overlay
