#pragma once
// The pools of vectors and run and rotation sections are the thread's own
// and outlive a match: what a match put back into them waits there for the
// next match on the thread. A program that plays one match after another
// empties them once a match is over, so that what the pools keep is let go
// with the match and the next one starts from empty pools, as the first did.
namespace ME {

// Drops everything the calling thread's pools hold, and hands back the
// blocks of the thread's heaps of vectors and run sections left empty. Only
// while no match is being played on the thread: a pooled object may still
// be held elsewhere, and which one a draw returns is part of what a match
// does.
void emptyThreadPools();

}  // namespace ME
