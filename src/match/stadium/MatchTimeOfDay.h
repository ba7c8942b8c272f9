#pragma once
// How a single-player match looks, decided once at its start: night or day
// by the kick-off hour, the weather (sunny, overcast, light or heavy rain,
// light or heavy snow) drawn from the chances of the month's climate class,
// the sun's intensity, shadows and tilt, and the weather's particle effect,
// which then runs at the match's speed. The component goes on the sun's
// scene object. Its draws come from its own clock-seeded generator, never
// the engine's, so the match is not disturbed. Online matches take their
// sun from the fixture's seed instead (the scene controller does that).
#include "platform/RandomGenerator.h"
#include "platform/render/Light.h"
#include "platform/scene/Component.h"
#include "tables/WeatherStaticData.h"

#include <array>
#include <cstdint>
#include <string>

class ParticleSystem;

class MatchTimeOfDay : public Component {
public:
    using Months = WeatherStaticData::Months;
    enum class Weather { Sunny, Overcast, LightRain, HeavyRain, LightSnow, HeavySnow };
    enum class Shadows { None, Soft };

    // Degrees of sun tilt either way on each axis.
    static constexpr float MAX_X = 30.0f;
    static constexpr float MAX_Y = 30.0f;
    static constexpr int JAN = 1, FEB = 2, MAR = 3, APR = 4, MAY = 5, JUN = 6, JUL = 7, AUG = 8, SEP = 9, OCT = 10,
                         NOV = 11, DEC = 12;
    // Chances by climate class, 0 the coldest.
    static constexpr std::array<float, 6> snowChances{0.8f, 0.4f, 0.2f, 0.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 6> rainChances{0.2f, 0.3f, 0.3f, 0.2f, 0.1f, 0.0f};
    static constexpr std::array<float, 6> overcastChances{0.0f, 0.3f, 0.3f, 0.2f, 0.2f, 0.0f};
    static constexpr std::array<float, 6> heavySnowChances{0.5f, 0.5f, 0.4f, 0.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 6> heavyRainChances{1.0f, 0.5f, 0.4f, 0.2f, 0.0f, 0.0f};

    // The weather's random source (clock-seeded; a test seeds its own).
    RandomGenerator rng;
    float sunIntensity = 0.7f;
    bool shadowsOn = true;
    ParticleSystem* weatherParticles = nullptr;
    float chanceOfRain = 0.2f, chanceOfSnow = 0.2f, chanceOfClouds = 0.3f;
    float chanceOfHeavyRain = 0.4f, chanceOfHeavySnow = 0.4f;
    bool weatherEnabled = true;

    // The sun's light (the scene's renderer draws with it) and its shadows.
    render::Light sunLight;
    Shadows sunShadows = Shadows::Soft;
    // The match's flags that the player models take: a night match, and
    // whether the floodlights light it.
    bool nightMatch = false;
    bool useFloodLights = false;
    Weather weather = Weather::Sunny;
    // The scene object of the weather effect chosen ("WeatherEffects/...").
    std::string weatherEffect;

    // The whole choice for the fixture of the match day (its kick-off
    // date and time); the home club does not change it.
    void RandomiseTimeOfDay(std::int16_t homeID);
    // The seasonal pattern: the country rows are asked for "en-GB" (never
    // found: they are keyed by three-letter codes), then the latitude of
    // country 0 picks one of the six defaults.
    static const Months& GetCountrySeasonalTimes(std::int16_t homeClubID);
    static const Months& PatternForLatitude(float latitude);
    // The match day's fixture kicks off after 19:59.
    bool IsNightMatch() const;
    // The effect runs at this speed (the match's time scale); changed only
    // when it differs.
    void SetWeatherEffectSpeed(float speed);
    float weatherEffectSpeed() const { return effectSpeed_; }
    // The sun's tilt (degrees about x and y) last chosen.
    float tiltX() const { return tiltX_; }
    float tiltY() const { return tiltY_; }

protected:
    // Moves the running effect on by the frame's time at the effect's speed.
    void Update() override;

private:
    float effectSpeed_ = 1.0f;
    float tiltX_ = 0.0f, tiltY_ = 0.0f;
};
