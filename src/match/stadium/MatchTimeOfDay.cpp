/*
 * Turns the fixture's month into a climate class, the class into weather chances, and the chances
 * into one weather with its light, shadows and particle effect. RandomiseTimeOfDay makes the whole
 * choice in one pass and leaves the result in public fields for others to read. After that, Update
 * only moves the chosen particle effect on, at the speed last set. weatherEnabled has to be set
 * before the choice, because it is read only there.
 */
#include "match/stadium/MatchTimeOfDay.h"

#include "app/data/CountryData.h"
#include "match/day/MatchdayContext.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

const MatchTimeOfDay::Months& MatchTimeOfDay::PatternForLatitude(float latitude) {
    using W = WeatherStaticData;
    // The bounds mirror each other about the equator: 55 and -55 both count as medium, 30 and -30
    // both as hot. Latitude 0 falls to the northern side.
    if (latitude > 55.0f) return W::DEFAULT_COLD_N;
    if (latitude > 30.0f) return W::DEFAULT_MEDIUM_N;
    if (latitude >= 0.0f) return W::DEFAULT_HOT_N;
    if (latitude >= -30.0f) return W::DEFAULT_HOT_S;
    if (latitude >= -55.0f) return W::DEFAULT_MEDIUM_S;
    return W::DEFAULT_COLD_S;
}

const MatchTimeOfDay::Months& MatchTimeOfDay::GetCountrySeasonalTimes(std::int16_t) {
    const auto& countries = WeatherStaticData::WEATHER_PER_COUNTRY;
    if (countries.contains("en-GB")) return countries.at("en-GB").pattern;
    return PatternForLatitude(CountryData::GetLatitude(0));
}

bool MatchTimeOfDay::IsNightMatch() const { return ME::MatchdayContext::instance().IsNightMatch(); }

void MatchTimeOfDay::RandomiseTimeOfDay(std::int16_t homeID) {
    const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    const int month = fixture ? fixture->time.Month() : JAN;
    const Months& pattern = GetCountrySeasonalTimes(homeID);
    // Months count from 1 and the pattern from 0, so July (7) reads entry 6. Both clamps keep the
    // indexes inside the twelve months and the six climate classes; without a fixture January is
    // used.
    const auto climate = static_cast<std::size_t>(std::clamp(pattern[static_cast<std::size_t>(std::clamp(month, JAN, DEC) - 1)], 0, 5));
    chanceOfSnow = snowChances[climate];
    chanceOfRain = rainChances[climate];
    chanceOfClouds = overcastChances[climate];
    chanceOfHeavySnow = heavySnowChances[climate];
    chanceOfHeavyRain = heavyRainChances[climate];

    const bool night = IsNightMatch();
    if (night) nightMatch = useFloodLights = true;

    weather = Weather::Sunny;
    weatherEffect.clear();
    if (weatherEnabled) {
        // One draw is compared with the chances added up in turn. In class 2 (rain 0.3, snow 0.2,
        // clouds 0.3) a draw up to 0.3 gives rain, up to 0.5 snow, up to 0.8 overcast, and above
        // that sun. A second draw, made only for rain or snow, decides between heavy and light.
        const auto r = static_cast<float>(rng.NextDouble());
        if (r <= chanceOfRain) {
            if (static_cast<float>(rng.NextDouble()) <= chanceOfHeavyRain) {
                weather = Weather::HeavyRain;
                weatherEffect = "WeatherEffects/HeavyRain";
                shadowsOn = false;
                sunIntensity = 0.35f;
            } else {
                weather = Weather::LightRain;
                weatherEffect = "WeatherEffects/LightRain";
                sunIntensity = 0.45f;
            }
        } else if (r <= chanceOfRain + chanceOfSnow) {
            if (static_cast<float>(rng.NextDouble()) <= chanceOfHeavySnow) {
                weather = Weather::HeavySnow;
                weatherEffect = "WeatherEffects/HeavySnow";
                shadowsOn = false;
                sunIntensity = 0.35f;
            } else {
                weather = Weather::LightSnow;
                weatherEffect = "WeatherEffects/LightSnow";
                sunIntensity = 0.4f;
            }
        } else if (r <= chanceOfRain + chanceOfSnow + chanceOfClouds) {
            weather = Weather::Overcast;
            shadowsOn = false;
            sunIntensity = 0.5f;
        } else {
            sunIntensity = 0.7f;
            shadowsOn = true;
        }
        if (night) shadowsOn = false;
        if (!weatherEffect.empty()) {
            GameObject* effect = GameObject::Find(weatherEffect);
            weatherParticles = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
            if (weatherParticles) {
                // The effect moves at the match's speed, stepped here.
                weatherParticles->SetEnabled(false);
                weatherParticles->Play();
            }
        }
    }
    // Separate statements fix the order of the two draws, x before y, so a seeded generator
    // repeats the same tilt. A draw of 0.75 gives (1.5 - 1) * 30 = 15 degrees.
    const auto d1 = static_cast<float>(rng.NextDouble());
    const auto d2 = static_cast<float>(rng.NextDouble());
    if (!night) {
        sunLight.intensity = sunIntensity;
        // By day the floodlights come on just when the weather has taken the shadows away; at
        // night they are already on and the sun's light is left as it was.
        useFloodLights = !shadowsOn;
    }
    sunShadows = shadowsOn ? Shadows::Soft : Shadows::None;
    tiltX_ = (2.0f * d1 - 1.0f) * MAX_X;
    tiltY_ = (2.0f * d2 - 1.0f) * MAX_Y;
    transform()->SetLocalEulerAngles(Vector3{tiltX_, tiltY_, 0.0f});
}

void MatchTimeOfDay::SetWeatherEffectSpeed(float speed) {
    // A speed given while there is no effect is not stored.
    if (weatherParticles && speed != effectSpeed_) effectSpeed_ = speed;
}

void MatchTimeOfDay::Update() {
    // A speed of 0 freezes the effect in place; at speed 2 a frame of 0.02 s moves it on by 0.04
    // s.
    if (weatherParticles && effectSpeed_ > 0.0f) weatherParticles->Simulate(Time::deltaTime() * effectSpeed_);
}
