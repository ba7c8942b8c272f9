/*
 * Draws the clan hub's state and turns the user's taps into hub calls. OnEnable deals with the
 * chat token, then SetupScreen builds the member rows and the event header and asks for the
 * messages through LoadMessages. Loaded messages come back to onCreate as CreateChatMessageEvent
 * on the app bus, and each gets a view there. Later changes to members reach the rows as bus
 * events too. The hub can be absent, so methods fetch it with Hub() and check it, and callbacks
 * that may outlive the screen hold a Handle to it.
 */
#include "clans/screens/ClanHomeScreen.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/LeaveClan.h"
#include "app/core/GVXController.h"
#include "app/account/CustomerDataController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "clans/hub/ClanEventRules.h"
#include "clans/hub/ClanHub.h"
#include "clans/screens/ChatReporter.h"
#include "clans/screens/ClanMemberContainer.h"
#include "clans/screens/ClanMessageViews.h"
#include "clans/screens/ClanModalRecords.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"
#include "platform/Debug.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIController.h"

#include <algorithm>

namespace GVX {

using namespace ClanScreenParts;

namespace {
// These paths are looked up from the screen's own object and must match the node names of its
// layout. Some longer paths below spell out the same nodes again, so a renamed node has to be
// changed there as well.
constexpr const char* kMembers = "Container/MemberList/ScrollView/Viewport/MembersPanel";
constexpr const char* kChat = "Container/ClanChat/ChatBox/ScrollView/Viewport/OptionsPanel";
constexpr const char* kTextBox = "Container/ClanChat/ChatBox/TextBox";
constexpr const char* kEvent = "Container/ContentHeaderGVX/GoalPack";

// Splits a span into days, hours, minutes and seconds: 93784 gives "1d: 2h: 3m: 4s". The sign is
// dropped first, so -5 reads "0d: 0h: 0m: 5s".
std::string formatTimeWithIdentifiers(std::int64_t seconds) {
    if (seconds < 0) seconds = -seconds;
    const std::int64_t d = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    return std::to_string(d) + "d: " + std::to_string(h) + "h: " + std::to_string(m) + "m: " + std::to_string(s) + "s";
}

// Parses the account's event records anew at each call, so callers see the account's present state
// and not a copy kept by the screen.
UserClanEvents accountEvents() {
    const UserClanData data = GVXController::GVXaccount.UserClanData();
    return UserClanEvents::FromJson(data.CurrentClanEvent, data.PreviousClanEvent);
}

std::int64_t serverNowSeconds() { return CustomerDataController::Instance().ServerTimeMilliseconds() / 1000; }
}  // namespace

void ClanHomeScreen::Awake() {
    BaseScreenUI::Awake();
    membersPanel = Child(gameObject(), kMembers);
    // The panel's first child serves as the pattern that addRow copies. Without it rowTemplate
    // stays empty and addRow makes no rows.
    if (membersPanel && membersPanel->transform()->childCount() > 0)
        rowTemplate = membersPanel->transform()->GetChild(0)->gameObject();
    chatView = Child(gameObject(), kChat);
    if (auto* scroll = ChildComponent<ui::ScrollRect>(gameObject(), "Container/ClanChat/ChatBox/ScrollView")) {
        scroll->viewport = ChildComponent<ui::RectTransform>(gameObject(), "Container/ClanChat/ChatBox/ScrollView/Viewport");
        scroll->content = ChildComponent<ui::RectTransform>(gameObject(), kChat);
    }
    optionsPanel = Child(gameObject(), "Container/ContentHeaderGVX/OptionsButton/CogDropdown");
    // The children present at this point are the message templates. They are hidden but kept,
    // because onCreate finds them by name and copies them into this same view.
    if (chatView)
        for (int i = 0; i < chatView->transform()->childCount(); ++i) chatView->transform()->GetChild(i)->gameObject()->SetActive(false);
    OnClick(gameObject(), "Container/ContentHeaderGVX/OptionsButton", [this] {
        if (optionsPanel) optionsPanel->SetActive(!optionsPanel->activeSelf());
    });
    OnClick(gameObject(), "Container/ContentHeaderGVX/OptionsButton/CogDropdown/LeaveClanButton", [this] { OnLeaveClicked(); });
    OnClick(gameObject(), "Container/ContentHeaderGVX/OptionsButton/CogDropdown/EditClanButton",
            [] { EmitOnAppBus(EditClanModalOpts()); });
    OnClick(gameObject(), std::string(kTextBox) + "/MessageButton", [this] { SendMessage(); });
    OnClick(gameObject(), "Container/ClanChat/ChatBox/ChallengeClanMemberButton", [this] { OnChallengeClicked(); });
    Input(gameObject(), kTextBox);
    // Listening has to start before UpdateTranslations is emitted, since the screen's own labels
    // are written by its handler for that event.
    listen(true);
    EmitOnAppBus(UpdateTranslations());
}

void ClanHomeScreen::OnDestroy() {
    listen(false);
    forgetLeave();
    // The views go with this screen, so the flag makes the next screen that is enabled build them
    // again from the hub.
    if (ClanController* hub = Hub()) hub->refreshClanScreen = true;
}

void ClanHomeScreen::listen(bool add) {
    // One list serves both adding and removing, so a handler entered here is also taken off the
    // bus in OnDestroy.
    ListenOnAppBus(this, add, listening_,
                   &ClanHomeScreen::onTranslations,
                   &ClanHomeScreen::onCreate,
                   &ClanHomeScreen::onUpdateFriendly,
                   &ClanHomeScreen::onJoin,
                   &ClanHomeScreen::onLogIn,
                   &ClanHomeScreen::onLeave,
                   &ClanHomeScreen::onLogOut,
                   &ClanHomeScreen::onRemoved,
                   &ClanHomeScreen::onRank,
                   &ClanHomeScreen::onProfile,
                   &ClanHomeScreen::onTrigger,
                   &ClanHomeScreen::onFriendlyJoined,
                   &ClanHomeScreen::onSendChallenge);
}

void ClanHomeScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    ClanController* hub = Hub();
    if (!hub) return;
    const auto now = Now();
    // A grant 24 minutes old is only checked against the user, while one of 25 minutes or more is
    // replaced by a new one.
    if (now - hub->lastTokenGrantedTime >= kTokenGrantInterval) {
        ClanScreens::GrantToken();
    } else if (hub->Clan()) {
        try {
            // Throwing here sends a negative answer down the same path as an exception from the
            // check itself: it is logged and the method returns before anything is built.
            // screenInitialised is left as it was, so a later enable can still do the setup.
            if (!hub->ValidatePubnubToken(hub->Clan()->PubnubToken)) throw ClanException("the chat token is not the user's");
        } catch (const ClanException& e) {
            Debug::LogError(std::string("###ClanController --- ") + e.what());
            return;
        }
    }
    // Showing the screen again keeps its rows and messages. They are rebuilt only the first time,
    // after UpdateClanScreen, or when the hub asks for it.
    if (!screenInitialised || hub->refreshClanScreen) {
        SetupScreen();
        screenInitialised = true;
        hub->refreshClanScreen = false;
    }
    EmitOnAppBus(UpdateTranslations());
    // Members are looked up by their chat id, so the plain user id is converted first. If the user
    // is not found among them, the edit button stays hidden.
    const std::shared_ptr<ClanMember> own = hub->GetMemberByUID(hub->FormatPlainUIDToPubNubFormat(CustomerDataController::Instance().GetCurUserID()));
    Show(gameObject(), "Container/ContentHeaderGVX/OptionsButton/CogDropdown/EditClanButton",
         own && own->RoleID == static_cast<std::int32_t>(ClanConstants::ClanRoleType::Admin));
}

