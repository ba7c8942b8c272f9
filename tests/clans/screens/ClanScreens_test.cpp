// The clan screens and modals on the menu shell, from their shipped layouts:
// the create and join screen's rules, the clan home screen's member rows and
// chat view, the member profile's buttons by the viewer's role, and each of
// them drawn in a window and read back as pixels.
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "clans/chat/NatsChatService.h"
#include "clans/screens/ChatReporter.h"
#include "clans/screens/ClanHomeScreen.h"
#include "clans/screens/ClanLevelBar.h"
#include "clans/screens/ClanMemberContainer.h"
#include "clans/screens/ClanMemberProfileModal.h"
#include "clans/screens/ClanModalRecords.h"
#include "clans/screens/ClanParamSelector.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"
#include "clans/screens/CreateJoinClanScreen.h"
#include "clans/screens/EditClanModal.h"
#include "clans/hub/ClanHub.h"
#include "economy/cosmetics/CosmeticScreens.h"
#include "economy/cosmetics/UserCosmetic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/MenuShellScene.h"
#include "support/MesaLeakSuppressions.h"
#include "support/OverlayPixels.h"
#include "ui/shell/Toast.h"

#include <cmath>
#include <filesystem>

using namespace GVX;
using nlohmann::json;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

// The clan screens' types and records are known before the shell starts.
struct Registered {
    // Base classes are constructed in the order they are listed, and ClanScene names this one
    // before the shell scene. That is what puts the registration and the sign-in ahead of the
    // shell.
    Registered() {
        ClanScreens::Register();
        FirebaseControllerAuthentication::SignIn({"p1", "", ""}, nullptr);
    }
    // Bases are destroyed in reverse order, so the user is signed out after the shell scene has
    // gone.
    ~Registered() { FirebaseControllerAuthentication::SignOut(); }
};

// A clan of three held by the user "p1", its administrator unless another
// role is given; the hub's chat service is never connected, so what the
// screens show is what the hub and the bus hand them.
struct ClanScene : Registered, shelltest::MenuShellScene {
    // Declared before the hub, which is built from it, so the hub is destroyed first.
    clans::NatsChatService chat{"nats://127.0.0.1:1"};
    std::unique_ptr<ClanController> hub;
    std::vector<ClanData> created, joined;
    int grants = 0;
    std::vector<std::string> toasts;

    // The defaults make an administrator with 300 points and 700 still to go, which the level bar
    // shows as 300 of 1000. The derived scenes pass another role.
    explicit ClanScene(int ownRole = 1, int xp = 300, int toNext = 700) {
        // "m1" takes the role of manager when the user is the administrator and is the
        // administrator otherwise, so the clan has exactly one leader whichever role is given.
        json clan = {{"ClanID", 7}, {"ClanName", "Rovers"}, {"Level", 4}, {"XP", xp}, {"NextLevelXP", toNext},
                     {"eventGoalThresholds", {10, 25, 50, 100}},
                     {"Members",
                      {{{"Uid", "p1"}, {"Role", ownRole}, {"GVX_Club", {{"Name", "Harbour Town"}, {"TotalGoals", 41}}}},
                       {{"Uid", "m1"}, {"Role", ownRole == 1 ? 2 : 1}, {"GVX_Club", {{"Name", "Mid Rangers"}}}},
                       {{"Uid", "x1"}, {"Role", 3}, {"GVX_Club", {{"Name", "Plain <b>FC</b>"}}}}}}};
        std::vector<ClanMemberRole> roles;
        for (const json& r : json::array({{{"Name", "Admin"}, {"ID", 1}}, {{"Name", "Manager"}, {"ID", 2}},
                                          {{"Name", "Member"}, {"ID", 3}}}))
            roles.push_back(ClanMemberRole::FromJson(r));
        ClanController::Services services;
        services.plainUid = "p1";
        services.serverNowMs = [] { return std::int64_t{1'800'000'000'000}; };
        // The hub is given the shell's own bus, so what a test emits there reaches the same
        // listeners as what the hub says.
        hub = std::make_unique<ClanController>(ClanData::FromJson(clan), roles, chat, bus(), services);
        // These hooks are static and outlive the scene, while the lambdas point into it. The
        // destructor replaces the hub source and the create, join and token hooks, or a later call
        // would reach a scene that is gone.
        ClanScreenParts::HubSource = [this] { return hub.get(); };
        // The requests are recorded instead of sent, so a test can check what a screen would have
        // asked for and how often.
        ClanScreens::CreateClan = [this](const ClanData& c) { created.push_back(c); };
        ClanScreens::JoinClan = [this](const ClanData& c) { joined.push_back(c); };
        ClanScreens::GrantToken = [this] { ++grants; };
        ServerCallServices::ShowToast = [this](const std::string& t) { toasts.push_back(t); };
        // An hour is past the 25 minutes after which the home screen asks for a new token, so its
        // first showing must count one grant.
        hub->lastTokenGrantedTime = std::chrono::system_clock::now() - std::chrono::hours(1);
    }
    ~ClanScene() override {
        ClanScreenParts::HubSource = [] { return nullptr; };
        ClanScreens::CreateClan = [](const ClanData&) {};
        ClanScreens::JoinClan = [](const ClanData&) {};
        ClanScreens::GrantToken = [] {};
    }
    // Gives null when another screen is current, so asserting the result also checks that the
    // change of screen took place.
    GameObject* screen(const char* name) {
        GameObject* current = shell().GetCurrentScreen();
        return current && current->name == name ? current : nullptr;
    }
    // Looks under the shell's modal panel and gives null when no such modal is there, which tests
    // also use to check that one has closed.
    GameObject* openModal(const char* name) { return Find(shell().ModalPanel.get(), name); }
    // Invokes the button's handler directly, with no pointer or hit test. A button inside a closed
    // dropdown can therefore be pressed as well, so a press here does not show that the user could
    // have reached it. A failed ASSERT leaves this helper alone; the test itself goes on.
    void click(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        ASSERT_TRUE(go) << path;
        go->GetComponent<ui::Button>()->onClick.Invoke();
    }
    std::string text(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go && go->GetComponent<ui::Text>() ? go->GetComponent<ui::Text>()->text : "<none>";
    }
    void type(GameObject* root, const std::string& path, const std::string& t) {
        Find(root, path)->GetComponent<ui::InputField>()->SetText(t);
    }
    std::shared_ptr<ClanChatMessage> line(const std::string& sender, const std::string& words) {
        auto m = std::make_shared<ClanChatMessage>();
        // Chat lines carry the sender in the clan form, "clan7.m1" for "m1", and the lines the
        // tests emit have to match it for the screen to know whose they are.
        m->senderUID = hub->FormatPlainUIDToPubNubFormat(sender);
        // A member is named by his club, so "m1" gives "Mid Rangers". A sender outside the clan is
        // named by his id.
        m->senderName = hub->GetMemberByUID(sender) ? hub->GetMemberByUID(sender)->Club.value("Name", "") : sender;
        m->messageData.messageContent = words;
        return m;
    }
    std::vector<GameObject*> children(GameObject* parent, const std::string& name) {
        std::vector<GameObject*> out;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            GameObject* c = parent->transform()->GetChild(i)->gameObject();
            // Counts active direct children by exact name. Copies end in "(Clone)", so a template
            // named without that ending is not counted with them.
            if (c->name == name && c->activeSelf()) out.push_back(c);
        }
        return out;
    }
};

