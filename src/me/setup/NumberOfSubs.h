#pragma once
// The substitution limit of a fixture.
// SetNumberOfSubsForFixture, which asks the engine root, is defined in
// flow/cSetupInMatch.cpp.
class NumberOfSubs {
public:
    static constexpr int MAX_SUBS_IN_LINEUP = 5;
    static thread_local int maxSubsForFixture;

    static int GetMaxSubsInGame() { return maxSubsForFixture; }
    // Has the current engine create entrance places for maxSubsForFixture
    // substitutes; num does not change the limit.
    static void SetNumberOfSubsForFixture(int num);
};
