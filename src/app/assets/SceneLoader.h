#pragma once
// The loader object of a scene the resource controller loads on top of the
// current one (the division cut-scenes): found by its object name once the
// scene is in, made active and asked to load the scene's content. The
// loaders themselves belong to the features whose scenes they fill; this is
// all the resource controller knows of them.
#include "platform/scene/Component.h"

namespace GVX {

class SceneLoader : public Component {
public:
    // Loads and starts what the scene shows.
    virtual void LoadScenePrefab() = 0;
};

}  // namespace GVX
