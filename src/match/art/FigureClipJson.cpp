/*
 * Samples a clip at evenly spaced times and writes the poses as JSON curves, one for each bone
 * that turns and one for the root's position if it shifts. All poses are sampled before any curve
 * is written, because whether a bone needs one is known only after looking through the keys.
 */
#include "match/art/FigureClipJson.h"

#include "match/art/FigureSkeleton.h"

#include <cmath>

namespace art {

namespace {
// Rounded to six decimals so the files read (and compare) the same everywhere.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6 + 0.0; }
}  // namespace

std::string BonePath(int bone) {
    const FigureSkeleton& s = FigureSkeleton::Standard();
    std::string path;
    // Climbs from the bone to the root, whose parent is negative, putting each name in front; a
    // negative bone gives an empty path.
    for (int b = bone; b >= 0; b = s.parents[static_cast<std::size_t>(b)])
        path = path.empty() ? s.names[static_cast<std::size_t>(b)] : s.names[static_cast<std::size_t>(b)] + "/" + path;
    return path;
}

std::string ClipFileName(FigureClip clip) { return std::string("figure_") + ClipName(clip) + ".json"; }

nlohmann::json ClipToJson(FigureClip clip) {
    const FigureSkeleton& s = FigureSkeleton::Standard();
    const float length = ClipLength(clip);
    const int keys = static_cast<int>(std::lround(length * CLIP_KEY_RATE));
    std::vector<FigurePose> poses;
    // Both ends are sampled, so keys is the number of gaps: a run of 0.6 s has 9 gaps and 10
    // poses. The last falls on the clip's end, where a looping clip is back at its first pose.
    for (int k = 0; k <= keys; ++k) poses.push_back(SampleClip(clip, length * static_cast<float>(k) / keys));
    nlohmann::json curves = nlohmann::json::array();
    auto keyTime = [&](int k) { return tidy(length * static_cast<float>(k) / static_cast<float>(keys)); };
    for (int b = 0; b < s.boneCount(); ++b) {
        // Bones the clip leaves at rest get no curve.
        bool moves = false;
        for (const FigurePose& p : poses) moves = moves || !(p.rotations[static_cast<std::size_t>(b)] == Quaternion::identity());
        if (!moves) continue;
        nlohmann::json ks = nlohmann::json::array();
        for (int k = 0; k <= keys; ++k) {
            const Quaternion& q = poses[static_cast<std::size_t>(k)].rotations[static_cast<std::size_t>(b)];
            ks.push_back({{"t", keyTime(k)}, {"v", {tidy(q.x), tidy(q.y), tidy(q.z), tidy(q.w)}}});
        }
        curves.push_back({{"path", BonePath(b)}, {"property", "rotation"}, {"keys", ks}});
    }
    bool movesRoot = false;
    for (const FigurePose& p : poses) movesRoot = movesRoot || !(p.rootOffset == Vector3::zero());
    if (movesRoot) {
        const Vector3 rest = s.localPositions[0];
        nlohmann::json ks = nlohmann::json::array();
        for (int k = 0; k <= keys; ++k) {
            // The curve holds the root's full local position, not its offset, so the rest position
            // has to be added.
            const Vector3 at = rest + poses[static_cast<std::size_t>(k)].rootOffset;
            ks.push_back({{"t", keyTime(k)}, {"v", {tidy(at.x), tidy(at.y), tidy(at.z)}}});
        }
        curves.push_back({{"path", BonePath(0)}, {"property", "position"}, {"keys", ks}});
    }
    return {{"format", "matchday-clip"},
            {"version", 1},
            {"name", ClipName(clip)},
            {"length", tidy(length)},
            {"loop", ClipLoops(clip)},
            {"curves", curves}};
}

}  // namespace art
