// The assistant panel as the overlay draws it: the counter, paging and the
// grey navigation buttons, the layouts by the advice's actions, removals,
// and the match-clock texts.
#include "match/assistant/AssistantManagerAction.h"
#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantPanelView.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/AssistantFixtures.h"

#include <gtest/gtest.h>

namespace {

// An advice with the given actions, counting what they do.
class Advice : public AssistantManagerAction {
public:
    // An empty string leaves that action unset, which is what the panel's layout depends on. The
    // callbacks capture this object's address, so a copy would go on counting in the original; the
    // tests share one object by pointer instead.
    Advice(std::string text, std::string primary, std::string secondary) : text_(std::move(text)) {
        if (!primary.empty()) SetPrimaryAction(std::move(primary), [this] { ++primaryDone; });
        if (!secondary.empty()) SetSecondaryAction(std::move(secondary), [this] { ++secondaryDone; });
    }
    std::string GetMessageToDisplay() const override { return text_; }
    int primaryDone = 0, secondaryDone = 0;

private:
    std::string text_;
};

// Exact comparison is fine because 0.5 has an exact float value. The alpha must be half as well,
// so an opaque grey does not count.
bool Grey(const Color& c) { return c.r == 0.5f && c.g == 0.5f && c.b == 0.5f && c.a == 0.5f; }

class AssistantPanel : public ::testing::Test {
protected:
    AssistantPanel() {
        canvas = GameObject::Create("Canvas");
        // Install takes ownership of the view. The raw pointer kept beside it is valid only while
        // this view stays installed, that is, until the destructor below.
        auto owned = std::make_unique<AssistantPanelView>(canvas->transform());
        view = owned.get();
        AssistantManager_UI2::Install(std::move(owned));
    }
    // The order matters: the view goes first, while the canvas it was built on still exists, then
    // the canvas. The frame run at the end lets the destruction complete before the next test.
    ~AssistantPanel() override {
        AssistantManager_UI2::Install(nullptr);
        Object::Destroy(canvas);
        FrameLoop::Instance().RunFrame();
    }
    // The advice is returned so that a test can remove this very object or read its counters
    // later.
    std::shared_ptr<Advice> Add(const std::string& text, const std::string& primary = "",
                                const std::string& secondary = "") {
        auto a = std::make_shared<Advice>(text, primary, secondary);
        view->RenderAction(a);
        return a;
    }

