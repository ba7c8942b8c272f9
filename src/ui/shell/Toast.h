#pragma once
// The shared one-line message: fades in over `speed` seconds, holds 2 s and
// fades out, on a dimmed plate; a second message while one shows is dropped
// unless it overrides, which cuts the first one off and starts over.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <string>

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class Toast : public Component {
public:
    Handle<ui::Text> messageText;
    Handle<ui::Image> toastImage;
    bool toastShowing = false;
    float speed = 0.3f;
    float toastImageAlpha = 0.85f;

    void ShowToast(const std::string& message, bool overrideShowing);
    void HideToast();

    enum class Phase { Hidden, FadeIn, Hold, FadeOut };
    Phase phase() const { return phase_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void findParts();
    void setAlphas(float text, float image);
    float textAlpha() const;
    float imageAlpha() const;
    Phase phase_ = Phase::Hidden;
    float hold_ = 0;
};

}  // namespace GVX
