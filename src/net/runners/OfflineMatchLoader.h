#pragma once
// The offline match: a match that needs neither a match server nor the
// backend. Both teams come from the text resource "TutorialData" shipped
// with the app ("homeData" the user's side, "awayData" a computer-managed
// opponent); the user's club plays at home and the match scene's controller
// simulates the match on the device. The tutorial variant marks the match as
// the tutorial match. Everything up to the match scene load happens inside
// CreateOfflineMatch / CreateOfflineTutorial.
//
// It never starts matchmaking: the online match client is cleared (its
// loader and callbacks), which is what makes the engine simulate the match
// itself.
#include "me/setup/SeFixtureInfo.h"
#include "net/wire/GameType.h"
#include "net/wire/TeamData.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>

namespace ME {

class StandaloneMatchLoader;

class OfflineMatchLoader : public Component {
public:
    // The runner last created (a second creation moves it); other match-scene
    // code looks here to learn that an offline match runs.
    static OfflineMatchLoader* instance;

    // Create the scene object "OfflineMatchLoader", kept across scene loads,
    // prepare the match and load the match scene. A missing or broken
    // "TutorialData" throws (std::runtime_error) and nothing is loaded.
    static OfflineMatchLoader* CreateOfflineMatch();
    static OfflineMatchLoader* CreateOfflineTutorial();

    bool forceBotMatch = false;
    bool isTutorialMatch = false;
    QuillonSpace::GameType currentGameType = QuillonSpace::GameType::Exhibition;
    std::array<GVX::TeamData, 2> teamData{};
    std::shared_ptr<SeFixtureInfo> fixInfo;
    StandaloneMatchLoader* matchdayLoader() const { return matchdayLoader_.get(); }

    void InitFixtureObject();
    void InitOfflineMatch();
    void InitMatchData();
    void LoadMatchScene();
    // Resets the loader's match-day data.
    void ResetState();

    OfflineMatchLoader();
    ~OfflineMatchLoader() override;

protected:
    void OnDestroy() override;

private:
    static OfflineMatchLoader* create(bool tutorial);
    std::unique_ptr<StandaloneMatchLoader> matchdayLoader_;
};

}  // namespace ME
