#pragma once
// The loader object of a scene the resource controller loads on top of the
// current one (the division, level-up and training cut-scenes): found by
// its object name once the scene is in, given what it is to show (the
// level-up's player, the training's drill card), made active and asked to
// load the scene's content. The loaders themselves belong to the features
// whose scenes they fill; this is all the resource controller knows of them.
#include "app/records/CardConstants.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace GVX {

class SceneLoader : public Component {
public:
    // Loads and starts what the scene shows.
    virtual void LoadScenePrefab() = 0;
};

// A loader whose scene shows one of the user's owned players.
class PlayerSceneLoader : public SceneLoader {
public:
    virtual void SetPlayerID(std::int32_t id) = 0;
};

// A loader whose scene shows a training drill.
class TrainingSceneLoader : public SceneLoader {
public:
    virtual void SetTrainingCardID(CardConstants::TrainingCardID id) = 0;
};

}  // namespace GVX
