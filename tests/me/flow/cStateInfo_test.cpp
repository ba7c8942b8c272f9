/*
 * Checks a keyed store of values of many kinds. Values go in through set, setTeam and setEnum, and
 * come out through typed getters that throw or through try variants that report absence. Entries
 * keep the order in which they were added, and typeOf gives the tag of a value's kind.
 */
#include "me/flow/cPlayerID.h"
#include "me/flow/cStateInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;

TEST(StateInfo, EntriesKeepTheirPlaceWhenReplaced) {
    cStateInfo info;
    info.set("type", std::string("deadBall"));
    info.set("pPos", makeRef<v3d>(1.0f, 2.0f, 0.0f));
    info.setTeam("team", TeamID::AWAY);
    // Setting an existing key overwrites it in place, so the size stays 3 and "type" remains at
    // index 0.
    info.set("type", std::string("offside"));
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info.entries[0].first, "type");
    EXPECT_EQ(info.getString("type"), "offside");
    EXPECT_EQ(info.entries[2].first, "team");
    EXPECT_TRUE(info.remove("pPos"));
    EXPECT_FALSE(info.remove("pPos"));
    EXPECT_EQ(info.entries[1].first, "team");
}

TEST(StateInfo, AMissingOrMistypedKeyIsAFaultNamingTheKey) {
    cStateInfo info;
    info.set("playerNum", std::int32_t{7});
    info.set("speed", 3.5f);
    EXPECT_EQ(info.getInt("playerNum"), 7);
    EXPECT_EQ(info.getFloat("speed"), 3.5f);
    // Caught by hand because the message itself is examined: it must quote the key that was asked
    // for.
    try {
        info.getInt("speed");  // a float is not an integer
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"speed\""), std::string::npos);
    }
    EXPECT_THROW(info.getTeam("team"), std::out_of_range);
    EXPECT_THROW(info.getV3d("pPos"), std::out_of_range);
    // The try variants treat a wrong type like a missing key: no value, or a null reference for a
    // v3d, and no throw.
    EXPECT_FALSE(info.tryInt("speed").has_value());
    EXPECT_FALSE(info.tryTeam("playerNum").has_value());
    EXPECT_EQ(info.tryV3d("speed").get(), nullptr);
    // An enumeration is read only as its own kind.
    info.setEnum("celebType", eInfoDictionaryTypes::celebType, 3);
    EXPECT_EQ(info.getEnum("celebType", eInfoDictionaryTypes::celebType), 3);
    EXPECT_THROW(info.getEnum("celebType", eInfoDictionaryTypes::shotTypes), std::out_of_range);
    EXPECT_THROW(info.getTeam("celebType"), std::out_of_range);
    // Int is not an enumeration tag, so the mistake is refused when storing, not later when
    // reading.
    EXPECT_THROW(info.setEnum("x", eInfoDictionaryTypes::Int, 1), std::invalid_argument);
}

TEST(StateInfo, EveryKindHasItsTag) {
    using T = eInfoDictionaryTypes;
    struct Case {
        InfoValue value;
        T tag;
    };
    // A null v3d reference is tagged Null, the same as monostate, so a v3d tag means there is a
    // vector to read. An InfoEnum reports the tag stored in it.
    const Case cases[] = {
        {std::monostate{}, T::Null},
        {true, T::Bool},
        {std::int32_t{1}, T::Int},
        {std::vector<std::int32_t>{1, 2}, T::IntArr},
        {InfoIntList{{1}}, T::IntList},
        {1.0f, T::Float},
        {std::vector<float>{1.0f}, T::FloatArr},
        {std::string("x"), T::String},
        {v2d(1, 2), T::v2d},
        {makeRef<v3d>(), T::v3d},
        {Ref<v3d>(), T::Null},
        {cPlayerID(3, TeamID::HOME), T::cPlayerID},
        {std::vector<cPlayerID>{}, T::cPlayerIDArr},
        {cRange(1, 2), T::cRange},
        {InfoEnum{T::teamID, 1}, T::teamID},
        {InfoEnum{T::shotTypes, 4}, T::shotTypes},
        {makeRef<cStateInfo>(), T::dictionary},
    };
    for (const Case& c : cases) EXPECT_EQ(cStateInfo::typeOf(c.value), c.tag) << static_cast<int>(c.tag);
    EXPECT_TRUE(cStateInfo::isEnumType(T::fkType));
    EXPECT_TRUE(cStateInfo::isEnumType(T::shotTypes));
    EXPECT_FALSE(cStateInfo::isEnumType(T::cRange));
    EXPECT_FALSE(cStateInfo::isEnumType(T::dictionary));
}
