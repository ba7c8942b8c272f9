/*
 * Owns the switching of menu screens and the pieces laid over them: bars, toast, connection icon,
 * goal-scorer pop-up and player-in-control card. Awake finds the canvases and their parts by name,
 * fits them to the display and subscribes to the app bus. ChangeScreen hides the current screen or
 * its whole group, then shows the next one, creating it from its template on first use and keeping
 * it in ScreensDict or ScreenGroups for later. CurrentScreen and VisitedScreens carry the state
 * that back navigation, logging and the event handlers rely on. The overlays are built on the
 * first event that needs them and reused after that.
 */
#include "ui/shell/UIController.h"

#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/AddressablesController.h"
#include "app/backend/InternetHandler.h"
#include "app/core/GVXController.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/BaseScreenUI.h"
#include "ui/shell/MatchScoreFacts.h"
#include "ui/shell/PlayerScorePopup.h"
#include "ui/shell/ScreenGroup.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/Toast.h"
#include "ui/shell/UIConstantsTables.h"

#include <algorithm>

namespace GVX {

using UIConstants::Screen;

namespace {
// Accepts a null parent, so lookups below a canvas that was not found give null instead of
// failing.
GameObject* childOf(GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    Transform* t = parent->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// Puts the static navigation state back to its starting values; the controller instance and the
// screens it has created are not touched.
void UIController::ResetStatics() {
    VisitedScreens.clear();
    CurrentScreen = Screen::None;
    DeepLinkInitialScreen = Screen::Landing;
    CurrentScreenGroup = UIConstants::ScreenGroups::None;
    DefaultCamPos = {0, 0, 0};
}

void UIController::Awake() {
    // A second controller removes itself before it looks up or subscribes to anything. Its
    // isInstance_ is not set here, which makes its OnDestroy leave the first controller's state
    // alone.
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    GameCanvas = GameObject::Find(UIConstants::GameCanvas);
    OverlayCanvas = GameObject::Find(UIConstants::OverlayCanvas);
    BackgroundCanvas = GameObject::Find(UIConstants::BackgroundCanvas);
    CameraAnchor = GameObject::Find(UIConstants::CameraAnchor);
    ControllerObject = gameObject();
    if (GameCanvas) GameCanvasComponent = GameCanvas->GetComponent<ui::Canvas>();
    if (OverlayCanvas) OverlayCanvasComponent = OverlayCanvas->GetComponent<ui::Canvas>();
    ScreenContainer = childOf(GameCanvas, UIConstants::Screens);
    BackgroundImage = childOf(GameCanvas, "Screens/BackgroundScreen");
    ModalPanel = childOf(OverlayCanvas, "ModalContainer/ModalPanel");
    TopBar = childOf(OverlayCanvas, UIConstants::TopBar);
    BottomBar = childOf(OverlayCanvas, UIConstants::BottomBar);
    WifiIcon = childOf(OverlayCanvas, "ModalContainer/WifiIcon");
    if (GameObject* t = childOf(OverlayCanvas, UIConstants::Toast)) toast_ = t->GetComponent<GVX::Toast>();
    const ui::Vec2 screen = ui::Canvas::ScreenSize();
    // The canvases and the screen container must be looked up before this, because ApplyFit writes
    // to them. The whole width is passed as the safe area, so the margin is 0 here.
    ApplyFit(FitFor(screen.x, screen.y, 0, screen.x, 5.0f));
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &UIController::ToggleWifiIcon);
        bus->AddListener(this, &UIController::ShowPlayerScoreCard);
        bus->AddListener(this, &UIController::ShowControledPlayerCard);
    }
}

void UIController::OnDestroy() {
    if (!isInstance_) return;
    if (EventManager* bus = AppBus()) {
        bus->RemoveListener(this, &UIController::ToggleWifiIcon);
        bus->RemoveListener(this, &UIController::ShowPlayerScoreCard);
        bus->RemoveListener(this, &UIController::ShowControledPlayerCard);
    }
    if (Instance.get() == this) Instance = nullptr;
}

// Works out the canvas scaling for a display of w by h pixels, where h must not be zero; safeLeft
// and safeRight are pixel positions of the usable area's edges. The basis is a 1920 by 1080
// layout, and k is the display's aspect ratio relative to 16:9. A 1024 by 768 display has k =
// 0.75, giving a canvas of 1920 by 1440 and, with s = 5, a ratio of 0.75 * 10 / 1080, about
// 0.0069.
UIController::Fit UIController::FitFor(float w, float h, float safeLeft, float safeRight, float s) {
    Fit fit{};
    const float r = w / h;
    const float k = r / 1.7777778f;
    fit.worldToPixelRatio = k * (2 * s / 1080.0f);
    fit.referenceResolution = {1920, 1080};
    fit.gameCanvasSize = {1920, 1080 / k};
    fit.margin = 0;
    fit.ultraThin = false;
    // The limit lies 0.05 above 16:9, so slightly wider displays still use the plain layout.
    // Beyond it the height stays 1080 and the width grows: 3200 by 1440 gives a reference width of
    // 2400.
    if (r > 1.8277777f) {
        const float refW = 1080.0f / h * w;
        fit.referenceResolution = {refW, 1080};
        // The larger of the two side insets, converted to reference pixels, serves for both sides
        // and keeps the content centred. On 3200 by 1440 with a safe area from 120 to 3120, the
        // insets are 90 and 60, so the margin is 90.
        fit.margin = std::max(safeLeft * (1080.0f / h), (w - safeRight) * (1080.0f / h));
        fit.worldToPixelRatio = 2 * s / 1080.0f;
        fit.gameCanvasSize = fit.referenceResolution;
        fit.ultraThin = true;
    }
    return fit;
}

void UIController::ApplyFit(const Fit& fit) {
    worldToPixelRatio = fit.worldToPixelRatio;
    screenReferenceResolution = fit.referenceResolution;
    screenMargin = fit.margin;
    UltraThinDevice = fit.ultraThin;
    for (GameObject* c : {GameCanvas.get(), OverlayCanvas.get(), BackgroundCanvas.get()})
        if (c)
            if (auto* scaler = c->GetComponent<ui::CanvasScaler>()) scaler->referenceResolution = fit.referenceResolution;
    if (fit.ultraThin && ScreenContainer)
        if (auto* rt = ScreenContainer->GetComponent<ui::RectTransform>()) {
            // The right offset is negative because it is measured from the right edge, so both
            // sides move inwards by the margin.
            rt->SetOffsetMin({fit.margin, 0});
            rt->SetOffsetMax({-fit.margin, 0});
        }
}

bool UIController::IsInScreenGroup(Screen s) { return GetScreenGroup(s) != UIConstants::ScreenGroups::None; }

// Answers from the fixed group table, whether or not the group has been created yet; groupHolding
// is the counterpart for groups that exist.
UIConstants::ScreenGroups UIController::GetScreenGroup(Screen s) {
    for (const auto& entry : UIConstants::ScreenGroupContainers())
        if (std::find(entry.screens.begin(), entry.screens.end(), s) != entry.screens.end()) return entry.group;
    return UIConstants::ScreenGroups::None;
}

// Searches the created groups for one whose Screens contains the screen, and gives null when there
// is none, for example before the group is first opened.
ScreenGroup* UIController::groupHolding(Screen s) const {
    for (const auto& g : ScreenGroups)
        if (g && g->Screens.contains(s)) return g.get();
    return nullptr;
}

// Leaves the current screen and shows the next one. backFunc true keeps the target out of the
// visited list, as back navigation needs. The callback runs once the target has been handled; if a
// standalone screen has no template, CreateScreen returns without running it.
void UIController::ChangeScreen(Screen next, bool backFunc, const std::function<void()>& callback) {
    // Sent before the test for an unchanged screen, so listeners hear about the request even when
    // the screen stays the same.
    EmitOnAppBus(ScreenSelectedOutsideOfButton(next));
    if (next == CurrentScreen) return;
    // The old screen is remembered first, because CurrentScreen changes halfway through while both
    // screens are still needed.
    const Screen leaving = CurrentScreen;
    const bool leavingLaunch = leaving == Screen::LaunchLoading;
    const bool nextInGroup = IsInScreenGroup(next);
    const bool leavingInGroup = IsInScreenGroup(leaving);
    if (GameObject* anchor = GetCorrectCameraAnchor()) anchor->transform()->SetLocalPosition(DefaultCamPos);
    if (leavingInGroup) {
        // The group is switched off as a whole, even when the next screen belongs to the same
        // group; the branch for the next screen then switches it on again.
        if (ScreenGroup* g = groupHolding(leaving)) g->SetInActive();
    } else if (auto it = ScreensDict.find(leaving); it != ScreensDict.end()) {
        if (it->second) it->second->SetActive(false);
    }
    // This must come before the connection event below, since ToggleWifiIcon ignores events while
    // CurrentScreen is LaunchLoading and the icon would stay unset.
    CurrentScreen = next;
    if (leavingLaunch) EmitOnAppBus(WifiConnectionStatusChanged(InternetHandler::ConnectionType::GoodConnection));
    if (nextInGroup) {
        const auto group = GetScreenGroup(next);
        ScreenGroup* found = nullptr;
        // An existing group is reused only if one of the created groups already holds the screen;
        // otherwise found stays null and the group is created from its template.
        if (groupHolding(next))
            for (const auto& g : ScreenGroups)
                if (g && g->ScreenGroupID == group) {
                    found = g.get();
                    break;
                }
        if (found)
            found->SetActive();
        else
            CreateScreenGroup(group);
        if (callback) callback();
    } else if (auto it = ScreensDict.find(next); it != ScreensDict.end()) {
        if (it->second) it->second->SetActive(true);
        if (callback) callback();
    } else {
        // Reached for a standalone screen that has no entry yet. CreateScreen takes over the
        // callback, so it is not called a second time here.
        CreateScreen(next, callback);
    }
    // Sets the bars for screens that were already in the dictionary, and for group screens if they
    // have an entry there.
    if (auto it = ScreensDict.find(next); it != ScreensDict.end() && it->second) ToggleTopBottomBars(it->second.get());
    // Skipping this on a back step prevents the screen just returned to from being added again on
    // top of the list.
    if (!backFunc) AddToVisitedScreens(next);
    LogScreenChange(next);
}

// Creates a standalone screen under the screen container and registers it. None creates nothing,
// so changing to None only hides the screen being left. Without a template or container an error
// is logged, and neither the dictionary nor the callback is touched.
void UIController::CreateScreen(Screen id, const std::function<void()>& callback) {
    if (id == Screen::None) return;
    const std::string path = UIConstants::TemplatePath(id);
    GameObject* original = Resources::Load(path);
    if (!original || !ScreenContainer) {
        Debug::LogError("The screen \"" + UIConstants::NameOf(id) + "\" has no layout \"" + path + "\"");
        return;
    }
    GameObject* made = Instantiate(original, ScreenContainer->transform());
    // GetCurrentScreen finds the object by this name, so both must build it the same way.
    made->name = UIConstants::NameOf(id) + "Screen";
    ToggleTopBottomBars(made);
    // An entry already present is kept, and it is that entry which gets activated on the next
    // line.
    if (!ScreensDict.contains(id)) ScreensDict[id] = made;
    if (ScreensDict[id]) ScreensDict[id]->SetActive(true);
    CurrentScreen = id;
    if (callback) callback();
}

// Creates the group's container object and switches it on. CurrentScreenGroup is set only once the
// template was found, and GetCurrentScreen uses it for the path.
void UIController::CreateScreenGroup(UIConstants::ScreenGroups group) {
    const std::string path = UIConstants::TemplatePath(group);
    GameObject* original = Resources::Load(path);
    if (!original || !ScreenContainer) {
        Debug::LogError("The screen group \"" + UIConstants::NameOf(group) + "\" has no layout \"" + path + "\"");
        return;
    }
    GameObject* made = Instantiate(original, ScreenContainer->transform());
    made->name = UIConstants::NameOf(group) + "ScreenGroup";
    if (auto* g = made->GetComponent<ScreenGroup>()) {
        // The group is added only if it is not in the list yet, so it appears there once even if
        // it was registered during its creation.
        if (std::none_of(ScreenGroups.begin(), ScreenGroups.end(), [g](const auto& h) { return h.get() == g; }))
            ScreenGroups.push_back(g);
        g->SetActive();
    }
    CurrentScreenGroup = group;
}

// Applies the bar and background settings stored on the screen. A null object or one without
// BaseScreenUI leaves the bars as the previous screen set them.
void UIController::ToggleTopBottomBars(GameObject* screen) {
    auto* base = screen ? screen->GetComponent<BaseScreenUI>() : nullptr;
    if (!base) return;
    if (BottomBar) BottomBar->SetActive(base->ShowBottomBar);
    if (TopBar) TopBar->SetActive(base->ShowTopBar);
    if (BackgroundImage) {
        BackgroundImage->SetActive(base->ShowBackground);
        if (auto* image = BackgroundImage->GetComponent<ui::Image>())
            image->color = base->BackgroundType == BaseScreenUI::ScreenBackgroundType::SplashBackground
                               ? Color{1, 1, 1, 1}
                               : Color{0, 0, 0, 0.75f};
    }
}

// Drops the top entry, which stands for the screen being left, and goes to the one below. From
// Landing, Squad, Tactics it opens Squad and leaves Landing, Squad; with nothing left it opens
// Landing. The step passes true so that Squad is not added twice.
void UIController::RemovePreviousVisItedScreen() {
    if (!VisitedScreens.empty()) VisitedScreens.pop_back();
    ChangeScreen(VisitedScreens.empty() ? Screen::Landing : VisitedScreens.back(), true);
}

void UIController::ResetVistedScreens() {
    VisitedScreens.clear();
    ShellServices::PanToMapOverview();
}

// Lets the screen decide what going back means through its own BackBtn. A screen that was not
// created, or that has no BaseScreenUI, falls back to Landing.
void UIController::BackButtonPressed(Screen s) {
    auto it = ScreensDict.find(s);
    BaseScreenUI* base = it != ScreensDict.end() && it->second ? it->second->GetComponent<BaseScreenUI>() : nullptr;
    if (base)
        base->BackBtn();
    else
        ChangeScreen(Screen::Landing, true);
}

// Maps screens to analytics event names. Some screens share a name, such as UpgradeTraining and
// Facilities, and those not listed log nothing.
void UIController::LogScreenChange(Screen s) {
    const char* name = nullptr;
    switch (s) {
        case Screen::ClubCreation: name = "visitScreenClubCreation"; break;
        case Screen::Tactics: name = "visitTacticsOverview"; break;
        case Screen::Squad: name = "visitSquad"; break;
        case Screen::Pack: name = "visitShopPacks"; break;
        case Screen::Coins: name = "visitShopCoins"; break;
        case Screen::PlayerExchange: name = "visitExchange"; break;
        case Screen::UpgradeTraining:
        case Screen::Facilities: name = "visitTraining"; break;
        case Screen::Cash: name = "visitShopCash"; break;
        case Screen::DraftPoints: name = "visitDraftScreen"; break;
        case Screen::ClubItems: name = "visitShopClubItems"; break;
        case Screen::StadiumItems: name = "visitShopStadiumItems"; break;
        case Screen::ChooseCaptainTC: name = "visitScreenCaptain"; break;
        case Screen::ClanHome:
        case Screen::CreateJoinClan: name = "visitClan"; break;
        case Screen::FacilitiesOverview: name = "visitFacilities"; break;
        default: break;
    }
    if (name) FirebaseEventLogger::LogEvent(name, false);
}

// Marks the screen and the screens nested in it for reload; a screen not created yet is skipped,
// as it has nothing to refresh.
void UIController::ReloadScreen(Screen s) {
    auto it = ScreensDict.find(s);
    if (it == ScreensDict.end() || !it->second) return;
    for (BaseScreenUI* base : it->second->GetComponentsInChildren<BaseScreenUI>(true)) base->SetForReload();
}

GVX::Toast* UIController::Toast() {
    // Covers the case where Awake found no toast below the overlay canvas; the result is kept, so
    // the search is not repeated while the handle holds.
    if (!toast_) toast_ = FindObjectOfType<GVX::Toast>(true);
    return toast_.get();
}

void UIController::ShowToast(const std::string& message, bool overrideShowing) {
    if (GVX::Toast* t = Toast()) t->ShowToast(message, overrideShowing);
}

void UIController::ShowToastLowerOnScreen(const std::string& message, bool overrideShowing) {
    if (GVX::Toast* t = Toast()) {
        // The position is set before the message is shown, so the toast does not appear in one
        // place and then jump.
        t->transform()->SetLocalPosition({0, -300, -5});
        t->ShowToast(message, overrideShowing);
    }
}

void UIController::MainScreenEnabled(bool on) {
    if (ScreenContainer) ScreenContainer->SetActive(on);
    if (TopBar) TopBar->SetActive(on);
}

// Hides the current screen without opening another. With alterScreenGroup false a surrounding
// group stays on and only the screen's own object is switched off.
void UIController::DisableCurrentScreen(bool alterScreenGroup) {
    if (IsInScreenGroup(CurrentScreen) && alterScreenGroup) {
        if (ScreenGroup* g = groupHolding(CurrentScreen)) g->SetInActive();
        CurrentScreenGroup = UIConstants::ScreenGroups::None;
    }
    if (auto it = ScreensDict.find(CurrentScreen); it != ScreensDict.end() && it->second) it->second->SetActive(false);
    // Set last, because the steps above look up the screen through CurrentScreen. With None
    // stored, a later ChangeScreen to the same screen is not cut short as unchanged.
    CurrentScreen = Screen::None;
}

GameObject* UIController::GetCurrentScreen() const {
    if (!ScreenContainer) return nullptr;
    // A standalone screen is named like "SquadScreen", while one in a group sits below it without
    // the suffix, like "ShopScreenGroup/Pack". The result is null if no such object exists.
    const std::string path = IsInScreenGroup(CurrentScreen)
                                 ? UIConstants::NameOf(CurrentScreenGroup) + "ScreenGroup/" + UIConstants::NameOf(CurrentScreen)
                                 : UIConstants::NameOf(CurrentScreen) + "Screen";
    return childOf(ScreenContainer.get(), path);
}

void UIController::ModalPanelButtonClickable(bool on) {
    if (ModalPanel)
        if (auto* button = ModalPanel->GetComponent<ui::Button>()) button->SetInteractable(on);
}

void UIController::SetPing(int latest, int average) {
    if (GameObject* ping = childOf(OverlayCanvas.get(), "ModalContainer/PingText"))
        if (auto* text = ping->GetComponent<ui::Text>())
            text->text = "ping: " + std::to_string(latest) + "\n 3 avg: " + std::to_string(average);
}

void UIController::ToggleWifiIcon(const WifiConnectionStatusChanged& e) {
    // No connection state is shown during launch; ChangeScreen sends a fresh event when that
    // screen is left.
    if (CurrentScreen == Screen::LaunchLoading) return;
    // The level is stored before the icon is checked, so it is up to date even without an icon.
    wifiLevel = e.connectionLevel;
    if (!WifiIcon) return;
    WifiIcon->SetActive(true);
    if (auto* image = WifiIcon->GetComponent<ui::Image>()) {
        image->sprite = "ConnectionIcon_" + std::to_string(wifiLevel);
        image->color = ConnectionIconColour(wifiLevel);
    }
}

Color UIController::ConnectionIconColour(int connectionLevel) {
    // Without the icon's art the image is its colour, so the level reads
    // from it: red without a connection, orange for a bad one, yellow for a
    // moderate one, green above.
    switch (connectionLevel) {
    case 1: return {0.88f, 0.31f, 0.31f, 1};
    case 2: return {0.90f, 0.60f, 0.23f, 1};
    case 3: return {0.90f, 0.82f, 0.29f, 1};
    default: return {0.56f, 0.89f, 0.56f, 1};
    }
}

GVX::PlayerScorePopup* UIController::ScorePopup() const { return playerScorePopup_.get(); }

void UIController::PopulateNameplate(ui::Image* image, std::int32_t nameplateID) {
    // Without an image or a loaded controller the call does nothing, and the image keeps what it
    // shows.
    if (image && AddressablesController::Instance)
        AddressablesController::Instance->LoadSpriteByIDAndType(GVXConstants::CosmeticType::Nameplate, nameplateID, image);
}

void UIController::LoadDivisionCrest(ui::Image* image, std::int32_t crest) {
    if (image && AddressablesController::Instance)
        AddressablesController::Instance->LoadAddressableByType(AddressableDataLoader::AddressableSpriteType::DivisionPatterns,
                                                                crest, image);
}

void UIController::ShowPlayerScoreCard(const PlayerScoredEvent& e) {
    ShowPlayerScoreCardOn(OverlayCanvas.get(), playerScorePopup_, e);
}

// Shows the scorer on the given canvas. The handle is passed by reference so that the pop-up
// created on the first goal stays with the caller and is reused for later ones.
void UIController::ShowPlayerScoreCardOn(GameObject* canvas, Handle<PlayerScorePopup>& playerScorePopup_,
                                         const PlayerScoredEvent& e) {
    if (!playerScorePopup_) {
        GameObject* original = Resources::Load("GameObjects/PlayerScorePopup");
        if (!original || !canvas) {
            Debug::LogError("The goal-scorer pop-up has no layout \"GameObjects/PlayerScorePopup\" or no canvas");
            return;
        }
        GameObject* made = Instantiate(original, canvas->transform());
        made->name = "PlayerScorePopup";
        playerScorePopup_ = made->GetComponent<PlayerScorePopup>();
        // The new pop-up is switched off first, because the activeSelf test below would otherwise
        // take it for one already showing and return.
        made->SetActive(false);
        if (!playerScorePopup_) return;
    }
    GameObject* popup = playerScorePopup_->gameObject();
    // A goal that arrives while the pop-up is still active is ignored, so the scorer being shown
    // is not replaced.
    if (popup->activeSelf()) return;
    popup->SetActive(true);
    std::vector<Player> lineUp;
    // ManagedTeam is a callback that may be unset; the goal then counts as the opponent's and the
    // line-up is taken from OpponentLineup, if that is set.
    const bool ours = MatchScoreFacts::ManagedTeam && MatchScoreFacts::ManagedTeam() == e.teamScored;
    if (ours && CustomerDataController::Instance().CustomerDataHolder)
        lineUp = GVXController::GVXaccount.GetTacticsLineup();
    else if (!ours && MatchScoreFacts::OpponentLineup)
        lineUp = MatchScoreFacts::OpponentLineup();
    // Zero stands for "not found". The rating comes from the line-up first, then from the player's
    // record, and stays 0 if neither has the player.
    std::int32_t rating = 0;
    for (const Player& p : lineUp)
        if (p.PlayerID == e.playerID) rating = p.GetLevelRating();
    std::optional<PlayerData> record;
    if (CustomerDataController::Instance().CustomerDataHolder) record = GVXController::GVXaccount.GetPlayerData(e.playerID);
    if (rating == 0 && record) rating = record->Rating;
    playerScorePopup_->SetPlayerData(record);
    playerScorePopup_->SetTeamData(e.teamScored);
    playerScorePopup_->ShowGoalScorer(e.playerNumber);
    // Passed after the record, which carries a Rating of its own, so the line-up's value is the
    // last one given to the pop-up.
    playerScorePopup_->OverridePlayerRating(rating);
}

GVX::TacticsPlayer* UIController::PlayerInControlCard() const { return playerInControl_.get(); }

// Shows the card of the player in control. The overlay is built on the first event and kept;
// player number 0 means nobody is in control and hides it.
void UIController::ShowControledPlayerCard(const PlayerPossessionEvent& e) {
    if (!playerPosetionOverlay_) {
        GameObject* original = Resources::Load("UI/PlayerInControlContainer");
        if (!original || !OverlayCanvas) {
            Debug::LogError("The player-in-control card has no layout \"UI/PlayerInControlContainer\" or no canvas");
            return;
        }
        GameObject* made = Instantiate(original, OverlayCanvas->transform());
        made->name = "PlayerInControlContainer";
        playerPosetionOverlay_ = made;
        GameObject* slot = childOf(made, "CardSlot");
        // The card goes into the layout's "CardSlot", or directly into the container if the layout
        // has no such slot.
        playerInControl_ = TacticsPlayer::Build((slot ? slot : made)->transform());
        if (auto* rect = playerInControl_ ? playerInControl_->GetComponent<ui::RectTransform>() : nullptr) {
            // Anchors and pivot are set to the middle before the position, so that position 0, 0
            // centres the card in its parent.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({0, 0});
        }
        made->SetActive(false);
    }
    GameObject* overlay = playerPosetionOverlay_.get();
    if (e.playerID == 0) {
        overlay->SetActive(false);
        return;
    }
    overlay->SetActive(true);
    // The card is filled again only when the player changes, so repeated events for the same
    // player leave it as it is.
    if (playerInControl_ && playerInControl_->state.PlayerID != e.playerID)
        playerInControl_->InitPlayer(e.playerID, 0, TacticsPlayer::Area::SQUAD);
}

}  // namespace GVX
