#pragma once
// The broadcast camera's tuning: static values with this build's defaults
// that the broadcast camera reads, and the developer panel that, when the
// match scene holds it, lets its sliders and buttons change them while a
// match runs. While a panel exists its sliders rule the values.
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <string>

class CameraOptionsDebug : public Component {
public:
    static inline float CameraHeightVal = 15.0f;
    static inline float CameraDistFromPlayerVal = 18.0f;
    static inline float CornerHeightVal = 15.0f;
    static inline float CornerDistanceFromLineVal = -21.0f;
    static inline float MagnetToYourGoalDistVal = 35.0f;
    static inline float ShotZoomVal = 13.0f;
    static inline float OppPossessionOffsetVal = 5.0f;
    static inline float ShotHeightFromPlayerVal = 8.0f;
    static inline bool FocusOnGoal = true;
    static inline bool AvoidFlip = true;
    static inline bool HoverOverGoal = true;

    // A labelled slider of the panel; a start value of -1 starts at the minimum.
    struct DebugSlider {
        std::string label;
        float minValue = 0.0f, maxValue = 1.0f, Value = 0.0f;
        bool shown = true;
        void Init(const std::string& text, float min, float max, float current);
    };
    // A button of the panel with its image's colour.
    struct DebugButton {
        std::function<void()> onClick;
        Color image{1, 1, 1, 1};
        bool shown = true;
        void Click() const {
            if (onClick) onClick();
        }
    };

    bool displayUI = false;
    DebugSlider CameraHeight, CameraDistFromPlayer, CornerHeight, CornerDistanceFromLine, MagnetToYourGoalDist,
        ShotZoom, OppPossessionOffset, ShotHeightFromPlayer;
    DebugButton DisplayUI, FocusOnGoalButton, AvoidFlipButton, HoverOverGoalButton;

    // The panel in the scene (found once among all objects, inactive ones
    // included), or null.
    static CameraOptionsDebug* Instance();
    // Shows or hides the flag buttons and the sliders.
    void SetDisplayUI();

protected:
    void Awake() override;
    void Update() override;

private:
    std::array<DebugSlider*, 8> sliders();
    static inline Handle<CameraOptionsDebug> instance_;
};
