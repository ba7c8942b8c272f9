/*
 * Chooses which support structures of a piece's model are visible, from the levels of its
 * neighbours. The table RULES names, for each position, the neighbour that picks the left variant
 * and the one, if there is one, that may show the right support; lowNeighbourShowsRight adds
 * further cases for the stands. ShouldDisableSupports finds neighbours by position, so the list
 * need not be in position order.
 */
#include "match/stadium/StadiumPiece.h"

#include "match/stadium/StadiumPieceModel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <array>
#include <optional>

namespace {

using P = StadiumPos;

// RULES is indexed by StadiumPos, so its rows must keep the enum's order. Row 1, the north-east
// corner, takes its left variant from the east stand and shows its right support when the north
// stand is at level 1 or lower.
struct SupportRule {
    P leftNeighbour;                  // picks the variant of the left support
    std::optional<P> rightNeighbour;  // decides the right support
    int rightUpTo = 0;                // that neighbour's highest level that shows it
};

// By the piece's position, north first.
constexpr std::array<SupportRule, 8> RULES{{
    {P::NORTH_EAST, std::nullopt, 0},
    {P::EAST, P::NORTH, 1},
    {P::SOUTH_EAST, P::NORTH_EAST, 2},
    {P::SOUTH, P::EAST, 1},
    {P::SOUTH_WEST, std::nullopt, 0},
    {P::WEST, P::SOUTH, 2},
    {P::NORTH_WEST, std::nullopt, 0},
    {P::NORTH, P::WEST, 1},
}};

void hideChildren(GameObject* parent) {
    Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

// The variant for a neighbour of this level.
int supportIndex(const StadiumPiece& neighbour) { return neighbour.pieceLevel >= 3 ? neighbour.pieceLevel - 1 : 1; }

// A low neighbour on these sides shows the right support too.
bool lowNeighbourShowsRight(P piece, P neighbour) {
    return (piece == P::NORTH && neighbour == P::NORTH_WEST) || (piece == P::EAST && neighbour == P::SOUTH_EAST) ||
           (piece == P::SOUTH && neighbour == P::SOUTH_WEST) || (piece == P::WEST && neighbour == P::NORTH_EAST);
}

}  // namespace

StadiumPiece::StadiumPiece(StadiumPos position, std::int32_t level)
    : pieceLocation(position), pieceLevel(level), isCorner(static_cast<int>(position) % 2 != 0) {}

std::string StadiumPiece::GetStandName() const {
    static const std::array<const char*, 8> names{"North", "North East", "East", "South East",
                                                  "South", "South West", "West", "North West"};
    const int p = static_cast<int>(pieceLocation);
    return p >= 0 && p < 8 ? names[static_cast<std::size_t>(p)] : "UNKNOWN";
}

void StadiumPiece::ShouldDisableSupports(const std::vector<StadiumPiece>& stadium, StadiumPieceModel& myModel) const {
    GameObject* left = myModel.leftSupportParent;
    GameObject* right = myModel.rightSupport;
    // A model without left variants is left as it is, its right support included.
    if (!left || left->transform()->childCount() == 0) return;
    hideChildren(left);
    const int p = static_cast<int>(pieceLocation);
    if (p < 0 || p >= 8) return;
    const SupportRule& rule = RULES[static_cast<std::size_t>(p)];
    for (const StadiumPiece& q : stadium) {
        if (q.pieceLocation == rule.leftNeighbour) {
            // Hidden again so that a single variant stays visible if the list holds that position
            // twice; the later entry wins.
            hideChildren(left);
            // A variant past the model's children is not there to show.
            if (Transform* variant = left->transform()->GetChild(supportIndex(q)))
                variant->gameObject()->SetActive(true);
        }
        if (right && rule.rightNeighbour && q.pieceLocation == *rule.rightNeighbour && q.pieceLevel <= rule.rightUpTo)
            right->SetActive(true);
    }
    if (!right) return;
    // The north and south stands have no right neighbour in RULES, so this pass alone can show
    // their right support: a north-west corner at level 2 shows it for the north stand, one at
    // level 3 does not.
    for (const StadiumPiece& q : stadium)
        if (q.pieceLevel <= 2 && lowNeighbourShowsRight(pieceLocation, q.pieceLocation)) right->SetActive(true);
}
