#pragma once
// The menu scene's own camera and audio listener while a match runs. The
// menus' persistent scene object "SceneManager" keeps its camera under
// "CameraAnchor/GameCamera"; a match scene loaded while it is there views
// and hears the match through cameras of its own, so the match switches the
// menu camera and its listener off as it starts, and the way back to the
// menus switches them on again. Without the object (a match outside the
// game) both calls change nothing.
#include <string_view>

namespace ME {

class MenuSceneCamera {
public:
    static constexpr std::string_view Path = "SceneManager/CameraAnchor/GameCamera";
    // What the log says as they go off and on.
    static constexpr const char* OffLine = "The menu camera and its audio listener are off";
    static constexpr const char* OnLine = "The menu camera and its audio listener are on";

    // Switches the camera and the audio listener on the menu camera's
    // object on or off (whichever of the two it lacks is left out), and logs
    // a change.
    static void SetEnabled(bool enabled);
};

}  // namespace ME
