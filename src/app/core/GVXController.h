#pragma once
// The app controller's flags that the match engine reads (through the hook
// the app installs, see AppEngineHooks.h).
namespace GVX {

class GVXController {
public:
    // Set while the guided tutorial match is being launched. Per thread, like
    // the rest of the state a match reads, so matches on other threads are
    // not affected.
    static inline thread_local bool launchTutorial = false;
};

}  // namespace GVX
