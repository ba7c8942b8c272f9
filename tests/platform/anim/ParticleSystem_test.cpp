// Particle counts from rate and bursts, the cap, stop and clear, lifetime
// and gravity, and particles rewritten by effects code.
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

namespace {

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override { ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>(); }
    void TearDown() override { World::Get().Reset(); }
    ParticleSystem* ps = nullptr;
};

}  // namespace

TEST_F(ParticleTest, RateEmitsOverOneCycleAndAOneShotEndsWhenItsParticlesDie) {
    ps->rateOverTime = 10.0f;
    ps->duration = 1.0f;
    ps->loop = false;
    ps->startLifetime = 2.0f;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(0.25f);
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Simulate(1.0f);  // the cycle is over: no more, the first ones still live
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    ps->Simulate(0.6f);  // 2.6 s: the first five (born by 0.5 s) are gone
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, BurstsTheCapStopAndClear) {
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.5f, 5}, {0.0f, 30}};
    ps->startLifetime = 10.0f;
    ps->duration = 1.0f;
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 30);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 35);
    ps->Simulate(0.5f);  // the loop starts a new cycle with its burst at 0
    EXPECT_EQ(ps->particleCount(), 65);

    ps->Stop();
    ps->Simulate(2.0f);
    EXPECT_EQ(ps->particleCount(), 65);  // stopped: no new ones, old ones live on
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    ps->maxParticles = 20;
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ParticlesFallUnderGravityAndEffectsCanEndThem) {
    ps->transform()->SetPosition({1, 2, 3});
    ps->startSpeed = 0.0f;
    ps->gravityModifier = 1.0f;
    ps->startLifetime = 3.0f;
    ps->Emit(2);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_FLOAT_EQ(ps->GetParticles()[0].position.y, 2.0f);
    ps->Simulate(1.0f);
    EXPECT_NEAR(ps->GetParticles()[0].position.y, 2.0f - 9.81f, 1e-4f);
    EXPECT_NEAR(ps->GetParticles()[0].remainingLifetime, 2.0f, 1e-6f);
    std::vector<Particle> live = ps->GetParticles();
    live[1].remainingLifetime = 0.0f;
    ps->SetParticles(live);
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 1);
}
