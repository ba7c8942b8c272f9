#pragma once
// Drives the state-byte readers over arbitrary bytes, for the seeded
// mutation test and the libFuzzer target.
//
// An input is a program: a one-byte operation code (taken modulo the number
// of operations, so every byte value picks a reader), then what that reader
// consumes; repeated until the bytes run out. A valid program is written
// with the same codes by ProgramWriter.
//
// The contract under test: every input either decodes or is refused with
// ME::StateFormatError. Anything else (another exception, a crash, a read
// out of bounds under a sanitizer) is a fault.
#include "me/geometry/cCurveSection.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/player/cFoul.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/team/cTeam.h"
#include "me/wire/cMatchCodec.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace codec_fuzz {

enum Op : std::uint8_t {
    Dictionary,
    RunSection,
    RotSection,
    CurveSection,
    Flight,
    Animation,
    Foul,
    PlayerIDs,
    IntArray,
    IntList,
    FloatArray,
    Text,
    Colour,
    Vector,
    Range,
    V2dCm,
    Half,
    OldCoord,
    Coord,
    Float,
    Integer,
    Byte,
    Flag,
    Team,
    PlayerID,
    Plane,
    OpCount
};

// A codec with two sides of 16 players each (numbers 1 to 16).
class Harness : public ME::cMatchCodec {
public:
    static constexpr int kSquadSize = 16;

    ME::cTeam home{ME::TeamID::HOME, nullptr};
    ME::cTeam away{ME::TeamID::AWAY, nullptr};
    std::vector<std::unique_ptr<ME::cPlayer>> homePlayers, awayPlayers;
    // Animations handed to players, in order (cleared by run()).
    std::vector<std::pair<ME::cPlayer*, ME::Ref<ME::cPlayerAnimation>>> handed;

    Harness() {
        for (int n = 1; n <= kSquadSize; ++n) {
            homePlayers.push_back(makePlayer(&home, n));
            awayPlayers.push_back(makePlayer(&away, n));
        }
    }

    ME::cPlayer* player(ME::TeamID side, int num) {
        if (num < 1 || num > kSquadSize) return nullptr;
        auto& list = side == ME::TeamID::HOME ? homePlayers : awayPlayers;
        return list[static_cast<std::size_t>(num - 1)].get();
    }

    // Decodes a program; returns the number of operations decoded. Throws
    // what the readers throw.
    int run(std::span<const std::uint8_t> bytes) {
        handed.clear();
        beginUnsquish(bytes);
        int ops = 0;
        while (unsquishRemaining() > 0) {
            decodeOne(static_cast<Op>(unsquishByte() % OpCount));
            ++ops;
        }
        return ops;
    }

protected:
    ME::cPlayer* findPlayerByNumber(ME::TeamID side, std::int32_t num) override { return player(side, num); }
    void addPlayerAnimation(ME::cPlayer* p, ME::cPlayerAnimation* a) override {
        if (handed.size() < 64) handed.emplace_back(p, ME::Ref<ME::cPlayerAnimation>(a));
    }

private:
    static std::unique_ptr<ME::cPlayer> makePlayer(ME::cTeam* team, int num) {
        auto p = std::make_unique<ME::cPlayer>();
        p->team = team;
        p->playerNum = num;
        return p;
    }

    void decodeOne(Op op) {
        switch (op) {
            case Dictionary: unsquishDictionary(); break;
            case RunSection: unsquishNewSection(); break;
            case RotSection: unsquishRotSection(); break;
            case CurveSection: unsquishCurveSection(); break;
            case Flight: unsquishP3D(); break;
            case Animation: UnsquishPlayerAnimation(player(ME::TeamID::HOME, 1)); break;
            case Foul: unsquishFoul(); break;
            case PlayerIDs: unsquishPlayerIDArray(); break;
            case IntArray: unsquishArray(); break;
            case IntList: unsquishList(); break;
            case FloatArray: unsquishFloatArray(); break;
            case Text: unsquishString(); break;
            case Colour: unsquishColor(); break;
            case Vector: unsquishV3d(); break;
            case Range: unsquishRange(); break;
            case V2dCm: unsquishV2dCm(); break;
            case Half: unsquishHalf(); break;
            case OldCoord: oldUnsquishCoord(); break;
            case Coord: unsquishCoord(); break;
            case Float: unsquishFloat(); break;
            case Integer: unsquish(); break;
            case Byte: unsquishByte(); break;
            case Flag: unsquishBool(); break;
            case Team: unsquishHomeAway(); break;
            case PlayerID: unsquishPlayerID(); break;
            case Plane: unsquishV2d(); break;
            case OpCount: break;
        }
    }
};

// Runs one input. True when it decoded, false when it was refused; any
// other outcome escapes to the caller.
inline bool decodeOrRefuse(Harness& h, std::span<const std::uint8_t> bytes) {
    try {
        h.run(bytes);
        return true;
    } catch (const ME::StateFormatError&) {
        return false;
    } catch (const std::logic_error& e) {
        // Until state information can hold a foul, a well-formed foul value
        // in a dictionary fails loudly by design.
        if (std::string(e.what()).find("tag cFoul") != std::string::npos) return false;
        throw;
    }
}

}  // namespace codec_fuzz
