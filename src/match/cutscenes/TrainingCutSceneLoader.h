#pragma once
// The loader of the training drill's cut-scene scene ("GVXTrainingCutscene"):
// it sits on the scene's loader object and is given the drill card by the
// resource controller; once the cut-scene's resource
// ("CutscenePrefabs/TrainingCutscene") has loaded it starts the training
// component the scene already holds (the resource itself is not
// instantiated) for that card and names its object "TrainingCutScene".
#include "app/assets/SceneLoader.h"
#include "app/records/CardConstants.h"
#include "match/cutscenes/MenuPlayerCutScenes.h"
#include "platform/scene/Handle.h"

#include <string>

namespace GVX {

class TrainingCutSceneLoader : public TrainingSceneLoader {
public:
    static inline const std::string Resource = "CutscenePrefabs/TrainingCutscene";
    CardConstants::TrainingCardID trainingCardID = CardConstants::TrainingCardID::TrainingAttk1;

    void SetTrainingCardID(CardConstants::TrainingCardID id) override { trainingCardID = id; }
    void LoadScenePrefab() override { LoadTrainingCutScenePrefab(); }
    void LoadTrainingCutScenePrefab();
    // The drill card taken, then loaded as above.
    void PopulateSceneAndCard(CardConstants::TrainingCardID trainingID);
    // The training component that was started; null before, or when it
    // could not be.
    TrainingCutScene* cutscene() const { return cutscene_.get(); }

private:
    Handle<TrainingCutScene> cutscene_;
};

// The training component by the name its asset uses ("GVX.TrainingCutScene")
// and the timeline director the cut-scene assets share. Registered once.
void RegisterTrainingCutSceneTypes();

}  // namespace GVX