// Ends in a slash because the tests append the rest of the path to it.
constexpr const char* kCreate = "CreateClanPanel/Container/";
constexpr const char* kMembers = "Container/MemberList/ScrollView/Viewport/MembersPanel";
constexpr const char* kChat = "Container/ClanChat/ChatBox/ScrollView/Viewport/OptionsPanel";

}  // namespace

TEST_F(ClanScene, CreatingSendsTheLevelShownAndTheDefaultCountryAndKeepsTheNameRules) {
    shell().ChangeScreen(S::CreateJoinClan);
    frame();
    GameObject* s = screen("CreateJoinClanScreen");
    ASSERT_TRUE(s);
    EXPECT_FALSE(Find(s, "CreateClanPanel")->activeSelf());
    click(s, "ShowCreateButton");
    EXPECT_TRUE(Find(s, "CreateClanPanel")->activeSelf());
    EXPECT_FALSE(Find(s, "JoinClanPanel")->activeSelf());
    const std::string choice = std::string(kCreate) + "NameAndCountry/LevelAndAccess/Container/Selector/";
    EXPECT_EQ(text(s, choice + "Choice"), "LEVEL 10");
    // The choices form a ring. One step left from the first lands on the last, and one step right
    // from there returns to the first.
    click(s, choice + "Left");  // wraps below the first to the last
    EXPECT_EQ(text(s, choice + "Choice"), "LEVEL 1000");
    click(s, choice + "Right");
    EXPECT_EQ(text(s, choice + "Choice"), "LEVEL 10");
    // Three steps reach the fourth choice, whose level is 100. Position 3 and level 100 differ,
    // which lets the check below tell which of them was sent.
    for (int i = 0; i < 3; ++i) click(s, choice + "Right");
    EXPECT_EQ(text(s, choice + "Choice"), "LEVEL 100");

    struct Case { std::string name; bool sent; };
    // The limits show at their edges: 25 letters pass and 26 do not, two letters are too few, and
    // leading spaces are refused. The accepted name has to stay last, because the list is cleared
    // in each round and the checks after the loop read what that round left.
    for (const Case& c : {Case{std::string(26, 'a'), false}, Case{"  Rovers", false}, Case{"Ro", false},
                          Case{std::string(25, 'a'), true}}) {
        created.clear();
        type(s, std::string(kCreate) + "NameAndCountry/NameEntry/ClanName", c.name);
        type(s, std::string(kCreate) + "Description/Container/TextBox", "We play on Sundays");
        click(s, std::string(kCreate) + "CreateButton");
        EXPECT_EQ(created.size(), c.sent ? 1u : 0u) << "\"" << c.name << "\"";
    }
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].LevelReq, 100) << "the level shown, not the selector's position";
    EXPECT_EQ(created[0].Country, 61) << "no country chosen";
    EXPECT_EQ(created[0].Description, "We play on Sundays");
    // The country arrives over the bus, not from a control on this screen. The form keeps its
    // other values, so the second press sends the same clan with country 12 in place of the
    // default 61.
    bus().Emit(SearchCountryCriteraSet(12));
    click(s, std::string(kCreate) + "CreateButton");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1].Country, 12);
}

