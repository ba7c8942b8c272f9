#pragma once
// The persistent start-up component of the splash scene: it brings up the
// remote configuration and the identity sign-in once per process, holds the
// two flags the splash waits for, and reloads the app when another account
// is signed in. Its first instance survives every scene load; a later one
// (the reloaded splash scene's) destroys its own object.
#include "app/account/CustomerDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <atomic>
#include <functional>

namespace GVX {

class InitGameSplashScreen : public Component {
public:
    struct InitialiseFlag {
        // The remote-configuration fetch has ended, in any way.
        static inline std::atomic<bool> FirebaseDone{false};
        // The signed-in user's customer record is filled and the version allowed.
        static bool FirebaseAuthDone() { return CustomerDataController::FirebaseAuthDone; }
        static inline bool AnimationDone = false;
        static bool InitialisingDone() { return FirebaseDone && FirebaseAuthDone(); }
    };

    static inline Handle<InitGameSplashScreen> Instance;

    // Starts the sign-in chain (the identity component); installed by the
    // host, which knows the backend.
    std::function<void()> StartSignIn;

    void Awake() override;
    void Start() override;
    void SetAnimationDone() { InitialiseFlag::AnimationDone = true; }
    // Runs once per process: remote configuration, then the sign-in.
    void InitGame();

private:
    bool isInstance_ = false;
    static inline bool initialised_ = false;

public:
    // Tests start over.
    static void ResetForTests() {
        initialised_ = false;
        InitialiseFlag::FirebaseDone = false;
        InitialiseFlag::AnimationDone = false;
    }
};

}  // namespace GVX
