/*
 * Shows names, kit colours, goals and emote bubbles, and keeps the two goal counts that are
 * written out as text. InitListener has to run before anything can show: it makes the goal
 * listener, looks up the child parts and joins the UI bus. The counts then change in three ways:
 * the read of the display in each Update, the bus's goal events and the reconnection sync. A
 * picked emote leaves through sendEmote, while a received one sets the picture on its side and
 * starts a timed bubble. OnDestroy takes both listeners off the bus.
 */
#include "match/overlay/MatchDayUIScoreBoard.h"

#include "app/assets/AddressableDataLoader.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <cctype>

namespace overlay {

std::function<void(int)> MatchDayUIScoreBoard::sendEmote;

namespace {
// A missing child gives null, not an error, so the scoreboard tests each part before using it.
template <class T>
T* Part(Transform* root, const char* path) {
    Transform* found = root->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}
GameObject* PartObject(Transform* root, const char* path) {
    Transform* found = root->Find(path);
    return found ? found->gameObject() : nullptr;
}
}  // namespace

MatchDayUIControllerScore::MatchDayUIControllerScore(MatchDayUIScoreBoard* scoreboard) : scoreBoard(scoreboard) {
    UIBus().AddListener<ME::MatchdayScoreEvent>(this, &MatchDayUIControllerScore::OnGoalScored);
    listening_ = true;
}

MatchDayUIControllerScore::~MatchDayUIControllerScore() { RemoveListener(); }

// Counts a bus goal only when there is no display to follow. At 0-0 without a display, a home goal
// makes 1-0; with a display already at 1-0, the same event leaves 1-0, where adding it would show
// 2-0.
void MatchDayUIControllerScore::OnGoalScored(const ME::MatchdayScoreEvent& e) {
    // The display's score, where there is one, already holds the goal.
    if (!scoreBoard || scoreBoard->FollowDisplay()) return;
    if (e.WasHome)
        scoreBoard->HomeTeamGoal();
    else
        scoreBoard->AwayTeamGoal();
}

// Can be called more than once: the flag drops on the first call, so the destructor does nothing
// after an explicit removal. The bus is touched only while the match-day context is alive.
void MatchDayUIControllerScore::RemoveListener() {
    if (listening_ && ME::MatchdayContext::Alive())
        UIBus().RemoveListener<ME::MatchdayScoreEvent>(this, &MatchDayUIControllerScore::OnGoalScored);
    listening_ = false;
}

void MatchDayUIScoreBoard::InitListener() {
    uiController = std::make_unique<MatchDayUIControllerScore>(this);
    InitReferences();
    PopulateVisuals();
    // InitListener may run again: this flag keeps the scoreboard from joining the bus twice, and
    // the goal listener replaced above leaves the bus in its own destructor.
    if (!listening_) {
        UIBus().AddListener<ME::MatchDayEmoteSendEvent>(this, &MatchDayUIScoreBoard::OnEmoteSelected);
        UIBus().AddListener<ME::MatchDayEmoteRecievedEvent>(this, &MatchDayUIScoreBoard::OnEmoteReceived);
        UIBus().AddListener<ME::MatchDayReconnectScoreSyncEvent>(this, &MatchDayUIScoreBoard::SetGoalValuesAfterReconnect);
        listening_ = true;
    }
}

void MatchDayUIScoreBoard::InitReferences() {
    Transform* root = transform();
    homeAbrvNameText = Part<ui::Text>(root, "HomeNamePlate/PlayerName");
    awayAbrvNameText = Part<ui::Text>(root, "AwayNamePlate/PlayerName");
    homeScoreText = Part<ui::Text>(root, "ScoreandTime/GameObject/HomeScore");
    awayScoreText = Part<ui::Text>(root, "ScoreandTime/GameObject/AwayScore");
    homeColour = Part<ui::Image>(root, "HomeNamePlate/HomeKitColour");
    awayColour = Part<ui::Image>(root, "AwayNamePlate/Awaykitcolour");
    homeEmoteParent = PartObject(root, "HomeNamePlate/HomeKitColour/Emote");
    awayEmoteParent = PartObject(root, "AwayNamePlate/Awaykitcolour/Emote");
    // The picture is looked up below the emote object, so without that object there is nothing to
    // search and the pointer stays null.
    homeEmoteImg = homeEmoteParent ? Part<ui::Image>(homeEmoteParent->transform(), "Image") : nullptr;
    awayEmoteImg = awayEmoteParent ? Part<ui::Image>(awayEmoteParent->transform(), "Image") : nullptr;
}

std::string MatchDayUIScoreBoard::ShortName(const std::string& name) {
    std::string s = ui::FirstCharacters(name, 3);
    // Changes ASCII letters only, so "Rovers" gives "ROV"; bytes from 0x80 up belong to multi-byte
    // UTF-8 characters and must stay whole. Where char is signed those bytes are negative, and
    // without the cast they would pass the test.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void MatchDayUIScoreBoard::PopulateVisuals() {
    if (TutorialLaunched()) return;
    if (homeAbrvNameText) homeAbrvNameText->text = ShortName(TeamName(TeamID::HOME));
    if (awayAbrvNameText) awayAbrvNameText->text = ShortName(TeamName(TeamID::AWAY));
    if (homeColour) homeColour->color = TeamColour(TeamID::HOME);
    if (awayColour) awayColour->color = TeamColour(TeamID::AWAY);
}

void MatchDayUIScoreBoard::showScores() {
    if (homeScoreText) homeScoreText->text = std::to_string(lastHomeScore);
    if (awayScoreText) awayScoreText->text = std::to_string(lastAwayScore);
}

bool MatchDayUIScoreBoard::FollowDisplay() {
    return MatchOnDisplay::Current().FollowShownGoals(lastHomeScore, lastAwayScore, [this] { showScores(); });
}

void MatchDayUIScoreBoard::Update() { FollowDisplay(); }

void MatchDayUIScoreBoard::HomeTeamGoal() {
    ++lastHomeScore;
    showScores();
}

void MatchDayUIScoreBoard::AwayTeamGoal() {
    ++lastAwayScore;
    showScores();
}

// Overwrites the counts instead of adding to them, so goals missed while disconnected are
// included. Held 1-1 and synced to 2-1, the next home goal on the bus makes 3-1.
void MatchDayUIScoreBoard::SetGoalValuesAfterReconnect(const ME::MatchDayReconnectScoreSyncEvent& e) {
    lastHomeScore = e.HomeScore;
    lastAwayScore = e.AwayScore;
    showScores();
}

void MatchDayUIScoreBoard::OnEmoteSelected(const ME::MatchDayEmoteSendEvent& e) {
    // Calling an empty std::function throws, and this one is empty until a sender is installed.
    if (sendEmote) sendEmote(e.EmoteID);
}

void MatchDayUIScoreBoard::OnEmoteReceived(const ME::MatchDayEmoteRecievedEvent& e) {
    // This also stops the clearing event of side -1, so emotes must be switched on before the
    // bubbles can be cleared.
    if (!CanDisplayEmoji) return;
    if (e.TeamID == -1) {
        if (homeEmoteParent) homeEmoteParent->SetActive(false);
        if (awayEmoteParent) awayEmoteParent->SetActive(false);
        return;
    }
    // Sides other than 0 and 1 are dropped here; otherwise the choice below would treat them as
    // away.
    if (e.TeamID != 0 && e.TeamID != 1) return;
    const bool home = e.TeamID == 0;
    ui::Image* image = home ? homeEmoteImg : awayEmoteImg;
    GameObject* bubble = home ? homeEmoteParent : awayEmoteParent;
    using Loader = GVX::AddressableDataLoader;
    if (image)
        image->sprite = Loader::GetKeyByType(Loader::AddressableSpriteType::Emotes, e.EmoteID) +
                        Loader::AddressableAppendKey(e.EmoteID);
    if (bubble) StartCoroutine(EmoteTimer(bubble));
}

Routine MatchDayUIScoreBoard::EmoteTimer(GameObject* bubble) {
    bubble->SetActive(true);
    float shown = 0.0f;
    // The bubble goes on the first frame at or past the limit: at 0.5 s a frame, the fifth.
    while (shown < EMOTE_SECONDS) {
        co_await NextFrame{};
        shown += Time::deltaTime();
    }
    bubble->SetActive(false);
}

void MatchDayUIScoreBoard::OnDestroy() {
    // Goes first because the goal listener holds a plain pointer to this scoreboard; its
    // destructor takes it off the bus while the scoreboard still exists.
    uiController.reset();
    if (listening_ && ME::MatchdayContext::Alive()) {
        UIBus().RemoveListener<ME::MatchDayEmoteSendEvent>(this, &MatchDayUIScoreBoard::OnEmoteSelected);
        UIBus().RemoveListener<ME::MatchDayEmoteRecievedEvent>(this, &MatchDayUIScoreBoard::OnEmoteReceived);
        UIBus().RemoveListener<ME::MatchDayReconnectScoreSyncEvent>(this, &MatchDayUIScoreBoard::SetGoalValuesAfterReconnect);
    }
    listening_ = false;
}

}  // namespace overlay
