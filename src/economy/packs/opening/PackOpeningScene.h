#pragma once
// The pack opening's 3D cut-scene, drawn by the renderer with this
// project's own procedural art: in a dark tunnel the pack rises in its
// tier's colour inside a ring of flames coloured by the best card given,
// bursts open, and the pack's best player walks out of the tunnel beside
// his card; then what the pack gave shows: each currency it added (cash
// first, not for a first-time opening) as a plate rising with its amount,
// and each player's card turning over in the light, from the lowest to the
// highest rated, with his rating, position and name. A tap moves on from
// the currency or card on show; the skip button ends the scene at once. At its
// end (or skip) `onEnd` runs once with whether it was skipped.
//
// The scene draws through its own render scene (`scene`) while it lives;
// the program renders it in place of the club map, and the scene's canvas
// (the texts and the skip button) over it.
#include "economy/packs/PackReveal.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Text;
class Button;
}  // namespace ui

namespace GVX {

class PackOpeningScene : public Component {
public:
    enum class Stage { Rising, Burst, WalkOut, Currencies, Cards, Ended };

    // How long each stage takes (seconds).
    static constexpr float RiseSeconds = 1.0f, BurstSeconds = 0.6f, WalkOutSeconds = 2.2f, CurrencySeconds = 1.5f;
    static constexpr float CardTurnSeconds = 0.35f, CardHoldSeconds = 0.45f;
    // A big pack's cards share this many seconds (each turns and holds for
    // its share of the usual times).
    static constexpr float CardsAtMostSeconds = 8.0f;
    // How long each card of this pack turns, and turns and holds.
    float cardTurnSeconds() const { return cardSeconds_ * CardTurnSeconds / (CardTurnSeconds + CardHoldSeconds); }
    float cardSeconds() const { return cardSeconds_; }

    static inline Handle<PackOpeningScene> Instance;
    // Hears each stage as it starts ("burst", "walk-out", "currency" and
    // "card" for each one, "end"), and each card once it has turned to face the
    // camera with its rating written above it ("walk-out-rating" for the
    // featured card, "card-rating" for each card); the program passes them on to its
    // scripts.
    static inline std::function<void(const std::string& stage)> StageStarted;

    PackOpeningScene() = default;
    // One scene, never copied (its renderers are its own).
    PackOpeningScene(const PackOpeningScene&) = delete;
    PackOpeningScene& operator=(const PackOpeningScene&) = delete;

    render::RenderScene scene;
    render::Camera camera;
    render::Light key, fill;

    // The scene's parts, for the tests and the program.
    render::MeshRenderer* packLid = nullptr;
    render::MeshRenderer* packBase = nullptr;
    std::vector<render::MeshRenderer*> flames;
    std::vector<render::MeshRenderer*> figure;  // legs, body, arms, head of the walking player
    render::MeshRenderer* card = nullptr;        // the card's frame
    render::MeshRenderer* cardFace = nullptr;
    render::MeshRenderer* currencyPlate = nullptr;  // a currency's plate
    // The canvas over the scene: "SkipButton", "CanvasRating/Rating",
    // "CanvasPosition/Position", "CanvasPlayerCard/Name".
    Handle<GameObject> canvas;

    // Builds the scene for the pack (the canvas under a new root canvas of
    // its own) and starts it; `onEnd` runs once at its end.
    void InitialiseScene(PackReveal reveal, Color kitColour, std::function<void(bool skipped)> onEnd);
    void SkipAmimation();
    // Moves the scene on by the seconds (Update does so by the frame's time).
    void Advance(float seconds);
    // A tap while a card shows: the next card turns at once.
    void Tap();

    Stage stage() const { return stage_; }
    // The card on show (reveal order), -1 before the cards.
    int currentCard() const { return cardIndex_; }
    // The currency on show, -1 before the currencies.
    int currentCurrency() const { return currencyIndex_; }
    const PackReveal& reveal() const { return reveal_; }
    bool skipped() const { return skipped_; }
    // The flames' colour in use.
    Color flamesColour() const { return flamesColour_; }
    // A currency's plate colour: cash green, coins gold.
    static Color CurrencyColour(bool cash) { return cash ? Color{0.18f, 0.8f, 0.44f, 1} : Color{0.95f, 0.77f, 0.06f, 1}; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    render::MeshRenderer* add(const render::MeshPtr& mesh, const Color& colour, bool lit = true);
    void build();
    void buildCanvas();
    void hideMenus();
    void pose();
    void showCardTexts(const PackRevealCard* c);
    void end(bool skipped);
    // The stage after the one that ended: what the pack has to show next.
    Stage after(Stage stage) const;
    float length(Stage stage) const;
    static void announce(const char* stage);

    std::vector<std::unique_ptr<render::MeshRenderer>> parts_;
    PackReveal reveal_;
    std::function<void(bool)> onEnd_;
    Stage stage_ = Stage::Rising;
    // The UI input lock (the scene controller's) taken while it plays.
    void lockInput(bool locked);
    bool inputLocked_ = false;
    float stageTime_ = 0, time_ = 0;
    int cardIndex_ = -1;
    int currencyIndex_ = -1;
    // The card last announced as facing the camera: -1 the featured card of the
    // walk-out, else its index among the cards (-2 none yet).
    int ratedCard_ = -2;
    float cardSeconds_ = CardTurnSeconds + CardHoldSeconds;
    bool skipped_ = false;
    Color flamesColour_{1, 1, 1, 1};
    Color kitColour_{0.8f, 0.1f, 0.1f, 1};
    // The root canvases hidden while the scene shows.
    std::vector<Handle<Component>> hidden_;
    ui::Text* rating_ = nullptr;
    ui::Text* position_ = nullptr;
    ui::Text* name_ = nullptr;
};

}  // namespace GVX
