/*
 * Shows the user's team while an opponent is sought, then draws the opponent and counts down to
 * loading the match. The shared links() supply the matchmaking and scene callbacks, and each is
 * tested before it is called. ToggleScreenElementsForFriendly draws the user's side and takes the
 * starting status. OpponentFound passes the opponent to the current Instance, whose DrawOpponent
 * starts the countdown that Update runs down. Update also polls the matchmaking status and acts on
 * it only when it changes.
 */
#include "ui/club/match/PreMatchScreen.h"

#include "app/account/GVXAccount.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "platform/Time.h"
#include "platform/math/ColorConversions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/FormationPitch.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/Form.h"

#include <cmath>

namespace GVX {

namespace {

constexpr const char* Bg = "Container/BGImage";

Color kitColour(const std::string& hex) {
    const std::string h = hex.empty() || hex[0] == '#' ? hex : "#" + hex;
    return ColorConversions::ParseHex(h).value_or(Color{0.5f, 0.5f, 0.5f, 1});
}

// The team's own records are searched first and the static table is the fallback; null means
// neither knows the player. The pointer refers into the team or the table, so it must not outlive
// them.
const PlayerData* recordIn(const TeamData& team, std::int32_t playerID) {
    if (team.PlayerData)
        for (const auto& record : *team.PlayerData)
            if (record && record->PlayerID == playerID) return &*record;
    auto it = StaticData::PlayerDataDict.find(playerID);
    return it == StaticData::PlayerDataDict.end() ? nullptr : &it->second;
}

}  // namespace

// One set is shared by all screens and created on first use, so the callbacks can be filled in
// before a screen exists.
PreMatchScreen::Links& PreMatchScreen::links() {
    static Links l;
    return l;
}

// Does nothing while no screen is current. The opponent is passed by mutable reference because
// DrawOpponent may change its kit.
void PreMatchScreen::OpponentFound(TeamData& opponent) {
    if (Instance) Instance->DrawOpponent(opponent);
}

PreMatchScreen::MatchmakingStatus PreMatchScreen::readStatus() const {
    // Without a status callback this returns the stored status, so Update sees no change.
    return links().status ? links().status() : status;
}

void PreMatchScreen::Awake() {
    SetupScreen();
    GameObject* root = gameObject();
    searchingPanel = ScreenParts::Object(root, std::string(Bg) + "/SearchPanel");
    userTeam = ScreenParts::Object(root, std::string(Bg) + "/UserTeam");
    oppTeam = ScreenParts::Object(root, std::string(Bg) + "/OppTeam");
    cancelButton = ScreenParts::Button(searchingPanel.get(), "CancelButton");
    ScreenParts::SetKey(searchingPanel.get(), "CancelButton/ButtonText", "gvx-cancel");
    if (cancelButton)
        cancelButton->onClick.AddListener([this] {
            if (UIController::Instance) UIController::Instance->ShowToast(Translation::GetText("gvx-cancelling"));
            CancelMatch();
        });
    ScreenParts::SetText(root, std::string(Bg) + "/SearchPanel/vs", ToUpperText(Translation::GetText("versus")));
    for (GameObject* team : {userTeam.get(), oppTeam.get()}) {
        GameObject* panel = ScreenParts::Object(team, "PlayerInfo/Panel");
        ScreenParts::SetText(panel, "AvgTeamRating/AvgTeamRatingTitle",
                             ToUpperText(Translation::GetText("average-rating")));
        ScreenParts::SetText(panel, "StadiumLevel/StadiumLevelTitle",
                             ToUpperText(Translation::TemplateReplace(
                                 Translation::GetText("gvx-opposition-decision-time"), {{"Number", ""}})));
        ScreenParts::SetText(panel, "Form/Text", ToUpperText(Translation::GetText("Squad-Form")));
    }
}

void PreMatchScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // Instance is set here but not cleared in OnDisable, so a hidden screen can still receive
    // OpponentFound until it is destroyed or another one is enabled.
    Instance = this;
}

void PreMatchScreen::OnDisable() { looking = false; }

void PreMatchScreen::OnDestroy() {
    // Another screen may have been enabled before this one is destroyed; the comparison keeps its
    // registration intact.
    if (Instance.get() == this) Instance = nullptr;
}

