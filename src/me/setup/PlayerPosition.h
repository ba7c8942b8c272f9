#pragma once
// Position mask of a player: one bit per position on the pitch, plus the
// usual unions of those bits. Masks are stored and passed as plain ints.
// The engine and the club side share this one enumeration; the club side
// names it without the engine's namespace.
namespace ME {

enum class PlayerPosition : int {
    GK = 1,
    DL = 2,
    DC = 4,
    DR = 8,
    DML = 16,
    DMC = 32,
    DMR = 64,
    ML = 128,
    MC = 256,
    MR = 512,
    AML = 1024,
    AMC = 2048,
    AMR = 4096,
    FL = 8192,
    FC = 16384,
    FR = 32768,
    Def = 14,
    DM = 112,
    Mid = 896,
    AM = 7168,
    Fwd = 57344,
    AnyFwd = 57344,
    AnyDef = 126,
    AnyMid = 8176,
    Left = 9362,
    Centre = 18724,
    Right = 37448,
    ANY = -1,
};

}  // namespace ME

using ME::PlayerPosition;
