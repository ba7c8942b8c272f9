/*
 * Only the component that claimed Instance in Awake runs InitGame from Start, and the static
 * initialised_ flag stops a second run until ResetForTests clears it.
 */
#include "app/launch/InitGameSplashScreen.h"

#include "app/launch/RemoteConfig.h"

namespace GVX {

void InitGameSplashScreen::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    DontDestroyOnLoad(gameObject());
}

void InitGameSplashScreen::Start() {
    if (isInstance_) InitGame();
}

void InitGameSplashScreen::InitGame() {
    if (initialised_) return;
    initialised_ = true;
    FirebaseController::Initialise();
    if (StartSignIn) StartSignIn();
}

}  // namespace GVX