void ClanHomeScreen::SetupScreen() {
    ClanController* hub = Hub();
    if (!hub || !hub->Clan()) return;
    clearRows();
    clanMembers = hub->Clan()->Members;
    // Only the user's own row starts as online. The others are lit when the list of online users
    // arrives below, or by a log-in event.
    for (const auto& member : clanMembers) addRow(member, hub->IsCurrentUserByUID(member->ClanMemberUID));
    // The template sits in the same panel as its copies and would show as an extra row. Hiding it
    // does not affect later copies, because addRow activates each one.
    if (rowTemplate) rowTemplate->SetActive(false);
    InitClanEventDetails();
    Handle<ClanHomeScreen> self(this);
    hub->GetOnlineUsersForChannel([self](const std::vector<std::string>& ids) {
        ClanController* h = Hub();
        if (!self || !h) return;
        for (const std::string& id : ids) {
            // The channel can name ids that are not in the clan's member list, and the user's own
            // row is already lit, so both are skipped.
            if (h->IsCurrentUserByUID(id) || !h->GetMemberByUID(id)) continue;
            if (ClanMemberContainer* row = self->RowOf(id)) row->SetOnline(true);
        }
    });
    LoadMessages();
}

void ClanHomeScreen::LoadMessages() {
    ClanController* hub = Hub();
    if (!hub) return;
    clearMessages();
    // Each load takes a new number, and an answer is used only if its number is still the latest.
    // If load 1 is still on its way when load 2 starts, its answer finds 2 in loadGeneration_ and
    // draws nothing, so no message is shown twice.
    const std::uint64_t generation = ++loadGeneration_;
    Handle<ClanHomeScreen> self(this);
    // The success flag is ignored: whatever messages the hub holds by then are drawn, even when a
    // fetch reports failure.
    auto show = [self, generation](bool) {
        ClanController* h = Hub();
        if (!self || !h || self->loadGeneration_ != generation) return;
        // Messages of several channels share this list, so they are put in time order before
        // drawing. The stable sort keeps those with equal times in the order they had.
        std::stable_sort(h->Messages.begin(), h->Messages.end(), [](const auto& a, const auto& b) {
            return a->dateTimeSent < b->dateTimeSent;
        });
        // Emitting runs other listeners, so the loop goes over a copy that stays valid if one of
        // them changes the hub's list.
        const auto sorted = h->Messages;
        for (const auto& message : sorted) EmitOnAppBus(CreateChatMessageEvent(message, false));
    };
    if (hub->isJoinEvent) {
        hub->FetchEventsChannelMessages(show);
    } else {
        // The second fetch starts from the first one's answer, so that show runs once, when both
        // have been answered, and can sort all channels together. If the hub has gone in between,
        // show finds that out itself and returns.
        hub->FetchChatAndFriendliesChannelMessages([show](bool ok) {
            if (ClanController* h = Hub()) h->FetchEventsChannelMessages(show);
            else show(ok);
        });
    }
}

