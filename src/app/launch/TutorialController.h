#pragma once
// The tutorial registry: knows every tutorial, finds the one for a screen,
// screen group or modal (normal or onboarding), and decides whether it is
// shown now. What the user has seen is kept in the stored preferences
// "TutorialShownForScreen", "TutorialShownForScreenGroup" and
// "TutorialShownForModal" followed by the decimal number; nothing goes to
// the backend. A component of the main scene; the first one awake is the
// instance.
#include "app/launch/Tutorial.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace GVX {

class TutorialController : public Component {
public:
    static constexpr const char* PrefScreenPrependKey = "TutorialShownForScreen";
    static constexpr const char* PrefScreenGroupPrependKey = "TutorialShownForScreenGroup";
    static constexpr const char* PrefModalPrependKey = "TutorialShownForModal";
    static constexpr const char* CoreTutorialCompletedKey = "CORE_TUT_COMPLETED";

    static TutorialController* Instance;

    std::vector<std::shared_ptr<ScreenTutorial>> screenTutorials;
    std::vector<std::shared_ptr<ScreenGroupTutorial>> screenGroupTutorials;
    std::vector<std::shared_ptr<ModalTutorial>> modalTutorials;

    // Builds the three lists in registration order (the order decides lookups).
    void InitTutorials();

    void ShowTutorialForScreen(UIConstants::Screen screen, bool force, bool onboardingTutorial);
    // True when the group has a tutorial of the kind, shown now or not.
    bool ShowTutorialForScreenGroup(UIConstants::ScreenGroups group, bool force, bool onboardingTutorial);
    // autoExecute: only once (the opposite sense of force).
    void ShowTutorialForModal(UIConstants::Modal modal, bool autoExecute);
    bool HasValidTutorial(UIConstants::Screen screen, bool onboardingTutorial) const;
    bool HasValidTutorial(UIConstants::ScreenGroups group, bool onboardingTutorial) const;

    // The once-only test: false when the tutorial is not registered or its
    // key is stored; otherwise the key is written and the result is true.
    bool ShowForAutomaticExecute(const ScreenTutorial& tutorial) const;
    bool ShowForAutomaticExecute(const ScreenGroupTutorial& tutorial) const;
    bool ShowForAutomaticExecute(const ModalTutorial& tutorial) const;

    // The developer reset: the screen and modal keys of every registered
    // tutorial go (their splashes come back); group keys and
    // "CORE_TUT_COMPLETED" stay. Run when the B key goes down.
    void ClearTutorialHistory();

    static std::string ScreenKey(UIConstants::Screen screen);
    static std::string ScreenGroupKey(UIConstants::ScreenGroups group);
    static std::string ModalKey(UIConstants::Modal modal);

    ScreenTutorial* FindScreenTutorial(UIConstants::Screen screen, bool onboardingTutorial) const;
    ScreenGroupTutorial* FindScreenGroupTutorial(UIConstants::ScreenGroups group, bool onboardingTutorial) const;
    ModalTutorial* FindModalTutorial(UIConstants::Modal modal) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace GVX
