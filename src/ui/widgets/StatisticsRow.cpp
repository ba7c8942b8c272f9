/*
 * Shows two values as text and as a pair of bars whose lengths are each value's part of their sum.
 * InitStatBar finds the parts and writes the texts, then InitBarValue starts one FillBar coroutine
 * for each bar, which moves it frame by frame to its share.
 */
#include "ui/widgets/StatisticsRow.h"

#include "platform/Time.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

#include <cmath>
#include <cstdio>

namespace GVX {

float StatisticsRow::Share(float value, float other) {
    const float sum = value + other;
    // Written as a negated test so that NaN is caught too. Values 80 and 60 give 80 / 140, about
    // 0.57, and the other way round 0.43.
    if (!(sum > 0.0f) || !std::isfinite(sum)) return 0.0f;
    return value / sum;
}

std::string StatisticsRow::ValueText(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

void StatisticsRow::InitStatBar(float first, float second, const std::string& name) {
    statOneText = widgets::Part<ui::Text>(*this, "P1StatVal");
    statTwoText = widgets::Part<ui::Text>(*this, "P2StatVal");
    statNameText = widgets::Part<ui::Text>(*this, "StatName");
    player1Img = widgets::Part<ui::Image>(*this, "StatBars/Player1");
    player2Img = widgets::Part<ui::Image>(*this, "StatBars/Player2");
    if (statNameText) statNameText->text = name;
    if (statOneText) statOneText->text = ValueText(first);
    if (statTwoText) statTwoText->text = ValueText(second);
    InitBarValue(first, second);
}

void StatisticsRow::InitBarValue(float first, float second) {
    // Earlier fills are stopped first, or two coroutines would drive the same bar towards
    // different shares.
    StopAllCoroutines();
    if (!gameObject()->activeInHierarchy()) return;
    if (player1Img) StartCoroutine(FillBar(player1Img, Share(first, second)));
    if (player2Img) StartCoroutine(FillBar(player2Img, Share(second, first)));
}

Routine StatisticsRow::FillBar(ui::Image* bar, float share) {
    Handle<ui::Image> image(bar);
    image->SetFillAmount(StartFill);
    // The pace is the share itself per second, so a share of 0 needs a step of its own, or the bar
    // would never move down to it.
    const float pace = share > 0.0f ? share : ZeroShareStep;
    if (share > StartFill) {
        // The image may be destroyed between frames, so the handle is tested again after every
        // wait.
        while (image && image->fillAmount() < share) {
            image->SetFillAmount(image->fillAmount() + pace * Time::deltaTime());
            co_await NextFrame{};
        }
    } else {
        while (image && image->fillAmount() > share) {
            image->SetFillAmount(image->fillAmount() - pace * Time::deltaTime());
            co_await NextFrame{};
        }
    }
}

}  // namespace GVX
