#include "app/launch/SplashController.h"

#include "app/core/Translation.h"
#include "app/launch/InitGameSplashScreen.h"
#include "platform/Time.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace GVX {

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

std::string grouped(long long n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string SplashController::PercentText(float from, float to, float dt) {
    const float value = lerp(100.0f * from, 100.0f * to, 2.5f * dt);
    return grouped(static_cast<long long>(std::nearbyint(value))) + "%";
}

void SplashController::Start() {
    std::string loading = Translation::GetText("gvx-loading");
    for (char& c : loading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    countdownText = loading;
    StartCoroutine("LoadingScreenLoadMainScene", loadingScreenLoadMainScene());
}

Routine SplashController::moveLoadingBar(float value) {
    while (fill < value) {
        co_await WaitForEndOfFrame{};
        const float old = fill;
        const float dt = Time::deltaTime();
        fill = lerp(old, old + 0.1f, 2.5f * dt);
        text = PercentText(old, fill, dt);
    }
    co_await NextFrame{};
}

Routine SplashController::loadingScreenLoadMainScene() {
    StartCoroutine(moveLoadingBar(0.25f));
    while (!InitGameSplashScreen::InitialiseFlag::InitialisingDone()) co_await WaitForSeconds{0.2f};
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
        fill = lerp(fill, 1.0f, 2.5f * dt);
        text = PercentText(old, fill, dt);
        co_await NextFrame{};
    }
}

}  // namespace GVX