void ClanHomeScreen::clearMessages() {
    ClanController* hub = Hub();
    for (GameObject* view : chatContainers) Object::Destroy(view);
    // The list is emptied before the height is computed, which brings the chat's content down to
    // zero.
    chatContainers.clear();
    fitChatToLines();
    if (!hub) return;
    // This empties the hub's own records and not just the views, so the messages must be fetched
    // again before they can be drawn.
    hub->chatMessagesDict.clear();
    hub->Messages.clear();
}

void ClanHomeScreen::InitClanEventDetails() {
    ClanController* hub = Hub();
    if (!hub || !hub->Clan()) return;
    const UserClanEvents events = accountEvents();
    const std::int64_t now = serverNowSeconds();
    const bool active = events.HasCurrentActiveClanEvent(now);
    // Goals count only while an event is running. In the other states 0 is used, and the pack
    // image at the end is chosen for 0 goals.
    const std::int32_t goals = active && events.CurrentClanEvent ? events.CurrentClanEvent->Goals : 0;
    const std::vector<std::int32_t>& thresholds = hub->Clan()->EventGoalThresholds;
    const std::string button = std::string(kEvent) + "/ClaimButton";
    countdown_ = false;
    // The button has three states: progress while the event runs, the claim when a finished event
    // has a reward to collect, and otherwise the start of a new event. With 7 goals and a current
    // threshold of 10 it reads "7/10", and a tap then does nothing.
    if (active) {
        countdown_ = true;
        Show(gameObject(), std::string(kEvent) + "/Text", true);
        SetText(gameObject(), button + "/ButtonText",
                std::to_string(goals) + "/" + std::to_string(ClanEventRules::CurrentThreshold(goals, thresholds)));
        OnClick(gameObject(), button, [] {});
    } else if (events.HasCurrentEventFinished(now) && events.CanClaimClanEventReward()) {
        SetText(gameObject(), button + "/ButtonText", Translation::GetText("gvx-claim-clan-pack"));
        OnClick(gameObject(), button, [] { ClanHub::OnClaimClanEvent(); });
    } else {
        Show(gameObject(), std::string(kEvent) + "/Text", false);
        OnClick(gameObject(), button, [] { ClanHub::OnTriggerClanEvent(); });
        SetText(gameObject(), button + "/ButtonText",
                Translation::GetText(hub->MayTriggerClanEvent() ? "gvx-start-clan-event" : "gvx-clan-event-not-started"));
    }
    ClanScreens::LoadPackImage(ChildComponent<ui::Image>(gameObject(), std::string(kEvent) + "/GoalPackImage"),
                               ClanEventRules::PackSpriteType(goals, thresholds));
}

