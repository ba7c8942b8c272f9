// The commentary bar: how a line colours it, how a goal's line flashes, how
// the lines wait for the display and go with a rollback, how the scene
// controller's show and hide reach it, and the list of timed lines.
#include "match/commentary/CommenteryParent.h"
#include "match/commentary/CommenteryUI.h"
#include "match/commentary/MatchdayUIController_Commentery.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

ME::cCommentaryRes Line(const std::string& text, Color32 background, Color32 colour, bool flashing = false) {
    ME::cCommentaryRes r;
    r.text = text;
    r.colours = std::make_shared<ME::cCommentaryColours>(ME::cCommentaryColours{background, colour});
    r.flashing = flashing;
    return r;
}

constexpr Color32 RED{255, 0, 0, 255}, WHITE{255, 255, 255, 255}, BLUE{0, 0, 255, 255}, BLACK{0, 0, 0, 255};

void ExpectColour(const Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-3);
    EXPECT_NEAR(c.g, g, 1e-3);
    EXPECT_NEAR(c.b, b, 1e-3);
    EXPECT_NEAR(c.a, a, 1e-3);
}

class CommentaryBar : public ::testing::Test {
protected:
    CommentaryBar() {
        root = GameObject::Create("CommentaryBar");
        bg = root->AddComponent<ui::Image>();
        bg->color = {0.1f, 0.1f, 0.1f, 0.6f};
        text = GameObject::Create("Text", root->transform())->AddComponent<ui::Text>();
        bar = root->AddComponent<CommenteryUI>();
        bar->CommenteryBG = bg;
        bar->CommenteryText = text;
    }
    ~CommentaryBar() override {
        Object::Destroy(root);
        FrameLoop::Instance().RunFrame();
    }

    GameObject* root;
    ui::Image* bg;
    ui::Text* text;
    CommenteryUI* bar;
};

TEST_F(CommentaryBar, ALineKeepsTheBackgroundsOwnAlphaAndAnEmptyLineHidesIt) {
    bar->SetCommentery(Line("Corner to Riverside Athletic.", RED, WHITE));
    ExpectColour(bg->color, 1, 0, 0, 0.6f);
    ExpectColour(text->color, 1, 1, 1, 1);
    EXPECT_EQ(text->text, "Corner to Riverside Athletic.");
    EXPECT_TRUE(bar->firstCommentaryShown);
    bar->SetCommentery(Line("", BLUE, WHITE));
    ExpectColour(bg->color, 0, 0, 1, 0);
    EXPECT_EQ(text->text, "");
    // The alpha kept from the first line, not the 0 just set.
    bar->SetCommentery(Line("Throw-in to Harbour Town.", BLUE, BLACK));
    ExpectColour(bg->color, 0, 0, 1, 0.6f);
    ExpectColour(text->color, 0, 0, 0, 1);
}

TEST_F(CommentaryBar, AGoalsLineSwapsItsColoursEveryQuarterSecondOfScaledTime) {
    bar->SetCommentery(Line("GOAL! Petrov!", RED, WHITE, true));
    bar->Flashing(0.2f);
    ExpectColour(bg->color, 1, 0, 0, 0.6f);  // normal for the first 0.25 s
    bar->Flashing(0.1f);
    ExpectColour(bg->color, 1, 0, 0, 1);  // the normal arrangement, the background at full alpha
    ExpectColour(text->color, 1, 1, 1, 1);
    bar->Flashing(0.26f);
    ExpectColour(bg->color, 1, 1, 1, 1);  // swapped, each colour at its own alpha
    ExpectColour(text->color, 1, 0, 0, 1);
    bar->Flashing(0.0f);  // the game paused: the flashing stands still
    bar->Flashing(0.0f);
    ExpectColour(bg->color, 1, 1, 1, 1);
    bar->Flashing(0.26f);
    ExpectColour(bg->color, 1, 0, 0, 1);
    ExpectColour(text->color, 1, 1, 1, 1);
    bar->SetCommentery(Line("Petrov passes to Serra.", BLUE, WHITE));
    bar->Flashing(0.3f);
    EXPECT_FLOAT_EQ(bar->flashTimer, 0.0f);
    ExpectColour(bg->color, 0, 0, 1, 0.6f);
}

