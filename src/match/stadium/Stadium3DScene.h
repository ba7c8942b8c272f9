#pragma once
// The 3D scene's stadium, installed into the match scene controller's
// stadium seam: it finds the stadium's components under the scene object
// the controller names and hands them what the controller asks for at the
// start and in every frame. The seam's notes are kept as well, so what was
// asked reads the same whichever stadium is installed.
#include "match/scene/MatchStadiumScene.h"

class MatchTimeOfDay;
class StadiumCrowd;
class StadiumGenerator;

class Stadium3DScene : public ME::MatchStadiumScene {
public:
    // The generator and its crowd under the object; false without the generator.
    bool FindStadiumController(const std::string& under) override;
    void LoadCrowdMaterials() override;
    void SetCrowdCapacity(int capacity, int attendance) override;
    void SetCrowdSpeed(float speed) override;
    // The stands in the home side's and the away side's home-kit colours,
    // then the lighting's reflection probe of the new stadium and the
    // advertising boards.
    void GenerateStadium(const std::vector<Piece>& pieces, int grassCutID, const std::array<Color, 4>& kitColours,
                         bool showCrowd, bool forceRegenerate) override;
    void SetCrowdActions(ME::MatchCrowd::Action home, ME::MatchCrowd::Action away) override;
    // The time of day goes on the sun (kept when it has one already).
    void AddTimeOfDay(const std::string& sunPath) override;
    void SetWeatherEnabled(bool enabled) override;
    void RandomiseTimeOfDay(int homeClubID) override;
    void SetWeatherEffectSpeed(float speed) override;
    // The sun's holder ("PitchExtras/SunRotationCorrector") turns to the
    // angles and the sun's light takes the intensity.
    void SetSun(float pitch, float yaw, float intensity) override;

    // The components found; null before or without them.
    StadiumGenerator* generator() const { return generator_; }
    StadiumCrowd* crowd() const { return crowd_; }
    MatchTimeOfDay* timeOfDay() const { return timeOfDay_; }

private:
    StadiumGenerator* generator_ = nullptr;
    StadiumCrowd* crowd_ = nullptr;
    MatchTimeOfDay* timeOfDay_ = nullptr;
};