TEST_F(ClanScene, SearchResultsReplaceTheLastAndEachJoinKeepsTheLevelAndMatchRules) {
    shell().ChangeScreen(S::CreateJoinClan);
    frame();
    auto* s = screen("CreateJoinClanScreen")->GetComponent<CreateJoinClanScreen>();
    click(s->gameObject(), "ShowJoinButton");
    EXPECT_TRUE(Find(s->gameObject(), "JoinClanPanel")->activeSelf());
    ClanData low = ClanData::FromJson({{"ClanID", 3}, {"ClanName", "Low"}, {"LevelReq", 2}, {"MemberCount", 12}});
    ClanData high = ClanData::FromJson({{"ClanID", 4}, {"ClanName", "High"}, {"LevelReq", 9}, {"MemberCount", 50}});
    // Three rows first and two afterwards: rows that were added rather than replaced would make
    // five.
    s->ShowResults({low, high, low});
    s->ShowResults({low, high});
    frame();
    ASSERT_EQ(s->clanRows.size(), 2u);
    GameObject* row = s->clanRows[0];
    EXPECT_EQ(text(row, "ClanInfoContainer/ClanName"), "Low");
    EXPECT_EQ(text(row, "ClanInfoContainer/Amount"), "12/50");
    EXPECT_EQ(text(row, "ClanInfoContainer/ClanName/Gamesplayedrequirement"), "10 GAMES PLAYED NEEDED");
    GameObject* panel = row->transform()->parent()->gameObject();
    EXPECT_EQ(children(panel, "ClanContainer(Clone)").size(), 2u) << "the first search's rows are gone";

    struct Case { int level; int wins; const char* toast; bool joins; };
    // The row pressed is "Low", which asks for level 2. Level 1 fails in spite of 20 wins. Level 2
    // passes the level rule, and then 9 matches fail where 10 are enough.
    for (const Case& c : {Case{1, 20, "Your season pass level is below this clan's requirement.", false},
                          Case{2, 9, "Play 10 matches before you join a clan.", false},  // level equal passes
                          Case{2, 10, nullptr, true}}) {
        joined.clear();
        toasts.clear();
        // The account's data is copied, changed and set back; changing the copy alone would leave
        // the account as it was.
        UsersBattlePass pass = GVXController::GVXaccount.battlePassData();
        pass.Level = c.level;
        GVXController::GVXaccount.SetbattlePassData(pass);
        Club club = GVXController::GVXaccount.Club();
        club.TotalWins = c.wins;
        // Draws and losses are set to zero so that the wins alone make up the matches played.
        club.TotalDraws = club.TotalLosses = 0;
        GVXController::GVXaccount.SetClub(club);
        click(row, "JoinClanButton");
        EXPECT_EQ(joined.size(), c.joins ? 1u : 0u) << c.level << " " << c.wins;
        if (c.toast) {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        }
    }
}

TEST_F(ClanScene, TheChatShowsItsLastLineOnceTheFrameIsLaidOutAlsoWhileHidden) {
    shell().ChangeScreen(S::ClanHome);
    frame();
    GameObject* s = screen("ClanHomeScreen");
    ASSERT_TRUE(s);
    auto* scroll = Find(s, "Container/ClanChat/ChatBox/ScrollView")->GetComponent<ui::ScrollRect>();
    ASSERT_TRUE(scroll);
    // The second round repeats everything with another screen shown. The chat must follow its last
    // line even though its objects are not active in the hierarchy.
    for (bool hidden : {false, true}) {
        if (hidden) {
            shell().ChangeScreen(S::Squad);
            frame();
            ASSERT_FALSE(s->activeInHierarchy());
        }
        for (int i = 0; i < 20; ++i) bus().Emit(CreateChatMessageEvent(line("m1", "Line " + std::to_string(i)), true));
        frame();
        // The position is 1 at the top and 0 at the bottom. Starting from the top means that the 0
        // expected at the end can come only from the new line moving the view.
        scroll->ScrollToTop();
        ASSERT_GT(scroll->verticalNormalizedPosition(), 0.5f) << "the chat is taller than its view";
        bus().Emit(CreateChatMessageEvent(line("m1", "The last line"), true));
        // The new line has no place until the layout has run, so scrolling at once would stop
        // short of it. The view must stay put here and move with the frame below.
        EXPECT_GT(scroll->verticalNormalizedPosition(), 0.5f) << hidden << ": not before the frame's layout";
        frame();
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f) << hidden;
    }
}

