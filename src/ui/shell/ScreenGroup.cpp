/*
 * Turns an object's children into a set of screens and switches between them by tab click or by
 * swipe. Awake collects the children into Screens and ScreenOrder, and reads the group type to do
 * so, so ReadFields has to come first. A tab click toggles the screens' objects, while a swipe
 * shifts the camera anchor during the drag and picks the neighbouring index on release. TabClicked
 * and Release both carry the choice over to CurrentViewed, its index and
 * UIController::CurrentScreen.
 */
#include "ui/shell/ScreenGroup.h"

#include "app/core/SceneController.h"
#include "app/core/Translation.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutFields.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/ShellServices.h"
#include "ui/widgets/TabSelection.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/TutorialSplash.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <cmath>

namespace GVX {

using namespace LayoutFields;

namespace {
constexpr float kReferenceWidth = 1920.0f;
constexpr float kWorldPerCanvasUnit = 0.01037037f;

// The UI input lock of a swipe: the scene controller's, or, without one,
// the event system in charge when the swipe locked it.
void setEventsEnabled(bool on) {
    if (SceneController* scenes = SceneController::Instance()) return scenes->SetEventsEnabled(on);
    static Handle<ui::EventSystem> locked;
    // A drag asks for the lock on many frames; keeping the first system held means the unlock
    // reaches that same one, even if another is current by then.
    if (!on && !locked) locked = ui::EventSystem::current();
    if (locked) locked->SetEnabled(on);
    if (on) locked = nullptr;
}
}  // namespace

// A key absent from the layout leaves the member's present value, which serves as the default.
void ScreenGroup::ReadFields(const nlohmann::json& f) {
    ScreenGroupID = Field(f, "ScreenGroupID", ScreenGroupID, GroupOf);
    ScreenGroupName = f.value("ScreenGroupName", ScreenGroupName);
    ScreenGroupType = static_cast<UIConstants::ScreenGroupType>(f.value("ScreenGroupType", static_cast<int>(ScreenGroupType)));
    SwipeDirection =
        static_cast<UIConstants::ScreenGroupSwipeDirection>(f.value("SwipeDirection", static_cast<int>(SwipeDirection)));
    tutorialSplashName = f.value("tutorialSplash", tutorialSplashName);
}

GameObject* ScreenGroup::tutorialSplashImage() const {
    if (tutorialSplashName.empty()) return nullptr;
    Transform* t = transform()->Find(tutorialSplashName);
    return t ? t->gameObject() : nullptr;
}

// Gives -1 for a screen outside the group, so code that indexes ScreenOrder with the result checks
// the range first.
int ScreenGroup::indexOf(Screen s) const {
    auto it = std::find(ScreenOrder.begin(), ScreenOrder.end(), s);
    return it == ScreenOrder.end() ? -1 : static_cast<int>(it - ScreenOrder.begin());
}

void ScreenGroup::Awake() {
    UIController* ui = UIController::Instance.get();
    if (ui && ui->GameCanvasComponent) {
        const ui::Vec2 screen = ui::Canvas::ScreenSize();
        const float factor = ui->GameCanvasComponent->scaleFactor();
        // Update divides pointer pixels by these scales, so a factor of zero is ignored and the
        // scales stay as they were.
        if (factor > 0) screenWidthScale = screenHeightScale = factor;
        (void)screen;
    }
    InitScreensInGroup();
    if (ui) {
        bool known = false;
        // A group already in the controller's list is not added a second time.
        for (const auto& g : ui->ScreenGroups) known = known || g.get() == this;
        if (!known) ui->ScreenGroups.push_back(this);
    }
    CurrentViewed = UIController::CurrentScreen;
    if (ScreenGroupType == UIConstants::ScreenGroupType::Tabs) {
        if (Transform* tabs = transform()->Find("Tabs"))
            if (auto* strip = tabs->gameObject()->GetComponent<TabSelection>())
                if (Transform* b = tabs->Find(UIConstants::NameOf(CurrentViewed)))
                    if (auto* button = b->gameObject()->GetComponent<ui::Button>()) strip->SetInitialButton(button);
        // CurrentViewed already equals the argument, so nothing is hidden; the call activates the
        // current screen's object and sets the index.
        TabClicked(CurrentViewed);
    }
    currentViewedScreenIndex = indexOf(CurrentViewed);
}

void ScreenGroup::InitScreensInGroup() {
    if (ScreenGroupType == UIConstants::ScreenGroupType::Tabs)
        InitTabbedGroup();
    else
        InitSwipedGroup();
}

// Child 0 is passed over as the place of the tab strip; a swiped group has none and starts at 0.
void ScreenGroup::InitTabbedGroup() { collect(1); }
void ScreenGroup::InitSwipedGroup() { collect(0); }

void ScreenGroup::collect(int firstChild) {
    GameObject* splash = tutorialSplashImage();
    Transform* tabs = transform()->Find("Tabs");
    for (int i = firstChild; i < transform()->childCount(); ++i) {
        GameObject* child = transform()->GetChild(i)->gameObject();
        // The splash is a child but no screen, so it must not reach the name check. It still takes
        // up an index, so in a tabbed group it has to stand after the screens for the pairing with
        // tabs below to hold.
        if (child == splash) continue;
        const auto screen = UIConstants::ParseScreen(child->name);
        if (!screen || Screens.contains(*screen)) {
            Debug::LogError("The screen group \"" + gameObject()->name + "\" has a child \"" + child->name +
                            "\" that names no screen or names one twice");
            // One bad child ends the collection: the children after it get no entry and no tab
            // listener.
            return;
        }
        Screens[*screen] = child;
        ScreenOrder.push_back(*screen);
        if (UIController* ui = UIController::Instance.get())
            if (!ui->ScreensDict.contains(*screen)) ui->ScreensDict[*screen] = child;
        if (ScreenGroupType == UIConstants::ScreenGroupType::Tabs && tabs) {
            // Tabs pair with screens by position, not by name: child 1 belongs to tab 0, child 2
            // to tab 1.
            if (Transform* b = tabs->GetChild(i - 1))
                if (auto* button = b->gameObject()->GetComponent<ui::Button>()) {
                    const Screen s = *screen;
                    button->onClick.AddListener([this, s] { TabClicked(s); });
                }
        }
    }
}

void ScreenGroup::SetActive() {
    if (ScreenGroupType == UIConstants::ScreenGroupType::Tabs) TabClicked(UIController::CurrentScreen);
    gameObject()->SetActive(true);
}

void ScreenGroup::SetInActive() { gameObject()->SetActive(false); }

// The old screen is hidden before the new one is shown, and clicking the tab of the current screen
// hides nothing. A screen outside the group still becomes the current one, with index -1.
void ScreenGroup::TabClicked(Screen screen) {
    if (screen != CurrentViewed)
        if (auto it = Screens.find(CurrentViewed); it != Screens.end() && it->second) it->second->SetActive(false);
    CurrentViewed = screen;
    if (auto it = Screens.find(screen); it != Screens.end() && it->second && !it->second->activeInHierarchy())
        it->second->SetActive(true);
    currentViewedScreenIndex = indexOf(screen);
    UIController::CurrentScreen = screen;
}

bool ScreenGroup::CanSwipe() {
    const bool noModal = !ModalController::Instance || ModalController::Instance->ModalCount() == 0;
    return !CardBeingDragged() && noModal;
}

void ScreenGroup::ResetMousePositions() {
    firstMousePosition = lastMousePosition = currentMousePos = {0, 0};
    inputDetected = false;
}

void ScreenGroup::OnEnable() {
    CurrentViewed = UIController::CurrentScreen;
    currentViewedScreenIndex = indexOf(CurrentViewed);
    // Invoking the button runs the listener that collect added, so TabClicked activates the screen
    // just as a press would.
    if (Transform* b = transform()->Find("Tabs/" + UIConstants::NameOf(CurrentViewed)))
        if (auto* button = b->gameObject()->GetComponent<ui::Button>()) button->onClick.Invoke();
    ResetMousePositions();
    if (GameObject* splash = tutorialSplashImage()) {
        // A group with id 3 uses the key "TutorialShownForScreenGroup3"; once that key exists, the
        // splash is neither filled nor activated here.
        const std::string key = "TutorialShownForScreenGroup" + std::to_string(static_cast<int>(ScreenGroupID));
        if (!Preferences::HasKey(key)) {
            // The callback holds a copy of the id instead of the group, so it does not depend on
            // the group's lifetime.
            const auto id = ScreenGroupID;
            FillTutorialSplash(splash, UIConstants::NameOf(ScreenGroupID), [id] { ShellServices::ShowTutorialForScreenGroup(id); });
            splash->SetActive(ShellServices::HasValidGroupTutorial(ScreenGroupID));
        }
    }
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &ScreenGroup::TranslateScreen);
        listening_ = true;
        // Emitted after subscribing, so this group's own labels are translated at once.
        bus->Emit(UpdateTranslations());
    }
}

