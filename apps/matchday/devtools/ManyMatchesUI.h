#pragma once
// The many-matches harness's panel: the two sides' pickers, its buttons,
// the number of matches and the speed to run them at, and its status
// lines. It holds them; the one thing it works out is how many matches
// its field asks for.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace ui {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace ui

namespace game::dev {

class ManyMatchesUI : public Component {
public:
    static inline Handle<ManyMatchesUI> Instance;

    int MaxInstances = 6;
    int currentBatchIndex = 0;
    // Ids of the match processes under way.
    std::vector<int> activeProcesses;
    Handle<ui::Dropdown> playerContinent, oppContinent, playerCountry, oppCountry, playerTeam, oppTeam, playerLeague,
        oppLeague, playerFormation, oppFormation;
    Handle<ui::Button> StartMatches, HideUI, ShowHighlights, OpenFile, SaveFile, RunBatch, GenerateFormationData;
    Handle<ui::InputField> matchSpeed;
    // The number of matches field's text (the test tools' window edits it).
    std::string numberOfMatches;
    Handle<ui::Text> currentMatchRunning, currentMatchState, currentLoadingState, currentSpeed;

    void Awake() override;
    // The field's text as a whole number; 0 when it is not one.
    int GetNumMatchesToRun() const;
};

}  // namespace game::dev
