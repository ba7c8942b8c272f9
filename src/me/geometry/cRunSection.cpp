/*
 * Recycles run sections through a per-thread pool and renders them as text. Add clears a section
 * before storing it, and GetPooled then fills in a fresh time and vectors. The inline Get
 * functions come here only when cacheTotal is not zero.
 */
#include "me/geometry/cRunSection.h"

#include "me/geometry/SlotHeap.h"

#include <charconv>

namespace ME {

constinit thread_local cRunSectionCache cRunSection::cache;
thread_local std::vector<Ref<cRunSection>> cRunSectionCache::cache;
constinit thread_local std::uint16_t cRunSectionCache::cacheTotal = 0;

void cRunSection::Reset() {
    t = 0.0f;
    pos = nullptr;
    vel = nullptr;
    acc = nullptr;
    // A reused section is a new section to the state writer.
    sentToClients = false;
}

std::string cRunSection::toString() const {
    char buf[32];
    // The shortest round-trip form of a float fits in 32 characters; to_chars writes no
    // terminator, so the text ends at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, t);
    std::string out(buf, r.ptr);
    for (const Ref<v3d>* v : {&pos, &vel, &acc}) {
        out += ' ';
        out += *v ? (*v)->toString() : std::string("null");
    }
    return out;
}

#if MATCHDAY_SLOT_HEAPS
void* cRunSection::operator new(std::size_t) { return SlotHeap<cRunSection>::allocate(); }
void cRunSection::operator delete(void* p) noexcept { SlotHeap<cRunSection>::release(p); }
#endif

Ref<cRunSection> cRunSectionCache::GetPooled() { return ObjectCache::Get(cache, cacheTotal); }

Ref<cRunSection> cRunSectionCache::GetPooled(float t, v3d* pos, v3d* vel, v3d* acc) {
    Ref<cRunSection> s = GetPooled();
    s->t = t;
    s->pos = pos;
    s->vel = vel;
    s->acc = acc;
    return s;
}

void cRunSectionCache::Add(cRunSection* section) {
    if (!section) return;
    // Any other holder of this section sees its vectors become null here.
    section->Reset();
    ObjectCache::Add(Ref<cRunSection>(section), cache, CACHE_LIMIT, cacheTotal);
}

}  // namespace ME
