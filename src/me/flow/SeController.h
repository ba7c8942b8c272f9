#pragma once
// The engine's view of the match scene controller: the little the engine
// reads of it. In the client role the scene controller that owns the engine
// is one of these; in the server role the engine root makes a detached one
// that holds only the defaults, so the engine reads the same settings
// whichever role runs it.
namespace ME {

class SeFixtureInfo;

class SeController {
public:
    // The engine match record the client-role match is built from; not owned.
    SeFixtureInfo* seFixInfo = nullptr;

    SeController() = default;
    explicit SeController(SeFixtureInfo* fixture) : seFixInfo(fixture) {}
};

}  // namespace ME
