#pragma once
// The overlay's countdown of an interaction pause: two bars that empty from
// full to nothing and the whole seconds left, in the colour of the kicking
// side. The engine's pause logic shows it when the viewer reaches a pause
// and hides it once the pause is answered (through its PauseOverlay and
// InteractionOverlay seams, which the countdown fills while it exists);
// the online client hides it as it sends an input. It counts on the
// network clock, so that both devices of an online match count to the same
// moment. Shown for one pause at a time: a hide for another pause is
// ignored. Invisible throughout the guided tutorial match.
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>

namespace ME {

class InputTimerUI : public Component {
public:
    Handle<ui::Image> timerBarLeft, timerBarRight;  // scene
    Handle<ui::Text> timerText;                     // scene
    ui::CanvasGroup* canvasGroup = nullptr;         // the object's own
    std::int32_t pauseID = -1;
    float totalTime = 1.0f;
    float currentTime = 0.0f;
    float unpauseEpoch = 0.0f;

    static thread_local Color HomePrimary;
    static thread_local Color AwayPrimary;
    // The network clock, seconds: the networking library's local time on the
    // match server, the client's network timeline otherwise. The online
    // client installs it; the default is the runtime's unscaled time.
    static thread_local std::function<float()> NetworkTime;

    // The countdown of the scene, the one created last; none.
    static InputTimerUI* Current();

    void ShowTimer(std::int32_t pauseID, float totalTime, float unpauseEpoch, float currentTime);
    void HideTimer();
    void HideTimer(std::int32_t pauseID);
    static void SetColors(const Color& home, const Color& away);
    // The home colour while the home side kicks at the pause shown (the
    // side in play when the pause is not known), else the away colour.
    Color GetColorForTeamInPlay() const;
    void UpdateTimer();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool LaunchingTutorial() const;
};

}  // namespace ME
