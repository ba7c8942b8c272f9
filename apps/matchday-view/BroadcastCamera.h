#pragma once
// The broadcast camera of the match view: high in the stand on the far
// touchline's side, it slides along the pitch with the ball and looks at a
// point that eases towards the ball, so that the picture follows play
// without jerking. Purely visual; it reads the ball's place only.
#include "platform/render/Camera.h"

namespace matchview {

class BroadcastCamera {
public:
    static constexpr float HEIGHT = 20.0f;        // metres above the pitch
    static constexpr float STAND_DISTANCE = 62.0f;  // from the halfway line's middle, across the pitch
    static constexpr float FIELD_OF_VIEW = 32.0f;
    static constexpr float FOLLOW_RATE = 3.0f;    // per second, how fast the aim eases to the ball

    explicit BroadcastCamera(render::Camera& camera);

    // Jumps to look at the ball (scene point).
    void Snap(const Vector3& ball);
    // Eases towards the ball over dt seconds.
    void Follow(const Vector3& ball, float dt);

    const Vector3& aim() const { return aim_; }

private:
    void place();

    render::Camera& camera_;
    Vector3 aim_;
};

}  // namespace matchview
