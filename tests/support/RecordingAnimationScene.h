/*
 * Formats the overridden calls a timeline makes into strings, so that a test can compare whole
 * sequences as plain text. Each override except InFastMode builds its call's name and arguments,
 * then hands them to add, which puts the player in front and appends to the shared list. The two
 * filtered views read that list back and sort the lines by their leading word, so the wording
 * written by the overrides and the names tested in isAnimatorCall must stay in step.
 */
#pragma once
// A match scene stand-in that records, in order, every call a player's
// animation timeline makes of it, as short text lines naming the player by
// side and number.
#include "me/geometry/v3d.h"
#include "me/player/PlayerAnimationScene.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <sstream>
#include <string>
#include <vector>

namespace animtest {

class RecordingAnimationScene : public ME::PlayerAnimationScene {
public:
    bool fastMode = false;
    // Grows for the life of the object, as nothing in the class empties it; a test that wants only
    // later calls clears it itself.
    std::vector<std::string> calls;

    // A query, not an action: it answers with the flag the test set and leaves no line.
    bool InFastMode() const override { return fastMode; }

    void OverrideClip(ME::cPlayer& p, const char* slot, const PlayerAnimationData::ClipData* clip) override {
        // A null clip is recorded as "none" rather than dereferenced.
        const char* name = clip ? PlayerAnimationData::NameOf(clip->animName) : "none";
        add(p, std::string("OverrideClip ") + slot + " " + name);
    }
    void SetBool(ME::cPlayer& p, const char* parameter, bool value) override {
        add(p, std::string("SetBool ") + parameter + " " + (value ? "true" : "false"));
    }
    void SetLayerWeight(ME::cPlayer& p, int layer, float weight) override {
        // A stream writes floats in short form, so layer 2 at weight 1.0 reads "SetLayerWeight 2
        // 1", where std::to_string would give 1.000000.
        std::ostringstream s;
        s << "SetLayerWeight " << layer << " " << weight;
        add(p, s.str());
    }
    void Play(ME::cPlayer& p, const char* state, int layer, float normalisedTime) override {
        std::ostringstream s;
        s << "Play " << state << " " << layer << " " << normalisedTime;
        add(p, s.str());
    }
    void MakePlayerPrepare(ME::cPlayer& p, ME::v3d* target, bool mirror) override {
        // The target is written out as numbers during the call, so moving the vector afterwards
        // doesn't alter the line.
        add(p, "MakePlayerPrepare " + at(target) + (mirror ? " mirrored" : ""));
    }
    void MakePlayerDive(ME::cPlayer& p, ME::v3d* target, bool mirror) override {
        add(p, "MakePlayerDive " + at(target) + (mirror ? " mirrored" : ""));
    }
    void SetPlayerFouledState(ME::cPlayer& p, bool fouled) override {
        add(p, std::string("SetPlayerFouledState ") + (fouled ? "true" : "false"));
    }
    void SetPlayerInjured(ME::cPlayer& p) override { add(p, "SetPlayerInjured"); }
    void MakePlayerDropKick(ME::cPlayer& p) override { add(p, "MakePlayerDropKick"); }
    void MakePlayerLongThrow(ME::cPlayer& p) override { add(p, "MakePlayerLongThrow"); }
    void MakePlayerShortThrow(ME::cPlayer& p) override { add(p, "MakePlayerShortThrow"); }
    void MakePlayerFallOver(ME::cPlayer& p) override { add(p, "MakePlayerFallOver"); }
    void MakePlayerUpset(ME::cPlayer& p, bool repeat) override {
        add(p, std::string("MakePlayerUpset ") + (repeat ? "repeat" : "once"));
    }
    void MakePlayerWallJump(ME::cPlayer& p) override { add(p, "MakePlayerWallJump"); }
    void MakePlayerDoCelebration(ME::cPlayer& p, std::int32_t type) override {
        add(p, "MakePlayerDoCelebration " + std::to_string(type));
    }
    void MakePlayerDoBackgroundFlourish(ME::cPlayer& p, std::int32_t type) override {
        add(p, "MakePlayerDoBackgroundFlourish " + std::to_string(type));
    }
    void MakePlayerDoFlourish(ME::cPlayer& p, std::int32_t type) override {
        add(p, "MakePlayerDoFlourish " + std::to_string(type));
    }

    // The calls that reached the player's animator (slots, parameters,
    // layers, states), leaving out the scene controller's one-shot calls.
    std::vector<std::string> animatorCalls() const { return select(true); }
    // The scene controller's one-shot calls only.
    std::vector<std::string> oneShotCalls() const { return select(false); }

private:
    static bool isAnimatorCall(const std::string& call) {
        // Skips the player prefix: "H9 Play Run 0 0.5" becomes "Play Run 0 0.5".
        const std::string what = call.substr(call.find(' ') + 1);
        // Searching back from position 0 matches only at the start. Whatever matches none of these
        // names counts as a one-shot call, SetPlayerFouledState included.
        return what.rfind("OverrideClip", 0) == 0 || what.rfind("SetBool", 0) == 0 ||
               what.rfind("SetLayerWeight", 0) == 0 || what.rfind("Play ", 0) == 0;
    }
    std::vector<std::string> select(bool animator) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (isAnimatorCall(c) == animator) out.push_back(c);
        return out;
    }
    static std::string at(ME::v3d* v) {
        if (!v) return "(none)";
        std::ostringstream s;
        s << "(" << v->vx << ", " << v->vy << ", " << v->vz << ")";
        return s.str();
    }
    void add(ME::cPlayer& p, const std::string& what) {
        // A player without a team gets "-", so number 9 gives "-9", against "H9" or "A9".
        const char* side = !p.team ? "-" : (p.team->homeAway == ME::TeamID::HOME ? "H" : "A");
        // Appended: g++ 12 at -O3 reports a false overlap (-Wrestrict) when temporary strings are added.
        calls.push_back(std::string(side).append(std::to_string(p.playerNum)).append(" ").append(what));
    }
};

}  // namespace animtest
