#pragma once
// The stadium around the pitch, built at match set-up from eight pieces
// (four stands and four corners), each a piece model chosen by its level.
// All seats share one material in the home kit's colour; each piece's crowd
// is capped by the crowd's density and takes its side (the away supporters
// fill the east stand); the supports between neighbours follow their
// levels; the pitch gets one of three grass-cut patterns. The component
// sits under "PitchExtras" beside the crowd; its scene object's children
// 0 to 7 are the position slots, and its parent holds "PitchFloor",
// "StadiumTownBackground" and "Benches".
#include "match/stadium/StadiumPiece.h"
#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

class GameObject;
class StadiumCrowd;

class StadiumGenerator : public Component {
public:
    using StadiumPos = ::StadiumPos;
    static constexpr const char* RESOURCE_PITCH_PATTERN_PREFIX = "Patterns/GrassAlpha";

    std::vector<StadiumPiece> currentPieces;
    std::vector<GameObject*> pieceObjects;
    bool generated = false;
    StadiumCrowd* crowd = nullptr;
    // Shared by every piece's seats; replaced at every generation.
    static render::MaterialPtr seatsMaterial;
    render::MaterialPtr dugoutMaterial;
    bool createdDugoutMaterial = false;
    bool initialisedDugouts = false;
    // The grass pattern last given to the pitch (0 to 2).
    int pitchPattern = -1;

    // The whole stadium; nothing when one stands and it is not forced.
    void GenerateStadium(std::vector<StadiumPiece> pieces, int grassCutID, const Color& homeColour1,
                         const Color& homeColour2, const Color& awayHomeColour1, const Color& awayHomeColour2,
                         bool showCrowd, bool forceRegenerate);
    // One piece object in its position slot (level -1: the piece's own);
    // a corner stored at level 1 holds level 0 afterwards. None when the
    // slot or the model is missing.
    GameObject* GeneratePiece(StadiumPiece& piece, bool showCrowd, int level = -1);
    // The seats' colour for the home kit: the second colour when the first
    // is nearly white; a dark colour lightened.
    static Color SeatColour(const Color& homeColour1, const Color& homeColour2);
    // A copy of the pitch floor's first material with the pattern (a
    // negative id: one of the three at random, from the platform's
    // generator). The minimap is not told: there is none yet.
    void SetPitchPattern(int grassCutID, bool updateMiniMap);
    void LoadPitchCut(int patternIndex, const render::MaterialPtr& newPitchMaterial);
    void PerformSupportCheck();
    // In the quick result mode only: the first piece's crowd and stewards
    // go to render layer 0, whichever the flag.
    void ShowCameraStandRoof(bool showRoof);
    // The town behind the low stands of the east, south and west.
    void CreateBackdrop();
    // The benches' variant for the level, dressed in the seat colour; the
    // first form takes the first piece's level. Whether there are
    // substitutes changes nothing.
    void SetSubBenchAppearance(const Color& seatColour, bool hasSubs);
    void SetSubBenchAppearance(const Color& seatColour, int level, bool hasSubs);
    static int BenchVariant(int level);

private:
    GameObject* sibling(const char* name) const;
};
