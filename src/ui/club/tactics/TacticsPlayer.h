#pragma once
// A tactics card of the tactics screen: one line-up slot (0-10 on the
// pitch, 11-15 on the bench) showing its player or the empty-slot face. A
// tap asks for the swap-player dialog; a drag lifts the card above the
// others and a drop on another card exchanges the two places when the swap
// rule allows (goalkeepers with goalkeepers, or neither on the pitch), then
// the tactics controller writes the line-up. A refused or missed drop puts
// the card back.
#include "app/events/AppEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Vec2.h"
#include "ui/club/tactics/TacticsCardState.h"
#include "ui/club/tactics/TacticsEvents.h"

#include <functional>
#include <string>

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class ForcedTutorialSwap;
class HighlightEmptyPlayerTacticsCard : public EventBase {};

class TacticsPlayer : public Component,
                      public ui::IPointerClickHandler,
                      public ui::IPointerDownHandler,
                      public ui::IBeginDragHandler,
                      public ui::IDragHandler,
                      public ui::IEndDragHandler {
public:
    using Area = TacticsConstants::TacticsUsage;

    TacticsCardState state;
    float playerRating = 0;
    std::string positionString;
    bool isSeasonPassCard = false;
    Handle<GameObject> originalParent;
    int childIndex = 0;
    // The dragged card's pointer, for the drop.
    ui::Vec2 lastPointer{0, 0};
    // Played clips, newest last, for the template's animation player.
    std::string lastClip;
    // A panel of its own (the in-match tactics) decides a drop and lays the
    // cards out; without these the tactics screen and its controller do.
    std::function<bool(TacticsPlayer& dragged, TacticsPlayer& target)> swapHandler;
    std::function<void()> arrangeHandler;
    std::function<void(TacticsPlayer& card)> tapHandler;
    Handle<GameObject> dragLayer;

    // A new card with every part under the parent.
    static TacticsPlayer* Build(Transform* parent);

    void InitPlayer(std::int32_t playerID, std::int32_t lineupIndex, Area area);
    // A footballer of a match side that is not the account's cards (the
    // game's offline match plays a shipped side): his record's face, no
    // card statistics, no training boost.
    void InitMatchPlayer(const PlayerData& record, std::int32_t lineupIndex, Area area);
    void InitEmptyLineup(std::int32_t lineupIndex);
    void InitPlayerVisuals(const Player& player);
    // Whether a drop on the other card may exchange them.
    bool CanSwapWith(const TacticsPlayer& target) const { return PositionsCanSwap(state, target.state); }
    // The position code the swap-player dialog is asked for.
    std::int32_t DialogPosition() const;

    void OnPointerClick(ui::PointerEventData& e) override;
    void OnPointerDown(ui::PointerEventData& e) override;
    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;

    void OnLineupChanged(const TacticLineupChanged&);
    void OnHighlight(const HighlightEmptyPlayerTacticsCard&);
    // The onboarding tutorial's swap: the star exchanges with "SwapSlot".
    void OnForcedSwap(const ForcedTutorialSwap& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void showFace(const PlayerData& record, CardConstants::PlayerCardType type, bool boosted);
    void followPointer(ui::Vec2 screen);
    void returnHome();
    // Exchanges this card's container and place among its siblings with the other's.
    void tradePlaces(TacticsPlayer& other);
    // The drop sound, once a drag has ended.
    void playDropSound();
    // A card of the tactics screen (not of a panel of its own) while a new user is onboarded.
    bool onboarding() const;
    TacticsPlayer* dropTarget(ui::Vec2 screen) const;
    bool listening_ = false;
};

}  // namespace GVX
