/*
 * Checks that the inputs a user gives at match pauses survive being written as text and read back,
 * one line for each input. The first case sends the four kinds through writer and reader and
 * compares floats by their bits, then writes the result again and expects the same text. The
 * second feeds the reader broken lines and checks the message, which begins with the line number.
 */
#include "match/UserPauseInputs.h"

#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace ME;

// Compares the stored bytes, which is stricter than ==: 0.0 and -0.0 are equal as numbers but
// differ here.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(UserPauseInputs, EachKindComesBackBitForBit) {
    // Values such as 0.1 have no exact binary form, so a writer that rounds to few digits would be
    // caught.
    v3d target(0.1f, -33.333333f, 1e-7f), curl(-0.5f, 2.25f, 0.0f);
    std::vector<UserPauseInput> inputs = {
        {8, TeamID::HOME, makeRef<MatchInputPass>(12.3456789f, &target, &curl, 0.5f, true, false)},
        {11, TeamID::AWAY, makeRef<MatchInputLongPass>(50.1f, &target, &curl, 0.75f)},
        {12, TeamID::HOME, makeRef<MatchInputShoot>(61.0f, &target, &curl, 1.0f)},
        {30, TeamID::AWAY, makeRef<MatchInputDribble>(99.99f, &curl, &target, 0.3f)},
    };
    for (UserPauseInput& u : inputs) {
        // The input carries its own pause ID beside the one in the entry. Both are set alike here,
        // because the reader is expected to fill both.
        u.input->pauseID = u.pauseID;
        u.input->tutorialStates = 63;
    }
    const std::string text = WriteUserPauseInputs(inputs);
    // The comment and the blank line put in front must be skipped.
    const std::vector<UserPauseInput> back = ReadUserPauseInputs("# the user's inputs\n\n" + text);
    ASSERT_EQ(back.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].pauseID, inputs[i].pauseID);
        EXPECT_EQ(back[i].side, inputs[i].side);
        EXPECT_EQ(back[i].input->type, inputs[i].input->type);
        EXPECT_TRUE(sameBits(back[i].input->time, inputs[i].input->time));
        EXPECT_EQ(back[i].input->pauseID, inputs[i].pauseID);
        EXPECT_EQ(back[i].input->tutorialStates, 63);
    }
    const auto* pass = dynamic_cast<const MatchInputPass*>(back[0].input.get());
    // Asserted, because the checks below read through this pointer.
    ASSERT_TRUE(pass);
    EXPECT_TRUE(sameBits(pass->target.vy, -33.333333f));
    EXPECT_TRUE(sameBits(pass->target.vz, 1e-7f));
    EXPECT_TRUE(pass->alongGround);
    EXPECT_FALSE(pass->forceTurnover);
    EXPECT_TRUE(dynamic_cast<const MatchInputLongPass*>(back[1].input.get()));
    EXPECT_TRUE(dynamic_cast<const MatchInputShoot*>(back[2].input.get()));
    EXPECT_TRUE(dynamic_cast<const MatchInputDribble*>(back[3].input.get()));
    // Written again, the same text.
    EXPECT_EQ(WriteUserPauseInputs(back), text);
}

TEST(UserPauseInputs, RefusesLinesThatAreNotInputs) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"\nkick 8 home pass", "2: a line starts with 'input'"},
                          Case{"input 8 left pass 1", "1: the side is 'home' or 'away'"},
                          Case{"input 8 home lob 1", "1: unknown kind 'lob'"},
                          Case{"input 8 home pass 0", "1: the input is written as absent"},
                          Case{"input 8 home pass 1 1", "1: the input's record ends early"},
                          Case{"input x home pass", "1: 'x' is not a whole number in range"}}) {
        SCOPED_TRACE(c.text);
        try {
            ReadUserPauseInputs(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const UserPauseInputsError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // A record followed by more.
    v3d t(1, 2, 3);
    const std::string line = WriteUserPauseInputs({{4, TeamID::HOME, makeRef<MatchInputShoot>(1.0f, &t, &t, 1.0f)}});
    // Cuts off the final line break to put one more value on the same line. A reader that stopped
    // at the end of the record would miss it.
    EXPECT_THROW(ReadUserPauseInputs(line.substr(0, line.size() - 1) + " 7\n"), UserPauseInputsError);
}

}  // namespace