void ClanHomeScreen::Update() {
    BaseScreenUI::Update();
    // The countdown stops itself: the first frame that finds the event over blanks the text and
    // clears the flag, so the account's events are no longer parsed every frame.
    if (countdown_) {
        const UserClanEvents events = accountEvents();
        const std::int64_t now = serverNowSeconds();
        if (events.HasCurrentActiveClanEvent(now)) {
            SetText(gameObject(), std::string(kEvent) + "/Text", formatTimeWithIdentifiers(events.GetClanEventEndTime(now)));
        } else {
            SetText(gameObject(), std::string(kEvent) + "/Text", "");
            countdown_ = false;
        }
    }
    if (challengeTimerStart && Time::time() - *challengeTimerStart >= kChallengeSeconds) {
        // The timer is cleared before the deletion so that it fires once per challenge. One sent
        // at 100.0 is withdrawn in the first update at 160.0 or later, if the hub still has it as
        // active.
        challengeTimerStart.reset();
        if (ClanController* hub = Hub(); hub && hub->activeChallengeMessage) ClanHub::DeleteActiveChallenge();
    }
}

void ClanHomeScreen::SendMessage() {
    auto* box = Input(gameObject(), kTextBox);
    if (!box) return;
    const std::string text = box->text();
    if (text.empty()) {
        // A tap on send with an empty box moves the focus to the box instead of sending. No view
        // is made here for a sent text: chat lines are drawn only by onCreate.
        box->ActivateInputField();
    } else if (ClanController* hub = Hub(); hub && hub->Clan()) {
        // The clan's own chat channel ("clan<id>.chat"), the one members publish on.
        hub->CreateClanMessage(text, std::string(ClanConstants::ClanChannelPrefix) + std::to_string(hub->Clan()->ClanID) +
                                         ClanConstants::ChatChannelSuffix);
    }
    box->SetText("");
}

void ClanHomeScreen::OnChallengeClicked() {
    ClanController* hub = Hub();
    if (!hub) return;
    // Only one challenge may be open at a time, so the wager choice is not offered while the hub
    // still holds one.
    if (hub->activeChallengeMessage) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-challenge-already-posted"));
        return;
    }
    EmitOnAppBus(DefaultModal(UIConstants::Modal::ClanWager));
}

void ClanHomeScreen::onSendChallenge(const SendClanChallenge& e) {
    ClanHub::OnCreateFriendlyMatch(e.wagerTier, std::string());
    challengeTimerStart = Time::time();
}

void ClanHomeScreen::onFriendlyJoined(const OnFriendlyMatchJoined& e) {
    challengeTimerStart.reset();
    // The user's friendly was accepted: its match flow starts.
    ClanController* hub = Hub();
    // The empty ticket is ruled out first because it would otherwise equal a FriendlyTicketID that
    // is empty as well.
    if (!hub || e.TicketId.empty() || e.TicketId != hub->FriendlyTicketID) return;
    if (ClubScreenHooks::Current().startMatchFlow)
        ClubScreenHooks::Current().startMatchFlow(GVXConstants::MatchType::Friendly);
}