    // The match has to be running for RenderAction to list anything. As a member it exists before
    // the constructor body and outlasts the destructor body, so it covers the panel's whole life.
    assistanttest::RunningMatch running;
    GameObject* canvas;
    AssistantPanelView* view;
};

TEST_F(AssistantPanel, BeforeTheFirstAdviceOnlyTheTitleAndGreyButtonsShow) {
    EXPECT_EQ(&AssistantManager_UI2::Instance(), view);
    EXPECT_FALSE(view->cardShown());
    EXPECT_TRUE(Grey(view->previousButton().color));
    EXPECT_TRUE(Grey(view->nextButton().color));
    EXPECT_EQ(view->counter().text, "");
    // The title is the translation of the panel's title key, never the key.
    EXPECT_NE(view->header().text, AssistantManager_UI2::headerText);
}

// Each new advice becomes the displayed one, so the counter, which is the index plus one over the
// list size, stands at 3/3 after the third. A button turns grey when there is nothing further in
// its direction, and paging stops there without wrapping round.
TEST_F(AssistantPanel, ThreeAdviceArePagedWithTheButtonsGreyAtEitherEnd) {
    Add("first");
    Add("second");
    Add("third");
    EXPECT_TRUE(view->cardShown());
    EXPECT_EQ(view->counter().text, "3/3");
    EXPECT_EQ(view->message().text, "third");
    EXPECT_TRUE(Grey(view->nextButton().color));
    EXPECT_FALSE(Grey(view->previousButton().color));
    view->OnPreviousShoutClick();
    view->OnPreviousShoutClick();
    EXPECT_EQ(view->counter().text, "1/3");
    EXPECT_EQ(view->message().text, "first");
    EXPECT_TRUE(Grey(view->previousButton().color));
    EXPECT_FALSE(Grey(view->nextButton().color));
    view->OnPreviousShoutClick();  // nothing further back
    EXPECT_EQ(view->counter().text, "1/3");
    view->OnNextShoutClick();
    EXPECT_EQ(view->counter().text, "2/3");
    EXPECT_FALSE(Grey(view->previousButton().color));
    EXPECT_FALSE(Grey(view->nextButton().color));
}

TEST_F(AssistantPanel, TheLayoutFollowsTheAdvicesActions) {
    struct Case {
        std::string primary, secondary;
        int buttons;
        std::vector<std::string> labels;
    };
    // The cases share one panel, so the advice pile up. This does no harm, as each Add displays
    // the newest and the layout is always that of the current case. Labels appear in capitals
    // whatever the advice supplies.
    for (const Case& c : {Case{"", "", 0, {}}, Case{"", "swap him", 1, {"SWAP HIM"}},
                          Case{"make a change", "", 1, {"MAKE A CHANGE"}},
                          Case{"make a change", "not now", 2, {"MAKE A CHANGE", "NOT NOW"}}}) {
        SCOPED_TRACE(c.primary + "/" + c.secondary);
        auto advice = Add("advice", c.primary, c.secondary);
        // The count must match before going on, because the loop below uses it to index the
        // expected labels.
        ASSERT_EQ(view->actionButtonsShown(), c.buttons);
        for (int i = 0; i < c.buttons; ++i) EXPECT_EQ(view->actionLabel(i).text, c.labels[static_cast<std::size_t>(i)]);
        // Pressing every button once shows what each is wired to. With both actions set each
        // counter reaches 1, so neither button runs the other's action.
        for (std::size_t i = 0; i < view->buttons.size(); ++i) view->buttons[i].onPress();
        // The one button of a secondary-only advice performs the secondary action.
        EXPECT_EQ(advice->primaryDone, c.primary.empty() ? 0 : 1);
        EXPECT_EQ(advice->secondaryDone, c.secondary.empty() || (c.buttons == 1 && !c.primary.empty()) ? 0 : 1);
    }
}

// From 2/3, removing the displayed second steps back to the first, giving 1/2. Next leads to the
// third at 2/2, and dismissing it would leave the index past the end, so it falls back to 1/1.
// After the last dismissal the card disappears.
TEST_F(AssistantPanel, RemovingAndDismissingKeepThePositionInTheList) {
    Add("first");
    auto second = Add("second");
    Add("third");
    view->OnPreviousShoutClick();  // "2/3"
    view->RemoveAction(second);
    EXPECT_EQ(view->counter().text, "1/2");
    view->OnNextShoutClick();
    view->DismissAdvice();  // the last one: the position stays in the list
    EXPECT_EQ(view->counter().text, "1/1");
    EXPECT_TRUE(Grey(view->previousButton().color));
    EXPECT_TRUE(Grey(view->nextButton().color));
    view->DismissAdvice();
    EXPECT_FALSE(view->cardShown());
    view->DismissAdvice();  // nothing on an empty panel
    EXPECT_FALSE(view->cardShown());
    EXPECT_TRUE(view->GetDisplayedActions().empty());
}

TEST(AssistantPanelTime, MatchClockTexts) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded: 59.9 stays at 0:59, and 754.6 is 12 full minutes (720)
    // plus 34.6, shown as 12:34. Minutes do not roll over into hours, so 3600 gives 60:00.
    for (const Case& c : {Case{59.9f, "0:59"}, Case{754.6f, "12:34"}, Case{3600.0f, "60:00"}, Case{0.0f, "0:00"}})
        EXPECT_EQ(AssistantManager_UI2::FormatTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
