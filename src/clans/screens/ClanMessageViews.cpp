/*
 * Chooses a template for a clan message and fills a view from it, telling the kinds of message
 * apart by dynamic_cast. SetupMessage fills a new view; for a valid challenge it wires the cancel
 * or accept button and then hands over to UpdateMessage. UpdateMessage redraws a challenge whose
 * state is no longer 0, and can be called again on the same view as the match moves on. Both look
 * the two players up in the hub each time, so a player who is no longer found there is drawn as
 * "N/A".
 */
#include "clans/screens/ClanMessageViews.h"

#include "app/core/Translation.h"
#include "clans/hub/ClanController.h"
#include "clans/hub/ClanHub.h"
#include "clans/screens/ClanScreenParts.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace GVX::ClanMessageViews {

using namespace ClanScreenParts;

namespace {

// Pads every part to two digits: 9:05:07 gives "09:05:07", or "09:05" without seconds. The buffer
// has room for either form, and snprintf cuts off what would not fit.
std::string timeOfDay(const DateTime& t, bool seconds) {
    char text[16];
    if (seconds)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour(), t.Minute(), t.Second());
    else
        std::snprintf(text, sizeof text, "%02d:%02d", t.Hour(), t.Minute());
    return text;
}

std::string clubName(const ClanMember& member) {
    return member.Club.is_object() && member.Club.value("Name", nlohmann::json()).is_string()
               ? member.Club["Name"].get<std::string>()
               : std::string();
}

// One side of a challenge: the member's club name, or "N/A".
void drawPanel(GameObject& view, const char* panel, const std::shared_ptr<ClanMember>& member) {
    const std::string path = std::string("Container/MessageContainer/") + panel;
    Show(&view, path, true);
    // "N/A" stands for a missing member; a member who is found but has no usable club name leaves
    // the text empty.
    SetText(&view, path + "/ClubInfo/TeamName", member ? ui::EscapeRichText(clubName(*member)) : "N/A");
}

// Null for every other kind of message, which is how the functions below leave them alone.
const ClanFriendlyChallenge* challengeOf(const ClanMessages& message) {
    return dynamic_cast<const ClanFriendlyChallenge*>(&message);
}

}  // namespace

std::string TemplateName(const ClanMessages& message, const ClanController& hub) {
    // Whatever is neither a chat line nor a challenge falls through to the general box, so a new
    // kind of message lands there unless it gets a test of its own.
    if (const auto* line = dynamic_cast<const ClanChatMessage*>(&message))
        return hub.IsCurrentUserByUID(line->senderUID) ? "OtherUserMessageContainer" : "UserMessageContainer";
    if (dynamic_cast<const ClanChallengeMessage*>(&message)) return "ClanMatchContainer";
    return "GeneralInfoBox";
}

std::string ViewName(const ClanMessages& message) {
    if (const auto* c = challengeOf(message)) return c->friendlyMatchData.ticketID;
    return {};
}