TEST_F(ClanScene, TheHomeScreenShowsTheMembersTheirLightsAndTheChatInOrder) {
    shell().ChangeScreen(S::ClanHome);
    frame();
    GameObject* s = screen("ClanHomeScreen");
    ASSERT_TRUE(s);
    auto* home = s->GetComponent<ClanHomeScreen>();
    EXPECT_EQ(grants, 1) << "more than 25 minutes since the last grant";
    ASSERT_EQ(home->clanMemberContainers.size(), 3u);
    EXPECT_EQ(text(home->clanMemberContainers[0]->gameObject(), "PlayerNameRank/ClanRole"), "Leader");
    EXPECT_EQ(text(home->clanMemberContainers[2]->gameObject(), "PlayerNameRank/PlayerName"), "Plain <lt>b>FC<lt>/b>");
    EXPECT_TRUE(home->clanMemberContainers[0]->online) << "the user's own row";
    EXPECT_FALSE(home->clanMemberContainers[1]->online);
    // The bus names members in the clan form, while the rows were built from plain ids, so the row
    // has to be found across the two forms.
    bus().Emit(OnClanMemberLogIn("clan7.m1"));
    EXPECT_TRUE(home->clanMemberContainers[1]->online);
    // Someone without a row logs out here; this must pass without effect before the real logout
    // that follows.
    bus().Emit(OnClanMemberLogOut("clan7.nobody"));
    bus().Emit(OnClanMemberLogOut("clan7.m1"));
    EXPECT_FALSE(home->clanMemberContainers[1]->online);
    EXPECT_TRUE(Find(s, "Container/ContentHeaderGVX/OptionsButton/CogDropdown/EditClanButton")->activeSelf());

    // A joining member gets a green row at the end; the user's own join none.
    auto joiner = std::make_shared<ClanMember>(ClanMember::FromJson({{"Uid", "n1"}, {"Role", 3}}));
    // The clan form of the id is set by hand, since this member is made by the test and not taken
    // from the hub.
    joiner->ClanMemberUID = "clan7.n1";
    bus().Emit(OnClanMemberJoin(joiner));
    bus().Emit(OnClanMemberJoin(hub->GetMemberByUID("p1")));
    // Two joins were announced and one row was added, 3 + 1 = 4, because the user's own row
    // already stands.
    ASSERT_EQ(home->clanMemberContainers.size(), 4u);
    EXPECT_TRUE(home->clanMemberContainers[3]->online);
    bus().Emit(OnClanMemberLeave(joiner));
    EXPECT_EQ(home->clanMemberContainers.size(), 3u);

    // Lines: the user's own in its template without a report control, the
    // others' with one; an update line with its subject escaped.
    bus().Emit(CreateChatMessageEvent(line("m1", "Morning all"), true));
    bus().Emit(CreateChatMessageEvent(line("p1", "Morning"), true));
    auto update = std::make_shared<ClanUpdateMessage>();
    update->messageType = ClanMessageType::Joined;
    update->subjectName = "New <i>Town</i>";
    bus().Emit(CreateChatMessageEvent(update, true));
    GameObject* chat = Find(s, kChat);
    ASSERT_EQ(home->chatContainers.size(), 3u);
    // The template names read the other way round from what one expects: "UserMessageContainer"
    // holds the lines of other members, and "OtherUserMessageContainer" holds the user's own.
    EXPECT_EQ(home->chatContainers[0]->name, "UserMessageContainer(Clone)");
    EXPECT_EQ(text(home->chatContainers[0], "MessageContainer/TextBoxArea"), "Morning all");
    EXPECT_TRUE(home->chatContainers[0]->GetComponent<ChatReporter>());
    EXPECT_EQ(home->chatContainers[1]->name, "OtherUserMessageContainer(Clone)");
    EXPECT_FALSE(home->chatContainers[1]->GetComponent<ChatReporter>());
    // Just the subject is looked for, so the wording around it may change. Its own markup must be
    // escaped while the bold tags around it stay real.
    EXPECT_NE(text(home->chatContainers[2], "Container/Text").find("<b>New <lt>i>Town<lt>/i></b>"), std::string::npos)
        << text(home->chatContainers[2], "Container/Text")
        << text(home->chatContainers[2], "Container/Text");
    // The newest line has to be the last child of the panel, as the order of the children is the
    // order on screen.
    EXPECT_EQ(chat->transform()->GetChild(chat->transform()->childCount() - 1)->gameObject(), home->chatContainers[2]);

    // Send: an empty box sends nothing; the level bar reads the clan.
    click(s, "Container/ClanChat/ChatBox/TextBox/MessageButton");
    EXPECT_TRUE(Find(s, "Container/ClanChat/ChatBox/TextBox")->GetComponent<ui::InputField>()->isFocused());
    EXPECT_EQ(text(s, "Container/ContentHeaderGVX/LevelBar/XPAmount"), "300/1000");
    EXPECT_EQ(text(s, "Container/ContentHeaderGVX/LevelBar/CurrentLevel"), "Level 4");
    // The fill is the points held over the sum of held and missing ones: 300 / (300 + 700) = 0.3.
    EXPECT_FLOAT_EQ(Find(s, "Container/ContentHeaderGVX/LevelBar/ProgBar/Fill")->GetComponent<ui::Image>()->fillAmount(), 0.3f);

    // Showing again sets up nothing anew; a refresh does.
    shell().ChangeScreen(S::Squad);
    frame();
    shell().ChangeScreen(S::ClanHome);
    frame();
    EXPECT_EQ(home->chatContainers.size(), 3u);
    // With this flag set, the next showing builds the screen again: the chat starts empty and the
    // rows come from the hub's own list. That list still has three members, as the join and the
    // leave above were told to the bus alone.
    hub->refreshClanScreen = true;
    shell().ChangeScreen(S::Squad);
    shell().ChangeScreen(S::ClanHome);
    frame();
    EXPECT_TRUE(home->chatContainers.empty());
    EXPECT_EQ(home->clanMemberContainers.size(), 3u);
}

