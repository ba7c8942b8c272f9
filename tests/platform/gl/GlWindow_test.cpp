// The window under a virtual X server: its context is OpenGL ES 3, and the
// events it pumps reach the runtime's raw input state with Y turned up.
#include "platform/Input.h"
#include "platform/gl/GlWindow.h"
#include "support/XvfbDisplay.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(GlWindowTest, ContextAndInputEvents) {
    testsupport::XvfbDisplay display;
    // Input keeps its state in statics that outlive a test, so it is cleared here and again at the
    // end; otherwise a press or touch from one test could show up in another.
    Input::Reset();
    gl::GlWindow window("input", 320, 240, true);
    EXPECT_NE(window.Description().find("OpenGL ES 3"), std::string::npos) << window.Description();
    EXPECT_EQ(window.width(), 320);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 10;
    press.button.y = 20;
    // SDL_PushEvent returns 1 only when the event was queued; a filtered or failed push stops the
    // test here.
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "go", sizeof text.text.text);
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    ASSERT_EQ(SDL_PushEvent(&finger), 1);
    EXPECT_TRUE(window.PumpEvents());
    Input::Latch();
    // SDL numbers the right button 3, while Input counts left as 0 and right as 1.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Window y runs downwards and Input's upwards: 240 - 20 = 220.
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 220, 0}));
    EXPECT_EQ(Input::inputString(), "go");
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // SDL gives finger positions as fractions of the window: 0.5 x 320 = 160, and (1 - 0.25) x 240
    // = 180 once turned up.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 160.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 180.0f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(window.PumpEvents());
    Input::Reset();
}

TEST(GlWindowTest, SizeMustBePositive) {
    EXPECT_THROW(gl::GlWindow("bad", 0, 240, true), std::invalid_argument);
    EXPECT_THROW(gl::GlWindow("bad", 320, -1, true), std::invalid_argument);
}

}  // namespace