void ScreenGroup::OnDisable() {
    if (listening_)
        if (EventManager* bus = AppBus()) bus->RemoveListener(this, &ScreenGroup::TranslateScreen);
    listening_ = false;
    ResetMousePositions();
}

void ScreenGroup::TranslateScreen(const UpdateTranslations&) {
    static const std::pair<const char*, const char*> labels[] = {
        {"Tabs/ShopHome/ButtonText", "home"},        {"Tabs/Pack/ButtonText", "gvx-shop-packs"},
        {"Tabs/Coins/ButtonText", "gvx-credits"},    {"Tabs/Cash/ButtonText", "gvx-shop-cash"},
        {"Tabs/Spotlight/ButtonText", "gvx-spotlight"}, {"Tabs/ClubItems/ButtonText", "gvx-shop-clubitems"}};
    // Paths that a group lacks are skipped, so one table can serve groups with different tabs.
    for (const auto& [path, key] : labels)
        if (Transform* t = transform()->Find(path))
            if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = ToUpperText(Translation::GetText(key));
}

void ScreenGroup::Update() {
    if (ScreenGroupType != UIConstants::ScreenGroupType::Swipe) return;
    Vector3 mouse = Input::mousePosition();
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // A touch replaces the mouse values, and a cancelled touch counts as a release so that the
    // gesture still ends.
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        mouse = Vector3{t.position.x, t.position.y, 0};
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }
    // Pixels become canvas units here: with a scale of 2, pixel 960 is unit 480.
    Swipe(down, up, {mouse.x / screenWidthScale, mouse.y / screenHeightScale});
}