TEST_F(ClanScene, TheLeaderCannotLeaveWhileOthersRemain) {
    shell().ChangeScreen(S::ClanHome);
    frame();
    GameObject* s = screen("ClanHomeScreen");
    click(s, "Container/ContentHeaderGVX/OptionsButton");
    click(s, "Container/ContentHeaderGVX/OptionsButton/CogDropdown/LeaveClanButton");
    // The refusal comes before any confirmation, so the toast appears, the dropdown closes and no
    // modal may be open.
    EXPECT_EQ(toasts, std::vector<std::string>{"The leader cannot leave while other members remain."});
    EXPECT_FALSE(Find(s, "Container/ContentHeaderGVX/OptionsButton/CogDropdown")->activeSelf());
    EXPECT_EQ(modals().ModalCount(), 0);
}

// A TEST_F fixture is constructed without arguments, so the role is fixed by a type of its own.
// With role 3 for the user, "m1" becomes the administrator.
struct ClanSceneAsMember : ClanScene {
    ClanSceneAsMember() : ClanScene(3) {}
};

TEST_F(ClanSceneAsMember, AMemberLeavesThroughTheConfirmationAndSeesNoEditButton) {
    shell().ChangeScreen(S::ClanHome);
    frame();
    GameObject* s = screen("ClanHomeScreen");
    EXPECT_FALSE(Find(s, "Container/ContentHeaderGVX/OptionsButton/CogDropdown/EditClanButton")->activeSelf());
    // The dropdown has not been opened here; the helper invokes the button all the same. A plain
    // member gets the confirmation, whereas the leader is turned away before it.
    click(s, "Container/ContentHeaderGVX/OptionsButton/CogDropdown/LeaveClanButton");
    ASSERT_TRUE(modals().CheckModalActive(M::Generic));
    GameObject* confirm = openModal("GenericModal");
    EXPECT_EQ(text(confirm, "Modal_Template/TopPanel/Text"), "Rovers");
    EXPECT_EQ(text(confirm, "Modal_Template/Content/ContentText"), "You are about to leave Rovers");
}

TEST_F(ClanSceneAsMember, AFailedLeaveKeepsTheScreenShowsTheFailureAndSubscribesAgain) {
    // No connection: the ping to a closed port fails, so the request
    // framework fails the leave before anything is sent.
    GVXController& app = *GVXController::Instance;
    app.Internet.pingAddress = "127.0.0.1:1";
    // The controller is built on this scene's bus and on the connection just pointed at the closed
    // port, so the failure is announced where the shell listens.
    app.ServerCallController = std::make_unique<ServerCallController>(bus(), app.Internet);
    shell().ChangeScreen(S::ClanHome);
    frame();
    GameObject* s = screen("ClanHomeScreen");
    const std::size_t members = hub->Clan()->Members.size();
    // Set to true beforehand so that the false expected later shows that the failed leave really
    // ran the new subscription.
    hub->isJoinEvent = true;
    click(s, "Container/ContentHeaderGVX/OptionsButton/CogDropdown/LeaveClanButton");
    GameObject* confirm = openModal("GenericModal");
    ASSERT_TRUE(confirm);
    click(confirm, "Modal_Template/Buttons/ConfirmButton");
    frame();
    EXPECT_TRUE(modals().CheckModalActive(M::ServerFail));
    EXPECT_FALSE(hub->isJoinEvent) << "the channels are subscribed again, without a join";
    ASSERT_TRUE(hub->Clan());
    // The clan, its members and the current screen must be as before, since leaving may take
    // effect locally only after the backend agrees.
    EXPECT_EQ(hub->Clan()->ClanName, "Rovers");
    EXPECT_EQ(hub->Clan()->Members.size(), members);
    EXPECT_EQ(UIController::CurrentScreen, S::ClanHome);
    EXPECT_TRUE(s->activeSelf());
    // The failure has its own modal, and no toast may repeat it.
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ClanScene, TheProfileOffersWhatTheViewersOwnRoleMay) {
    struct Case { const char* viewed; bool promote, demote, remove, report; };
    // The user is the administrator: another member shows every rank button;
    // his own profile none, and no report.
    for (const Case& c : {Case{"m1", true, true, true, true}, Case{"p1", false, false, false, false}}) {
        // The modal is opened by emitting its options on the bus; they carry the member to show.
        ClanMemberProfileModalOpts opts(hub->GetMemberByUID(c.viewed));
        bus().Emit(opts);
        frame();
        GameObject* m = openModal("ClanMemberProfileModal");
        ASSERT_TRUE(m) << c.viewed;
        const std::string b = "Modal_Template/BottomButtons/";
        EXPECT_EQ(Find(m, b + "PromoteClanAdmin")->activeSelf(), c.promote) << c.viewed;
        EXPECT_EQ(Find(m, b + "DemoteClanAdmin")->activeSelf(), c.demote) << c.viewed;
        EXPECT_EQ(Find(m, b + "RemoveClanAdmin")->activeSelf(), c.remove) << c.viewed;
        EXPECT_EQ(Find(m, b + "ReportMember")->activeSelf(), c.report) << c.viewed;
        // Closed and given a frame between the cases, so that the next search finds the modal of
        // the next member and not this one.
        modals().CloseModal(M::ClanMemberProfile);
        frame();
    }
}

struct ClanSceneAsManager : ClanScene {
    ClanSceneAsManager() : ClanScene(2) {}
};

