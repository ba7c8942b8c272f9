/*
 * Adds up frame time and each frame colours the text from the gradient point PingPong gives for
 * it.
 */
#include "ui/widgets/TextGradientChanger.h"

#include "platform/Time.h"
#include "platform/ui/Text.h"

#include <cmath>

float TextGradientChanger::PingPong(float seconds, float duration) {
    if (!(duration > 0)) return 0;
    // With a duration of 5, 7 seconds give 1.4, which folds back to 0.6.
    const float t = std::fmod(seconds / duration, 2.0f);
    return t <= 1.0f ? t : 2.0f - t;
}

void TextGradientChanger::Awake() {
    if (!textGeneric) textGeneric = GetComponent<ui::Text>();
}

void TextGradientChanger::Update() {
    elapsed_ += Time::deltaTime();
    if (textGeneric) textGeneric->color = myGradient.Evaluate(PingPong(elapsed_, colourChangeDuration));
}
