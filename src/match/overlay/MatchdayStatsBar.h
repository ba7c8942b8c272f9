#pragma once
// One two-coloured bar of the overlay's statistics panel: a statistic's
// name, each side's value as text, and two halves sharing the width of
// their container in proportion to the values (half each while both are
// 0), 5 units short of their share so that a gap stays between them. By
// default the texts are each side's share in percent; a bar set to counts
// shows the values themselves. As it wakes it takes the parts it finds
// among its children: the texts "Name", "HomeValue" and "AwayValue", the
// container "Bar" and its halves "Bar/Home" and "Bar/Away".
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <string>

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace overlay {

class MatchdayStatsBar : public Component {
public:
    static constexpr float GAP = 5.0f;

    ui::Text* HomeText = nullptr;
    ui::Text* AwayText = nullptr;
    ui::Text* StatName = nullptr;
    ui::RectTransform* HomeBar = nullptr;
    ui::RectTransform* AwayBar = nullptr;
    ui::RectTransform* StatBar = nullptr;
    bool IsPercentage = true;
    ui::Image* HomeBarImage = nullptr;
    ui::Image* AwayBarImage = nullptr;

    void UpdateBars();
    float StatContainerWidth() const;
    float HomeValue() const { return homeValue_; }
    float AwayValue() const { return awayValue_; }
    // The sum of both values; 2 while it is 0.
    float Total() const;
    float HomeBarSize() const;
    float AwayBarSize() const;
    // The display texts.
    std::string GetHomeValue() const;
    std::string GetAwayValue() const;
    void SetPecentage(bool flag);
    void IncHomeValue(float v);
    void IncAwayValue(float v);
    void SetName(const std::string& text);
    std::string GetName() const;
    void SetVisuals(Color homeColour, Color awayColour);
    void SetHomeColour(Color colour);
    void SetAwayColour(Color colour);
    Color GetHomeColour() const;
    Color GetAwayColour() const;

protected:
    void Awake() override;
    void Start() override { UpdateBars(); }

private:
    std::string valueText(float value) const;
    float barSize(float value) const;

    float homeValue_ = 0.0f;
    float awayValue_ = 0.0f;
};

}  // namespace overlay
