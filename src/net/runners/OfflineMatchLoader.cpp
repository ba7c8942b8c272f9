/*
 * Sets up an offline match on the device and asks for its scene. A create call puts the runner on
 * a new scene object, and the Init methods then call one another in a chain: fixture holder, bot
 * flag, match data, scene load. An exception anywhere in that chain undoes the creation. The teams
 * read through RunnerTeams feed the account's tactics, the static player data and the fixture
 * record, which the match-day loader then takes.
 */
#include "net/runners/OfflineMatchLoader.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "match/loaders/StandaloneMatchLoader.h"
#include "net/ClientPlug.h"
#include "net/runners/RunnerTeams.h"
#include "platform/DateTime.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

namespace ME {

OfflineMatchLoader* OfflineMatchLoader::instance = nullptr;

OfflineMatchLoader::OfflineMatchLoader() = default;
OfflineMatchLoader::~OfflineMatchLoader() = default;

void OfflineMatchLoader::OnDestroy() {
    // A later creation may have moved the pointer to another runner, which must stay registered.
    if (instance == this) instance = nullptr;
}

OfflineMatchLoader* OfflineMatchLoader::CreateOfflineMatch() { return create(false); }
OfflineMatchLoader* OfflineMatchLoader::CreateOfflineTutorial() { return create(true); }

OfflineMatchLoader* OfflineMatchLoader::create(bool tutorial) {
    GameObject* object = GameObject::Create("OfflineMatchLoader");
    auto* runner = object->AddComponent<OfflineMatchLoader>();
    Object::DontDestroyOnLoad(object);
    OfflineMatchLoader* previous = instance;
    instance = runner;
    // Set before InitFixtureObject, since InitMatchData reads isTutorialMatch at the end of its
    // chain.
    runner->isTutorialMatch = tutorial;
    runner->currentGameType = tutorial ? QuillonSpace::GameType::Tutorial : QuillonSpace::GameType::Exhibition;
    try {
        runner->InitFixtureObject();
    } catch (...) {
        // Put back before the object goes, so that instance does not keep naming the failed
        // runner.
        instance = previous;
        Object::Destroy(object);
        throw;
    }
    return runner;
}

void OfflineMatchLoader::InitFixtureObject() {
    // Loader and fixture holder must both exist before InitMatchData, which uses them without a
    // null check.
    matchdayLoader_ = std::make_unique<StandaloneMatchLoader>();
    fixInfo = std::make_shared<SeFixtureInfo>();
    InitOfflineMatch();
}

void OfflineMatchLoader::InitOfflineMatch() {
    forceBotMatch = true;
    InitMatchData();
}

void OfflineMatchLoader::InitMatchData() {
    // Read first: a broken resource throws here, before the account or the static data is touched.
    auto teams = RunnerTeams::ReadTutorialData();
    teams[0].uid = CustomerDataController::Instance().GetCurUserID();
    teamData = teams;

    // The account plays the resource's line-up with formation 0, not its saved tactics.
    if (CustomerDataController::Instance().CustomerDataHolder)
        GVX::GVXAccount().SetTactics({{"formationID", 0}, {"lineUp", RunnerTeams::LineupPlayerIds(teamData[0])}});
    else
        Debug::LogError("OfflineMatchLoader - no customer record, the account's tactics are left as they are");
    for (const auto& team : teamData)
        for (const GVX::PlayerData* record : RunnerTeams::PlayerRecords(team)) GVX::StaticData::AddPlayerData(*record);

    auto record = RunnerTeams::MatchRecord(teamData[0], teamData[1], forceBotMatch);
    fixInfo->fixtureInfo = record->fixtureInfo;
    fixInfo->fixtureInfo->home->uid = teamData[0].uid;
    // TeamRecord sets no user id, so the home side must have its own by now. A false result
    // becomes an exception, which makes create() undo the runner.
    if (!matchdayLoader_->LoadMatchdayData(fixInfo, DateTime::UtcNow(), fixInfo->fixtureInfo->seed,
                                           fixInfo->fixtureInfo->home, fixInfo->fixtureInfo->away))
        throw std::runtime_error("OfflineMatchLoader - the match-day data could not be built");

    MatchdayContext& context = MatchdayContext::instance();
    context.SetMultiplayerMatchReady(true);
    if (isTutorialMatch) context.SetIsTutorialMatch(true);
    LoadMatchScene();
}

void OfflineMatchLoader::LoadMatchScene() {
    if (QuillonSpace::ClientPlug::instance) QuillonSpace::ClientPlug::instance->Clear();
    matchdayLoader_->RegisterMatchdayEvents();
    matchdayLoader_->LoadMatchScene();
}

void OfflineMatchLoader::ResetState() {
    // There is no loader until InitFixtureObject has run.
    if (matchdayLoader_) matchdayLoader_->matchdayData.ResetData();
}

}  // namespace ME
