/*
 * Takes a message through fade-in, hold and fade-out, one step per Update. The fades keep no timer
 * of their own: the alphas of the text and the plate are the progress, and only the hold counts
 * seconds. ShowToast starts a run, and HideToast or disabling the object ends it.
 */
#include "ui/shell/Toast.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace GVX {

void Toast::findParts() {
    if (!messageText)
        if (Transform* t = transform()->Find("Text")) messageText = t->gameObject()->GetComponent<ui::Text>();
    if (!toastImage) toastImage = GetComponent<ui::Image>();
}

void Toast::Awake() {
    findParts();
    if (auto* canvas = GetComponent<ui::Canvas>()) canvas->sortingLayerName = "Modal";
    // ShowToast sets toastShowing before it activates the object, so an Awake run by that
    // activation does not hide the toast again.
    if (!toastShowing) gameObject()->SetActive(false);
}

void Toast::OnDisable() {
    // Hiding the object ends its fade.
    phase_ = Phase::Hidden;
    toastShowing = false;
}

float Toast::textAlpha() const { return messageText ? messageText->color.a : 0.0f; }
float Toast::imageAlpha() const { return toastImage ? toastImage->color.a : 0.0f; }

void Toast::setAlphas(float text, float image) {
    if (messageText) messageText->color.a = text;
    if (toastImage) toastImage->color.a = image;
}

void Toast::ShowToast(const std::string& message, bool overrideShowing) {
    if (toastShowing && !overrideShowing) return;
    if (toastShowing) HideToast();
    findParts();
    toastShowing = true;
    gameObject()->SetActive(true);
    if (messageText) messageText->text = message;
    toastShowing = true;
    // The plate appears at its full strength at once; only the text fades in.
    setAlphas(0.0f, toastImageAlpha);
    phase_ = Phase::FadeIn;
    hold_ = 2.0f;
}

void Toast::HideToast() {
    phase_ = Phase::Hidden;
    gameObject()->SetActive(false);
    toastShowing = false;
}

void Toast::Update() {
    const float dt = Time::deltaTime();
    switch (phase_) {
        case Phase::Hidden:
            break;
        case Phase::FadeIn:
            if (textAlpha() < 1.0f) {
                setAlphas(std::min(1.0f, textAlpha() + dt / speed), imageAlpha());
                if (textAlpha() >= 1.0f) phase_ = Phase::Hold;
            } else {
                phase_ = Phase::Hold;
            }
            break;
        case Phase::Hold:
            hold_ -= dt;
            if (hold_ <= 0) {
                setAlphas(1.0f, imageAlpha());
                phase_ = Phase::FadeOut;
            }
            break;
        case Phase::FadeOut:
            // The first alpha to reach zero ends the fade. With the defaults the plate goes from
            // 0.85 to zero in about 0.26 s (0.85 * 0.3), when the text is still near 0.15.
            if (textAlpha() > 0 && imageAlpha() > 0) {
                setAlphas(textAlpha() - dt / speed, imageAlpha() - dt / speed);
            } else {
                HideToast();
            }
            break;
    }
}

}  // namespace GVX
