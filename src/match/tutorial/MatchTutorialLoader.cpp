/*
 * Takes the tutorial match from its data to the return to the main scene. LoadMatchdayData has to
 * come first, since DressTeams and the set-up hook both work on the fixture it stores. Once the
 * scene controller is initialised, the kits and hooks are put in place before the base handler
 * runs. Once it is ready for UI, the modal is added, the tutorial's set-up starts and the engine's
 * match is prepared for the drill. Completion clears the launch flag and the match-day data, then
 * ends the loader.
 */
#include "match/tutorial/MatchTutorialLoader.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/GVXController.h"
#include "match/loaders/AppMatchLoader.h"
#include "match/loaders/MatchSceneHost.h"
#include "match/scene/MatchSceneController.h"
#include "match/tutorial/MatchTutorialController.h"
#include "match/tutorial/MatchTutorialEndScreen.h"
#include "match/tutorial/MatchTutorialMessage.h"
#include "match/tutorial/MatchTutorialUI.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "me/interaction/InteractionPause.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string>

namespace ME {

namespace E = MatchdayEvent;

MatchTutorialLoader::MatchTutorialLoader() {
    // Both settings are made in the constructor, so they hold before any match-day data is loaded.
    EnableFeature(MatchdayFeature::HomeKitsOnly);
    matchdayData.SetIsMultiplayerMatch(true);
}

void MatchTutorialLoader::LoadMatchdayData(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime,
                                           int fixtureSeed, Ref<SeFixtureInfo::SeFixtureInfoTeamData> homeTeam,
                                           Ref<SeFixtureInfo::SeFixtureInfoTeamData> awayTeam) {
    matchdayData.SetFixture(MatchdayFixtureFactory(fixtureInfo, fixtureTime, fixtureSeed));
    Ref<MatchdayTeam> home = matchdayData.SetHomeTeam(homeTeam);
    matchdayData.SetAwayTeam(awayTeam);
    matchdayData.userUID = CustomerDataController::Instance().GetCurUserID();
    // Each pointer on the way is tested, so a fixture with a missing part counts as the user not
    // being at home. The result stands only until OnControllerInitialised sets the home side
    // outright.
    const bool userHome = fixtureInfo && fixtureInfo->fixtureInfo && fixtureInfo->fixtureInfo->home &&
                          fixtureInfo->fixtureInfo->home->uid == matchdayData.userUID;
    matchdayData.SetIsHomeTeam(userHome);
    // The home team gets the account's own stadium, even when userHome came out false.
    GVX::GVXAccount account;
    if (home)
        home->stadium.pieces =
            MatchDayLoaderGVX::StadiumPiecesFactory(account.Stadium().StadiumPieces, account.StadiumFacilityLevel());
}

Ref<MatchdayFixtureRecord> MatchTutorialLoader::MatchdayFixtureFactory(std::shared_ptr<SeFixtureInfo> fixtureInfo,
                                                                       DateTime fixtureTime, int fixtureSeed) const {
    return MatchDayLoaderGVX::AccountFixture(std::move(fixtureInfo), fixtureTime, fixtureSeed);
}

// Needs the fixture from LoadMatchdayData; without one it logs an error and changes nothing. If
// one side is missing, the other is still dressed.
void MatchTutorialLoader::DressTeams() {
    MatchdayFixtureRecord* fixture = matchdayData.Fixture();
    if (!fixture) {
        Debug::LogError("MatchTutorialLoader - the sides are dressed before the match-day data is loaded");
        return;
    }
    for (const Ref<MatchdayTeam>& team : {fixture->homeTeam, fixture->awayTeam}) {
        if (!team) continue;
        // Home and away kits get the same colours and style, so a side looks the same whichever of
        // the two is used.
        team->kit.SetHomeKits(KIT_PRIMARY, KIT_SECONDARY);
        team->kit.SetAwayKits(KIT_PRIMARY, KIT_SECONDARY);
        team->kit.SetHomeKitStyle(std::string_view("noStripes"));
        team->kit.SetAwayKitStyle(std::string_view("noStripes"));
        team->SetTeamColours(KIT_PRIMARY, KIT_SECONDARY, KIT_SECONDARY);
        team->badgeID = 1;
        team->kit.SetKitID(1);
    }
}

void MatchTutorialLoader::OnControllerInitialised(const E::ControllerInitialised& e) {
    DressTeams();
    // Replaces the side worked out in LoadMatchdayData: here the user is at home whatever the
    // fixture says.
    matchdayData.SetIsHomeTeam(true);
    // The scene controller learns that the tutorial is being launched (its
    // engine then plays the drill) and how its set-up starts the tutorial.
    if (auto* scene = dynamic_cast<MatchSceneController*>(e.controller())) {
        // The flag is read at each call, not copied, so the answer turns false once
        // OnTutorialMatchCompleted clears it.
        scene->launchingTutorial = [] { return GVX::GVXController::launchTutorial; };
        // The tutorial's set-up also makes the opponent a bot, before the engine is made.
        scene->tutorialSetup = [this] {
            // The fixture is looked up when the hook runs, not when it is stored. A gap in the
            // chain leaves the opponent unchanged and the set-up still starts. The hook captures
            // this loader, so it may only be called while the loader lives.
            if (MatchdayFixtureRecord* fixture = matchdayData.Fixture())
                if (fixture->SeFixture && fixture->SeFixture->fixtureInfo && fixture->SeFixture->fixtureInfo->away)
                    fixture->SeFixture->fixtureInfo->away->isAI = true;
            MatchTutorialController::Instance()->StartTutorialSetup();
        };
    }
    // Comes last so that whatever the base handler sets off finds the kits, the home side and the
    // hooks ready.
    MatchDayLoaderBase::OnControllerInitialised(e);
}

void MatchTutorialLoader::OnControllerReadyForUI(const E::ControllerReadyForUI& e) {
    MatchDayLoaderBase::OnControllerReadyForUI(e);
    events.Emit(E::ChangeView(MatchView::Pitch, false));
    if (GameObject* canvas = GameObject::Find(OVERLAY_CANVAS)) {
        // The modal's own components by the names its template uses.
        ComponentTypes::RegisterOnce<MatchTutorialUI>("MatchTutorialUI");
        ComponentTypes::RegisterOnce<MatchTutorialMessage>("MatchTutorialMessage");
        ComponentTypes::RegisterOnce<MatchTutorialEndScreen>("MatchTutorialEndScreen");
        if (GameObject* modal = Resources::Load(MODAL_RESOURCE)) {
            if (GameObject* made = Object::Instantiate(modal)) made->transform()->SetParent(canvas->transform());
        }
    } else {
        Debug::LogError(std::string("MatchTutorialLoader - no \"") + OVERLAY_CANVAS + "\" to hold the tutorial modal");
    }
    // Runs even when the canvas or the modal was not found.
    MatchTutorialController::Instance()->StartTutorialSetup();
    cSoccerEngine* engine = cSoccerEngine::instance;
    // With no engine or no match yet, this step is skipped. The reset is given the home team, the
    // side the user was put on.
    if (cMatch* match = engine ? engine->match.get() : nullptr) {
        match->TutResetSetup(match->teams.at(TeamID::HOME).get());
        match->TutTestSetup();
    }
}

void MatchTutorialLoader::OnTutorialMatchCompleted(const E::TutorialMatchCompleted&) {
    FirebaseEventLogger::LogEvent("matchTutorialComplete", false);
    MatchSceneHost::Current().LoadScene("Main");
    // MatchTutorialUI::Start reads this flag and switches its modal off when it is false.
    GVX::GVXController::launchTutorial = false;
    matchdayData.ResetData();
    if (GVX::GVXController* app = GVX::GVXController::Instance.get(); app && app->MainSceneLaunchFlow)
        app->MainSceneLaunchFlow->ResubscribeEventsAfterSceneLoad();
    // Stays last, since the steps above still use the loader's members.
    Destroy();
}

}  // namespace ME