void ScreenGroup::Swipe(bool downThisFrame, bool upThisFrame, ui::Vec2 pointer) {
    if (!CanSwipe()) {
        if (inputDetected) {
            // A modal or card drag that begins in mid-swipe ends the gesture. Drag does not change
            // the index, so it still names the screen to return to.
            inputDetected = false;
            if (currentViewedScreenIndex >= 0 && currentViewedScreenIndex < static_cast<int>(ScreenOrder.size())) {
                CurrentViewed = ScreenOrder[static_cast<std::size_t>(currentViewedScreenIndex)];
                UIController::CurrentScreen = CurrentViewed;
            }
            percentNextScreen = 0;
        }
        return;
    }
    if (downThisFrame && !inputDetected) {
        inputDetected = true;
        firstMousePosition = lastMousePosition = pointer;
    }
    if (!inputDetected) return;
    ui::Vec2 d = pointer - firstMousePosition;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 0) d = d / len;
    // The direction runs from the first press and has length 1, so the limit of 0.5 admits drags
    // within 30 degrees of the horizontal. An offset of (80, 40) gives y of about 0.45 and drags;
    // (80, 60) gives 0.6 and does not.
    if (d.y > -0.5f && d.y < 0.5f && d.x != 0 &&
        SwipeDirection == UIConstants::ScreenGroupSwipeDirection::Horizontal) {
        setEventsEnabled(false);
        Drag(pointer);
    }
    if (upThisFrame) {
        inputDetected = false;
        Release();
        // During a cutscene the input lock is left in place.
        if (!(UIController::Instance && UIController::Instance->CutScenePlaying)) setEventsEnabled(true);
    }
}

void ScreenGroup::Drag(ui::Vec2 pointer) {
    if (!CanSwipe() || (UIController::Instance && UIController::Instance->CutScenePlaying)) return;
    // The point (0, 0), as set by ResetMousePositions, stands for no earlier position; such a
    // frame just records the pointer.
    if (lastMousePosition.x != 0 || lastMousePosition.y != 0) {
        setEventsEnabled(false);
        currentMousePos = pointer;
        const float dx = lastMousePosition.x - currentMousePos.x;
        totalOffset += dx;
        if (UIController::Instance)
            if (GameObject* anchor = UIController::Instance->GetCorrectCameraAnchor()) {
                Vector3 p = anchor->transform()->localPosition();
                // A pointer moving left gives a positive dx, and 100 canvas units shift the anchor
                // by about 1.04.
                p.x += dx * kWorldPerCanvasUnit;
                anchor->transform()->SetLocalPosition(p);
            }
        // The sign is turned round: 480 units to the left give 480 / 1920 * -100 = -25, which
        // Release takes as a move to the next screen.
        percentNextScreen = totalOffset / kReferenceWidth * -100.0f;
    }
    lastMousePosition = pointer;
}

void ScreenGroup::Release() {
    totalOffset = 0;
    int index = currentViewedScreenIndex;
    // More than 20 goes to the previous screen and -20 or less to the next; anything between
    // returns without an event.
    if (percentNextScreen > 20) {
        if (index - 1 >= 0) --index;
    } else if (percentNextScreen <= -20) {
        if (index + 1 < static_cast<int>(ScreenOrder.size())) ++index;
    } else {
        return;
    }
    currentViewedScreenIndex = index;
    if (index >= 0 && index < static_cast<int>(ScreenOrder.size())) {
        CurrentViewed = ScreenOrder[static_cast<std::size_t>(index)];
        UIController::CurrentScreen = CurrentViewed;
    }
    // At either end of the order the index stays put, yet both events still go out with the
    // unchanged screen.
    EmitOnAppBus(NavbarScreenSwipe(index, ScreenGroupID));
    EmitOnAppBus(AnimatateOnScreenSwipe(CurrentViewed));
    percentNextScreen = 0;
}

}  // namespace GVX
