/*
 * Recycles rotation sections per thread: Add clears one and offers it to the stack, Get draws from
 * it, both sharing the count.
 */
#include "me/geometry/cRotSection.h"

namespace ME {

namespace {
std::vector<Ref<cRotSection>> makeStack() {
    std::vector<Ref<cRotSection>> stack;
    stack.reserve(cRotSectionCache::CACHE_LIMIT);
    return stack;
}
}  // namespace

constinit thread_local cRotSectionCache cRotSection::cache;
// Reserving needs run-time initialisation, so this cannot be constinit like its neighbours.
thread_local std::vector<Ref<cRotSection>> cRotSectionCache::cache = makeStack();
constinit thread_local std::uint16_t cRotSectionCache::cacheTotal = 0;

void cRotSection::Reset() {
    t = 0.0f;
    ang = 0.0f;
    vel = 0.0f;
    acc = 0.0f;
    mode = sectionModes::newtonian;
    // A reused section is a new section to the state writer.
    sentToClients = false;
}

void cRotSectionCache::Add(cRotSection* section) {
    if (!section) return;
    // Clears the object itself, even when the pool is full; other holders see the zeros.
    section->Reset();
    ObjectCache::Add(Ref<cRotSection>(section), cache, CACHE_LIMIT, cacheTotal);
}

Ref<cRotSection> cRotSectionCache::Get() { return ObjectCache::Get(cache, cacheTotal); }

}  // namespace ME
