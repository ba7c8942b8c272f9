/*
 * Lets the first component to start claim the static instance, and counts each reflection request
 * even when no callback is set to render it.
 */
#include "match/stadium/MatchLighting.h"

#include "platform/scene/GameObject.h"

MatchLighting* MatchLighting::instance = nullptr;

void MatchLighting::Start() {
    if (instance && instance != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

void MatchLighting::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MatchLighting::CreateStadiumReflections() {
    ++reflectionRenders_;
    if (reflections) reflections();
}
