// The look of a single-player match: night or day by the kick-off hour, the
// weather drawn from the month's climate class with its light and shadows,
// the sun's tilt, the weather effect run at the match's speed; the pattern
// by latitude; the lighting's one instance and its reflection probe; the
// shared material caches; and the time of day installed on the sun of a
// played match.
#include "match/day/MatchdayContext.h"
#include "match/stadium/MatchLighting.h"
#include "match/stadium/MatchTimeOfDay.h"
#include "match/stadium/Stadium3DScene.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/ControllerScene.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace ME;
using testsupport::ControllerScene;
using testsupport::StadiumShelf;
using Weather = MatchTimeOfDay::Weather;

namespace {

struct TimeOfDay : StadiumShelf {
    ~TimeOfDay() override { MatchdayContext::instance().ResetData(); }

    void kickOff(int month, int hour, int minute = 0) {
        Ref<MatchdayFixtureRecord> fixture = makeRef<MatchdayFixtureRecord>();
        fixture->time = DateTime(2026, month, 12, hour, minute);
        MatchdayContext::instance().SetFixture(fixture);
    }
    // A fresh sun with its time of day, seeded, the scene's night light at 1.23.
    MatchTimeOfDay* sun(std::uint32_t seed, bool weather = true) {
        auto* t = GameObject::Create("Sun")->AddComponent<MatchTimeOfDay>();
        t->rng = RandomGenerator(seed);
        t->sunLight.intensity = 1.23f;
        t->weatherEnabled = weather;
        return t;
    }
};

}  // namespace

// 19:59 is a day match, 20:00 a night one: floodlights on, the scene's light
// kept, and no shadows whatever the weather drawn.
TEST_F(TimeOfDay, AKickOffAfter1959IsANightMatch) {
    kickOff(6, 19, 59);
    MatchTimeOfDay* day = sun(1);
    day->RandomiseTimeOfDay(0);
    EXPECT_FALSE(day->nightMatch);
    EXPECT_FALSE(day->useFloodLights);
    EXPECT_EQ(day->sunLight.intensity, 0.7f);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        kickOff(12, 20, 0);
        MatchTimeOfDay* night = sun(seed);
        night->RandomiseTimeOfDay(0);
        EXPECT_TRUE(night->nightMatch);
        EXPECT_TRUE(night->useFloodLights);
        EXPECT_EQ(night->sunLight.intensity, 1.23f);
        EXPECT_EQ(night->sunShadows, MatchTimeOfDay::Shadows::None);
    }
}

// Every club gets the hot northern pattern: from March to September the
// class is 5, whose chances are all 0, so the day is sunny with soft shadows.
TEST_F(TimeOfDay, FromMarchToSeptemberTheDayIsAlwaysSunny) {
    for (int month = MatchTimeOfDay::MAR; month <= MatchTimeOfDay::SEP; ++month)
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            kickOff(month, 15);
            MatchTimeOfDay* t = sun(seed);
            t->RandomiseTimeOfDay(static_cast<std::int16_t>(seed));
            ASSERT_EQ(t->weather, Weather::Sunny) << month << " " << seed;
            EXPECT_EQ(t->sunLight.intensity, 0.7f);
            EXPECT_EQ(t->sunShadows, MatchTimeOfDay::Shadows::Soft);
            EXPECT_FALSE(t->useFloodLights);
        }
}

