#include "MatchAnalysis.h"

#include "TrackingWriter.h"

#include "me/flow/engineStates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <istream>
#include <optional>
#include <sstream>

namespace matchrun {

namespace {

using es = ME::engineStates;

constexpr double HALF_LENGTH = 52.0, HALF_WIDTH = 39.0;
// The way on and off the pitch behind the tunnel-side touch line: the gap in
// the boards between the benches (6.2 m either side of the centre line, 50 m
// out) and the tunnel, with the substitutes' entrances on the line between.
constexpr double WAY_OFF_HALF_WIDTH = 6.2 + 1.5;

// Whether a point lies on the way between the tunnel-side touch line and the
// tunnel or a bench, where substitutes walk on and players walk off.
bool onTheWayOff(double x, double y) { return y < -HALF_WIDTH && std::fabs(x) <= WAY_OFF_HALF_WIDTH; }

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

std::optional<double> number(const std::vector<std::string>& cells, std::size_t i) {
    if (i >= cells.size() || cells[i].empty()) return std::nullopt;
    return std::strtod(cells[i].c_str(), nullptr);
}

// One person's track being read.
struct Track {
    std::size_t x = 0;
    PersonFigures figures;
    bool has = false;
    double px = 0.0, py = 0.0, vx = 0.0, vy = 0.0;
    bool hasVelocity = false;
    double fastest = FASTEST_PERSON_SPEED;
    bool outfield = false;
    double lastStep = 0.0;  // the move of the last frame, 0 when none

    void add(std::optional<double> x, std::optional<double> y, float t, bool newPeriod) {
        lastStep = 0.0;
        if (!x || !y || newPeriod) {
            has = hasVelocity = false;
            if (!x || !y) return;
        }
        figures.seconds += TrackingWriter::FRAME;
        const double out = std::max({std::fabs(*x) - HALF_LENGTH, std::fabs(*y) - HALF_WIDTH, 0.0});
        if (out > figures.furthestOut) {
            figures.furthestOut = out;
            figures.furthestOutAt = t;
        }
        if (has) {
            const double dx = *x - px, dy = *y - py;
            const double step = std::hypot(dx, dy);
            const double speed = step / TrackingWriter::FRAME;
            figures.distance += step;
            lastStep = step;
            std::size_t band = 0;
            while (band < SPEED_BANDS.size() && speed > SPEED_BANDS[band]) ++band;
            figures.bandDistance[band] += step;
            if (speed > fastest) ++figures.fastFrames;
            if (step > JUMP) ++figures.jumps;
            if (speed > figures.topSpeed) {
                figures.topSpeed = speed;
                figures.topSpeedAt = t;
            }
            const double nvx = dx / TrackingWriter::FRAME, nvy = dy / TrackingWriter::FRAME;
            if (hasVelocity) {
                const double accel = std::hypot(nvx - vx, nvy - vy) / TrackingWriter::FRAME;
                if (accel > figures.topAccel) {
                    figures.topAccel = accel;
                    figures.topAccelAt = t;
                }
            }
            vx = nvx;
            vy = nvy;
            hasVelocity = true;
        }
        px = *x;
        py = *y;
        has = true;
    }

    // The move of this frame when the last one was tracked, else nothing.
    std::optional<double> step(std::optional<double> x, std::optional<double> y) const {
        if (!x || !y || !hasPlaying) return std::nullopt;
        return std::hypot(*x - playingX, *y - playingY);
    }

    // The figures of the match being played: `restart` starts the track
    // afresh (a new half, a placing), and nothing counts while not playing.
    void addPlaying(std::optional<double> x, std::optional<double> y, float t, bool restart, bool playing) {
        if (!x || !y || restart || !playing) {
            hasPlaying = false;
            window.clear();
            if (!x || !y || !playing) return;
        }
        const double out = onTheWayOff(*x, *y) ? 0.0 : std::max({std::fabs(*x) - HALF_LENGTH, std::fabs(*y) - HALF_WIDTH, 0.0});
        if (out > figures.furthestOutPlaying) {
            figures.furthestOutPlaying = out;
            figures.furthestOutPlayingAt = t;
        }
        if (const std::optional<double> moved = step(x, y)) {
            const double speed = *moved / TrackingWriter::FRAME;
            if (*moved > TELEPORT) {
                ++figures.teleports;
                figures.teleportsAt.push_back({t, static_cast<float>(*moved)});
            }
            if (speed > figures.topPlayingSpeed) {
                figures.topPlayingSpeed = speed;
                figures.topPlayingSpeedAt = t;
            }
        }
        window.push_back({*x, *y, static_cast<double>(t)});
        if (window.size() > SECOND_FRAMES + 1) window.pop_front();
        if (window.size() == SECOND_FRAMES + 1) {
            const auto& [x0, y0, t0] = window.front();
            const auto& [x1, y1, t1] = window.back();
            const double speed = std::hypot(x1 - x0, y1 - y0) / std::max(t1 - t0, 1e-6);
            if (speed > figures.topSecondSpeed) {
                figures.topSecondSpeed = speed;
                figures.topSecondSpeedAt = t;
            }
        }
        playingX = *x;
        playingY = *y;
        hasPlaying = true;
    }