TEST_F(ClanSceneAsManager, AManagerMayRemoveOnlyMembersAndNeverPromote) {
    struct Case { const char* viewed; bool remove; };
    // The user is "p1" with role 2. He may remove "x1", whose role is 3, but not "m1", whose role
    // is 1: a manager reaches only those below him.
    for (const Case& c : {Case{"x1", true}, Case{"m1", false}}) {  // m1 is the administrator here
        ClanMemberProfileModalOpts opts(hub->GetMemberByUID(c.viewed));
        bus().Emit(opts);
        frame();
        GameObject* m = openModal("ClanMemberProfileModal");
        ASSERT_TRUE(m);
        const std::string b = "Modal_Template/BottomButtons/";
        EXPECT_FALSE(Find(m, b + "PromoteClanAdmin")->activeSelf());
        EXPECT_FALSE(Find(m, b + "DemoteClanAdmin")->activeSelf());
        EXPECT_EQ(Find(m, b + "RemoveClanAdmin")->activeSelf(), c.remove) << c.viewed;
        // The handler is called directly although its button is hidden. It has to check the right
        // itself and answer with a toast.
        m->GetComponent<ClanMemberProfileModal>()->OnPromoteClanMember();
        EXPECT_EQ(toasts.back(), "You may not promote members.");
        modals().CloseModal(M::ClanMemberProfile);
        frame();
    }
}

TEST_F(ClanScene, TheStartingElevenReachesItsFormationInHalfASecondWhateverTheFrames) {
    auto member = hub->GetMemberByUID("m1");
    // The first eleven entries are the starting players by position. Position 0 holds player 11
    // and position 5 holds -1, an empty place.
    member->Tactics = {{"lineUp", {11, 12, 13, 14, 15, -1, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
                       {"inst", {{"formationid", 2}}}};
    // Player data is keyed by the id as text, so position 0 leads from 11 to "11" and shows
    // "Keeper". Position 5 has no player and shows "Empty".
    member->LineupPlayerData = {{"11", {{"Surname", "Keeper"}, {"CardType", 2}}}};
    bus().Emit(ClanMemberProfileModalOpts(member));
    frame();
    GameObject* m = openModal("ClanMemberProfileModal");
    ASSERT_TRUE(m);
    const std::string pitch = "Modal_Template/Content/Tactics/TacticPitch/";
    EXPECT_EQ(text(m, pitch + "Formation/0/Text"), "Keeper");
    EXPECT_EQ(text(m, pitch + "Formation/5/Text"), "Empty");
    // The steps are uneven and add up to 0.65 s. After five of them 0.45 s have passed, so the
    // last one jumps over the half second, and the movement must stop at its target instead of
    // running past it.
    for (double step : {0.07, 0.13, 0.11, 0.09, 0.05, 0.2}) frame(step);
    for (int i = 0; i < 11; ++i) {
        const auto at = Find(m, pitch + "Formation/" + std::to_string(i))->GetComponent<ui::RectTransform>()->anchoredPosition();
        // Formation id 2 selects the "Formation2" markers, and each player must end exactly on the
        // marker with his own number.
        const auto to = Find(m, pitch + "Formations/Formation2/" + std::to_string(i))->GetComponent<ui::RectTransform>()->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, to.x) << i;
        EXPECT_FLOAT_EQ(at.y, to.y) << i;
    }
}

TEST_F(ClanScene, AHeldLineShowsItsReportForTwoSecondsAndItsConfirmationNamesTheSender) {
    shell().ChangeScreen(S::ClanHome);
    frame();
    auto* home = screen("ClanHomeScreen")->GetComponent<ClanHomeScreen>();
    bus().Emit(CreateChatMessageEvent(line("m1", "You lot are rubbish"), true));
    auto* reporter = home->chatContainers.back()->GetComponent<ChatReporter>();
    ASSERT_TRUE(reporter);
    ui::PointerEventData press;
    reporter->OnPointerDown(press);
    // Nine frames of 0.1 s stay just under the full second that the hold needs.
    for (int i = 0; i < 9; ++i) frame(0.1);  // 0.9 s
    EXPECT_FALSE(reporter->ReportPopupObjectInstance) << "held too briefly";
    // Releasing must reset the hold. The next press starts from zero and takes its own eleven
    // frames, 1.1 s, to bring up the popup.
    reporter->OnPointerUp(press);
    reporter->OnPointerDown(press);
    for (int i = 0; i < 11; ++i) frame(0.1);
    ASSERT_TRUE(reporter->ReportPopupObjectInstance);
    EXPECT_EQ(text(reporter->ReportPopupObjectInstance.get(), "ButtonText"), "Report");
    reporter->ReportPopupObjectInstance->GetComponent<ui::Button>()->onClick.Invoke();
    ASSERT_TRUE(modals().CheckModalActive(M::Generic)) << modals().ModalCount();
    // The name comes from the line that was held, where "m1" is "Mid Rangers".
    EXPECT_EQ(text(openModal("GenericModal"), "Modal_Template/TopPanel/Text"), "Report Mid Rangers?");
    // These 21 frames make 2.1 s, just past the two seconds. The popup must go although the
    // confirmation it opened is still there.
    for (int i = 0; i < 21; ++i) frame(0.1);
    EXPECT_FALSE(reporter->ReportPopupObjectInstance) << "gone two seconds after it showed";
}

// --- Drawn in a window --------------------------------------------------------

// The edit modal's choose buttons open the cosmetic selector over what the
// user owns; the pick confirmed there is what the edit sends, and the
// cosmetics not touched stay the user's club's.
namespace {
// The cosmetic modals are known to the shell before it starts.
struct CosmeticsRegistered {
    CosmeticsRegistered() { CosmeticScreens::Register(); }
};
// The cosmetics come first in the list of bases, so their modals are registered before ClanScene
// starts the shell.
struct ClanEditScene : CosmeticsRegistered, ClanScene {};
}  // namespace

TEST_F(ClanEditScene, TheEditSendsTheCosmeticsPickedInTheSelector) {
    std::vector<EditClanData> sent;
    // The static hook now refers to a vector local to this test, so it has to be put back at the
    // end, before that vector is gone.
    ClanScreens::EditClan = [&](const EditClanData& e) { sent.push_back(e); };
    GVXAccount& account = GVXController::GVXaccount;
    // The user owns two of each kind and his club wears the first, badge 3 and banner 2. The
    // club's banner id is what the edit sends as the name plate.
    account.SetCosmetics_Badges({3, 7});
    account.SetCosmetics_Banners({2, 5});
    Club club = account.Club();
    club.BadgeID = 3;
    club.BannerID = 2;
    club.Kit.HomeID = 4;
    account.SetClub(club);
    struct Case {
        const char* what;
        const char* chooseButton;
        int pick;  // the list button pressed, -1 for none
        std::int32_t badge, nameplate;
    };
    const Case cases[] = {
        {"nothing chosen", nullptr, -1, 3, 2},
        {"badge 7", "BadgeSelector/ChooseBadgeButton", 0, 7, 2},
        {"name plate 5", "NameplateSelection/ChooseNameplateButton", 0, 3, 5},
    };
    // Each round opens the modal anew, and a pick must not carry over: after badge 7 in the second
    // round, the third expects badge 3 again along with name plate 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        bus().Emit(EditClanModalOpts());
        frame();
        GameObject* edit = openModal("EditClanModal");
        ASSERT_TRUE(edit);
        if (c.chooseButton) {
            click(edit, std::string("Modal_Template/CreateClanPanel/Container/Cosmetics/BadgeCreation/") + c.chooseButton);
            frame();
            GameObject* selector = openModal("SelectorModal");
            ASSERT_TRUE(selector);
            auto* modal = edit->GetComponent<EditClanModal>();
            // The badge and the name plate are cast to their common base so that one pointer can
            // serve both cases.
            const UserCosmetic* picked = std::string(c.chooseButton).find("Badge") != std::string::npos
                                             ? static_cast<const UserCosmetic*>(modal->editCosmetics.NewBadge.get())
                                             : modal->editCosmetics.NewNamePlate.get();
            // Checked before indexing, so that an empty selector ends the test with a message
            // instead of reading outside the list.
            ASSERT_GT(picked->buttons.size(), static_cast<std::size_t>(c.pick));
            // The press only marks the choice; the selector's primary button then confirms it and
            // closes the selector. Button 0 gives badge 7, not the badge 3 that the club already
            // wears.
            picked->buttons[static_cast<std::size_t>(c.pick)]->onClick.Invoke();
            click(selector, "Modal_Template/Buttons/Primary");
            frame();
            EXPECT_FALSE(openModal("SelectorModal"));
        }
        click(edit, "Modal_Template/Buttons/ConfirmButton");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].BadgeID, c.badge);
        EXPECT_EQ(sent[0].NameplateID, c.nameplate);
        // No case touches the kit, so it must always be the club's own home kit, 4.
        EXPECT_EQ(sent[0].KitID, 4);
        modals().CloseModal(M::EditClan);
        frame();
    }
    // Puts back the handler that passes an edit on to the hub, in place of the one that refers to
    // this test's local list.
    ClanScreens::EditClan = [](const EditClanData& e) { ClanHub::OnEditClan(e); };
}

