#pragma once
// A two-sided statistics row: a label, the two values, and two bars that
// start at half and move to each value's share of their sum. A side whose
// value is 0 (or two zero values) ends at an empty bar, and every bar's
// routine ends once its share is reached.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <string>

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class StatisticsRow : public Component {
public:
    // The share a bar starts from.
    static constexpr float StartFill = 0.5f;
    // A zero share moves at this share's pace: from half to empty in one second.
    static constexpr float ZeroShareStep = 0.5f;

    ui::Text* statOneText = nullptr;
    ui::Text* statTwoText = nullptr;
    ui::Text* statNameText = nullptr;
    ui::Image* player1Img = nullptr;
    ui::Image* player2Img = nullptr;

    // Finds the parts, writes the label and both values, animates the bars.
    void InitStatBar(float first, float second, const std::string& name);
    // Animates both bars only (a new call replaces the running animation).
    void InitBarValue(float first, float second);

    // Each value's share of the sum; 0 for both when the sum is 0.
    static float Share(float value, float other);
    // A value as its plain decimal text: "3", "72.5".
    static std::string ValueText(float value);

private:
    Routine FillBar(ui::Image* bar, float share);
};

}  // namespace GVX
