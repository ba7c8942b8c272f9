// The in-screen confirmation box: opened by its initialisation, its confirm
// runs the action once and closes it, its close button only closes it; the
// open state is the parent animator's "IsOpen", flipped by the animation
// controller.
#include "support/MenuShellScene.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/modals/ConfirmationPanel.h"

#include <gtest/gtest.h>

using namespace GVX;

namespace {

struct ConfirmBoxTest : shelltest::MenuShellScene {
    Animator* animator = nullptr;
    ConfirmBox* box = nullptr;
    ConfirmBoxTest() {
        auto controller = std::make_shared<AnimatorController>();
        AnimatorParameter open;
        open.name = "IsOpen";
        open.type = AnimatorParameterType::Bool;
        controller->parameters.push_back(open);
        GameObject* holder = GameObject::Create("Card", shell().OverlayCanvas->transform());
        holder->AddComponent<ui::RectTransform>();
        animator = holder->AddComponent<Animator>(controller);
        GameObject* go = GameObject::Create("ConfirmBox", holder->transform());
        go->AddComponent<ui::RectTransform>();
        for (const char* name : {"ButtonPrimary", "ButtonRed"}) {
            GameObject* b = GameObject::Create(name, go->transform());
            b->AddComponent<ui::RectTransform>();
            b->AddComponent<ui::Button>();
        }
        GameObject* text = GameObject::Create("ContentTextBlue", go->transform());
        text->AddComponent<ui::RectTransform>();
        text->AddComponent<ui::Text>();
        text->SetActive(false);
        box = go->AddComponent<ConfirmBox>();
        frame();
    }
    bool open() const { return animator->GetBool("IsOpen"); }
};

}  // namespace

TEST_F(ConfirmBoxTest, ConfirmRunsTheActionOnceAndClosesCloseOnlyCloses) {
    int runs = 0;
    box->InitPanel([&] { ++runs; }, "Buy 500 credits?", 0);
    EXPECT_TRUE(open());
    EXPECT_EQ(box->contentText->text, "Buy 500 credits?");
    EXPECT_TRUE(box->contentText->gameObject()->activeSelf());
    box->confirmButton->onClick.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(open());
    box->InitPanel([&] { ++runs; }, "Again?", 0);
    box->closeButton->onClick.Invoke();
    EXPECT_EQ(runs, 1) << "closing runs nothing";
    EXPECT_FALSE(open());
    // Initialising an open box closes it: callers initialise it while closed.
    box->InitPanel([&] { ++runs; }, "Open", 0);
    box->InitPanel([&] { ++runs; }, "Twice", 0);
    EXPECT_FALSE(open());
}
