/*
 * Builds the log text of the statistics records and attaches the pause id to match input. Each
 * ToString feeds its fields by hand into a FieldText, so a new payload field appears in the text
 * only once it is added here.
 */
#include "match/day/MatchdayEvents.h"

#include "me/interaction/MatchInput.h"

#include <sstream>

namespace ME {

namespace MatchdayEvent {

MatchInputEvent::MatchInputEvent(Ref<MatchInput> input, int pauseID) : matchInput_(std::move(input)) {
    // Tests the member because the parameter has been moved from. The id is written into the
    // caller's own input object, and a null input is kept as null.
    if (matchInput_) matchInput_->pauseID = pauseID;
}

}  // namespace MatchdayEvent

namespace {

// "name:value " per field, after the header of the base.
class FieldText {
public:
    // The qualified call picks the base version; a virtual call would re-enter the derived
    // ToString and recurse without end. TypeName() inside it still gives the derived name.
    explicit FieldText(const MatchdayEventBase& e) { out_ << e.MatchdayEventBase::ToString(); }
    template <class V>
    FieldText& add(const char* name, const V& value) {
        out_ << name << ':' << value << ' ';
        return *this;
    }
    // Chosen over the template for a bool, which the stream would otherwise print as 1 or 0.
    FieldText& add(const char* name, bool value) {
        out_ << name << ':' << (value ? "True" : "False") << ' ';
        return *this;
    }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

}  // namespace

std::string MatchdayCardEvent::ToString() const {
    return FieldText(*this)
        .add("WasHome", WasHome)
        .add("PlayerGettingCard", PlayerGettingCard)
        .add("Time", Time)
        .add("RedCard", RedCard)
        .str();
}

std::string MatchdayCornerEvent::ToString() const {
    return FieldText(*this).add("WasHome", WasHome).add("PlayerScored", PlayerScored).add("Time", Time).str();
}

std::string MatchdayPossessionEvent::ToString() const {
    // The cast is needed because a scoped enum has no stream output, so the side appears as its
    // number.
    return FieldText(*this)
        .add("StateLength", StateLength)
        .add("TeamInPos", static_cast<int>(TeamInPos))
        .add("PlayerOnBall", PlayerOnBall)
        .str();
}

// A home goal by player 9 at time 12.5 gives "MatchdayScoreEvent.ToString() - WasHome:True
// PlayerScored:9 Time:12.5 GoalType:0 ", with the trailing space.
std::string MatchdayScoreEvent::ToString() const {
    return FieldText(*this)
        .add("WasHome", WasHome)
        .add("PlayerScored", PlayerScored)
        .add("Time", Time)
        .add("GoalType", GoalType)
        .str();
}

std::string MatchdayShotEvent::ToString() const {
    return FieldText(*this)
        .add("WasHome", WasHome)
        .add("OnTarget", OnTarget)
        .add("Blocked", Blocked)
        .add("PlayerShooting", PlayerShooting)
        .add("Time", Time)
        .add("LeadsToGoal", LeadsToGoal)
        .str();
}

std::string MatchDayEmoteSendEvent::ToString() const {
    return FieldText(*this).add("SelectedSprite", SelectedSprite).add("EmoteID", EmoteID).str();
}

std::string MatchDayEmoteRecievedEvent::ToString() const {
    return FieldText(*this).add("EmoteID", EmoteID).add("TeamID", TeamID).str();
}

std::string MatchDayReconnectScoreSyncEvent::ToString() const {
    return FieldText(*this).add("HomeScore", HomeScore).add("AwayScore", AwayScore).str();
}

}  // namespace ME
