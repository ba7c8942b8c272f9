/*
 * Keeps the registry of tutorials and shows one on request. A show call finds the tutorial by its
 * target, then either forces it or lets the once-only test decide from a stored preference, and
 * finally has the tutorial emit its modal record. The lists hold the tutorials, and the find
 * methods hand out raw pointers into them, so such a pointer must not be kept across
 * InitTutorials. The once-only key is written when a tutorial is about to open, not when the user
 * finishes it.
 */
#include "app/launch/TutorialController.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/launch/Tutorials.h"
#include "platform/Input.h"
#include "platform/Preferences.h"

namespace GVX {

TutorialController* TutorialController::Instance = nullptr;

namespace {

using S = UIConstants::Screen;

template <class T>
std::string number(T id) {
    // The stored key ends in the enumerator's number, so TutorialHolder (10) gives
    // "TutorialShownForModal10". Renumbering an enumerator would tie keys already stored to
    // another target.
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace

std::string TutorialController::ScreenKey(UIConstants::Screen screen) { return PrefScreenPrependKey + number(screen); }
std::string TutorialController::ScreenGroupKey(UIConstants::ScreenGroups group) {
    return PrefScreenGroupPrependKey + number(group);
}
std::string TutorialController::ModalKey(UIConstants::Modal modal) { return PrefModalPrependKey + number(modal); }

void TutorialController::Awake() {
    // A later component leaves Instance alone but still fills its own lists.
    if (!Instance) Instance = this;
    InitTutorials();
}

void TutorialController::OnDestroy() {
    // Only the component that holds the pointer clears it, so the end of a second one does not
    // unset the first.
    if (Instance == this) Instance = nullptr;
}

void TutorialController::Update() {
#if MATCHDAY_DEVELOPER_TOOLS
    for (char c : Input::inputString())
        if (c == 'b' || c == 'B') ClearTutorialHistory();
#endif
}

void TutorialController::InitTutorials() {
    // Emptied first, so a second call does not register the modal and group tutorials twice.
    screenTutorials.clear();
    screenGroupTutorials.clear();
    modalTutorials.clear();
    modalTutorials.push_back(std::make_shared<SeasonPassTutorial>(UIConstants::Modal::SeasonPass));
    // The Tactics screen stands here twice. The lookup tells the pair apart by
    // onlyShowWhenOnboarding, which NewUserTacticsTutorial sets; both share one ScreenKey.
    screenTutorials = {std::make_shared<DraftPointsTutorial>(S::DraftPoints),
                       std::make_shared<LandingTutorial>(S::Landing),
                       std::make_shared<SquadScreenTutorial>(S::Squad),
                       std::make_shared<TrainingUpgradeTutorial>(S::UpgradeTraining),
                       std::make_shared<PlayerExchangeTutorial>(S::PlayerExchangeOptions),
                       std::make_shared<StadiumTutorial>(S::Facilities),
                       std::make_shared<TacticsTutorial>(S::Tactics),
                       std::make_shared<PackScreenTutorial>(S::Pack),
                       std::make_shared<CashScreenTutorial>(S::Cash),
                       std::make_shared<CoinsScreenTutorial>(S::Coins),
                       std::make_shared<ClubItemsScreenTutorial>(S::ClubItems),
                       std::make_shared<StadiumItemsScreenTutorial>(S::StadiumItems),
                       std::make_shared<FacilitiesScreenTutorial>(S::FacilitiesOverview),
                       std::make_shared<NewUserTacticsTutorial>(S::Tactics)};
    screenGroupTutorials.push_back(std::make_shared<ShopScreenGroupTutorial>(UIConstants::ScreenGroups::Shop));
}

ScreenTutorial* TutorialController::FindScreenTutorial(UIConstants::Screen screen, bool onboardingTutorial) const {
    // The first match in list order wins. The flag must be equal too, so an onboarding tutorial is
    // not found by a normal lookup, nor the reverse.
    for (const auto& t : screenTutorials)
        if (t->ScreenID == screen && t->onlyShowWhenOnboarding == onboardingTutorial) return t.get();
    return nullptr;
}

ScreenGroupTutorial* TutorialController::FindScreenGroupTutorial(UIConstants::ScreenGroups group,
                                                                 bool onboardingTutorial) const {
    for (const auto& t : screenGroupTutorials)
        if (t->ScreenGroup == group && t->onlyShowWhenOnboarding == onboardingTutorial) return t.get();
    return nullptr;
}

ModalTutorial* TutorialController::FindModalTutorial(UIConstants::Modal modal) const {
    for (const auto& t : modalTutorials)
        if (t->modalID == modal) return t.get();
    return nullptr;
}

bool TutorialController::HasValidTutorial(UIConstants::Screen screen, bool onboardingTutorial) const {
    return FindScreenTutorial(screen, onboardingTutorial) != nullptr;
}

bool TutorialController::HasValidTutorial(UIConstants::ScreenGroups group, bool onboardingTutorial) const {
    return FindScreenGroupTutorial(group, onboardingTutorial) != nullptr;
}

namespace {

template <class List, class T>
bool registered(const List& list, const T& tutorial) {
    // Compares addresses, not targets: another tutorial object for the same screen does not count
    // as registered.
    for (const auto& t : list)
        if (t.get() == &tutorial) return true;
    return false;
}

bool onceOnly(const std::string& key) {
    // Only the key's presence counts; the stored 1 is not read here.
    if (Preferences::HasKey(key)) return false;
    Preferences::SetInt(key, 1);
    return true;
}

}  // namespace

bool TutorialController::ShowForAutomaticExecute(const ScreenTutorial& tutorial) const {
    // The registry test comes first, so an unregistered tutorial does not use up the key.
    return registered(screenTutorials, tutorial) && onceOnly(ScreenKey(tutorial.ScreenID));
}

bool TutorialController::ShowForAutomaticExecute(const ScreenGroupTutorial& tutorial) const {
    return registered(screenGroupTutorials, tutorial) && onceOnly(ScreenGroupKey(tutorial.ScreenGroup));
}

bool TutorialController::ShowForAutomaticExecute(const ModalTutorial& tutorial) const {
    return registered(modalTutorials, tutorial) && onceOnly(ModalKey(tutorial.modalID));
}

void TutorialController::ShowTutorialForScreen(UIConstants::Screen screen, bool force, bool onboardingTutorial) {
    ScreenTutorial* tutorial = FindScreenTutorial(screen, onboardingTutorial);
    if (!tutorial) return;
    // With force the test is not run at all: the key is neither read nor written, and a forced
    // show does not count as seen.
    if (!force && !ShowForAutomaticExecute(*tutorial)) return;
    tutorial->ShowTutorialModal();
    FirebaseEventLogger::LogEvent("faq/tutorial", "screen", TutorialTargetName(screen), false);
}

bool TutorialController::ShowTutorialForScreenGroup(UIConstants::ScreenGroups group, bool force,
                                                    bool onboardingTutorial) {
    ScreenGroupTutorial* tutorial = FindScreenGroupTutorial(group, onboardingTutorial);
    if (!tutorial) return false;
    // The result below is true even when the stored key holds the tutorial back.
    if (force || ShowForAutomaticExecute(*tutorial)) tutorial->ShowTutorialModal();
    return true;
}

void TutorialController::ShowTutorialForModal(UIConstants::Modal modal, bool autoExecute) {
    ModalTutorial* tutorial = FindModalTutorial(modal);
    if (!tutorial) return;
    if (autoExecute && !ShowForAutomaticExecute(*tutorial)) return;
    tutorial->ShowTutorialModal();
    FirebaseEventLogger::LogEvent("faq/tutorial", "screen", TutorialTargetName(modal), false);
}

void TutorialController::ClearTutorialHistory() {
    for (const auto& t : screenTutorials) Preferences::DeleteKey(ScreenKey(t->ScreenID));
    for (const auto& t : modalTutorials) Preferences::DeleteKey(ModalKey(t->modalID));
}

}  // namespace GVX
