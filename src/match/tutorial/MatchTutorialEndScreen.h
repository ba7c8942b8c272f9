#pragma once
// The tutorial's end screen, shown when the drill is over: its continue
// button ends the tutorial match (the tutorial loader then returns to the
// main scene) and shows the loading text in its place.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>
#include <string>

class MatchTutorialEndScreen : public Component {
public:
    Handle<ui::Button> ContinueButton;
    Handle<ui::Text> LoadingText;
    // In a template, the two by their paths below the screen
    // ("continueButton", "loadingText").
    std::string continueButtonPath, loadingTextPath;
    void ReadFields(const nlohmann::json& fields);

    // Announces the tutorial match completed; the button goes, the loading text shows.
    void CompleteTutorial();

protected:
    // The references are read once they are in place (an end screen made
    // in code gets them after it is added).
    void Start() override;
};
