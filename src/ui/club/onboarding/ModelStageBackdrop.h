#pragma once
// The shell's plain backdrop on an onboarding screen with 3D models behind
// it. The window draws every 3D scene under the interface, so while the
// player-model scene is loaded the backdrop canvas (opaque, under every
// screen) is switched off and the models' own room of the same colour
// shows through the screen; once the scene is gone, or the screen is left,
// the backdrop is back. Only a backdrop this switched off is switched on
// again: one the club map has taken stays as the map left it.
namespace GVX {

class ModelStageBackdrop {
public:
    // Each frame the screen shows: off while the scene is loaded, on when not.
    void Follow();
    // The screen is left: the backdrop is on again if this had it off.
    void Release();

private:
    void set(bool on);
    bool off_ = false;
};

}  // namespace GVX