TEST_F(CommentaryBar, ALineWaitsForTheDisplayToReachItsStateAndGoesWithARollback) {
    // The engine at 43 s makes a line while the display shows 40 s.
    ME::cCommentaryRes line = Line("Petrov lays it off to Serra.", RED, WHITE);
    bar->TakeLine(43.0f, &line, 40.0f);
    EXPECT_FALSE(bar->firstCommentaryShown);
    EXPECT_EQ(text->text, "");
    // The commentary rewrites its record: what the bar holds stays as it was.
    line.text = "Throw-in to Harbour Town.";
    bar->TakeLine(46.0f, &line, 42.9f);
    EXPECT_EQ(text->text, "");
    bar->TakeLine(46.0f, nullptr, 43.0f);
    EXPECT_EQ(text->text, "Petrov lays it off to Serra.");
    // A rollback to 44 s: the line of 46 s was the abandoned future's.
    bar->TakeLine(44.0f, nullptr, 43.5f);
    EXPECT_TRUE(bar->heldLines.empty());
    ME::cCommentaryRes again = Line("Serra shoots.", BLUE, WHITE);
    bar->TakeLine(45.0f, &again, 46.5f);
    EXPECT_EQ(text->text, "Serra shoots.");
    // Of several lines the display has passed, the newest shows.
    ME::cCommentaryRes a = Line("first", RED, WHITE), b = Line("second", RED, WHITE);
    bar->TakeLine(50.0f, &a, 46.6f);
    bar->TakeLine(51.0f, &b, 52.0f);
    EXPECT_EQ(text->text, "second");
    EXPECT_TRUE(bar->heldLines.empty());
}

TEST_F(CommentaryBar, TheSceneControllersDecisionShowsAndHidesTheBar) {
    auto* shower = root->AddComponent<MatchdayUIController_Commentery>();
    FrameLoop::Instance().RunFrame();  // started: it listens
    EXPECT_EQ(CommenteryUI::Instance(), bar);
    ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::ShowCommentaryBar(true));
    ASSERT_NE(bar->cg, nullptr);
    EXPECT_FLOAT_EQ(bar->cg->alpha, 1.0f);
    ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::ShowCommentaryBar(false));
    EXPECT_FLOAT_EQ(bar->cg->alpha, 0.0f);
    Object::Destroy(shower);
    FrameLoop::Instance().RunFrame();
    // Gone from the bus with its component.
    ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::ShowCommentaryBar(true));
    EXPECT_FLOAT_EQ(bar->cg->alpha, 0.0f);
}

class CommentaryList : public ::testing::Test {
protected:
    CommentaryList() {
        root = GameObject::Create("CommentaryList");
        list = root->AddComponent<CommenteryParent>();
        GameObject* content = GameObject::Create("Content", root->transform());
        GameObject::Create("Title", content->transform());  // the container's first child stays on top
        list->contentParent = content->transform();
        GameObject* row = GameObject::Create("Row", root->transform());
        row->AddComponent<ui::Text>();
        GameObject::Create("Minute", row->transform())->AddComponent<ui::Text>();
        GameObject::Create("Line", row->transform())->AddComponent<ui::Text>();
        row->SetActive(false);
        list->commenteryTemplate = row;
        list->liveMatchTime = [this] { return live; };
    }
    ~CommentaryList() override {
        Object::Destroy(root);
        FrameLoop::Instance().RunFrame();
    }

    std::string rowText(int index, int child) const {
        return list->contentParent->GetChild(index)->GetChild(child)->gameObject()->GetComponent<ui::Text>()->text;
    }

    GameObject* root;
    CommenteryParent* list;
    float live = 0.0f;
};

TEST_F(CommentaryList, QueuedLinesWaitForTheirMinuteOneAFrame) {
    list->AddCommentery(12, "Corner to Riverside Athletic.");
    list->AddCommentery(12, "Corner to Riverside Athletic.");  // the same line again: kept once
    list->AddCommentery(12, "");
    list->AddCommentery(12, "Throw-in to Harbour Town.");
    ASSERT_TRUE(list->allCommenteryData);
    EXPECT_EQ(list->allCommenteryData->size(), 2u);
    EXPECT_EQ(list->lastTime, "12");
    live = 719.9f;
    list->ReleaseDue();
    EXPECT_EQ(list->contentParent->childCount(), 1);
    live = 720.0f;
    list->ReleaseDue();
    ASSERT_EQ(list->contentParent->childCount(), 2);
    EXPECT_EQ(rowText(1, 0), "12");
    EXPECT_EQ(rowText(1, 1), "Corner to Riverside Athletic.");
    list->ReleaseDue();  // the second, a frame later, above the first
    ASSERT_EQ(list->contentParent->childCount(), 3);
    EXPECT_EQ(rowText(1, 1), "Throw-in to Harbour Town.");
    EXPECT_EQ(rowText(2, 1), "Corner to Riverside Athletic.");
}

TEST_F(CommentaryList, TheListKeepsAtMostSixChildren) {
    for (int i = 0; i < 5; ++i) list->AddCommentery(std::to_string(i), "line " + std::to_string(i));
    ASSERT_EQ(list->contentParent->childCount(), 6);
    list->AddCommentery("5", "line 5");
    ASSERT_EQ(list->contentParent->childCount(), 6);
    EXPECT_EQ(list->contentParent->GetChild(0)->gameObject()->name, "Title");
    EXPECT_EQ(rowText(1, 1), "line 5");
    EXPECT_EQ(rowText(5, 1), "line 1");  // line 0 was pushed to the seventh place and went
}

}  // namespace