void PreMatchScreen::ToggleScreenElementsForFriendly(bool enabled) {
    looking = !opponentFound;
    GVXAccount& account = ScreenParts::Account();
    ScreenParts::SetText(searchingPanel.get(), "Stadium/Name", account.Stadium().Name);
    const Club club = account.Club();
    if (auto* kit = ScreenParts::Image(userTeam.get(), "Team/Kit")) kit->color = kitColour(club.Kit.HomePrimaryColour);
    // Taking the status here makes Update react to later changes only; SetStatusLabel is not run
    // for the starting value.
    status = readStatus();
    DrawUserTeam();
    ScreenParts::SetActive(searchingPanel.get(), "CompCrest", enabled);
    ScreenParts::SetActive(searchingPanel.get(), "CompCrest/Text", enabled);
    // A club without a single finished match is not offered the cancel button here. SetStatusLabel
    // switches the same button when the status changes.
    const bool played = club.TotalWins + club.TotalDraws + club.TotalLosses > 0;
    if (cancelButton) cancelButton->gameObject()->SetActive(enabled && played);
}

void PreMatchScreen::DrawUserTeam() {
    GVXAccount& account = ScreenParts::Account();
    ScreenParts::SetText(userTeam.get(), "Team/teamname", account.Club().Name);
    ScreenParts::SetText(searchingPanel.get(), "CompCrest/Text",
                         Translation::TemplateReplace(Translation::GetText("gvx-division"),
                                                      {{"Number", std::to_string(account.DivisionNumberNormalised())}}));
    UIController::LoadDivisionCrest(ScreenParts::Image(searchingPanel.get(), "CompCrest"), account.Division().DivisionID + 1);
    std::vector<std::int32_t> lineUp = account.TacticsLineUpIDs();
    std::vector<FormationPitch::Marker> markers;
    for (std::size_t i = 0; i < 11 && i < lineUp.size(); ++i) {
        const std::optional<Player> p = account.GetPlayer(lineUp[i]);
        if (!p) {
            // An empty place still gets a marker, so the markers after it keep their positions in
            // the formation.
            markers.push_back({"", CardLooks::EmptyFrame});
            continue;
        }
        markers.push_back({p->PlayerData().GetSurname(false), CardLooks::FrameOf(p->CardType)});
    }
    const auto tactics = account.Tactics();
    const int formation = tactics && tactics->inst ? tactics->inst->formationid : 0;
    if (GameObject* pitch = ScreenParts::Object(userTeam.get(), "Formation/Tactics/TacticPitch"))
        if (auto* fp = pitch->GetComponent<FormationPitch>()) fp->Show(formation, markers);
    setPlayerInfo(lineUp, nullptr);
}

// Averages the first 11 places, using level ratings for the user's players and record ratings when
// teamData is given. The divisor stays 11, so an empty or unknown place lowers the result: ten
// players rated 70 give 700 / 11 = 63.6, rounded to 64.
float PreMatchScreen::CalculateTeamOverall(const std::vector<std::int32_t>& startingLineup, const TeamData* teamData) {
    GVXAccount& account = ScreenParts::Account();
    int sum = 0;
    for (std::size_t i = 0; i < 11 && i < startingLineup.size(); ++i) {
        const std::int32_t id = startingLineup[i];
        if (teamData) {
            if (const PlayerData* record = recordIn(*teamData, id)) sum += record->Rating;
        } else if (const std::optional<Player> p = account.GetPlayer(id)) {
            sum += p->GetLevelRating();
        }
    }
    return std::round(static_cast<float>(sum) / 11.0f);
}

// A null teamData means the user's own team; it decides the ratings, the panel, the form boxes and
// which average is stored.
void PreMatchScreen::setPlayerInfo(const std::vector<std::int32_t>& players, const TeamData* teamData) {
    const float average = CalculateTeamOverall(players, teamData);
    GameObject* panel = ScreenParts::Object(teamData ? oppTeam.get() : userTeam.get(), "PlayerInfo/Panel");
    if (GameObject* form = ScreenParts::Object(panel, "Form"))
        if (auto* widget = form->GetComponent<Form>())
            // The opponent's record carries no results of its own: his boxes
            // stay unplayed rather than show the user's.
            widget->SetClubForm(teamData ? std::vector<PastFixture>{} : ScreenParts::Account().LastFixtures());
    ScreenParts::SetText(panel, "AvgTeamRating/AvgTeamRatingContainer/InnerContainer/AvgTeamRatingText",
                         std::to_string(static_cast<int>(average)));
    (teamData ? opponentAverage : userAverage) = average;
}

