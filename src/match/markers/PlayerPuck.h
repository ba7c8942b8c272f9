#pragma once
// The rating puck under a match player: a disc coloured by his card type,
// his position and the side, drawn only for the user's own players. The
// card colour also goes to the player's model as its boot colour, for
// every player; an opponent's comes from the colours the pre-match screen
// left for the opponent's players (black when it left none).
//
// Without the resource "PlayerPuck" the puck wears the project's own art:
// a disc in the card colour inside an outline ring, and a smaller disc in
// the position colour inside a second ring, lying flat on the grass.
//
// The puck takes its colours once. For an own player it waits, trying again
// every frame, until the account has the player; the app installs how the
// account is asked (`accountPlayer`).
#include "platform/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class PlayerPuck : public Component {
public:
    // What the puck reads of an owned player card: its card type and the
    // position flags of its static record.
    struct OwnedPlayer {
        int cardType = 0;
        int position = 0;
    };
    static inline std::function<std::optional<OwnedPlayer>(int playerID)> accountPlayer;

    static constexpr const char* PUCK_RESOURCE = "PlayerPuck";

    render::SpriteRenderer rating, role, outline1, outline2;
    // The puck's width on the grass, in metres, in the project's own art.
    static constexpr float DRAWN_WIDTH = 1.2f;
    std::function<void(const Color&)> bootColourCallback;
    bool setColours = false;
    bool hasGotData = false;
    int id = 0;
    bool isMyPlayer = false;
    Color ratingsColor, positionColor, outlineColor;
    // Player ID to card colour of the opponent's players.
    static inline std::map<int, Color> oppTeam;

    // Makes the puck under the player's object at (0, 0.1, 0), from the
    // resource "PlayerPuck" when there is one.
    static PlayerPuck* GeneratePuckForPlayer(GameObject& player, int playerID, int team,
                                             std::function<void(const Color&)> ratingsCallback);
    // The user's side: 0 in the tutorial match, else 0 when the user plays
    // as the home side and 1 when as the away side.
    static int GetMyTeam();
    // Rebuilt from the opponent's players (player ID and card type).
    static void PopulateOppTeamData(const std::vector<std::pair<int, int>>& oppPlayers);

    void SetPlayerID(int playerID, bool myPlayer);
    static Color GetColorForRating(int cardType);
    static Color GetColorForRole(int positionFlags);
    // Black for the scene's own side, transparent for the other.
    static Color GetColorForOutline(int team);
    static Color GetColorForOppTeamMember(int playerID);
    // Once per puck: the rating colour to the callback; an own player's
    // disc coloured, an opponent's switched off.
    void SetPuckColours(const Color& ratingColour, const Color& roleColour, const Color& outline);
    // Gives the four sprites the project's own art (what the resource would
    // hold): their rings, sizes, draw order and material.
    void UseDrawnLooks();
    // The sprites, in their draw order.
    std::array<render::SpriteRenderer*, 4> Sprites() { return {&rating, &outline1, &role, &outline2}; }
    // Whether the puck is drawn: it has its colours and its art.
    bool Drawn() const { return setColours && isMyPlayer && rating.sprite.texture != nullptr; }

protected:
    void Update() override;
};
