#pragma once
// The networking root scene's component in the client role: once the scene
// has loaded it loads the main scene over it (which then shows the launch
// loading screen and unloads this scene). The server role has a program of
// its own (match-server).
#include "platform/scene/Component.h"

namespace game {

class ClientServer : public Component {
public:
    void Start() override;
};

}  // namespace game
