/*
 * Samples everyone's positions ten times a second and writes them as CSV rows, one state behind
 * the match. Begin fixes the squads, and with them the columns of every row, so it comes first.
 * Each written state drops the marks and rows it replaces, samples the frames up to its start,
 * then adds its own mark. Rows wait in memory until a rollback can no longer replace them, and
 * Finish writes the rest.
 */
#include "TrackingWriter.h"

#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cSimClock.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayerState.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace matchrun {

namespace {

using ME::TeamID;

// The index into this array is also the side's index in squads_ and in StateMark::playing.
constexpr TeamID kSides[2] = {TeamID::HOME, TeamID::AWAY};

// A missing position still takes two cells, so later columns stay in place: (1.5, -2) gives
// ",1.50,-2.00" and null gives ",,".
void addPair(std::string& row, const ME::v3d* at) {
    char cell[48];
    if (at) std::snprintf(cell, sizeof cell, ",%.2f,%.2f", static_cast<double>(at->vx), static_cast<double>(at->vy));
    else std::snprintf(cell, sizeof cell, ",,");
    row += cell;
}

// The person's position at absolute time t, from the absolute run.
ME::Ref<ME::v3d> positionAt(ME::cPerson& person, float t) {
    if (!person.newRun || person.newRun->sections.empty()) return nullptr;
    const float saved = ME::cSimClock::simTime;
    // The engine's clock is shared static state, so it is zeroed for this one lookup and put back
    // before returning.
    ME::cSimClock::simTime = 0.0f;
    ME::Ref<ME::v3d> at = person.newRun->position(t);
    ME::cSimClock::simTime = saved;
    return at;
}

}  // namespace

void TrackingWriter::Begin(const ME::cMatch& match) {
    std::string header = "time,period";
    for (int s = 0; s < 2; ++s) {
        const ME::cTeam* team = match.team(kSides[s]);
        // Numbers are appended, so a second Begin on the same writer would repeat them. A side
        // without a team gets no columns.
        if (team)
            for (const auto& [number, player] : team->playerCache) squads_[s].push_back(number);
        const char* side = s == 0 ? "home" : "away";
        for (int n : squads_[s]) {
            const std::string column = std::string(side) + "_" + std::to_string(n);
            header.append(",").append(column).append("_x,").append(column).append("_y");
        }
    }
    header += ",referee_x,referee_y,linesman1_x,linesman1_y,linesman2_x,linesman2_y,ball_x,ball_y,ball_z\n";
    out_ << header;
}

// The other overload pushes a mark filled from the match's lists; the state's own players then
// replace them. A side the state doesn't record keeps the match's list.
void TrackingWriter::StateWritten(ME::cMatch& match, const ME::cState& state) {
    StateWritten(match, state.time, state.currentPeriod);
    StateMark& mark = states_.back();
    for (int s = 0; s < 2; ++s) {
        const auto team = state.teams.find(kSides[s]);
        if (team == state.teams.end() || !team->second) continue;
        std::vector<int>& playing = mark.playing[static_cast<std::size_t>(s)];
        playing.clear();
        for (const auto& player : team->second->players)
            if (player) playing.push_back(player->playerNum);
    }
}

void TrackingWriter::StateWritten(ME::cMatch& match, float time, int period) {
    std::erase_if(states_, [&](const StateMark& s) { return s.start >= time; });
    // First frame at or after the state's start: 12.34 s gives 124. The small tolerance keeps
    // float noise from pushing a start of 12.3 s from frame 123 to 124.
    const long first = static_cast<long>(std::ceil(time / FRAME - 1e-4));
    std::erase_if(rows_, [&](const auto& r) { return r.first >= first; });
    nextFrame_ = std::min(nextFrame_, first);
    // Sampling comes before the new mark is pushed, and needs at least one mark. With none left,
    // no state covers the earlier frames, so they are skipped.
    if (!states_.empty()) sampleUntil(match, time);
    else nextFrame_ = first;
    StateMark mark{time, period, {}};
    for (int s = 0; s < 2; ++s)
        if (const ME::cTeam* team = match.team(kSides[s]))
            for (const auto& [number, player] : team->players) mark.playing[static_cast<std::size_t>(s)].push_back(number);
    states_.push_back(std::move(mark));
    flushBefore(time - KEPT_SECONDS);
}

void TrackingWriter::sampleUntil(ME::cMatch& match, float until) {
    for (;; ++nextFrame_) {
        // Time is worked out from the frame index, not summed, so rounding doesn't build up. The
        // frame at `until` itself is left to the state starting there.
        const float t = static_cast<float>(nextFrame_) * FRAME;
        if (t >= until) break;
        // The state in force at t.
        const StateMark* mark = &states_.front();
        // Marks stand in ascending start order, so the last match is the latest state begun by t.
        for (const StateMark& m : states_)
            if (m.start <= t) mark = &m;
        char head[48];
        std::snprintf(head, sizeof head, "%.1f,%d", static_cast<double>(t), mark->period);
        std::string row = head;
        for (int s = 0; s < 2; ++s) {
            ME::cTeam* team = match.team(kSides[s]);
            const std::vector<int>& playing = mark->playing[static_cast<std::size_t>(s)];
            for (int n : squads_[s]) {
                const bool on = std::find(playing.begin(), playing.end(), n) != playing.end();
                ME::cPlayer* player = team && on ? team->playerCache.get(n) : nullptr;
                addPair(row, player ? positionAt(*player, t).get() : nullptr);
            }
        }
        addPair(row, match.referee ? positionAt(*match.referee, t).get() : nullptr);
        // The header names two linesmen, so rows line up with it only while this list has two
        // entries; a null one leaves its cells empty.
        for (const auto& linesman : match.linesmen) addPair(row, linesman ? positionAt(*linesman, t).get() : nullptr);
        if (match.ball && !match.ball->Sections().empty()) {
            ME::Ref<ME::v3d> b = match.ball->getPositionAbs(t);
            char cell[64];
            std::snprintf(cell, sizeof cell, ",%.2f,%.2f,%.2f", static_cast<double>(b->vx),
                          static_cast<double>(b->vy), static_cast<double>(b->vz));
            row += cell;
        } else {
            row += ",,,";
        }
        rows_.emplace_back(nextFrame_, std::move(row));
    }
}

// Rows are in frame order, so the scan stops at the first one still kept. After a state at 300 s,
// the frames before 180 s go out and can't be replaced any more.
void TrackingWriter::flushBefore(float time) {
    std::size_t n = 0;
    while (n < rows_.size() && static_cast<float>(rows_[n].first) * FRAME < time) {
        out_ << rows_[n].second << '\n';
        ++n;
    }
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<long>(n));
}

void TrackingWriter::Finish() {
    for (const auto& [frame, row] : rows_) out_ << row << '\n';
    rows_.clear();
    out_.flush();
}

}  // namespace matchrun