void SetupMessage(const ClanMessages& message, GameObject& view, ClanController& hub) {
    if (const auto* line = dynamic_cast<const ClanChatMessage*>(&message)) {
        SetText(&view, "MessageContainer/PlayerName", ui::EscapeRichText(line->senderName));
        SetText(&view, "MessageContainer/MessageTime", timeOfDay(line->dateTimeSent, false));
        // Both the sender's name and the line itself are typed by players, so their markup is
        // escaped before display.
        SetText(&view, "MessageContainer/TextBoxArea", ui::EscapeRichText(line->messageData.messageContent));
        return;
    }
    if (const auto* update = dynamic_cast<const ClanUpdateMessage*>(&message)) {
        // The hub composes the sentence and fetches each translated piece through this callback.
        SetText(&view, "Container/Text", ClanController::UpdateMessageText(*update, [](const std::string& key) {
                    return Translation::GetText(key);
                }));
        return;
    }
    const auto* challenge = challengeOf(message);
    if (!challenge) return;
    const ClanFriendlyMatchData& d = challenge->friendlyMatchData;
    // An empty id skips the lookup, so null covers both a side that nobody has taken and a player
    // the hub does not find.
    const auto home = d.homeUID.empty() ? nullptr : hub.GetMemberByUID(d.homeUID);
    const auto away = d.awayUID.empty() ? nullptr : hub.GetMemberByUID(d.awayUID);
    // The home player must be found. With an away player the state must not be 0; without one it
    // must be 0 or 2. So state 1 with no away player is invalid, while state 2 stays valid after
    // the away player has left.
    const bool valid = home && (away ? d.matchState != 0 : (d.matchState == 0 || d.matchState == 2));
    SetText(&view, "Container/MessageContainer/MessageTime", timeOfDay(message.dateTimeSent, true));
    Show(&view, "Container/MessageContainer/Vs", true);
    if (!valid) {
        // An invalid challenge is drawn without a wager or buttons, and its view carries this name
        // in place of its ticket. The early return also keeps it from reaching UpdateMessage.
        view.name = "badMatch";
        drawPanel(view, "ClubInfoContainer1", home);
        drawPanel(view, "ClubInfoContainer2", away);
        SetText(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/SubmitButton/WagerObject/Amount", "-");
        Show(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/SubmitButton", false);
        Show(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/CancelButton", false);
        return;
    }
    view.name = d.ticketID;
    drawPanel(view, "ClubInfoContainer1", home);
    SetText(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/SubmitButton/WagerObject/Amount",
            std::to_string(challenge->wagerCost));
    const bool mine = hub.IsCurrentUserByUID(hub.FormatPlainUIDToPubNubFormat(d.homeUID));
    // The two buttons exclude each other: the challenger can only cancel, the other members can
    // only accept.
    Show(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/SubmitButton", !mine);
    Show(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/CancelButton", mine);
    // Copied because the handlers run long after this call, when the message reference may no
    // longer be valid.
    const std::string ticket = d.ticketID;
    if (mine) {
        OnClick(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/CancelButton",
                [ticket] { ClanHub::SoftDeleteChallengeMessage(ticket); });
    } else {
        SetText(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/SubmitButton/ButtonText",
                Translation::GetText("gvx-acceptchallenge"));
        OnClick(&view, "Container/MessageContainer/ChallengeBox/ClubInfo/SubmitButton",
                [ticket] { ClanHub::OnFriendlyMatchAccepted(ticket); });
    }
    // A challenge may already be past state 0 when its view is first made; this brings it up to
    // date at once, and does nothing in state 0.
    UpdateMessage(message, view, hub);
}

void UpdateMessage(const ClanMessages& message, GameObject& view, ClanController& hub) {
    const auto* challenge = challengeOf(message);
    if (!challenge) return;
    const ClanFriendlyMatchData& d = challenge->friendlyMatchData;
    // State 0 is drawn entirely by SetupMessage, so its buttons must not be hidden here.
    if (d.matchState == 0) return;
    const auto home = d.homeUID.empty() ? nullptr : hub.GetMemberByUID(d.homeUID);
    const auto away = d.awayUID.empty() ? nullptr : hub.GetMemberByUID(d.awayUID);
    // Hiding the box takes the accept and cancel buttons with it, which makes room for the second
    // player's panel.
    Show(&view, "Container/MessageContainer/ChallengeBox", false);
    drawPanel(view, "ClubInfoContainer1", home);
    drawPanel(view, "ClubInfoContainer2", away);
    const Color yellow{1.0f, 0.85f, 0.2f, 1}, green{0.3f, 0.85f, 0.35f, 1};
    for (const char* panel : {"ClubInfoContainer1", "ClubInfoContainer2"}) {
        auto* name = ChildComponent<ui::Text>(&view, std::string("Container/MessageContainer/") + panel + "/ClubInfo/TeamName");
        if (!name) continue;
        // State 2 turns both names green; any other state reaching this point turns just the first
        // one yellow and leaves the second in its own colour.
        if (d.matchState == 2) name->color = green;
        else if (std::string(panel) == "ClubInfoContainer1") name->color = yellow;
    }
    // The score boxes are switched on for state 2 alone, since goals are not drawn in the other
    // states.
    if (d.matchState == 2) {
        Show(&view, "Container/MessageContainer/ClubInfoContainer1/ScoreBox", true);
        Show(&view, "Container/MessageContainer/ClubInfoContainer2/ScoreBox", true);
        SetText(&view, "Container/MessageContainer/ClubInfoContainer1/ScoreBox/TextBoxArea", std::to_string(d.homeGoals));
        SetText(&view, "Container/MessageContainer/ClubInfoContainer2/ScoreBox/TextBoxArea", std::to_string(d.awayGoals));
    }
    SetText(&view, "Container/MessageContainer/MessageTime", timeOfDay(message.dateTimeSent, true));
    Show(&view, "Container/MessageContainer/Vs", true);
}

}  // namespace GVX::ClanMessageViews
