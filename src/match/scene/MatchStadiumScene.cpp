/*
 * Turns the setup requests into lines of text in one ordered log and keeps the latest pieces,
 * colours, weather switch, speeds and crowd actions for the getters. The searches report success,
 * so a caller goes on as if the objects were there. Speeds are counted on each call but logged
 * only on a change, and crowd actions are just stored, which keeps the log short.
 */
#include "match/scene/MatchStadiumScene.h"

#include <sstream>

namespace ME {

namespace {
// A stream drops trailing zeros, so 1.0f reads as 1 where std::to_string would give 1.000000.
std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

bool MatchStadiumScene::FindStadiumController(const std::string& under) {
    note("find stadium " + under);
    return true;
}

void MatchStadiumScene::LoadCrowdMaterials() { note("crowd materials"); }

void MatchStadiumScene::SetCrowdCapacity(int capacity, int attendance) {
    note("crowd capacity " + std::to_string(capacity) + " " + std::to_string(attendance));
}

void MatchStadiumScene::GenerateStadium(const std::vector<Piece>& pieces, int grassCutID,
                                        const std::array<Color, 4>& kitColours, bool showCrowd, bool forceRegenerate) {
    pieces_ = pieces;
    colours_ = kitColours;
    note("generate " + std::to_string(pieces.size()) + " grass " + std::to_string(grassCutID) +
         (showCrowd ? " crowd" : "") + (forceRegenerate ? " forced" : ""));
}

void MatchStadiumScene::AddTimeOfDay(const std::string& sunPath) { note("time of day on " + sunPath); }

bool MatchStadiumScene::FindMatch3DUI(const std::string& name) {
    note("find " + name);
    return true;
}

void MatchStadiumScene::SetWeatherEnabled(bool enabled) {
    weatherEnabled_ = enabled;
    note(enabled ? "weather on" : "weather off");
}

void MatchStadiumScene::RandomiseTimeOfDay(int homeClubID) { note("random time of day " + std::to_string(homeClubID)); }

void MatchStadiumScene::SetSun(float pitch, float yaw, float intensity) {
    note("sun " + number(pitch) + " " + number(yaw) + " " + number(intensity));
}

void MatchStadiumScene::SetWeatherEffectSpeed(float speed) {
    ++weatherSpeedCalls_;
    // Compared before the new speed is stored below, or no change would ever be noted: from the
    // initial 1, the calls 1, 0, 0 count three and note one.
    if (speed != weatherSpeed_) note("weather speed " + number(speed));
    weatherSpeed_ = speed;
}

void MatchStadiumScene::SetCrowdSpeed(float speed) {
    ++crowdSpeedCalls_;
    if (speed != crowdSpeed_) note("crowd speed " + number(speed));
    crowdSpeed_ = speed;
}

void MatchStadiumScene::SetCrowdActions(MatchCrowd::Action home, MatchCrowd::Action away) {
    crowdActions_ = {home, away};
}

}  // namespace ME
