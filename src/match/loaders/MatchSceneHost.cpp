/*
 * Keeps both the installed pointer and the fallback per thread, so a host installed on one thread
 * stays unseen by the others.
 */
#include "match/loaders/MatchSceneHost.h"

namespace ME {

namespace {
thread_local MatchSceneHost* installed = nullptr;
}  // namespace

MatchSceneHost& MatchSceneHost::Current() {
    thread_local HeadlessSceneHost headless;
    return installed ? *installed : headless;
}

void MatchSceneHost::Install(MatchSceneHost* host) { installed = host; }

}  // namespace ME
