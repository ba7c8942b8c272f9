#pragma once
// The table of player animation clips. Clip lengths and ball-contact times
// take part in the simulation (falls, protests and kicks last as long as
// their clips), so every role that simulates a match (client, offline
// runner, match server) reads the same table from the same data file,
// "PlayerAnimationClips.json" in the data folder.
//
// A loaded table never changes. The table in force is the one this thread
// installed, else the process-wide default read once from the data folder.
#include "me/player/PlayerAnimation.h"
#include "platform/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerAnimationData {
public:
    static constexpr const char* kClipFileName = "PlayerAnimationClips.json";

    // The clip index; the clip array holds record n at element n.
    enum class AnimationName : std::int32_t {
        Unknown = -1,
        Shoot, Volley, Foot_Control, Pass_Short, Pass_Long, Throw_In, Standing_Tackle, Slide_Tackle,
        Jump_Header, Knee_Control, Waist_Control, Chest_Control, Pass_Flat, Ball_Set_Stop, Chop, LaCroqueta,
        CrossBodyDrag, SingleFeint, DoubleFeint, High_Block, Overhead_Kick, Standing_Header, Goalkeeper_Punch,
        Pass_Curl, Pass_Cut, Pass_Slice, Pass_Straight, Pass_Sidefoot, Kick_Followthrough, Tackle_Reaction,
        GK_Jump_Catch, GK_Chest_Catch, GK_Scoop, Place_Ball, Touch_Side_Heel, DribbleRight, DribbleLeft,
        Dribble, Dribble2, ControlHighKick, ControlDropCush, ControlCushPass, FoulFallRoll, FoulFallKnees,
        FoulFallKneesProtest, TackleBarge, FoulDenyAngry, FoulDeny, ShootHeader, ThrowInShort, ThrowInLong,
        ThrowInHoldBall, ThrowInFindSpace, ThrowInDummyFwd, ThrowInDummyDummy45Deg, ThrowInDummyRunUp,
        ThrowInDummyShort45Deg, ControlChest90Deg, ControlChestFwd, ControlHeadFwd, ControlInsideFootMid90Deg,
        ControlInsideFootMidFwd, ControlKneeFwd, ControlOutsideFootLow90Deg, ControlKnee90Deg,
        ControlToeTip90Deg, ControlFootLacesFwd, ControlRunningHead90Deg, ControlRunningHeadDown90Deg,
        ControlInsideFootLowFwd, ControlInsideFootLow90Deg, ControlHead90Deg, Turn180, DribbleRight45,
        DribbleLeft45, DribbleRight135, DribbleLeft135, ControlRunningKneeFwd,
        ControlRunningOutsideFootLow90Deg, RunningPass45, ControlRunningKnee90Deg, ControlChestBackward,
        ControlRunningChestFwd, ControlRunningChest90Deg, JumpingHeader, RunningPass, Elastico, Roulette,
        DefenceSingleFeint, PassStraight,
    };
    static constexpr int CLIP_COUNT = 90;

    // One key of a curve: cubic Hermite between keys, constant outside them.
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };
    struct AnimationCurve {
        std::vector<Keyframe> keys;  // ascending time
        float Evaluate(float time) const;
    };

    // Where and when a clip touches the ball: position in the model's axes
    // (y up, metres), Euler angles in degrees, and the normalised clip time.
    struct ContactPoint {
        Vector3 contactPos;
        Vector3 contactRot;
        float contactTime = 0.0f;
        bool editorContactExpanded = true;
        bool EditorContactExpanded() const { return editorContactExpanded; }
    };

    // The clip itself: its name and its length in seconds at speed 1.
    struct AnimationClip {
        std::string name;
        float length = 0.0f;
    };

    struct ClipData {
        bool editorClipExpanded = false;
        bool hasRecordedData = false;
        std::optional<AnimationClip> clipReference;
        std::int32_t clipHash = -1;
        AnimationName animName = AnimationName::Unknown;
        bool makesContact = false;
        ContactPoint contactPoint;
        AnimationCurve blendCurve = DefaultBlendCurve();
        float maxLayerWeight = 1.0f;
        float playBackSpeed = 1.0f;
        float previewTime = 0.0f;

        // Length divided by playback speed; 0 without a clip.
        float PlayingLength() const;
    };

    struct ClipStorage {
        std::vector<ClipData> clipArray;
    };

    // One playing time per clip, for the role that has no animator; the
    // loader derives it from the clips, so it always equals length / speed.
    struct PlayerAnimationDurations {
        std::vector<float> durations;
    };

    // A keeper's dive (or get-up) time over the sideways distance x and the
    // height y of the ball, bilinear between the grid points and held at the
    // grid's edges.
    class KeeperDiveLength {
    public:
        std::vector<float> xs;                 // ascending
        std::vector<float> ys;                 // ascending
        std::vector<std::vector<float>> times;  // [y index][x index], seconds
        float GetDiveTime(float x, float y) const;
    };

    ClipStorage clipStorage;
    PlayerAnimationDurations animationDurations;
    KeeperDiveLength keeperDiveLength;
    KeeperDiveLength keeperGetUpLength;
    // Clip index of the calling thread's last lookup.
    static thread_local AnimationName lookedUpName;

    // The fixed engine-id-to-clip table; ids without a clip (and ids outside
    // 0 to 105) give Unknown.
    static AnimationName GetNameFromAnimationType(ME::PlayerAnimation animationID);
    // The clip record of an engine id, or none.
    const ClipData* GetClipDataReference(ME::PlayerAnimation animationID) const;
    // Contact time / playback speed, times the clip length when scaled; 0
    // when the id has no clip.
    float GetClipContactPointTime(ME::PlayerAnimation animationID, bool scaled) const;
    // pivot + R(angles) (point - pivot), angles in degrees.
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);

    static const char* NameOf(AnimationName name);
    // Clip identity hash of a clip name (stable across processes).
    static std::int32_t ClipHash(std::string_view clipName);

    // Reads a table; throws std::runtime_error naming the file and the fault
    // for a missing file or a table that is incomplete or malformed.
    static std::shared_ptr<const PlayerAnimationData> LoadFromFile(const std::string& path);
    static std::shared_ptr<const PlayerAnimationData> LoadFromJson(std::string_view json,
                                                                   const std::string& sourceName = "clip table");

    // The data folder: the one the engine hooks name (see ME::EngineHooks).
    static std::string DataFolder();
    // The table in force on this thread (see above). Throws
    // std::runtime_error when the default table cannot be read.
    static const PlayerAnimationData& instance();
    // Installs a table for the calling thread; none falls back to the default.
    static void SetThreadInstance(std::shared_ptr<const PlayerAnimationData> table);

private:
    static AnimationCurve DefaultBlendCurve();
};