namespace {
using testsupport::OverlayPixels;
Color hex(const char* h) { return OverlayPixels::Hex(h); }
// The default tolerance suits flat areas such as the lights and plates. The button checks pass a
// wider one.
bool near(const Color& a, const Color& b, float tolerance = 0.06f) { return OverlayPixels::Near(a, b, tolerance); }

struct ClanScreenshot : ClanScene, OverlayPixels {
    ClanScreenshot() : OverlayPixels("clans", "clan-frames") {}
};
}  // namespace

TEST_F(ClanScreenshot, TheClanHomeWithItsMembersAndChat) {
    shell().ChangeScreen(S::ClanHome);
    frame();
    bus().Emit(OnClanMemberLogIn("clan7.m1"));
    bus().Emit(CreateChatMessageEvent(line("m1", "Who is up for a friendly?"), true));
    bus().Emit(CreateChatMessageEvent(line("p1", "Me, after training"), true));
    frame();
    const render::Texture& f = Draw("clan-home");
    auto* home = screen("ClanHomeScreen")->GetComponent<ClanHomeScreen>();
    EXPECT_TRUE(near(Centre(f, Find(home->clanMemberContainers[0]->gameObject(), "OnlineOfflineLight")), ClanMemberContainer::kOnline));
    // "x1" was never announced as online, so his light gives the contrast to the user's own row,
    // which is lit from the start.
    EXPECT_TRUE(near(Centre(f, Find(home->clanMemberContainers[2]->gameObject(), "OnlineOfflineLight")), ClanMemberContainer::kOffline));
    // A name is checked by its brightest pixel rather than its centre, because the centre of a
    // text may fall between two letters.
    EXPECT_GT(Brightest(f, Find(home->clanMemberContainers[1]->gameObject(), "PlayerNameRank/PlayerName")), 0.7f);
    EXPECT_GT(Brightest(f, Find(home->chatContainers[0], "MessageContainer/TextBoxArea")), 0.7f);
    // The other member's line and the user's own stand on their own plates.
    const ui::Rect other = OnScreen(home->chatContainers[0]), own = OnScreen(home->chatContainers[1]);
    // The colour is read four pixels in from the corner, where the plate shows without the text
    // that lies further inside.
    EXPECT_TRUE(near(f.GetPixel(static_cast<int>(other.x + 4), static_cast<int>(other.y + 4)), hex("#2A3B5A")));
    EXPECT_TRUE(near(f.GetPixel(static_cast<int>(own.x + 4), static_cast<int>(own.y + 4)), hex("#2F5A3F")));
    EXPECT_GT(own.x, other.x) << "the user's own lines stand to the right";
    // The centre of a button may be covered by its label, so either the plate's colour there or a
    // bright label is accepted.
    EXPECT_TRUE(near(Centre(f, Find(screen("ClanHomeScreen"), "Container/ClanChat/ChatBox/ChallengeClanMemberButton")), hex("#E8B923"), 0.1f)
                || Brightest(f, Find(screen("ClanHomeScreen"), "Container/ClanChat/ChatBox/ChallengeClanMemberButton")) > 0.7f);
}

