/*
 * Builds the launch flow's steps, each a named FlowStep around a lambda that receives the flow's
 * state data as a std::any. Control goes back to the flow over the event bus: finish reports one
 * step as done, while unreadable ends the whole checkpoint. Steps that depend on a played match
 * look at PostMatchController::Current and take another path when it is empty. The lambdas hold
 * the bus by reference, so it must outlive the steps and the scene callbacks made from them.
 */
#include "app/launch/LaunchFlowSteps.h"

#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/json/JsonFields.h"
#include "app/launch/FlowData.h"
#include "app/launch/FlowRecords.h"
#include "app/launch/LaunchFlowEvents.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/PostMatchController.h"
#include "app/launch/RemoteConfig.h"
#include "platform/Debug.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <map>
#include <string>

namespace GVX::FlowSteps {

namespace {

using Screen = UIConstants::Screen;

Step make(const char* name, std::function<void(const std::any&)> action) {
    auto step = std::make_shared<FlowStep>(name);
    step->FlowAction = std::move(action);
    return step;
}

// Called without data it sends a FlowStepCompletedDebug value, while TemporaryOnboardingScreen
// sends an empty std::any, so a listener cannot assume one payload type.
void finish(EventManager& bus, std::any data = FlowStepCompletedDebug{}) { bus.Emit(OnCompletedFlowStep(std::move(data))); }

// A step's saved data could not be read: the error line, and the checkpoint ends.
void unreadable(EventManager& bus, const char* step, const std::string& why) {
    Debug::LogError(std::string(step) + ": the saved state data cannot be read: " + why);
    bus.Emit(OnCompletedCheckpoint());
}

// The state data as JSON text read back: a JSON text inside the data is
// parsed, any other value is taken as it is.
nlohmann::json savedJson(const std::any& data) {
    // Saved data can arrive as a JSON string holding more JSON: the string {"a":1} comes back as
    // an object with the member a. Malformed inner text makes parse throw, so callers keep this
    // inside a try block.
    nlohmann::json j = FlowData::ToJson(data);
    if (j.is_string()) return nlohmann::json::parse(j.get<std::string>());
    return j;
}

template <class Record>
Record readRecord(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing. Data that
    // already holds the record is copied out here; everything else goes through JSON.
    if (const auto* r = std::any_cast<Record>(&data)) return *r;
    const nlohmann::json j = savedJson(data);
    if (!j.is_object()) throw Json::FormatError("expected a record, found " + Json::KindOf(j));
    Record record;
    Json::Read(j, record);
    return record;
}

}  // namespace

Step TemporaryOnboardingScreen(EventManager& bus) {
    return make("TemporaryOnboardingScreenFlowStep", [&bus](const std::any&) {
        // With the remote flag on, the screen is passed over and the step completes at once. The
        // flag counts as off when no value is set, and then this action emits nothing after the
        // screen change.
        if (FirebaseController::GetRemoteConfigValue(RemoteKeys::MatchTutorial, false)) {
            finish(bus, std::any{});
            return;
        }
        LaunchFlowServices::ChangeScreen(Screen::TemporaryOnboarding, true);
    });
}

Step ClubCreate(EventManager&) {
    return make("ClubCreateFlowStep",
                [](const std::any&) { LaunchFlowServices::ChangeScreen(Screen::ChooseCaptainTC, true); });
}

Step OpenFirstPack(EventManager& bus) {
    return make("OpenFirstPackFlowStep", [&bus](const std::any& data) {
        // Declared outside the try block so that FirstTimeUserSetup runs after it: only errors
        // from reading the data end the checkpoint here, not errors from the set-up itself.
        nlohmann::json pack;
        try {
            pack = savedJson(data);
            if (!pack.is_object()) throw Json::FormatError("expected the club-creation reply, found " + Json::KindOf(pack));
        } catch (const std::exception& e) {
            // Without a pack the first-time set-up is left out.
            unreadable(bus, "OpenFirstPackFlowStep", e.what());
            return;
        }
        GVXController::FirstTimeUserSetup(pack);
    });
}

Step SeasonRecapModal(EventManager&) {
    return make("SeasonRecapModalFlowStep",
                [](const std::any&) { LaunchFlowServices::ChangeScreen(Screen::EndOfSeasonOverview, true); });
}

Step SeasonLadderScreen(EventManager&) {
    return make("SeasonLadderScreen",
                [](const std::any&) { LaunchFlowServices::ChangeScreen(Screen::EndofSeasonRewardLadder, true); });
}

Step PackOpeningScene(EventManager&) {
    return make("PackOpeningSceneFlowStep", [](const std::any& data) {
        std::map<std::int32_t, nlohmann::json> players;
        // Data that is not a JSON object leaves the map empty, and the scene is still loaded.
        const nlohmann::json j = FlowData::ToJson(data);
        if (j.is_object())
            for (const auto& [id, player] : j.items()) {
                try {
                    // std::stoi throws on a key without leading digits or out of int range. One
                    // such key empties the whole map, so the scene gets all the players or none:
                    // the keys "12" and "x" give an empty map.
                    players[std::stoi(id)] = player;
                } catch (const std::exception&) {
                    players.clear();
                    break;
                }
            }
        LaunchFlowServices::LoadPackOpeningSceneWithPlayers(players, "Initial");
        AppControllerServices::AutoPickTeam();
    });
}

Step PostMatchScreen(EventManager& bus, bool isMatchEnded) {
    return make("PostMatchScreenFlowStep", [&bus, isMatchEnded](const std::any& data) {
        // With a match controller present, PostMatchUpdate takes over and this action emits no
        // completion of its own.
        if (PostMatchController::Current) {
            PostMatchController::Current->PostMatchUpdate();
            return;
        }
        // No match in this run: the saved record is read, and the step is
        // passed (the post-match screen needs the match's own records).
        try {
            // The records read here are thrown away; reading them only tests that the saved data
            // is usable. isMatchEnded, fixed when the step is built, picks the record type, and
            // after a disconnect the return state is not read at all.
            if (isMatchEnded) readRecord<MatchEndedData>(data);
            else if (!LaunchFlowServices::EndDueToDisconnect()) readRecord<PostMatchReturnState>(data);
        } catch (const std::exception& e) {
            unreadable(bus, "PostMatchScreenFlowStep", e.what());
            return;
        }
        if (LaunchFlowServices::CurrentScreen() != Screen::Landing) LaunchFlowServices::PanToMapOverview();
        Debug::Log("PostMatchScreenFlowStep: no match was played in this run; the post-match screen is passed");
        finish(bus);
    });
}

Step PostMatchCutscene(EventManager& bus) {
    return make("PostMatchCutsceneFlowStep", [&bus](const std::any&) {
        // Handed to LoadMainScene as a callback, so it may run after this action has returned. It
        // captures just the bus and no local of the action. The menu is restored before the
        // completion goes out, so the next step starts with the menu in place.
        auto carryOn = [&bus] {
            LaunchFlowServices::RestoreMenu();
            finish(bus);
        };
        const auto& current = PostMatchController::Current;
        if (current && current->PostMatchRewards.ResultRewards && current->PostMatchRewards.ResultRewards->divisionUpdate) {
            using P = DivisionUpdate::PromotionType;
            // Relegation, promotion and a championship each load a cutscene whose callback
            // completes the step. NoChange leaves the switch and goes on to the scene check below.
            switch (current->PostMatchRewards.ResultRewards->divisionUpdate->promoType) {
                case P::Relegation: LaunchFlowServices::LoadCutScene("RelegatedScene", [&bus] { finish(bus); }); return;
                case P::Promotion: LaunchFlowServices::LoadCutScene("PromotedScene", [&bus] { finish(bus); }); return;
                case P::Champions: LaunchFlowServices::LoadCutScene("ChampionshipScene", [&bus] { finish(bus); }); return;
                case P::NoChange: break;
                default: return;
            }
        }
        // The main scene is loaded only when the match scene is the active one. In any other case,
        // no active scene included, carryOn runs directly and the step completes within this
        // action.
        const Scene* active = SceneManager::GetActiveScene();
        if (active && active->name() == "Match") LaunchFlowServices::LoadMainScene(carryOn);
        else carryOn();
    });
}

Step GiveMatchPack(EventManager& bus) {
    return make("GiveMatchPackStep", [&bus](const std::any&) {
        const auto current = PostMatchController::Current;
        // The two branches differ in type, so the conditional makes a temporary optional, a copy
        // that the const reference keeps alive to the end of the action.
        const auto& result = current ? current->PostMatchRewards.ResultRewards : std::nullopt;
        // The tests run left to right and stop at the first that fails, so each optional is known
        // to hold a value before it is dereferenced, here and in the lines below.
        if (GVXController::Instance && result && result->matchReward && result->matchReward->packData &&
            result->matchReward->packData->PackID) {
            // Copied out before finish, because the completion event is emitted before
            // AddMatchPack uses the pack's id and opening time.
            const BaseTimePack pack = *result->matchReward->packData;
            LaunchFlowServices::PanToMapOverview();
            finish(bus);
            GVXController::GVXaccount.AddMatchPack(*pack.PackID, pack.PackOpenTime);
            return;
        }
        finish(bus);
    });
}

Step DivisionPackSetup(EventManager& bus) {
    return make("DivisionPackSetup", [&bus](const std::any&) {
        // Without an app controller or a played match the step completes at once, even if the
        // account holds division packs.
        if (GVXController::Instance && PostMatchController::Current) {
            LaunchFlowServices::PanToMapOverview();
            bool divisionPack = false;
            // Looks through all of the account's packs, not just this match's reward. A key
            // containing "#Division" with a count of zero does not count.
            for (const auto& [key, count] : GVXController::GVXaccount.Packs())
                if (key.find("#Division") != std::string::npos && count != 0) divisionPack = true;
            const auto& result = PostMatchController::Current->PostMatchRewards.ResultRewards;
            if (divisionPack || (result && result->HasDivisionReward())) {
                // The landing screen's claim button takes over; this step
                // stays current until the flow is set anew.
                bus.Emit(DivisionClaimReward());
                return;
            }
        }
        finish(bus);
    });
}

Step MatchJoin(EventManager& bus) {
    // There is nothing to do here, so the step completes at once and the flow moves on;
    // LandingScreen works the same way.
    return make("MatchJoinFlowStep", [&bus](const std::any&) { finish(bus); });
}

Step PostFriendlyMatch(EventManager& bus) {
    return make("PostFriendlyMatchFlowStep", [&bus](const std::any&) {
        if (PostMatchController::Current) PostMatchController::Current->PostMatchUpdate();
        else finish(bus);
    });
}

Step LoadBackToMainSceneAfterFriendly(EventManager& bus) {
    return make("LoadBackToMainSceneAfterFriendlyStep", [&bus](const std::any&) {
        // The menu is restored and the step completed only from the load's callback, so the next
        // step does not start before the main scene is back.
        LaunchFlowServices::LoadMainScene([&bus] {
            LaunchFlowServices::RestoreMenu();
            finish(bus);
        });
    });
}

Step LandingScreen(EventManager& bus) {
    return make("LandingScreenFlowStep", [&bus](const std::any&) { finish(bus); });
}

Step RewardPackModal(EventManager&) {
    return make("RewardPackModalFlowStep", [](const std::any&) {
        LaunchFlowServices::ChangeScreen(Screen::Landing, true);
        LaunchFlowServices::ShowModal(UIConstants::Modal::RewardPack);
    });
}

Step AddPostMatchPack(EventManager& bus) {
    return make("AddPostMatchPack", [&bus](const std::any&) {
        // The event carries its own shared copy of the data, so listeners may keep it after the
        // account's data changes. An account without post-match data sends a null pointer, which
        // listeners must expect.
        const auto& data = GVXController::GVXaccount.postMatchData;
        bus.Emit(PostMatchDataEvent(data ? std::make_shared<const PostMatchData>(*data) : nullptr));
    });
}

}  // namespace GVX::FlowSteps
