#pragma once
// In-app tutorials: short sequences of popup pages that explain one screen,
// one screen group or one modal, optionally highlighting parts of it and
// forcing the user to press or drag them. A tutorial is its ordered pages
// (TutorialStep); showing it emits the tutorial holder modal's option
// record on the app bus. Here too are the events that move and highlight
// the pages.
#include "app/events/EventBase.h"
#include "app/records/UIConstants.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

namespace UIConstants {
// Where a tutorial page's popup stands.
enum class TutorialPosition : std::int32_t {
    TopLeft = 0, TopCentre = 1, TopRight = 2, MiddleLeft = 3, MiddleCentre = 4, MiddleRight = 5,
    BottomLeft = 6, BottomCentre = 7, BottomRight = 8,
};
const char* TutorialPositionName(TutorialPosition position);
}  // namespace UIConstants

// One popup page.
class TutorialStep {
public:
    enum class TutorialInteractionType : std::int32_t { NoInteraction = 0, ForcedPress = 1, ForcedDrag = 2 };

    // Text and position only: no targets (next shows at once), no kept
    // modals, no event, read-only, highlighted at once.
    TutorialStep(std::string text, UIConstants::TutorialPosition position);
    TutorialStep(std::string text, UIConstants::TutorialPosition position,
                 std::optional<std::vector<std::string>> highlightPaths,
                 std::optional<std::vector<UIConstants::Modal>> requiredModalIDs,
                 TutorialInteractionType interactionType, std::shared_ptr<EventBase> onStepEvent,
                 bool autoHighlightObjects);

    std::string Text;  // translation key
    UIConstants::TutorialPosition Position;
    // None: nothing highlighted and "next" stays hidden; empty: no targets.
    std::optional<std::vector<std::string>> HighlightPaths;
    // Modals that stay open while the page shows (none counts as empty).
    std::optional<std::vector<UIConstants::Modal>> RequiredModalIDs;
    std::shared_ptr<EventBase> OnStepEvent;  // emitted each time the page shows
    TutorialInteractionType InteractionType = TutorialInteractionType::NoInteraction;
    bool AutoHighlightObjects = true;
};

class Tutorial {
public:
    virtual ~Tutorial() = default;

    std::vector<TutorialStep> TutorialSteps;
    std::optional<std::string> Title;
    bool onlyShowWhenOnboarding = false;
    bool preventStepRegression = false;

    // Emits the tutorial holder modal's record for this tutorial.
    void ShowTutorialModal();
};

class ScreenTutorial : public Tutorial {
public:
    explicit ScreenTutorial(UIConstants::Screen screen);
    UIConstants::Screen ScreenID;
};

class ScreenGroupTutorial : public Tutorial {
public:
    explicit ScreenGroupTutorial(UIConstants::ScreenGroups group);
    UIConstants::ScreenGroups ScreenGroup;
};

class ModalTutorial : public Tutorial {
public:
    explicit ModalTutorial(UIConstants::Modal modal);
    UIConstants::Modal modalID;
};

// The enumeration names the tutorials and their analytics use ("Tactics",
// "Shop", "SeasonPass"); a number for one the registry does not hold.
std::string TutorialTargetName(UIConstants::Screen screen);
std::string TutorialTargetName(UIConstants::ScreenGroups group);
std::string TutorialTargetName(UIConstants::Modal modal);

// ---- events ----

// Shows page Index of the open tutorial (the step count: finished).
class NextTutorialStep : public EventBase {
public:
    explicit NextTutorialStep(std::int32_t index) : Index(index) {}
    std::int32_t Index;

protected:
    void DescribeFields(FieldList& f) const override { f("Index", Index); }
};

// A forced drag was done: the popup presses its own "next".
class OnForceNextTutorialStep : public EventBase {};

// The owner of a page's targets has them ready: highlight them (again).
class TutorialHighlightEvent : public EventBase {};

// Opens the tutorial holder modal (TutorialHolder, 10) with the pages.
class TutorialModalOpts : public EventBase {
public:
    TutorialModalOpts(std::vector<TutorialStep> steps, std::optional<std::string> title, Tutorial* tutorial)
        : Steps(std::move(steps)), title(std::move(title)), tutorial(tutorial) {}
    std::vector<TutorialStep> Steps;
    std::optional<std::string> title;
    Tutorial* tutorial = nullptr;
    UIConstants::Modal modalID = UIConstants::Modal::TutorialHolder;
};

}  // namespace GVX
