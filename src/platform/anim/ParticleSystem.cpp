/*
 * Steps a particle pool through time: Simulate first ages and moves the live particles, then emits
 * new ones, so a particle born in a step first moves in the next. Play resets the cycle clock, the
 * emission carry and the burst index, which Simulate then advances. Once a one-shot's cycle is
 * done it emits nothing more by itself, but counts as playing until its particles are gone.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

void ParticleSystem::Play() {
    if (paused_ && playing_) {
        paused_ = false;
        return;
    }
    paused_ = false;
    if (playing_) return;
    playing_ = true;
    cycleDone_ = false;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
    // Simulate walks the bursts with one forward index, so they must be in time order; bursts at
    // equal times keep their listed order.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

float ParticleSystem::Unit() {
    // xorshift32: cheap and repeatable for a given seed.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1. The state must not be
    // zero, or it would stay zero; the constructor sees to that.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    p.position = gameObject() ? transform()->position() + origin : origin;
    // A direction within the cone: tilt by up to the spread, turn at random.
    float tilt = spreadAngle * Unit();
    float turn = 360.0f * Unit();
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f) dir = Vector3::up();
    // The cross product needs a second axis that is not parallel to dir, so right replaces up when
    // dir is nearly vertical.
    Vector3 side = Vector3::Cross(dir, std::fabs(dir.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
    Vector3 tilted = Quaternion::AngleAxis(tilt, side) * dir;
    tilted = Quaternion::AngleAxis(turn, dir) * tilted;
    p.velocity = tilted * startSpeed;
    p.startLifetime = p.remainingLifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& ps) {
    particles_.assign(ps.begin(), ps.begin() + std::min<size_t>(ps.size(), std::max(0, maxParticles)));
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0.0f) return;
    // Age and move the particles that were alive before this step.
    const Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f) * gravityModifier;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (!playing_) return;
    if (cycleDone_) {
        if (particles_.empty()) playing_ = false;  // a one-shot that has played out
        return;
    }

    // Emission over [time_, time_ + dt), cycle by cycle.
    float left = dt;
    // With duration 5, time_ 4.9 and dt 0.3, a looping system spends 0.1 finishing this cycle and
    // the other 0.2 in the next.
    while (left > 0.0f && !cycleDone_) {
        float step = std::min(left, std::max(0.0f, duration - time_));
        float end = time_ + step;
        emitCarry_ += rateOverTime * step;
        // At rate 10 and steps of 0.016 the carry grows by 0.16, so the seventh step reaches 1.12,
        // emits one particle and keeps 0.12.
        int n = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) Emit(bursts[nextBurst_++].count);
        time_ = end;
        left -= step;
        if (time_ >= duration) {
            // A cycle of zero length would never use up `left`, so it ends as a one-shot even when
            // loop is set.
            if (loop && duration > 0.0f) {
                time_ = 0.0f;
                nextBurst_ = 0;
            } else {
                cycleDone_ = true;
            }
        }
    }
    if (cycleDone_ && particles_.empty()) playing_ = false;
}