void ClanHomeScreen::OnLeaveClicked() {
    ClanController* hub = Hub();
    if (!hub || !hub->Clan()) return;
    const auto admin = hub->GetClanAdmin();
    // An administrator may leave only as the last member: with two members the toast is shown,
    // with one the confirmation opens.
    if (admin && hub->IsCurrentUserByUID(admin->ClanMemberUID) && hub->Clan()->Members.size() > 1) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-leader-cant-leave-clan-text"));
        if (optionsPanel) optionsPanel->SetActive(false);
        return;
    }
    ConfirmLeaveClanModalOpts confirm(hub->Clan()->ClanName);
    Handle<ClanHomeScreen> self(this);
    confirm.OnConfirm = [self] {
        if (!self) return;
        auto request = std::make_shared<LeaveClan>([self](const std::any&) {
            if (!self) return;
            // The request has succeeded, so its failure listener is removed before the screen is
            // emptied.
            self->forgetLeave();
            self->leftClan();
        });
        // Drops an earlier leave request together with its listener, so that pendingLeave_ and the
        // one registered delegate belong to the same request. The listener is added before
        // sending, so that an early failure is heard too.
        self->forgetLeave();
        if (EventManager* bus = AppBus())
            request->AddServerErrorListener(*bus, EventDelegate<ServerCallError>(self.get(), &ClanHomeScreen::onLeaveFailed));
        self->pendingLeave_ = request;
        ClanScreens::Request(request);
    };
    EmitOnAppBus(confirm);
}

void ClanHomeScreen::onLeaveFailed(const ServerCallError& e) {
    // The error event carries the call that failed, and only the leave request this screen is
    // waiting for concerns it.
    if (!pendingLeave_ || e.ServerCall != pendingLeave_) return;
    // The request framework shows its failure modal with the retry and has
    // already dropped this listener; the screen stays as it is.
    pendingLeave_.reset();
    if (ClanController* hub = Hub()) hub->SubscribeToChannels(false);
}

void ClanHomeScreen::forgetLeave() {
    if (!pendingLeave_) return;
    // A delegate still held by the request stands for a listener on the bus. It points at this
    // screen, so it must be removed before the screen is destroyed, which is why OnDestroy calls
    // this method.
    if (pendingLeave_->ServerErrorDelegate)
        if (EventManager* bus = AppBus()) bus->RemoveListener(*pendingLeave_->ServerErrorDelegate);
    pendingLeave_.reset();
}

void ClanHomeScreen::leftClan() {
    ClanController* hub = Hub();
    if (!hub || !hub->Clan()) return;
    // The name and id are read while the hub still holds the clan, and OnLeaveClan is called only
    // after the log entry and the toast have used them.
    const std::string name = hub->Clan()->ClanName;
    FirebaseEventLogger::LogEvent("clanLeave", "clanID", std::to_string(hub->Clan()->ClanID), false);
    ServerCallServices::ShowToast(Translation::GetText("gvx-left-clan-text") + " " + name);
    UpdateClanScreen();
    hub->OnLeaveClan();
    if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::CreateJoinClan, true);
    if (optionsPanel) optionsPanel->SetActive(!optionsPanel->activeSelf());
}

void ClanHomeScreen::UpdateClanScreen() {
    clearRows();
    clearMessages();
    // With the rows and messages gone, this makes the next OnEnable run SetupScreen again.
    screenInitialised = false;
}

// --- Member rows -----------------------------------------------------------

ClanMemberContainer* ClanHomeScreen::addRow(const std::shared_ptr<ClanMember>& member, bool online) {
    if (!rowTemplate || !membersPanel) return nullptr;
    GameObject* copy = Object::Instantiate(rowTemplate.get(), membersPanel->transform());
    copy->SetActive(true);
    ClanMemberContainer* row = copy->GetComponent<ClanMemberContainer>();
    if (!row) row = copy->AddComponent<ClanMemberContainer>();
    row->UpdateClanMember(member);
    row->SetOnline(online);
    // The row must be in the list before restacking, since restackRows places only the rows it
    // finds there.
    clanMemberContainers.push_back(row);
    restackRows();
    return row;
}

ClanMemberContainer* ClanHomeScreen::RowOf(const std::string& chatId) const {
    // The search runs from the newest row back, so if a member has two rows the one added last is
    // found.
    for (auto it = clanMemberContainers.rbegin(); it != clanMemberContainers.rend(); ++it)
        if ((*it)->member && (*it)->member->ClanMemberUID == chatId) return *it;
    return nullptr;
}

void ClanHomeScreen::removeRow(const std::shared_ptr<ClanMember>& member) {
    if (!member) return;
    ClanMemberContainer* row = RowOf(member->ClanMemberUID);
    if (!row) {
        Debug::LogError("###ClanController --- Member not found with UID " + member->ClanMemberUID);
        return;
    }
    // RowOf took this pointer from the same list, so the find cannot miss. The entry is erased
    // before the object is destroyed, and the restacking then closes the gap without touching the
    // removed row.
    clanMemberContainers.erase(std::find(clanMemberContainers.begin(), clanMemberContainers.end(), row));
    Object::Destroy(row->gameObject());
    restackRows();
}

