#pragma once
// The club side's tactics vocabulary: tactical positions of the formation
// grid and the playing roles offered at them.
class Tactics {
public:
    enum class TacticalPos : int {
        UNKNOWN = -1,
        ALL_ROLES = 0,
        GK = 1,
        DC = 2,
        DLR = 3,
        DM = 4,
        DMLR = 5,
        MC = 6,
        MLR = 7,
        AM = 8,
        AMLR = 9,
        FC = 10,
        FLR = 11,
    };

    // Values are not contiguous; they travel as int32 and are stored in files.
    enum class PlayerRoles : int {
        EMPTY = 0,
        KEEPER = 1,
        MODERN_KEEPER = 2,
        STOPPER = 10,
        GENERAL_DEF = 11,
        BALL_PLAYING_DEF = 12,
        FULL_BACK = 13,
        WING_BACK = 14,
        BALL_WINNING_MID = 20,
        DEEP_LYING_PLAYMAKER = 21,
        BOX_TO_BOX = 22,
        GENERAL_MID = 23,
        PLAYMAKER = 24,
        WIDE_MID = 25,
        WINGER = 27,
        ADV_PLAYMAKER = 28,
        SUPPORT_STRIKER = 29,
        TARGET_MAN = 40,
        FINISHER = 41,
        WIDE_FORWARD = 42,
        DEEP_LYING_FORWARD = 43,
        GENERAL_FORWARD = 44,
    };
};
