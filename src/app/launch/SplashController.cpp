/*
 * Drives the loading bar with coroutines that share fill and text. Start launches the main
 * routine, which raises the bar, polls the start-up flags and then starts loading the next scene.
 * The bar routines are started without being awaited, so several can advance fill in the same
 * frame.
 */
#include "app/launch/SplashController.h"

#include "app/core/Translation.h"
#include "app/launch/InitGameSplashScreen.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace GVX {

namespace {

// The clamp keeps a long frame from overshooting: at a factor of 2.5 * dt, a frame of 0.4 s or
// more lands exactly on b.
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

std::string grouped(long long n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // index 1 and index 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string SplashController::PercentText(float from, float to, float dt) {
    // The text moves only part of the way to the new fill: from 0.2 to 0.3 with dt 0.04 the factor
    // is 0.1, so it shows 21%.
    const float value = lerp(100.0f * from, 100.0f * to, 2.5f * dt);
    return grouped(static_cast<long long>(std::nearbyint(value))) + "%";
}

bool SplashController::IsThaiCulture(const std::string& culture) {
    if (culture.size() < 2) return false;
    const bool th = std::tolower(static_cast<unsigned char>(culture[0])) == 't' &&
                    std::tolower(static_cast<unsigned char>(culture[1])) == 'h';
    // The third character must not be a letter, so th, TH and th_TH.UTF-8 match, but tha does not.
    return th && (culture.size() == 2 || !std::isalpha(static_cast<unsigned char>(culture[2])));
}

void SplashController::Awake() {
    std::string culture;
    if (DeviceCulture) {
        culture = DeviceCulture();
    } else {
        // The first variable that is set and not empty decides.
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            if (const char* value = std::getenv(name); value && *value) {
                culture = value;
                break;
            }
    }
    // The run's numbers and dates are formatted by the program itself, in
    // the en-GB way, whatever the device's culture.
    if (IsThaiCulture(culture)) Debug::Log("Changing th-TH CurrentCulture to en-GB");
}

void SplashController::Start() {
    if (KeepScreenAwake) KeepScreenAwake();
    std::string loading = Translation::GetText("gvx-loading");
    // Works byte by byte; in the default C locale only ASCII letters change, so the bytes of other
    // UTF-8 letters stay intact.
    for (char& c : loading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    countdownText = loading;
    StartCoroutine("LoadingScreenLoadMainScene", loadingScreenLoadMainScene());
}

Routine SplashController::moveLoadingBar(float value) {
    while (fill < value) {
        co_await WaitForEndOfFrame{};
        const float old = fill;
        const float dt = Time::deltaTime();
        // The step is a tenth of the bar times 2.5 * dt, so 0.005 in a frame of 0.02 s and about
        // 50 such frames to reach 0.25. The last step may end slightly above value.
        fill = lerp(old, old + 0.1f, 2.5f * dt);
        text = PercentText(old, fill, dt);
    }
    co_await NextFrame{};
}

Routine SplashController::loadingScreenLoadMainScene() {
    StartCoroutine(moveLoadingBar(0.25f));
    while (!InitGameSplashScreen::InitialiseFlag::InitialisingDone()) co_await WaitForSeconds{0.2f};
    // Both routines start at once, and each adds its own step while fill is below its target, so
    // the bar moves faster here than with one.
    StartCoroutine(moveLoadingBar(0.35f));
    StartCoroutine(moveLoadingBar(0.5f));
    StartCoroutine(loadMainScene());
}

Routine SplashController::loadMainScene() {
    sceneLoading = true;
    AsyncOperation load = SceneManager::LoadSceneAsync(NextScene, LoadSceneMode::Single);
    while (!load.isDone()) {
        const float old = fill;
        const float dt = Time::deltaTime();
        // Closes a share of the remaining gap, so the bar slows as it nears full: from 0.5 with dt
        // 0.02 it goes to 0.525.
        fill = lerp(fill, 1.0f, 2.5f * dt);
        text = PercentText(old, fill, dt);
        co_await NextFrame{};
    }
}

}  // namespace GVX
