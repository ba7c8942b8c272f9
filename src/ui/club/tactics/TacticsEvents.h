#pragma once
// The app-bus events by which tactics edits are announced: a formation or
// line-up change, a swap of two cards, a card tapped, the face the cards
// show, a save that reached the backend, a player released from the
// line-up and a player moved to the match-day squad.
#include "app/events/EventBase.h"
#include "ui/club/tactics/TacticsConstants.h"

#include <array>
#include <cstdint>

namespace GVX {

class TacticsChange : public EventBase {
public:
    std::uint8_t formationID = 0;
    std::uint8_t mentalityID = 0;  // left 0 by every emitter
    bool isPlayerSwap = false;

    explicit TacticsChange(bool playerSwap) : isPlayerSwap(playerSwap) {}
    explicit TacticsChange(std::uint8_t formation) : formationID(formation) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("formationID", static_cast<std::int32_t>(formationID));
        f("mentalityID", static_cast<std::int32_t>(mentalityID));
        f("isPlayerSwap", isPlayerSwap);
    }
};

class TacticLineupChanged : public EventBase {};

// A tactics card's face has loaded while a new user is onboarded (the
// screen counts them for the onboarding tutorial's highlight).
class TacticsPlayerFullyLoaded : public EventBase {};

class TacticPlayerClicked : public EventBase {
public:
    std::int32_t Position = 0;
    std::int32_t PlayerID = -1;
    std::int32_t LineupIndex = -1;
    std::array<float, 2> ObjectPosition{0, 0};

    TacticPlayerClicked(std::int32_t position, std::int32_t playerID, std::int32_t lineupIndex,
                        std::array<float, 2> objectPosition)
        : Position(position), PlayerID(playerID), LineupIndex(lineupIndex), ObjectPosition(objectPosition) {}
};

class TacticCardView : public EventBase {
public:
    TacticsConstants::TacticsCardView View = TacticsConstants::TacticsCardView::Info;
    explicit TacticCardView(TacticsConstants::TacticsCardView view) : View(view) {}
};

// A save of the club, tactics and stadium has reached the backend.
class SaveTactics : public EventBase {};

class PlayerRemovedFromTactics : public EventBase {
public:
    std::int32_t LineupIndex = 0;
    explicit PlayerRemovedFromTactics(std::int32_t lineupIndex) : LineupIndex(lineupIndex) {}
};

class PlayerAddedToMatchSquad : public EventBase {};

}  // namespace GVX
