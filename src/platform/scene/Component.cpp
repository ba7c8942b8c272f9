/*
 * Forwards a component's calls to where the work is done: object queries to the owning GameObject,
 * enable changes to World, and routines to the Routines instance with this component as owner.
 * Makers of named routines stay in the component itself, filled by RegisterRoutine and read by
 * StartCoroutine(name). Without an object, the queries answer null, an empty name or false.
 */
#include "platform/scene/Component.h"

#include "platform/Debug.h"
#include "platform/Routines.h"
#include "platform/scene/World.h"

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // An unattached component, such as a fresh copy, just stores the flag.
    if (gameObject_) World::Get().EnableChanged(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return Routines::Instance().Start(this, std::move(routine)); }

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
    return Routines::Instance().Start(this, std::move(routine), std::move(name));
}

RoutineHandle Component::StartCoroutine(std::string_view name) {
    for (const auto& [registered, make] : routineMakers_) {
        // The maker runs on each call, so one name can be started repeatedly, each time with a new
        // Routine.
        if (registered == name) return Routines::Instance().Start(this, make(), std::string(name));
    }
    Debug::LogError("StartCoroutine: \"" + this->name() + "\" has no routine named \"" + std::string(name) + "\"");
    return {};
}

void Component::StopCoroutine(const RoutineHandle& routine) { Routines::Instance().Stop(routine); }

void Component::StopCoroutine(std::string_view name) { Routines::Instance().Stop(this, name); }

void Component::StopAllCoroutines() { Routines::Instance().StopAll(this); }

void Component::RegisterRoutine(std::string name, std::function<Routine()> make) {
    for (auto& [registered, existing] : routineMakers_) {
        if (registered == name) {
            // Replacing in place keeps each name unique, so the lookup by name can stop at its
            // first match.
            existing = std::move(make);
            return;
        }
    }
    routineMakers_.emplace_back(std::move(name), std::move(make));
}
