#pragma once
// The camera the match scene's labels face and measure against: the match
// camera controller's current camera, once the controller installs its
// source; until then the first enabled scene camera of the loaded scenes.
// A source that has no camera answers none, and the callers then leave
// their objects as they are.
#include <functional>

namespace render {
class Camera;
}

class CurrentMatchCamera {
public:
    using Source = std::function<const render::Camera*()>;

    static const render::Camera* Get();
    // None: back to the first enabled scene camera.
    static void Install(Source source);
};
