// The interception query's plan length on plain values against the run
// planner it stands for: the same bits for every start, destination, speed
// and acceleration, across every branch of the closed form.
#include "me/pitch/InterceptPlainRun.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>

using namespace ME;

namespace {

using Vec = cRunPlan::Vec;

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

// The planner's own length, asked as the test run asks it: from the end's
// position and velocity, toward the destination on the ground.
float plannerTotal(const InterceptPlainRun::End& end, Vec dest, float speed, float acc) {
    v3d from(end.pos.x, end.pos.y, end.pos.z);
    v3d w(end.vel.x, end.vel.y, end.vel.z);
    v3d to(dest.x, dest.y, 0.0f);
    return cRunPlan::bySpeed(&from, &w, &to, speed, acc).total;
}

void expectSameTotal(const InterceptPlainRun::End& end, Vec dest, float speed, float acc) {
    EXPECT_EQ(bitsOf(InterceptPlainRun::totalBySpeed(end, dest, speed, acc)), bitsOf(plannerTotal(end, dest, speed, acc)))
        << "from (" << end.pos.x << ", " << end.pos.y << ") at (" << end.vel.x << ", " << end.vel.y << ") to ("
        << dest.x << ", " << dest.y << ", " << dest.z << ") speed " << speed << " acc " << acc;
}

}  // namespace

TEST(InterceptPlainRun, ThePlanLengthIsThePlannersToTheBit) {
    struct Case {
        Vec pos, vel, dest;
        float speed, acc;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {20, 0, 0}, 8.0f, 10.0f},       // a standing start, the top speed reached
        {{0, 0, 0}, {0, 0, 0}, {0.5f, 0.2f, 0}, 8.0f, 10.0f},  // a standing start, arriving before it
        {{1, 2, 0}, {9, 1, 0}, {30, 5, 0}, 8.0f, 10.0f},      // faster than the top speed: slowing to it
        {{1, 2, 0}, {-4, 3, 0}, {6, -2, 1.7f}, 7.5f, 9.0f},   // moving away; a point in the air planned on the ground
        {{3, 3, 0}, {2, 1, 0}, {3, 3, 0}, 8.0f, 10.0f},       // no way to go: along the velocity
        {{3, 3, 0}, {0, 0, 0}, {3, 3, 0}, 8.0f, 10.0f},       // no way to go and standing
        {{3, 3, 0}, {1e-4f, 0, 0}, {3, 3.00000005f, 0}, 8.0f, 10.0f},  // a way below the planner's least
        {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}, 0.0f, 10.0f},      // no speed at all
        {{0, 0, 0}, {1, 1, 0}, {1e-3f, 0, 0}, 8.0f, 10.0f},   // a plan shorter than its least length
        {{0, 0, 0}, {nan, 0, 0}, {5, 0, 0}, 8.0f, 10.0f},     // a velocity not a number
    };
    for (const Case& c : cases) expectSameTotal({c.pos, c.vel}, c.dest, c.speed, c.acc);

    std::mt19937 gen(20240611u);
    std::uniform_real_distribution<float> place(-60.0f, 60.0f);
    std::uniform_real_distribution<float> velocity(-10.0f, 10.0f);
    std::uniform_real_distribution<float> speed(0.0f, 10.0f);
    std::uniform_real_distribution<float> acc(0.5f, 12.0f);
    for (int k = 0; k < 20000; ++k) {
        const Vec pos{place(gen), place(gen), 0.0f};
        // Some starts stand, some destinations lie within a step.
        const Vec vel = k % 7 == 0 ? Vec{} : Vec{velocity(gen), velocity(gen), 0.0f};
        const Vec dest = k % 11 == 0 ? Vec{pos.x + 0.01f * velocity(gen), pos.y, 0.5f} : Vec{place(gen), place(gen), 0.0f};
        const float s = speed(gen);
        const float a = acc(gen);
        expectSameTotal({pos, vel}, dest, s, a);
    }
}

TEST(InterceptPlainRun, ThePlanLengthRefusesWhatThePlannerRefuses) {
    const InterceptPlainRun::End end{{0, 0, 0}, {1, 0, 0}};
    for (const float acc : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(InterceptPlainRun::totalBySpeed(end, {5, 0, 0}, 8.0f, acc), std::invalid_argument);
    EXPECT_THROW(InterceptPlainRun::totalBySpeed(end, {5, 0, 0}, -1.0f, 10.0f), std::invalid_argument);
}
