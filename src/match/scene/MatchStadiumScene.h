#pragma once
// The seam of the stadium around the pitch as the scene controller sets it
// up and drives it: the stadium generator (found once under "PitchExtras"),
// its crowd (capacity, attendance, animation speed), the sun with its time
// of day and the weather (whose effects run at the match's speed). The 3D
// scene installs the one that builds and moves them; the headless default
// builds nothing and notes what it was asked, in order (for the tests and
// the developer overlay).
#include "match/scene/MatchCrowd.h"
#include "platform/Color.h"

#include <array>
#include <string>
#include <vector>

namespace ME {

class MatchStadiumScene {
public:
    // One stand as the generator builds it.
    struct Piece {
        int location = 0;  // North 0 ... North_West 7
        int level = 0;
        bool leftCap = true;
        bool rightCap = true;
        bool isCorner = false;
        bool underConstruction = false;
        int roofType = 1;
        bool operator==(const Piece&) const = default;
    };

    virtual ~MatchStadiumScene() = default;

    // The stadium generator under the scene object (once per match); false
    // when there is none.
    virtual bool FindStadiumController(const std::string& under);
    virtual void LoadCrowdMaterials();
    virtual void SetCrowdCapacity(int capacity, int attendance);
    // Builds the stands: the pitch's grass cut, the home side's and the away
    // side's two home-kit colours, with the crowd shown and always rebuilt.
    virtual void GenerateStadium(const std::vector<Piece>& pieces, int grassCutID, const std::array<Color, 4>& kitColours,
                                 bool showCrowd, bool forceRegenerate);
    // The time-of-day component goes on the sun (the object's path).
    virtual void AddTimeOfDay(const std::string& sunPath);
    // The 3D match overlay's root object; false when there is none.
    virtual bool FindMatch3DUI(const std::string& name);
    virtual void SetWeatherEnabled(bool enabled);
    // The time of day, at random, for the home club's country and season.
    virtual void RandomiseTimeOfDay(int homeClubID);
    // The sun's holder angles (degrees: up, round) and its light's intensity.
    virtual void SetSun(float pitch, float yaw, float intensity);
    // The weather's and the crowd's animation speeds (0: still).
    virtual void SetWeatherEffectSpeed(float speed);
    virtual void SetCrowdSpeed(float speed);
    // What each half of the crowd acts out, every frame the match is shown.
    virtual void SetCrowdActions(MatchCrowd::Action home, MatchCrowd::Action away);

    // Everything asked, in order ("find stadium PitchExtras", "crowd
    // capacity 9000 8000", "weather off", "time of day 12", ...); the speed
    // calls only when the speed changes.
    const std::vector<std::string>& asked() const { return asked_; }
    const std::vector<Piece>& generatedPieces() const { return pieces_; }
    const std::array<Color, 4>& generatedColours() const { return colours_; }
    bool weatherEnabled() const { return weatherEnabled_; }
    float weatherEffectSpeed() const { return weatherSpeed_; }
    float crowdSpeed() const { return crowdSpeed_; }
    // How many frames asked for each speed.
    int weatherSpeedCalls() const { return weatherSpeedCalls_; }
    int crowdSpeedCalls() const { return crowdSpeedCalls_; }
    // The crowd's actions last set (not noted: they follow the ball).
    MatchCrowd::Action crowdAction(MatchCrowd::Half half) const {
        return crowdActions_[static_cast<std::size_t>(half)];
    }

protected:
    void note(std::string what) { asked_.push_back(std::move(what)); }

private:
    std::vector<std::string> asked_;
    std::vector<Piece> pieces_;
    std::array<Color, 4> colours_{};
    bool weatherEnabled_ = true;
    float weatherSpeed_ = 1.0f;
    float crowdSpeed_ = 1.0f;
    int weatherSpeedCalls_ = 0;
    int crowdSpeedCalls_ = 0;
    std::array<MatchCrowd::Action, 2> crowdActions_{MatchCrowd::Action::SITTING, MatchCrowd::Action::SITTING};
};

}  // namespace ME
