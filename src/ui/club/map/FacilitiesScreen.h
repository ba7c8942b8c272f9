#pragma once
// The facilities screen over the club map's training area: the facility
// level with stars, the stadium upgrade's button (start it, watch its
// countdown, finish it early for the backend's credit price, or complete
// it once the time is up) and one tile per training slot (empty, running
// with a countdown, finished with a free claim, or locked until a higher
// level). Every change is a backend request; the screen shows the account
// the replies leave.
#include "platform/Color.h"
#include "ui/club/map/StadiumRecord.h"
#include "ui/club/map/TrainingRecords.h"
#include "ui/shell/BaseScreenUI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace ui {
class Button;
}

namespace GVX {

class FacilitiesScreen : public BaseScreenUI {
public:
    enum class UpgradeButton { Start, Full, FinishEarly, Complete };
    static constexpr int Tiles = 5;

    Color addedCircleColour{0.18f, 0.71f, 0.35f, 1};
    Color unavailableCircleColor{0.35f, 0.38f, 0.42f, 1};
    UpgradeButton buttonState = UpgradeButton::Start;
    bool stadiumTimerRunning = false;
    // The ask a tap on the upgrade button made last: what it offers and the
    // price in its currency (cash to start, credits to finish early).
    struct UpgradeAsk {
        UpgradeButton kind;
        std::int32_t level;
        std::int64_t price;
    };
    std::vector<UpgradeAsk> asks;
    // The rewarded video's player (the ad service installs it).
    static inline std::function<void()> ShowRewardedVideo;

    void ReadFields(const nlohmann::json& f);
    void UpdateFacilitiesScreenUI();
    void SetFacilitiesLevel();
    void CheckStadiumUpgradeStatus();
    void SetSlotStatus(int slot);
    void UpdateSlot(const TrainingUpdated& e);
    void OnPostUpgradeStart(const PostStadiumUpgradeStart&) { CheckStadiumUpgradeStatus(); }
    void OnPostUpgradeComplete(const PostStadiumUpgradeComplete&) { UpdateFacilitiesScreenUI(); }
    void Claim(int slot);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void confirm(UpgradeAsk ask);
    bool listening_ = false;
    float tileClock_ = 0;
};

}  // namespace GVX