// December is class 3: rain 0.2 (a fifth of it heavy), overcast 0.2, no
// snow. Each weather has its light, shadows and effect; a heavy or grey
// day turns the floodlights on.
TEST_F(TimeOfDay, DecemberDrawsRainOvercastOrSunByTheClassChances) {
    std::map<Weather, int> seen;
    const int draws = 3000;
    for (int seed = 1; seed <= draws; ++seed) {
        kickOff(12, 15);
        MatchTimeOfDay* t = sun(static_cast<std::uint32_t>(seed));
        t->RandomiseTimeOfDay(0);
        ++seen[t->weather];
        struct Look {
            float intensity;
            bool shadows;
            const char* effect;
        };
        static const std::map<Weather, Look> looks{{Weather::Sunny, {0.7f, true, ""}},
                                                   {Weather::Overcast, {0.5f, false, ""}},
                                                   {Weather::LightRain, {0.45f, true, "WeatherEffects/LightRain"}},
                                                   {Weather::HeavyRain, {0.35f, false, "WeatherEffects/HeavyRain"}}};
        ASSERT_TRUE(looks.contains(t->weather)) << static_cast<int>(t->weather);
        const Look& look = looks.at(t->weather);
        EXPECT_EQ(t->sunLight.intensity, look.intensity);
        EXPECT_EQ(t->sunShadows == MatchTimeOfDay::Shadows::Soft, look.shadows);
        EXPECT_EQ(t->useFloodLights, !look.shadows);
        EXPECT_EQ(t->weatherEffect, look.effect);
        Object::Destroy(t->gameObject());
    }
    EXPECT_NEAR(seen[Weather::Sunny] / double(draws), 0.6, 0.04);
    EXPECT_NEAR(seen[Weather::Overcast] / double(draws), 0.2, 0.03);
    EXPECT_NEAR((seen[Weather::LightRain] + seen[Weather::HeavyRain]) / double(draws), 0.2, 0.03);
    EXPECT_NEAR(seen[Weather::HeavyRain] / double(draws), 0.04, 0.015);
}

// With the weather off (fast mode) nothing is drawn but the tilt: no effect,
// soft shadows even at night, and by day the light of a sunny day.
TEST_F(TimeOfDay, WithTheWeatherOffNoEffectRunsAndShadowsStaySoft) {
    GameObject* rain = GameObject::Create("WeatherEffects");
    GameObject::Create("LightRain", rain->transform())->AddComponent<ParticleSystem>();
    for (int hour : {15, 21}) {
        kickOff(12, hour);
        MatchTimeOfDay* t = sun(4, false);
        t->RandomiseTimeOfDay(0);
        EXPECT_EQ(t->weather, Weather::Sunny);
        EXPECT_EQ(t->weatherParticles, nullptr);
        EXPECT_EQ(t->sunShadows, MatchTimeOfDay::Shadows::Soft);
        EXPECT_EQ(t->sunLight.intensity, hour < 20 ? 0.7f : 1.23f);
        EXPECT_EQ(t->useFloodLights, hour >= 20);
    }
}

TEST_F(TimeOfDay, TheSunTiltsUpTo30DegreesOnEachAxis) {
    float most = 0.0f;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        kickOff(1, 15);
        MatchTimeOfDay* t = sun(seed);
        t->RandomiseTimeOfDay(0);
        EXPECT_LE(std::fabs(t->tiltX()), 30.0f);
        EXPECT_LE(std::fabs(t->tiltY()), 30.0f);
        most = std::max({most, std::fabs(t->tiltX()), std::fabs(t->tiltY())});
        const Quaternion expected = Quaternion::Euler(t->tiltX(), t->tiltY(), 0.0f);
        const Quaternion actual = t->transform()->localRotation();
        EXPECT_NEAR(std::fabs(expected.x * actual.x + expected.y * actual.y + expected.z * actual.z +
                              expected.w * actual.w),
                    1.0f, 1e-5f);
    }
    EXPECT_GT(most, 25.0f);
}

