#pragma once
// The placeholder figures' animation clips, made procedurally: idle, jog,
// run, kick and dive, each a looping or one-shot curve of local bone
// rotations over time on the standard figure skeleton. Sampling one gives
// the rotations (and how far the hips drop) for a pose; `KeyframeClip`
// samples them at a fixed rate into keyframes, which is what the clip files
// under data/ hold.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

#include <string>
#include <vector>

namespace art {

enum class FigureClip { Idle, Jog, Run, Kick, Dive };

struct FigurePose {
    std::vector<Quaternion> rotations;  // one per bone of the standard skeleton
    Vector3 rootOffset;                 // added to the hips' place (the dive drops and shifts them)
};

// The clip's name as the clip files name it ("idle", "jog", "run", "kick", "dive").
const char* ClipName(FigureClip clip);
// Length of one cycle (looping clips) or of the whole move, seconds.
float ClipLength(FigureClip clip);
bool ClipLoops(FigureClip clip);
// The pose at a time (looping clips wrap; one-shot clips hold their last pose).
FigurePose SampleClip(FigureClip clip, float time);

}  // namespace art
