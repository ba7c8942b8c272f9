#pragma once
// The shell's background canvas on an onboarding screen with 3D models
// behind it. The window draws every 3D scene under the interface, so while
// the player-model scene is loaded the background canvas (under every
// screen: the plain backdrop, or the club map's labels where the map
// lives) is switched off and the models' own room, of the backdrop's
// colour, shows through the screen; once the scene is gone, or the screen
// is left, the canvas is back as it was. Only a canvas this switched off is
// switched on again.
namespace GVX {

class ModelStageBackdrop {
public:
    // Each frame the screen shows: off while the scene is loaded, back when not.
    void Follow();
    // The screen is left: the canvas is back if this had switched it off.
    void Release();

private:
    bool off_ = false;
};

}  // namespace GVX
