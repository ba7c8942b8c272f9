#include "app/data/CharacterPresetsData.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using ID = CharacterPreset::PresetID;

CharacterPreset preset(ID id, std::vector<float> values) {
    CharacterPreset p;
    p.ID = id;
    p.blendshapeValues = std::move(values);
    return p;
}

// A save keeps the first preset of an ID, fills each ID without one from
// the Default preset, and reports both without stopping; the link tables
// stay.
TEST(CharacterPresetsData, SavingKeepsFirstOfAnIdAndFillsGapsFromDefault) {
    CharacterPresetsData data;
    data.bodyToHairLinks.values = {0, 2};
    ErrorLog log;
    std::vector<CharacterPreset> list = {preset(ID::Round, {0.3f}), preset(ID::Default, {0.5f, 0.6f}),
                                         preset(ID::Round, {0.9f})};
    for (int id = 1; id < 10; ++id)
        if (id != 3 && id != 5) list.push_back(preset(static_cast<ID>(id), {static_cast<float>(id)}));
    data.SavePresets(list);

    ASSERT_EQ(data.SavedPresets().size(), CharacterPreset::PresetCount);
    EXPECT_EQ(data.GetPreset(3).values, std::vector<float>{0.3f});
    EXPECT_EQ(data.GetPreset(5).values, (std::vector<float>{0.5f, 0.6f}));
    EXPECT_EQ(data.GetPreset(9).values, std::vector<float>{9.0f});
    EXPECT_EQ(data.bodyToHairLinks.values, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Ignoring duplicate entry for: Round", "Missing entry for: Angular"}));
}

// A list without the Default preset leaves every gap empty, each reported.
TEST(CharacterPresetsData, SavingWithoutDefaultLeavesGapsEmpty) {
    CharacterPresetsData data;
    ErrorLog log;
    data.SavePresets({preset(ID::Mature, {0.4f})});
    ASSERT_EQ(data.SavedPresets().size(), 10u);
    EXPECT_TRUE(data.GetPreset(0).values.empty());
    EXPECT_TRUE(data.GetPreset(4).values.empty());
    EXPECT_EQ(data.GetPreset(9).values, std::vector<float>{0.4f});
    EXPECT_EQ(log.lines.size(), 9u);
    EXPECT_EQ(log.lines.front(), "Missing entry for: Default");
    EXPECT_THROW(data.GetPreset(10), std::out_of_range);
}

}  // namespace