void ClanHomeScreen::restackRows() {
    std::vector<GameObject*> above;
    for (ClanMemberContainer* row : clanMemberContainers) {
        // Each row is placed against those already passed, so list order is display order. All
        // rows are placed again on every change.
        StackBelow(row->gameObject(), above, 8);
        above.push_back(row->gameObject());
    }
}

void ClanHomeScreen::clearRows() {
    for (ClanMemberContainer* row : clanMemberContainers) Object::Destroy(row->gameObject());
    clanMemberContainers.clear();
    clanMembers.clear();
}

void ClanHomeScreen::onJoin(const OnClanMemberJoin& e) {
    ClanController* hub = Hub();
    // The user's own row comes from SetupScreen, so their own join must not add a second one.
    if (!hub || !e.Member || hub->IsCurrentUserByUID(e.Member->ClanMemberUID)) return;
    addRow(e.Member, true);
}

void ClanHomeScreen::onLogIn(const OnClanMemberLogIn& e) {
    if (ClanMemberContainer* row = RowOf(e.ClamMemberUID)) row->SetOnline(true);
}

void ClanHomeScreen::onLogOut(const OnClanMemberLogOut& e) {
    ClanController* hub = Hub();
    if (!hub || !hub->GetMemberByUID(e.ClanMemberUID)) return;
    if (ClanMemberContainer* row = RowOf(e.ClanMemberUID)) row->SetOnline(false);
}

void ClanHomeScreen::onLeave(const OnClanMemberLeave& e) { removeRow(e.Member); }

void ClanHomeScreen::onRemoved(const OnClanMemberRemoved& e) {
    ClanController* hub = Hub();
    // When the user is the one removed, the whole screen is emptied and left. For another member
    // only that row goes.
    if (hub && e.Member && hub->IsCurrentUserByUID(e.Member->ClanMemberUID)) {
        UpdateClanScreen();
        if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::CreateJoinClan, true);
        return;
    }
    removeRow(e.Member);
}

void ClanHomeScreen::onRank(const OnClanMemberRankChange& e) {
    if (!e.Member) return;
    // The row is bound to the member record the event carries. Profile changes take this same path
    // through onProfile.
    if (ClanMemberContainer* row = RowOf(e.Member->ClanMemberUID)) row->UpdateClanMember(e.Member);
}

void ClanHomeScreen::onProfile(const OnClanMemberpdateProfile& e) { onRank(OnClanMemberRankChange(e.Member)); }

void ClanHomeScreen::onTrigger(const OnTriggerEvent&) {
    ServerCallServices::ShowToast(Translation::GetText("gvx-clan-event-started"));
    // Redraws the header from the account's events, which also starts the countdown if the new
    // event is active.
    InitClanEventDetails();
}

// --- Message views ---------------------------------------------------------

void ClanHomeScreen::onCreate(const CreateChatMessageEvent& e) {
    ClanController* hub = Hub();
    if (!hub || !e.ClanMessage || !chatView) return;
    const std::string name = ClanMessageViews::TemplateName(*e.ClanMessage, *hub);
    GameObject* templ = Child(chatView.get(), name);
    if (!templ) {
        Debug::LogError("The chat view has no template \"" + name + "\"");
        return;
    }
    GameObject* view = Object::Instantiate(templ, chatView->transform());
    view->SetActive(true);
    // The view is stacked before it joins chatContainers, because that list must hold only the
    // lines above it.
    StackBelow(view, chatContainers, 8);
    chatContainers.push_back(view);
    fitChatToLines();
    ClanMessageViews::SetupMessage(*e.ClanMessage, *view, *hub);
    // The name is read after SetupMessage has had the view, so a name given there is the one
    // recorded.
    hub->chatMessagesDict[e.ClanMessage] = view->name;
    // Only another member's text line can be reported. For other kinds of message the cast gives
    // null and no reporter is attached.
    if (auto line = std::dynamic_pointer_cast<ClanChatMessage>(e.ClanMessage); line && !hub->IsCurrentUserByUID(line->senderUID)) {
        ChatReporter* reporter = view->GetComponent<ChatReporter>();
        if (!reporter) reporter = view->AddComponent<ChatReporter>();
        reporter->SetMessageData(line);
    }
    scrollChatToBottom();
}

