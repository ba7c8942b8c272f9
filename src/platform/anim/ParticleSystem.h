#pragma once
// A particle system, simulated headless: it emits at a rate and in timed
// bursts while playing, moves each particle by its speed and gravity, and
// lets it die at the end of its lifetime. The renderer draws the live
// particles; effects code reads and rewrites them (to steer them towards a
// point, or to end one early by zeroing its remaining lifetime). Random
// spread is visual only and comes from the system's own seeded generator.
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float size = 1.0f;
    Color color{1, 1, 1, 1};
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into the system's cycle
    int count = 0;
};

class ParticleSystem : public Component {
public:
    // Main settings.
    float duration = 5.0f;      // length of one emission cycle
    bool loop = true;           // start a new cycle at the end of one
    bool playOnAwake = false;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0.0f;  // times 9.81 m/s² downwards
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10.0f;  // particles a second
    std::vector<ParticleBurst> bursts;
    // Shape: particles leave `origin` (from the system's object, in world
    // space) along `direction`, spread within a cone of `spreadAngle`
    // degrees around it.
    Vector3 origin;
    Vector3 direction = Vector3::up();
    float spreadAngle = 25.0f;

    explicit ParticleSystem(uint32_t seed = 1u) : rng_(seed ? seed : 1u) {}

    // Starts (or resumes) emitting; a stopped system starts a new cycle.
    void Play();
    // Stops emitting; live particles play out unless `clear` is set.
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // One step of `dt` seconds: emission, motion, ageing.
    void Simulate(float dt);

    // Playing until stopped, or for a one-shot until its last particle died.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !cycleDone_; }
    // Playing, or still has live particles.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // The live particles; SetParticles replaces them (at most maxParticles;
    // those whose remaining lifetime is not above zero die at the next step).
    const std::vector<Particle>& GetParticles() const { return particles_; }
    void SetParticles(const std::vector<Particle>& ps);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Spawn();
    float Unit();  // uniform in [0, 1)

    std::vector<Particle> particles_;
    uint32_t rng_;
    float time_ = 0.0f;        // time within the current cycle
    float emitCarry_ = 0.0f;   // fraction of a particle owed to the rate
    size_t nextBurst_ = 0;
    bool playing_ = false, paused_ = false, cycleDone_ = false;
};