void PreMatchScreen::DrawOpponent(TeamData& opponent) {
    ScreenParts::SetText(oppTeam.get(), "Team/teamname", opponent.Name);
    const Club club = ScreenParts::Account().Club();
    // The clash is settled against the user's home kit, and the chosen ID is written into the
    // caller's record, so whoever reads that record later gets the same choice.
    if (opponent.Kit && links().resolveKitClash) {
        const std::int32_t kit = links().resolveKitClash(opponent.Kit->id, club.Kit.HomeID);
        opponent.Kit->id = kit;
    }
    if (auto* kit = ScreenParts::Image(oppTeam.get(), "Team/Kit"))
        kit->color = kitColour(opponent.Kit ? opponent.Kit->PrimaryColour : std::string());
    std::vector<std::int32_t> ids;
    std::vector<FormationPitch::Marker> markers;
    if (opponent.Tactics && opponent.Tactics->Lineup)
        for (const auto& entry : *opponent.Tactics->Lineup) {
            // A missing entry keeps its place with the ID -1. The IDs cover the whole line-up
            // while the markers stop at 11, the number of places on the pitch.
            ids.push_back(entry ? entry->PlayerID : -1);
            const PlayerData* record = entry ? recordIn(opponent, entry->PlayerID) : nullptr;
            if (markers.size() < 11)
                markers.push_back({record ? record->GetSurname(false) : "",
                                   entry ? CardLooks::FrameOf(entry->CardType) : CardLooks::EmptyFrame});
        }
    if (GameObject* pitch = ScreenParts::Object(oppTeam.get(), "Formation/Tactics/TacticPitch"))
        if (auto* fp = pitch->GetComponent<FormationPitch>())
            fp->Show(opponent.Tactics ? opponent.Tactics->FormationID : 0, markers);
    setPlayerInfo(ids, &opponent);
    ScreenParts::SetActive(oppTeam.get(), "Searching", false);
    ScreenParts::SetActive(oppTeam.get(), "Team", true);
    ScreenParts::SetActive(oppTeam.get(), "Formation", true);
    ScreenParts::SetActive(oppTeam.get(), "PlayerInfo", true);
    // From here on Update ignores a failed join, and a loadIn of zero or more sets its countdown
    // running.
    opponentFound = true;
    loadIn = LoadDelaySeconds;
    looking = false;
}

void PreMatchScreen::CancelMatch() {
    if (links().cancelFindingGame) links().cancelFindingGame();
    // The pan to the map takes the place of the change to the Landing screen; only one of the two
    // happens.
    if (links().panToMapOverview) links().panToMapOverview();
    else if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::Landing, true);
}

void PreMatchScreen::SetStatusLabel(MatchmakingStatus s) {
    switch (s) {
        case MatchmakingStatus::QUEUED:
        case MatchmakingStatus::SEARCHING:
            if (cancelButton) cancelButton->gameObject()->SetActive(true);
            break;
        case MatchmakingStatus::REQUIRES_ACCEPTANCE:
        case MatchmakingStatus::PLACING:
        case MatchmakingStatus::COMPLETED:
            if (cancelButton) cancelButton->gameObject()->SetActive(false);
            break;
        // These three ends of a search show the error and then leave through CancelMatch, just as
        // the button does.
        case MatchmakingStatus::FAILED:
        case MatchmakingStatus::CANCELLED:
        case MatchmakingStatus::TIMED_OUT:
            if (UIController::Instance)
                UIController::Instance->ShowToast(Translation::GetText("gvx-matchingmaking-error-opponent"));
            CancelMatch();
            break;
    }
}

void PreMatchScreen::Update() {
    const MatchmakingStatus now = readStatus();
    // The new status is stored before it is handled, so a status that lasts many frames shows its
    // toast once.
    if (now != status) {
        status = now;
        SetStatusLabel(now);
    }
    if (!opponentFound && links().failed && links().failed()) {
        if (UIController::Instance) {
            UIController::Instance->ShowToast(Translation::GetText("gvx-failed-to-join"));
            UIController::Instance->ChangeScreen(UIConstants::Screen::Landing, true);
        }
    }
    if (loadIn >= 0) {
        loadIn -= Time::deltaTime();
        // Runs in the one frame that takes loadIn below zero: 0.05 left and a frame of 0.1 give
        // -0.05. It then stays negative, which keeps the block closed and the scene from being
        // loaded twice.
        if (loadIn < 0 && links().loadMatchScene) links().loadMatchScene();
    }
    BaseScreenUI::Update();
}

}  // namespace GVX