namespace {

// Waits for the frame's layout, so that the new line counts in the chat's
// height, then shows the chat's last line.
Routine ScrollToBottomAtEndOfFrame(Handle<ClanHomeScreen> screen) {
    co_await WaitForEndOfFrame{};
    // The screen may have been destroyed during the wait, so the handle is checked before any use.
    if (!screen) co_return;
    auto* scroll = ChildComponent<ui::ScrollRect>(screen->gameObject(), "Container/ClanChat/ChatBox/ScrollView");
    if (!scroll) co_return;
    // A hidden screen is not laid out by the frame's drawing: lay out its
    // canvas here, so that the rectangles hold this frame's lines.
    ui::Canvas* canvas = nullptr;
    // Walks up from the scroll view to the nearest canvas above it.
    for (Transform* t = scroll->transform(); t && !canvas; t = t->parent()) canvas = t->gameObject()->GetComponent<ui::Canvas>();
    if (canvas) canvas->UpdateLayout();
    scroll->SetVerticalNormalizedPosition(0);
}

}  // namespace

void ClanHomeScreen::fitChatToLines() {
    // The chat's content is as tall as its stacked lines, so that the scroll
    // view can reach the last one.
    auto* content = chatView ? chatView->GetComponent<ui::RectTransform>() : nullptr;
    if (!content) return;
    float height = 0;
    for (GameObject* line : chatContainers)
        if (auto* r = line ? line->GetComponent<ui::RectTransform>() : nullptr) height += r->sizeDelta().y + 8;
    content->SetSizeDelta({content->sizeDelta().x, height});
}

void ClanHomeScreen::scrollChatToBottom() {
    // On the app controller: the screen's own routines stop while it is
    // hidden, and the chat scrolls then too.
    if (GVXController* app = GVXController::Instance.get()) {
        app->StartCoroutine(ScrollToBottomAtEndOfFrame(Handle<ClanHomeScreen>(this)));
    } else if (auto* scroll = ChildComponent<ui::ScrollRect>(gameObject(), "Container/ClanChat/ChatBox/ScrollView")) {
        // Without the app controller there is nothing to run the wait on, so the chat is scrolled
        // at once with the layout it has.
        scroll->SetVerticalNormalizedPosition(0);
    }
}

void ClanHomeScreen::onUpdateFriendly(const UpdateFriendlyMessageEvent& e) {
    ClanController* hub = Hub();
    if (!hub || !e.ClanMessage || !chatView) return;
    // The view is found by the name derived from the message and redrawn in its place. A friendly
    // that has no view is passed over, and the chat does not scroll.
    if (GameObject* view = Child(chatView.get(), ClanMessageViews::ViewName(*e.ClanMessage)))
        ClanMessageViews::UpdateMessage(*e.ClanMessage, *view, *hub);
}

// --- Labels ----------------------------------------------------------------

void ClanHomeScreen::onTranslations(const UpdateTranslations&) { WriteLabels(); }

void ClanHomeScreen::WriteLabels() {
    SetText(gameObject(), "Container/ClanChat/Title", Upper("gvx-clanchat"));
    SetText(gameObject(), std::string(kTextBox) + "/Placeholder", Upper("gvx-entertext"));
    SetText(gameObject(), "Container/ContentHeaderGVX/OptionsButton/CogDropdown/LeaveClanButton/ButtonText", Upper("gvx-leaveclan"));
    SetText(gameObject(), "Container/ContentHeaderGVX/OptionsButton/CogDropdown/EditClanButton/ButtonText", Upper("gvx-editclan"));
    SetText(gameObject(), "Container/MemberList/Title", Upper("gvx-memberlist"));
    SetText(gameObject(), "Container/ClanChat/ChatBox/ChallengeClanMemberButton/ButtonText", Upper("gvx-challenge"));
    // The rows hold translated role names of their own, so a change of language has to reach them
    // as well.
    for (ClanMemberContainer* row : clanMemberContainers) row->TranslateRole();
}

}  // namespace GVX
