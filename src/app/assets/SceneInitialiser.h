#pragma once
// The controller of a scene the resource controller loads in place of every
// other one and then sets up (the tutorial match scene's): found by its
// object name once the scene is in and asked to tie the scene's content to
// what it does. The controllers belong to the features whose scenes they
// run; this is all the resource controller knows of them.
#include "platform/scene/Component.h"

namespace GVX {

class SceneInitialiser : public Component {
public:
    // Sets the freshly loaded scene up.
    virtual void InitScene() = 0;
};

}  // namespace GVX
