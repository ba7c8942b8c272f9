// Which saved states are kicks and which can be interacted with.
#include "me/flow/cState.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {
actions act(int code) { return static_cast<actions>(code); }
}  // namespace

// Actions 1, 6, 11, 16 and 18 count as kicks even with type NONE. For action 0 the type decides,
// PASS and SHOOT yes but TURN no, and for action 4 SPACE_BALL counts while DRIBBLE does not.
// Action 2 is no kick even with type PASS.
TEST(SavedState, KickStates) {
    using T = cAction::Type;
    const struct {
        int action;
        T type;
        bool kick;
    } cases[] = {
        {1, T::NONE, true},         {6, T::NONE, true},          {11, T::NONE, true},  {16, T::NONE, true},
        {18, T::NONE, true},        {2, T::PASS, false},         {0, T::PASS, true},   {0, T::SHOOT, true},
        {4, T::SPACE_BALL, true},   {4, T::DRIBBLE, false},      {0, T::TURN, false},  {24, T::NONE, false},
    };
    for (const auto& c : cases) {
        cState s;
        s.action = act(c.action);
        s.type = c.type;
        EXPECT_EQ(s.IsKickState(), c.kick) << c.action << "/" << static_cast<int>(c.type);
    }
}

TEST(SavedState, InteractableStates) {
    // Engine state 1 shows that both fields matter: action 1 makes it interactable, action 2 does
    // not. States 6, 9 and 10 pass with action 0.
    const struct {
        int engineState;
        int action;
        bool interactable;
    } cases[] = {
        {6, 0, true},   {9, 0, true},    {10, 0, true},  {1, 1, true},   {1, 2, false},
        {7, 23, true},  {12, 24, true},  {8, 25, true},  {11, 26, true}, {100, 0, false},
    };
    for (const auto& c : cases) {
        cState s;
        s.engineState = c.engineState;
        s.action = act(c.action);
        EXPECT_EQ(s.IsInteractableState(), c.interactable) << c.engineState << "/" << c.action;
    }
}
