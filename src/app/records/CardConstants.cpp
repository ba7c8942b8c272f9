/*
 * Works out the rating band of each card tier: the upper ends are fixed, while the lower ends are
 * computed on each call from the tier's MaxLevel in GVXMetaData, so the metadata must hold the
 * tier before its lower end is asked for.
 */
#include "app/records/CardConstants.h"

#include "app/account/GVXMetaData.h"

#include <stdexcept>
#include <string>

namespace GVX::CardConstants {

namespace {

int maxLevel(PlayerCardType tier) {
    const auto& criteria = GVXMetaData::PlayerData.CardTypeCriteria;
    auto it = criteria.find(static_cast<std::int32_t>(tier));
    if (it == criteria.end())
        throw std::out_of_range("No card-type criteria for card type " + std::to_string(static_cast<int>(tier)));
    return it->second.MaxLevel;
}

}  // namespace

// With a MaxLevel of 5, silver starts at 72 - 2 * 5 = 62.
int SilverMinValue() { return 72 - 2 * maxLevel(PlayerCardType::Silver); }
int SilverMaxValue() { return 80; }
int GreenMinValue() { return 83 - 2 * maxLevel(PlayerCardType::Green); }
int GreenMaxValue() { return 85; }
int BlueMinValue() { return 88 - 2 * maxLevel(PlayerCardType::Blue); }
int BlueMaxValue() { return 90; }
int PurpleMinValue() { return 93 - 2 * maxLevel(PlayerCardType::Purple); }
int PurpleMaxValue() { return 94; }
int GoldMinValue() { return 97 - 2 * maxLevel(PlayerCardType::Gold); }
int GoldMaxValue() { return 99; }

}  // namespace GVX::CardConstants
