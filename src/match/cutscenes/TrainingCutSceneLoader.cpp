/*
 * Starts the training component that the loader's scene already holds. The work is queued on the
 * main thread: it checks that the resource exists, searches the scene's roots and initialises the
 * first component found. A failure ends the step before cutscene_ is assigned.
 */
#include "match/cutscenes/TrainingCutSceneLoader.h"

#include "match/cutscenes/DivisionSceneLoaders.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resources.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace GVX {

void TrainingCutSceneLoader::LoadTrainingCutScenePrefab() {
    Handle<TrainingCutSceneLoader> self(this);
    // The resource arrives in a later frame, as an asynchronous load does.
    MainThreadQueue::Instance().Post([self] {
        if (!self) return;
        if (!Resources::Load(Resource)) {
            Debug::LogError("Training cut-scene: no resource " + Resource);
            return;
        }
        TrainingCutScene* training = nullptr;
        // The assignment inside the loop's condition ends the search at the first root that has
        // the component; if none has, training stays null.
        if (Scene* scene = self->gameObject()->scene())
            for (GameObject* root : scene->GetRootGameObjects())
                if (root && (training = root->GetComponentInChildren<TrainingCutScene>(true))) break;
        if (!training) {
            Debug::LogError("Training cut-scene: the scene holds no training cut-scene");
            return;
        }
        // The card is read when the queued step runs, so one set after the request but before then
        // is the one used.
        if (!training->InitialiseScene(static_cast<int>(self->trainingCardID))) return;
        training->gameObject()->name = "TrainingCutScene";
        self->cutscene_ = training;
    });
}

void TrainingCutSceneLoader::PopulateSceneAndCard(CardConstants::TrainingCardID trainingID) {
    trainingCardID = trainingID;
    LoadTrainingCutScenePrefab();
}

void RegisterTrainingCutSceneTypes() {
    RegisterDivisionCutSceneTypes();
    ComponentTypes::RegisterOnce<TrainingCutScene>("GVX.TrainingCutScene");
}

}  // namespace GVX
