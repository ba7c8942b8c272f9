#pragma once
// The confirmations of a stadium upgrade: its start for cash, its finish
// once the time is up, and its finish early for credits (the price and the
// time left kept current while it shows). Each sends its request on confirm
// and the facilities screen hears the result.
#include "ui/modals/GenericModalOpts.h"

namespace GVX {

class StartStadiumUpgradeOpts : public GenericModalOpts {
public:
    std::int32_t levelToUpgradeTo = 0;
    explicit StartStadiumUpgradeOpts(std::int32_t level);
    void InitModalData() const override;
};

class FinishStadiumUpgradeOpts : public GenericModalOpts {
public:
    std::int32_t prevSatdiumLevel = 0, upgradeStadiumLevel = 0, stadiumColId = 0;
    FinishStadiumUpgradeOpts(std::int32_t previous, std::int32_t next, std::int32_t colour);
    void InitModalData() const override;
};

class FinishStadiumUpgradeEarlyOpts : public GenericModalOpts {
public:
    std::int32_t prevSatdiumLevel = 0, upgradeStadiumLevel = 0, stadiumColId = 0;
    FinishStadiumUpgradeEarlyOpts(std::int32_t previous, std::int32_t next, std::int32_t colour);
    void InitModalData() const override;
    // One step of the timer that keeps the time left and the price current;
    // false once the time is up or the modal has gone.
    bool StadiumUpgradeTimer() const;
};

}  // namespace GVX
