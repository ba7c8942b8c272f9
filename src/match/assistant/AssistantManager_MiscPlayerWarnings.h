#pragma once
// The assistant's card, injury and other player warnings. Its checks do not
// warn about anything yet.
class AssistantManager_MiscPlayerWarnings {
public:
    void PerformMatchAnalysis() {}
    void PerformCardCheck() {}
    void PerformInjuryCheck() {}
    void PerformInitialCheck() {}
};