// A rainy day's effect, found in the scene, plays and moves at the match's
// speed: still at speed 0. A missing effect leaves no particles; the light
// follows the weather all the same.
TEST_F(TimeOfDay, TheRainPlaysAtTheMatchSpeedAndAMissingEffectLeavesOnlyTheLight) {
    std::uint32_t rainy = 0;
    for (std::uint32_t seed = 1; !rainy; ++seed) {
        kickOff(12, 15);
        MatchTimeOfDay* probe = sun(seed);
        probe->RandomiseTimeOfDay(0);
        if (probe->weather == Weather::LightRain) rainy = seed;
        Object::Destroy(probe->gameObject());
    }
    frame();
    kickOff(12, 15);
    MatchTimeOfDay* missing = sun(rainy);
    missing->RandomiseTimeOfDay(0);
    EXPECT_EQ(missing->weather, Weather::LightRain);
    EXPECT_EQ(missing->weatherParticles, nullptr);
    EXPECT_EQ(missing->sunLight.intensity, 0.45f);

    GameObject* effects = GameObject::Create("WeatherEffects");
    auto* rain = GameObject::Create("LightRain", effects->transform())->AddComponent<ParticleSystem>();
    rain->rateOverTime = 100.0f;
    MatchTimeOfDay* t = sun(rainy);
    t->RandomiseTimeOfDay(0);
    ASSERT_EQ(t->weatherParticles, rain);
    EXPECT_TRUE(rain->isPlaying());
    frame(0.2);
    const float afterOne = rain->time();
    EXPECT_NEAR(afterOne, 0.2f, 1e-4f);
    EXPECT_GT(rain->particleCount(), 0);
    t->SetWeatherEffectSpeed(0.0f);
    frame(0.2);
    EXPECT_EQ(rain->time(), afterOne);
    t->SetWeatherEffectSpeed(2.0f);
    frame(0.2);
    EXPECT_NEAR(rain->time(), afterOne + 0.4f, 1e-4f);
}

TEST(SeasonalPattern, TheLatitudePicksThePatternAndEveryClubGetsTheHotNorthernOne) {
    using W = WeatherStaticData;
    struct Case {
        float latitude;
        const W::Months* pattern;
    };
    for (const Case c : {Case{60, &W::DEFAULT_COLD_N}, Case{55, &W::DEFAULT_MEDIUM_N}, Case{31, &W::DEFAULT_MEDIUM_N},
                         Case{30, &W::DEFAULT_HOT_N}, Case{0, &W::DEFAULT_HOT_N}, Case{-1, &W::DEFAULT_HOT_S},
                         Case{-30, &W::DEFAULT_HOT_S}, Case{-31, &W::DEFAULT_MEDIUM_S}, Case{-55, &W::DEFAULT_MEDIUM_S},
                         Case{-56, &W::DEFAULT_COLD_S}})
        EXPECT_EQ(&MatchTimeOfDay::PatternForLatitude(c.latitude), c.pattern) << c.latitude;
    for (std::int16_t club : {0, 1, 77})
        EXPECT_EQ(&MatchTimeOfDay::GetCountrySeasonalTimes(club), &W::DEFAULT_HOT_N);
}

TEST_F(StadiumShelf, TheLightingHasOneInstanceThatRendersTheProbeWhenAsked) {
    auto* first = GameObject::Create("Lighting")->AddComponent<MatchLighting>();
    GameObject* secondObject = GameObject::Create("Lighting2");
    secondObject->AddComponent<MatchLighting>();
    frame();
    EXPECT_EQ(MatchLighting::instance, first);
    EXPECT_EQ(GameObject::Find("Lighting2"), nullptr);
    int renders = 0;
    first->reflections = [&] { ++renders; };
    first->CreateStadiumReflections();
    EXPECT_EQ(renders, 1);
    Object::Destroy(first->gameObject());
    frame();
    EXPECT_EQ(MatchLighting::instance, nullptr);
}

// Installed: the time of day goes on the sun of the scene, the weather is
// off in fast mode, and the night follows the fixture's kick-off; the
// weather's speed follows the match's.
TEST_F(ControllerScene, TheInstalledTimeOfDayDressesTheSunOfTheMatch) {
    for (int mode : {1, MatchSceneController::HIGHLIGHT_NONE}) {
        SCOPED_TRACE(mode);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        GameObject* extras = GameObject::Create("PitchExtras");
        GameObject* corrector = GameObject::Create("SunRotationCorrector", extras->transform());
        GameObject* sunObject = GameObject::Create("Sun", corrector->transform());
        auto scene = std::make_shared<Stadium3DScene>();
        startMatch(7, 3, mode);
        controller->stadium = scene;
        controller->StartSeController();
        ASSERT_NE(scene->timeOfDay(), nullptr);
        EXPECT_EQ(scene->timeOfDay()->gameObject(), sunObject);
        EXPECT_EQ(scene->timeOfDay()->weatherEnabled, mode != MatchSceneController::HIGHLIGHT_NONE);
        EXPECT_EQ(scene->timeOfDay()->nightMatch, context.IsNightMatch());
        loader.reset();
    }
}
