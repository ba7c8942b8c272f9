/*
 * Builds a puck under a player's object, from the template or from drawn rings, and colours it
 * once. GeneratePuckForPlayer sets the ID, the side and the callback; Update then looks up the
 * colours and hands them to SetPuckColours, whose setColours flag ends all further work.
 * Opponents' colours come from the static oppTeam map, which all pucks share, so
 * PopulateOppTeamData has to run before their first Update.
 */
#include "match/markers/PlayerPuck.h"

#include "match/art/PuckArt.h"
#include "match/day/MatchdayContext.h"
#include "platform/render/Material.h"
#include "platform/Resources.h"
#include "platform/scene/Handle.h"

namespace {

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Runs from magenta (1, 0, 1) at 0 to cyan (0, 1, 1) at 1; 0.25 gives (0.75, 0.25, 1).
Color MagentaToCyan(float t) { return {1.0f - t, t, 1.0f, 1.0f}; }

}  // namespace

PlayerPuck* PlayerPuck::GeneratePuckForPlayer(GameObject& player, int playerID, int team,
                                              std::function<void(const Color&)> ratingsCallback) {
    GameObject* puck = nullptr;
    // The template, loaded at first use; a missing one is reported once and
    // the puck is a plain object.
    static Handle<GameObject> prefab;
    static bool missing = false;
    if (!prefab && !missing) {
        prefab = Resources::Load(PUCK_RESOURCE);
        missing = !prefab;
    }
    if (prefab) puck = Object::Instantiate(prefab.get(), player.transform());
    if (!puck) puck = GameObject::Create(PUCK_RESOURCE, player.transform());
    puck->transform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
    PlayerPuck* component = puck->GetComponent<PlayerPuck>();
    // Reached for the plain object and also for a template that carries no PlayerPuck; both get
    // the drawn art.
    if (!component) {
        component = puck->AddComponent<PlayerPuck>();
        component->UseDrawnLooks();
    }
    component->SetPlayerID(playerID, team == GetMyTeam());
    // Has to be in place before the puck takes its colours, because the callback is called at most
    // once.
    component->bootColourCallback = std::move(ratingsCallback);
    return component;
}

void PlayerPuck::UseDrawnLooks() {
    // Rings of the square's half side: the outline's rim, the card disc
    // inside it, the position disc and the ring around it.
    struct Look {
        render::SpriteRenderer* sprite;
        float inner, outer;
    };
    // One material shared by the sprites of all drawn pucks, so a change to it shows on every one
    // of them.
    static const render::MaterialPtr material = [] {
        auto m = std::make_shared<render::Material>("Sprite");
        m->transparent = true;
        m->doubleSided = true;
        return m;
    }();
    // Neighbouring rings overlap by 0.02 (the card disc reaches 0.86, its rim starts at 0.84), so
    // no gap shows between them. The list order becomes the sorting order 0 to 3, which puts the
    // position disc above the card disc.
    int order = 0;
    for (const Look& look : {Look{&rating, 0.0f, 0.86f}, Look{&outline1, 0.84f, 1.0f}, Look{&role, 0.0f, 0.46f},
                             Look{&outline2, 0.44f, 0.56f}}) {
        look.sprite->sprite.texture = art::PuckRing(look.inner, look.outer);
        // Ties the sprite's width to DRAWN_WIDTH whatever the texture's size: 240 pixels, for
        // example, would give 200 per unit and so 1.2 units.
        look.sprite->sprite.pixelsPerUnit = static_cast<float>(art::PUCK_TEXTURE_SIZE) / DRAWN_WIDTH;
        look.sprite->SetSharedMaterial(material);
        look.sprite->sortingOrder = order++;
    }
}

int PlayerPuck::GetMyTeam() {
    const ME::MatchdayContext& context = ME::MatchdayContext::instance();
    if (context.isTutorialMatch()) return 0;
    return context.isHomeTeam() ? 0 : 1;
}

void PlayerPuck::PopulateOppTeamData(const std::vector<std::pair<int, int>>& oppPlayers) {
    // The old entries go first, so no earlier opponent's colours remain. For an ID listed twice
    // the last card type wins, and pucks already coloured do not change.
    oppTeam.clear();
    for (const auto& [playerID, cardType] : oppPlayers) oppTeam[playerID] = GetColorForRating(cardType);
}

void PlayerPuck::SetPlayerID(int playerID, bool myPlayer) {
    id = playerID;
    isMyPlayer = myPlayer;
}

Color PlayerPuck::GetColorForRating(int cardType) {
    // Card types without a case, 5 among them, get the grey.
    switch (cardType) {
        case 1: return Rgb(57, 203, 18);   // Green
        case 2: return Rgb(17, 119, 225);  // Blue
        case 3: return Rgb(81, 21, 167);   // Purple
        case 4: return Rgb(222, 177, 11);  // Gold
        case 6: return Rgb(138, 6, 80);    // SeasonPass
        default: return Rgb(166, 166, 166);
    }
}

Color PlayerPuck::GetColorForRole(int positionFlags) {
    // The flags are compared as a whole value, not bit by bit, so a combination such as 2 + 4 = 6
    // takes the default, full cyan.
    switch (positionFlags) {
        case 1: return MagentaToCyan(0.0f);  // GK
        case 2: case 4: case 8: case 16: case 32: case 64: return MagentaToCyan(0.25f);
        case 128: case 256: case 512: case 2048: return MagentaToCyan(0.5f);
        case 1024: case 4096: return MagentaToCyan(0.8f);
        default: return MagentaToCyan(1.0f);
    }
}

Color PlayerPuck::GetColorForOutline(int team) {
    const int sceneSide = ME::MatchdayContext::instance().isHomeTeam() ? 0 : 1;
    return team == sceneSide ? Color{0, 0, 0, 1} : Color{0, 0, 0, 0};
}

Color PlayerPuck::GetColorForOppTeamMember(int playerID) {
    const auto it = oppTeam.find(playerID);
    return it == oppTeam.end() ? Color{0, 0, 0, 1} : it->second;
}

void PlayerPuck::SetPuckColours(const Color& ratingColour, const Color& roleColour, const Color& outline) {
    if (setColours) return;
    setColours = true;
    // Stands before the own-player test, since an opponent's puck returns there and his model
    // still needs the colour.
    if (bootColourCallback) bootColourCallback(ratingColour);
    if (!isMyPlayer) {
        rating.enabled = role.enabled = outline1.enabled = outline2.enabled = false;
        return;
    }
    ratingsColor = ratingColour;
    positionColor = roleColour;
    outlineColor = outline;
    rating.color = ratingColour;
    role.color = roleColour;
    outline1.color = outline2.color = outline;
}

void PlayerPuck::Update() {
    if (setColours) return;
    if (isMyPlayer) {
        const std::optional<OwnedPlayer> player = accountPlayer ? accountPlayer(id) : std::nullopt;
        if (!player) return;  // the account does not have him yet: next frame
        hasGotData = true;
        SetPuckColours(GetColorForRating(player->cardType), GetColorForRole(player->position),
                       GetColorForOutline(GetMyTeam()));
        return;
    }
    hasGotData = true;
    // Only the first of the three colours matters here: SetPuckColours passes it to the callback
    // and returns before using the others.
    const Color c = GetColorForOppTeamMember(id);
    SetPuckColours(c, c, c);
}
