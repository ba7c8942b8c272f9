#pragma once
// The engine root as the code below it reaches it: the generator every draw
// comes from, the pitch landmarks, and the match new persons join. This is
// the one way in; it is defined with the root, so no file below the root
// names it.
//
// The root is the one a given match belongs to, else the one built last on
// this thread.
namespace ME {

class cMatch;
class cPlaces;
class cRand;

class RunningEngine {
public:
    // std::logic_error naming `who` when there is no such root or it has
    // no generator (no landmarks).
    static cRand& generator(const char* who, const cMatch* of = nullptr);
    static cPlaces& places(const char* who, const cMatch* of = nullptr);
    // The match of the root built last on this thread; none without a root.
    static cMatch* match();
    // The match being simulated on this thread, else the root's match.
    static cMatch* simulatedMatch();
};

}  // namespace ME
