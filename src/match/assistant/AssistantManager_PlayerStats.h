#pragma once
// The assistant's player-statistics check. Its pass-success check finds the
// line of the user's side with the weakest passing in two team measurements
// and, when that line passes badly and often enough to judge, queues a
// pass-accuracy warning with the assistant manager. Nothing runs the check
// yet.
#include "match/assistant/AssManTeam.h"

class AssistantManager_PlayerStats {
public:
    // Average pass success (percent) below which a line is warned about.
    float passSuccessWarningPoint = 60.0f;
    // Least rounded average number of passes of the line for a warning.
    int minimumNumberOfPasses = 5;

    // passSuccess and numberOfPasses: the two measurements of the user's
    // side. Needs a running match, whose simulation time the warning is
    // suggested at; logs and warns about nothing without one.
    void PerformPassSuccessCheck(const AssManTeam& passSuccess, const AssManTeam& numberOfPasses) const;
};
