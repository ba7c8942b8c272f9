#pragma once
// The networking root scene's component in the client role: once the scene
// has loaded it loads the main scene over it, lets go of the assets the
// start-up scenes no longer hold as soon as the main scene is in (before it
// is made active and the launch loading screen shows), and the root scene
// is unloaded. The server role has a program of its own (match-server).
#include "platform/scene/Component.h"

namespace QuillonSpace {

class ClientServer : public Component {
public:
    void Start() override;
    // The follow-up of the first load into the game.
    static void UnloadUnusedAssets();
};

}  // namespace QuillonSpace
