#pragma once
// The splash scene's controller: a percentage loading bar that rises toward
// 25 % while start-up waits for its two flags (remote configuration settled,
// the customer record loaded), tested every 0.2 s, and then toward full
// while the networking root scene loads in single mode. The bar's fill and
// text are read by whoever draws the splash. When it wakes on a Thai device
// it says that the run's formats are the en-GB ones (the program's numbers
// and dates never follow the device's culture); when it starts it keeps the
// screen from dimming or sleeping for the rest of the run.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace GVX {

class SplashController : public Component {
public:
    // The networking root scene loaded once both flags are set.
    static inline std::string NextScene = "NetworkingRoot";

    float fill = 0.0f;        // 0..1
    std::string text = "0%";  // the bar's percentage text
    std::string countdownText;  // "LOADING", in the device language
    bool sceneLoading = false;

    void Awake() override;
    void Start() override;

    // The device's culture name ("th_TH.UTF-8", "en-GB"): by default the
    // environment's LC_ALL, else LC_NUMERIC, else LANG.
    static inline std::function<std::string()> DeviceCulture;
    // Turns the screen's sleep off (the window installs it; headless there is none).
    static inline std::function<void()> KeepScreenAwake;
    // Whether the culture's two-letter language is "th", in any case.
    static bool IsThaiCulture(const std::string& culture);

    // The percentage text between two fills for a frame of dt seconds:
    // whole numbers, halves to the even neighbour, group separators.
    static std::string PercentText(float from, float to, float dt);

private:
    Routine loadingScreenLoadMainScene();
    Routine moveLoadingBar(float value);
    Routine loadMainScene();
};

}  // namespace GVX
