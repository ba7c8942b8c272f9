#pragma once
// The standalone match: a whole match inside the client against a
// computer-managed opponent, with no match server. When its component
// starts it opens the user's offline match with the backend (the user's
// own token; the client holds no key of the match server), loads the match
// scene, and once the match scene's controller is there builds the engine
// match record from the two teams and starts the controller. When the
// match-over dialog is asked for (or, at the latest, when the match is
// completed) it reports the score as the user's offline result, once, and
// keeps the backend's reply; when the match is completed the runner's
// object goes, after the reply came.
//
// The teams are those shipped with the app ("TutorialData"): the user's
// side at home, the computer's away.
#include "net/runners/UserMatchCalls.h"
#include "net/wire/TeamData.h"
#include "platform/scene/Component.h"

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace ME {

class MatchController;
class StandaloneMatchLoader;
namespace MatchdayEvent {
class ControllerInitialised;
class SetAndShowMatchOver;
class MatchCompleted;
}  // namespace MatchdayEvent

class MatchGVXStandalone : public Component {
public:
    MatchGVXStandalone();
    ~MatchGVXStandalone() override;

    MatchController* controller = nullptr;
    std::array<GVX::TeamData, 2> teamData{};
    StandaloneMatchLoader* matchdayLoader() const { return matchdayLoader_.get(); }
    // The user's open offline match, once the backend gave it.
    const std::string& matchId() const { return matchId_; }
    // The backend's reply to the posted result, once it came.
    const std::optional<nlohmann::json>& resultData() const { return resultData_; }

    // Builds the record and starts the controller once the match is open.
    void LoadMatchdayData();
    // Reports the score; the reply arrives in a later frame.
    void CallPostMatch(int homeGoals, int awayGoals);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnControllerInitialised(const MatchdayEvent::ControllerInitialised& e);
    void OnShowMatchOverDialog(const MatchdayEvent::SetAndShowMatchOver& e);
    void OnMatchCompleted(const MatchdayEvent::MatchCompleted& e);
    void listen(bool add);
    void startMatch();

    std::unique_ptr<StandaloneMatchLoader> matchdayLoader_;
    std::future<UserCallResult> opening_, posting_;
    std::string matchId_;
    bool controllerWaiting_ = false;
    bool posted_ = false;
    std::optional<nlohmann::json> resultData_;
};

}  // namespace ME