    static constexpr std::size_t SECOND_FRAMES = 10;  // frames in one second
    bool hasPlaying = false;
    double playingX = 0.0, playingY = 0.0;
    std::deque<std::array<double, 3>> window;  // the last second's positions and times
};

// A goal's state begins when the ball is in the net and lasts the
// celebration: the ball is dead through it.
bool inPlay(int state) {
    switch (state) {
        case es::PLAYER_IN_CONTROL:
        case es::HITTING_POST:
        case es::KICK_OFF:
        case es::THROW_IN:
        case es::GOAL_KICK:
        case es::CORNER:
        case es::FREE_KICK:
        case es::PENALTY:
        case es::KEEPER_KICK:
        case es::INTERCEPT:
        case es::FREE_BALL:
        case es::SLIDING_TACKLE:
        case es::KEEPER_MAKING_SAVE:
        case es::TACKLE: return true;
        default: return false;
    }
}

// The kick of a set piece for its kick or preparation state; 0 for others.
int restartKick(int state) {
    switch (state) {
        case es::KICK_OFF:
        case es::KICK_OFF_PREPARE: return es::KICK_OFF;
        case es::THROW_IN:
        case es::THROW_IN_PREPARE: return es::THROW_IN;
        case es::GOAL_KICK:
        case es::GOAL_KICK_PREPARE: return es::GOAL_KICK;
        case es::CORNER:
        case es::CORNER_PREPARE: return es::CORNER;
        case es::FREE_KICK:
        case es::FREE_KICK_PREPARE: return es::FREE_KICK;
        case es::PENALTY:
        case es::PENALTY_PREPARE: return es::PENALTY;
        case es::KEEPER_KICK:
        case es::KEEPER_KICK_PREPARE: return es::KEEPER_KICK;
        default: return 0;
    }
}

bool endsAPeriod(int state) {
    return state == es::FIRST_HALF_END || state == es::SECOND_HALF_END || state == es::ET_FIRST_HALF_END ||
           state == es::ET_SECOND_HALF_END || state == es::MATCH_END;
}

void readStates(const MatchResult& result, MatchAnalysis& a) {
    bool playing = false;
    bool spell = false;
    ME::TeamID spellSide = ME::TeamID::HOME;
    float spellStart = 0.0f;
    int previous = -1;
    auto endSpell = [&](const std::string& how, float t) {
        if (!spell) return;
        ++a.spells;
        a.spellSeconds += t - spellStart;
        ++a.spellEnds[how];
        spell = false;
    };
    for (std::size_t i = 0; i < result.states.size(); ++i) {
        const StateLine& s = result.states[i];
        const float end = i + 1 < result.states.size() ? result.states[i + 1].time : s.time;
        if (!playing && (s.engineState == es::KICK_OFF || s.engineState == es::KICK_OFF_PREPARE)) playing = true;
        if (endsAPeriod(s.engineState)) playing = false;
        // A set piece counts once, at its preparation or, without one, its kick.
        if (const int kick = restartKick(s.engineState); kick != 0 && restartKick(previous) != kick)
            ++a.restarts[stateName(kick)];
        if (playing) {
            a.playingSeconds += end - s.time;
            if (inPlay(s.engineState)) a.inPlaySeconds += end - s.time;
        }
        if (inPlay(s.engineState)) {
            if (spell && s.teamInPlay != spellSide) endSpell("lost in play (" + stateName(s.engineState) + ")", s.time);
            if (!spell) {
                spell = true;
                spellSide = s.teamInPlay;
                spellStart = s.time;
            }
        } else {
            endSpell("play stopped (" + stateName(s.engineState) + ")", s.time);
        }
        previous = s.engineState;
    }
}

std::string formatPerson(const PersonFigures& p) {
    char line[384];
    std::snprintf(line, sizeof line,
                  "  %-10s %6.2f km %5.0f s  bands %5.2f %5.2f %5.2f %5.2f %5.2f km  top %5.1f m/s (%7.1f s)  "
                  "accel %6.1f (%7.1f s)  out %5.1f m (%7.1f s)  fast %d jumps %d\n",
                  p.name.c_str(), p.distance / 1000.0, p.seconds, p.bandDistance[0] / 1000.0,
                  p.bandDistance[1] / 1000.0, p.bandDistance[2] / 1000.0, p.bandDistance[3] / 1000.0,
                  p.bandDistance[4] / 1000.0, p.topSpeed, static_cast<double>(p.topSpeedAt), p.topAccel,
                  static_cast<double>(p.topAccelAt), p.furthestOut, static_cast<double>(p.furthestOutAt),
                  p.fastFrames, p.jumps);
    return line;
}

}  // namespace

MatchAnalysis analyseMatch(std::istream& tracking, const MatchResult& result) {
    MatchAnalysis a;
    std::string line;
    std::vector<Track> tracks;
    std::size_t ballX = 0;
    bool haveBall = false;
    if (std::getline(tracking, line)) {
        const std::vector<std::string> header = splitCells(line);
        for (std::size_t i = 0; i + 1 < header.size(); ++i) {
            const std::string& h = header[i];
            if (h.size() < 3 || h.compare(h.size() - 2, 2, "_x") != 0) continue;
            const std::string name = h.substr(0, h.size() - 2);
            if (header[i + 1] != name + "_y") continue;
            if (name == "ball") {
                ballX = i;
                haveBall = true;
                continue;
            }
            Track t;
            t.x = i;
            t.figures.name = name;
            t.outfield = (name.rfind("home_", 0) == 0 || name.rfind("away_", 0) == 0) && name != "home_1" &&
                         name != "away_1";
            tracks.push_back(t);
        }
    }
    // After the half-time walk-off everyone is placed for the next half, not
    // run there: the last walk-off state places the persons, the kick-off
    // preparation after it the ball, and the tracks start again at each.
    std::vector<float> placed;
    for (std::size_t i = 1; i < result.states.size(); ++i)
        if (result.states[i].engineState == es::KICK_OFF_PREPARE &&
            result.states[i - 1].engineState == es::HALF_END_DEPART_END) {
            placed.push_back(result.states[i - 1].time);
            placed.push_back(result.states[i].time);
            // The frame at the preparation's start may fall a few bits before
            // or after it, and so show the persons before or after they are
            // placed: the frame after it starts again too.
            placed.push_back(result.states[i].time + TrackingWriter::FRAME);
        }
    std::size_t nextPlaced = 0;
    // Whether each state is part of the match being played: from a kick-off
    // (or its preparation) to the end of its half.
    std::vector<char> playingState(result.states.size(), 0);
    {
        bool playing = false;
        for (std::size_t i = 0; i < result.states.size(); ++i) {
            const int s = result.states[i].engineState;
            if (!playing && (s == es::KICK_OFF || s == es::KICK_OFF_PREPARE)) playing = true;
            if (endsAPeriod(s)) playing = false;
            playingState[i] = playing ? 1 : 0;
        }
    }
    std::vector<float> cornerKicks;
    for (const StateLine& s : result.states)
        if (s.engineState == es::CORNER) cornerKicks.push_back(s.time);
    std::size_t nextCorner = 0;
    Track ball;
    ball.figures.name = "ball";
    ball.fastest = FASTEST_KICK;
    int period = -1;
    std::size_t state = 0;
    // The ball at each shot's kick: the last frame at or before its state's time.
    std::vector<std::optional<std::array<double, 2>>> ballAtShot(result.shots.size());
    std::size_t nextShot = 0;
    std::optional<std::array<double, 2>> lastBall;
    while (std::getline(tracking, line)) {
        const std::vector<std::string> cells = splitCells(line);
        const float t = static_cast<float>(number(cells, 0).value_or(0.0));
        const int p = static_cast<int>(number(cells, 1).value_or(0.0));
        bool newPeriod = p != period;
        // A frame at a placing state's start counts as after it: late in a
        // match a state's time and the frame's differ in their last bits
        // (2752.4001 against 2752.3999 s), far less than a hundredth of a frame.
        while (nextPlaced < placed.size() && placed[nextPlaced] <= t + 0.01f * TrackingWriter::FRAME) {
            newPeriod = true;
            ++nextPlaced;
        }
        period = p;
        // The frame's move was run in the state live at its start.
        while (state + 1 < result.states.size() && result.states[state + 1].time < t - TrackingWriter::FRAME / 2)
            ++state;
        std::array<double, 2>* byState =
            result.states.empty() ? nullptr : &a.outfieldByState[stateName(result.states[state].engineState)];
        const bool playing = !result.states.empty() && playingState[state] != 0;
        // Many persons moved faster than any run in one frame are placed.
        int fast = 0;
        for (const Track& track : tracks)
            if (const std::optional<double> moved = track.step(number(cells, track.x), number(cells, track.x + 1));
                moved && *moved > FASTEST_PERSON_SPEED * TrackingWriter::FRAME)
                ++fast;
        const bool placing = fast >= PLACING;
        if (placing && playing) ++a.placings;
        for (Track& track : tracks) {
            track.addPlaying(number(cells, track.x), number(cells, track.x + 1), t, newPeriod || placing, playing);
            track.add(number(cells, track.x), number(cells, track.x + 1), t, newPeriod);
            if (!track.outfield || !byState) continue;
            (*byState)[0] += track.lastStep;
            if (track.lastStep > SPEED_BANDS[2] * TrackingWriter::FRAME) (*byState)[1] += track.lastStep;
        }
        if (haveBall) {
            const std::optional<double> bx = number(cells, ballX);
            const std::optional<double> by = number(cells, ballX + 1);
            ball.add(bx, by, t, newPeriod);
            ball.addPlaying(bx, by, t, newPeriod, playing);
            if (const std::optional<double> bz = number(cells, ballX + 2); bz && playing && *bz > ball.figures.topHeight) {
                ball.figures.topHeight = *bz;
                ball.figures.topHeightAt = t;
            }
            for (; nextShot < result.shots.size() && result.shots[nextShot].time < t; ++nextShot)
                ballAtShot[nextShot] = lastBall;
            if (bx && by) lastBall = std::array<double, 2>{*bx, *by};
            // The taker of a corner: the player nearest the ball at its kick.
            for (; nextCorner < cornerKicks.size() && cornerKicks[nextCorner] <= t; ++nextCorner) {
                if (!bx || !by) continue;
                const Track* nearest = nullptr;
                double best = 0.0;
                for (const Track& track : tracks) {
                    const std::optional<double> x = number(cells, track.x), y = number(cells, track.x + 1);
                    if (!x || !y || (track.figures.name.rfind("home_", 0) != 0 && track.figures.name.rfind("away_", 0) != 0))
                        continue;
                    const double d = std::hypot(*x - *bx, *y - *by);
                    if (!nearest || d < best) {
                        nearest = &track;
                        best = d;
                    }
                }
                ++a.corners;
                if (nearest && (nearest->figures.name == "home_1" || nearest->figures.name == "away_1")) ++a.keeperCorners;
            }
            if (bx) a.thirdsSeconds[*bx < -HALF_LENGTH / 3.0 ? 0 : *bx > HALF_LENGTH / 3.0 ? 2 : 1] += TrackingWriter::FRAME;
        }
    }
    for (Track& track : tracks) {
        a.persons.push_back(track.figures);
        if (track.outfield && track.figures.seconds > 0.0) ++a.outfieldPlayers;
    }
    for (; nextShot < result.shots.size(); ++nextShot) ballAtShot[nextShot] = lastBall;
    a.ball = ball.figures;
    readStates(result, a);
    a.shots = readShots(result, ballAtShot);
    return a;
}

double MatchAnalysis::OutfieldDistance() const {
    double longest = 0.0;
    for (const PersonFigures& p : persons) longest = std::max(longest, p.seconds);
    double sum = 0.0;
    int n = 0;
    for (const PersonFigures& p : persons) {
        const bool keeper = p.name == "home_1" || p.name == "away_1";
        const bool player = p.name.rfind("home_", 0) == 0 || p.name.rfind("away_", 0) == 0;
        if (!player || keeper || p.seconds < 0.95 * longest) continue;
        sum += p.distance;
        ++n;
    }
    return n ? sum / n : 0.0;
}

std::string MatchAnalysis::PhysicalText() const {
    const PersonFigures* second = nullptr;
    const PersonFigures* frame = nullptr;
    const PersonFigures* out = nullptr;
    int teleports = 0;
    for (const PersonFigures& p : persons) {
        if (p.name.rfind("home_", 0) != 0 && p.name.rfind("away_", 0) != 0) continue;
        if (!second || p.topSecondSpeed > second->topSecondSpeed) second = &p;
        if (!frame || p.topPlayingSpeed > frame->topPlayingSpeed) frame = &p;
        if (!out || p.furthestOutPlaying > out->furthestOutPlaying) out = &p;
        teleports += p.teleports;
    }
    if (!second) return "  physical: no players tracked\n";
    char line[512];
    std::snprintf(line, sizeof line,
                  "  physical (in play, %d placings left out): fastest over a second %.2f m/s (%s, %.1f s), "
                  "over a frame %.2f m/s (%s, %.1f s); furthest beyond a line %.2f m (%s, %.1f s); "
                  "jumps over %.0f m %d; ball highest %.2f m (%.1f s); corners %d, by a keeper %d\n",
                  placings, second->topSecondSpeed, second->name.c_str(), static_cast<double>(second->topSecondSpeedAt),
                  frame->topPlayingSpeed, frame->name.c_str(), static_cast<double>(frame->topPlayingSpeedAt),
                  out->furthestOutPlaying, out->name.c_str(), static_cast<double>(out->furthestOutPlayingAt), TELEPORT,
                  teleports, ball.topHeight, static_cast<double>(ball.topHeightAt), corners, keeperCorners);
    std::string text = line;
    for (const PersonFigures& p : persons)
        for (const auto& [t, d] : p.teleportsAt) {
            std::snprintf(line, sizeof line, "    jump: %s %.1f m at %.1f s\n", p.name.c_str(), static_cast<double>(d),
                          static_cast<double>(t));
            text += line;
        }
    return text;
}

std::string MatchAnalysis::Text() const {
    std::string s = "analysis\n";
    char line[256];
    std::snprintf(line, sizeof line, "  ball in play %.0f of %.0f s (%.1f %%), thirds -x %.0f s, middle %.0f s, +x %.0f s\n",
                  inPlaySeconds, playingSeconds, playingSeconds > 0 ? 100.0 * inPlaySeconds / playingSeconds : 0.0,
                  thirdsSeconds[0], thirdsSeconds[1], thirdsSeconds[2]);
    s += line;
    std::snprintf(line, sizeof line, "  outfield distance (whole match) %.2f km\n", OutfieldDistance() / 1000.0);
    s += line;
    s += "  set pieces:";
    for (const auto& [kind, n] : restarts) s += " " + kind + " " + std::to_string(n) + ";";
    std::snprintf(line, sizeof line, "\n  possession spells %d, mean %.1f s; how they end:\n", spells,
                  spells ? spellSeconds / spells : 0.0);
    s += line;
    for (const auto& [how, n] : spellEnds) s += "    " + std::to_string(n) + " " + how + "\n";
    s += "  outfield distance per player by the state it was run in (whole, above 5.5 m/s):\n";
    for (const auto& [kind, d] : outfieldByState) {
        if (outfieldPlayers == 0 || d[0] < 1.0) continue;
        std::snprintf(line, sizeof line, "    %-28s %6.2f km %6.2f km\n", kind.c_str(), d[0] / outfieldPlayers / 1000.0,
                      d[1] / outfieldPlayers / 1000.0);
        s += line;
    }
    s += PhysicalText();
    s += shots.Text();
    s += "  persons (distance, time on the pitch, distance below 2, 2-4, 4-5.5, 5.5-7, above 7 m/s, fastest frame,\n"
         "  largest acceleration, furthest beyond the lines, frames faster than the rules allow, jumps)\n";
    for (const PersonFigures& p : persons)
        if (p.seconds > 0.0) s += formatPerson(p);
    s += formatPerson(ball);
    return s;
}

}  // namespace matchrun
