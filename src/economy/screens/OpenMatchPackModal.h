#pragma once
// The timed slot's modal (OpenMatchPack, 35): the pack of one slot with the
// time left on the server clock, what opening it now costs in coins (the
// backend's rules; the backend decides and charges), the open button, the
// watch-video button that asks the backend to take ten minutes off the
// slot's timer, and the pack's contents. A pack that must be paid for and
// that the balance does not cover opens the insufficient-funds dialog; a
// full squad is told so; otherwise the backend opens the pack and the pack
// opening shows what it gave.
#include "app/records/TimedPack.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

class OpenMatchPackModalOpts : public BaseModalEvent {
public:
    TimedPack PackData;
    std::int32_t SlotID = 0;
    OpenMatchPackModalOpts(TimedPack pack, std::int32_t slot)
        : BaseModalEvent(UIConstants::Modal::OpenMatchPack), PackData(std::move(pack)), SlotID(slot) {}
};

class OpenMatchPackModal : public BaseModalUI {
public:
    // What the open button does now.
    enum class OpenResult { Opened, InsufficientFunds, SquadFull };

    TimedPack packData;
    std::int32_t slotID = 0;
    Handle<ui::Text> timerText, packOpensText, openText, creditsText, packType, division, containsText, videoText;
    Handle<GameObject> clock, coinIcon, contentsList, rowTemplate;
    Handle<ui::Button> openButton, videoButton;

    void InitModal(const EventBase* record) override;
    // The open button.
    OpenResult OpenPack();
    void WatchVideo();
    // The contents rows shown: the chance text of each.
    std::vector<std::string> ContentRows() const;
    bool TimerRunning() const { return timerRunning_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void setView(std::int64_t nowMs);
    void showTimer(bool on, std::int64_t nowMs);
    void writeCost(std::int64_t nowMs);
    void fillContents();
    bool timerRunning_ = false;
    std::vector<Handle<GameObject>> rows_;
};

}  // namespace GVX
