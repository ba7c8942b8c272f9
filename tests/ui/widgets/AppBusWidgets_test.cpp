// The widgets that speak through the app controller: a card's fully-loaded
// event once both its frame and its photo are in, the level bar redrawing
// on season-pass changes only while shown, and the large card's progress
// bar filling on the app controller while its own screen is hidden.
#include "WidgetScene.h"

#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/CardProgressBar.h"
#include "ui/widgets/LevelBar.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetParts.h"

using namespace GVX;
using widgets::Place;

namespace {

struct AppBusWidgets : widgettest::WidgetScene {
    void SetUp() override {
        WidgetScene::SetUp();
        app = GameObject::Create("GVXController")->AddComponent<GVXController>();
        app->Events.AddListener(this, &AppBusWidgets::OnLoaded);
    }
    void OnLoaded(const DraftSelectionPlayerFullyLoaded&) { ++loaded; }
    GVXController* app = nullptr;
    int loaded = 0;
};

}  // namespace

TEST_F(AppBusWidgets, ACardAnnouncesItselfOnceFrameAndPhotoAreBothIn) {
    PlayerCardView* card = BuildPlayerCard(CardConstants::CardSize::Small, canvas->transform());
    card->playerImageLoaded = true;  // the photo came first, before any event was set
    card->FireFullyLoadedEvent();
    EXPECT_EQ(loaded, 0);
    card->SetFullyLoadedEvent(std::make_shared<DraftSelectionPlayerFullyLoaded>());
    card->FireFullyLoadedEvent();
    EXPECT_EQ(loaded, 0);  // the frame is not in yet
    card->cardImageLoaded = true;
    card->FireFullyLoadedEvent();
    EXPECT_EQ(loaded, 1);
}

TEST_F(AppBusWidgets, TheLevelBarRedrawsOnSeasonPassChangesWhileShown) {
    StaticData::BattlePassData = std::vector<BattlePassLevel>(10);
    (*StaticData::BattlePassData)[1].XPRequired = 100;
    doc().GVX_BattlePass.Level = 0;
    doc().GVX_BattlePass.XP = 20;
    GameObject* go = widgets::MakeRect(canvas->transform(), "LevelBar", Place::Fill());
    go->SetActive(false);
    GameObject* prog = widgets::MakeRect(go->transform(), "x_LevelProg", Place::Fill());
    auto* amount = widgets::MakeText(prog->transform(), "XPAmount", Place::Fill(), "", 12, {1, 1, 1, 1});
    go->AddComponent<LevelBar>();
    go->SetActive(true);
    EXPECT_EQ(amount->text, "20/100");  // drawn when shown
    doc().GVX_BattlePass.XP = 45;
    app->Events.Emit(UpdateSeasonPass{});
    EXPECT_EQ(amount->text, "45/100");
    go->SetActive(false);
    doc().GVX_BattlePass.XP = 70;
    app->Events.Emit(UpdateSeasonPass{});
    EXPECT_EQ(amount->text, "45/100");  // hidden: not listening
}

TEST_F(AppBusWidgets, TheLargeCardsBarFillsOnTheAppControllerWhileItsScreenIsHidden) {
    GameObject* screen = widgets::MakeRect(canvas->transform(), "Screen", Place::Fill());
    ui::Image* bar = widgets::MakeImage(screen->transform(), "Progress", Place::At({0.5f, 0.5f}, {200, 20}), {1, 1, 1, 1});
    bar->type = ui::Image::Type::Filled;
    auto* progress = bar->gameObject()->AddComponent<CardProgressBar>();
    progress->InitProgressBar(10, 5, CardConstants::CardSize::Large, false);
    screen->SetActive(false);
    frames(30);
    EXPECT_NEAR(bar->fillAmount(), 0.25f, 0.03f);
    frames(40);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
}
