#pragma once
// A heap of the match's own for as long as one match plays on this thread.
//
// Where the program allocates through mimalloc (MATCHDAY_MIMALLOC), a
// MatchHeap makes a fresh mimalloc heap the thread's default while it lives:
// every small object the match makes comes from pages no other match and no
// other thread uses, so a match's objects lie together in memory instead of
// between the leftovers of the one before, and another thread's match never
// shares a page with it. At the end the heap goes as a whole; a block still
// allocated then (what the match handed out, a cache kept by the thread)
// moves to the thread's own heap and stays valid, so nothing is freed that
// anybody still holds. Where the program has no mimalloc (the sanitizer
// builds) it does nothing.
//
// Which heap serves a block never changes what a match computes: the engine
// never orders anything by address.
namespace matchrun {

class MatchHeap {
public:
    MatchHeap();
    ~MatchHeap();
    MatchHeap(const MatchHeap&) = delete;
    MatchHeap& operator=(const MatchHeap&) = delete;

    // Whether this build gives each match a heap of its own.
    static bool Enabled();

private:
    // Unused where the build has no mimalloc.
    [[maybe_unused]] void* heap_ = nullptr;
    [[maybe_unused]] void* previous_ = nullptr;
};

}  // namespace matchrun