TEST_F(ClanScreenshot, TheCreatePanelAndTheJoinResults) {
    shell().ChangeScreen(S::CreateJoinClan);
    frame();
    auto* s = screen("CreateJoinClanScreen")->GetComponent<CreateJoinClanScreen>();
    click(s->gameObject(), "ShowCreateButton");
    frame();
    const render::Texture& create = Draw("clan-create");
    // The create panel is checked before the join button is pressed, since showing one panel hides
    // the other.
    EXPECT_TRUE(near(Centre(create, Find(s->gameObject(), "CreateClanPanel/Container/CreateButton")), hex("#E8B923"), 0.12f) ||
                Brightest(create, Find(s->gameObject(), "CreateClanPanel/Container/CreateButton/ButtonText")) > 0.7f);
    EXPECT_GT(Brightest(create, Find(s->gameObject(), "CreateClanPanel/TitleBar/Text")), 0.7f);
    click(s->gameObject(), "ShowJoinButton");
    s->ShowResults({ClanData::FromJson({{"ClanID", 3}, {"ClanName", "Low Rovers"}, {"MemberCount", 12}})});
    frame();
    const render::Texture& join = Draw("clan-join");
    // at() throws when there are no rows, so a missing result fails the test instead of reading
    // outside the list.
    GameObject* row = s->clanRows.at(0);
    EXPECT_TRUE(near(Centre(join, Find(row, "JoinClanButton")), hex("#2E9E5B"), 0.12f) ||
                Brightest(join, Find(row, "JoinClanButton/ButtonText")) > 0.7f);
    EXPECT_GT(Brightest(join, Find(row, "ClanInfoContainer/ClanName")), 0.7f);
}

TEST_F(ClanScreenshot, TheEditAndProfileModals) {
    shell().ChangeScreen(S::ClanHome);
    frame();
    bus().Emit(EditClanModalOpts());
    frame();
    GameObject* edit = openModal("EditClanModal");
    ASSERT_TRUE(edit);
    // The modal must open filled in with the hub's clan, so that an edit starts from the present
    // name.
    EXPECT_EQ(Find(edit, "Modal_Template/CreateClanPanel/Container/NameDescription/NameAndCountry/NameEntry/ClanName")
                  ->GetComponent<ui::InputField>()->text(), "Rovers");
    const render::Texture& e = Draw("clan-edit");
    EXPECT_TRUE(near(Centre(e, Find(edit, "Modal_Template/Buttons/ConfirmButton")), hex("#2E9E5B"), 0.12f) ||
                Brightest(e, Find(edit, "Modal_Template/Buttons/ConfirmButton/ButtonText")) > 0.7f);
    EXPECT_GT(Brightest(e, Find(edit, "Modal_Template/TopPanel/Text")), 0.7f);
    modals().CloseModal(M::EditClan);
    bus().Emit(ClanMemberProfileModalOpts(hub->GetMemberByUID("m1")));
    // The line-up moves for half a second after the modal opens, so many frames run before the
    // drawing and not just one.
    for (int i = 0; i < 40; ++i) frame();
    GameObject* profile = openModal("ClanMemberProfileModal");
    ASSERT_TRUE(profile);
    const render::Texture& p = Draw("clan-profile");
    EXPECT_TRUE(near(Centre(p, Find(profile, "Modal_Template/BottomButtons/RemoveClanAdmin")), hex("#C0392B"), 0.12f) ||
                Brightest(p, Find(profile, "Modal_Template/BottomButtons/RemoveClanAdmin/ButtonText")) > 0.7f);
    EXPECT_GT(Brightest(p, Find(profile, "Modal_Template/TopPanel/Name/PlayerName")), 0.7f);
    const ui::Rect pitch = OnScreen(Find(profile, "Modal_Template/Content/Tactics/TacticPitch"));
    // Read six pixels in from the pitch's corner, away from the players placed on it, so that the
    // bare ground is what gets compared.
    EXPECT_TRUE(near(p.GetPixel(static_cast<int>(pitch.x + 6), static_cast<int>(pitch.y + 6)), hex("#2E7D32")));
}
