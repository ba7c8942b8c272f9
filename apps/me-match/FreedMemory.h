#pragma once
// What a match leaves behind on its thread, let go once it is over. A
// runner that plays a long range of seeds frees each match at its whistle,
// but the thread's pause overlay keeps a record of every pause request and
// result text of every match played on the thread (some 2 KB a match), the
// thread's pools keep the vectors and sections the match put back,
// scattered over the pages the match used, and the allocator keeps the free
// pages for the thread that freed them; over thousands of matches the
// process grew with that. Dropping the records, emptying the pools and
// handing the free pages back after each match keeps the process at the
// size of one match.
namespace matchrun {

// Puts the calling thread's pause overlay back to its headless state (the
// runner installs no listener on it), empties the thread's engine pools and
// returns the free memory of its allocator to the system. Between matches
// only.
void releaseFreedMemory();

// Returns the free memory of the calling thread's allocator to the system
// at once, and nothing else: what the engine keeps for the thread stays as
// it is. It sets the allocator's process-wide delay before free pages go back
// for the call, so only where no other thread plays (the one-match runner);
// releaseFreedMemory leaves the delay as it is.
void releaseFreePages();

// Has the allocator hand the pages that fall free back to the system at
// once, for the rest of the process, instead of after its short delay. Over
// a match the history's records fall free in their thousands, spans of
// pages at a time; within the delay the allocator takes fresh pages beside
// them, and the process grows by some megabytes it never uses at once. At
// once, a freed span is out of the process until a page of it is used again
// (some system time: the page is mapped afresh). For the one-match runner,
// whose figure is the memory it peaks at; process-wide, so only where no
// other thread plays.
void handFreePagesBackAtOnce();

}  // namespace matchrun
