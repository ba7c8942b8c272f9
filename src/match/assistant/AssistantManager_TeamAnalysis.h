#pragma once
// The assistant's team-analysis check. It has no checks of its own yet; the
// assistant manager holds one. Its constants bound the bands of the rating
// difference between the user's side and the opponent: an advantage, even
// sides and a disadvantage. Nothing reads them yet.
class AssistantManager_TeamAnalysis {
public:
    static constexpr float advantageRatingsMin = 15.0f;
    static constexpr float evenRatingsMax = 5.0f;
    static constexpr float evenRatingsMin = -5.0f;
    static constexpr float disadvantageMin = -15.0f;
};
