#pragma once
// What a match loader asks of the scene side: the name of the active scene
// and the loading of the match scene. The window installs one that loads the
// scene on the platform runtime; the headless default only remembers what it
// was asked, so loaders, tools and tests run without a scene.
#include <string>
#include <vector>

namespace ME {

class MatchSceneHost {
public:
    virtual ~MatchSceneHost() = default;
    virtual std::string ActiveSceneName() const = 0;
    // Replaces the loaded scenes by the named one.
    virtual void LoadScene(const std::string& name) = 0;

    // The calling thread's host: the installed one, else the headless default.
    static MatchSceneHost& Current();
    // Installs a host for the calling thread (none restores the default); not owned.
    static void Install(MatchSceneHost* host);
};

// The headless default: the active scene is the last one loaded ("" at first).
class HeadlessSceneHost : public MatchSceneHost {
public:
    std::string ActiveSceneName() const override { return active; }
    void LoadScene(const std::string& name) override {
        loaded.push_back(name);
        active = name;
    }
    std::string active;
    std::vector<std::string> loaded;
};

}  // namespace ME
