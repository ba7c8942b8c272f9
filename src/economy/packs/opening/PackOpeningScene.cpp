/*
 * Plays the pack cut-scene: a small 3D tunnel with a pack, a player and a card, posed anew at each
 * step of time. InitialiseScene must come first; it builds the meshes and the canvas, hides the
 * menus and locks their input. Update then feeds time to Advance, which moves stage_ along the
 * path given by after() and length(), sets the index of the card or currency on show and calls
 * pose() to draw that moment. Playing to the end and skipping both go through end(), which brings
 * the menus back and calls onEnd_.
 */
#include "economy/packs/opening/PackOpeningScene.h"

#include "app/core/Helpers.h"
#include "app/core/SceneController.h"
#include "app/core/Translation.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/map/SceneParts.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetBuilder.h"

#include <algorithm>
#include <cmath>

namespace GVX {

namespace {

using render::Matrix4x4;
using render::Mesh;
using render::MeshPtr;

// A box centred on the origin.
MeshPtr box(float w, float h, float d) { return SceneParts::Box({-w / 2, -h / 2, -d / 2}, {w / 2, h / 2, d / 2}); }

Matrix4x4 at(Vector3 p, Quaternion r = Quaternion::identity(), Vector3 s = {1, 1, 1}) { return Matrix4x4::TRS(p, r, s); }

// Eases from 0 to 1, slow at both ends: 0.25 gives 0.0625 * 2.5, about 0.156. The clamp lets
// callers pass times before or after the move.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color darker(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

constexpr int FlameCount = 14;
// Where the walk-out starts and ends, and where the featured card stands.
constexpr float WalkFrom = -16, WalkTo = -1.5f;
const Vector3 PackCentre{0, 1.4f, 0};
const Vector3 CardCentre{0, 1.45f, 1.2f};
const Vector3 FeaturedCard{1.35f, 1.45f, -0.6f};

}  // namespace

render::MeshRenderer* PackOpeningScene::add(const MeshPtr& mesh, const Color& colour, bool lit) {
    return SceneParts::AddColoured(scene, parts_, mesh, colour, lit);
}

void PackOpeningScene::Awake() {
    Instance = this;
    camera.fieldOfView = 50;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 100;
    camera.backgroundColor = {0.02f, 0.02f, 0.04f, 1};
    camera.position = {0, 1.6f, 6.5f};
    // The position has to be set first, as the direction is the target minus it.
    camera.rotation = Quaternion::LookRotation(Vector3{0, 1.35f, 0} - camera.position);
    scene.Add(&camera);
    key.rotation = Quaternion::LookRotation({-0.3f, -0.6f, -1.0f});
    key.color = {1, 0.97f, 0.9f, 1};
    fill.rotation = Quaternion::LookRotation({0.5f, -0.2f, 0.6f});
    fill.color = {0.5f, 0.6f, 0.9f, 1};
    fill.intensity = 0.4f;
    scene.ambientLight = {0.25f, 0.25f, 0.3f, 1};
    scene.Add(&key);
    scene.Add(&fill);
}

void PackOpeningScene::OnDestroy() {
    // Gone before its end (its scene unloaded): the input it locked comes back.
    lockInput(false);
    // After a normal end hidden_ is already empty and the input unlocked, so neither step does
    // anything. An empty handle, its canvas gone meanwhile, is passed over.
    for (Handle<Component>& c : hidden_)
        if (c) c->SetEnabled(true);
    hidden_.clear();
    // The canvas was created without a parent, so it is destroyed here by hand.
    if (canvas) Object::Destroy(canvas.get());
    if (Instance.get() == this) Instance = nullptr;
}

void PackOpeningScene::build() {
    // The tunnel: its floor, walls and roof, and the light at its far end.
    const Color wall{0.16f, 0.17f, 0.2f, 1};
    // The boxes are 40 long round z -14, so the tunnel runs from z 6, just in front of the camera,
    // back to z -34. The floor's top lies at y 0.
    add(box(7, 0.1f, 40), {0.1f, 0.22f, 0.12f, 1})->localToWorld = at({0, -0.05f, -14});
    add(box(0.3f, 5, 40), wall)->localToWorld = at({-3.3f, 2.5f, -14});
    add(box(0.3f, 5, 40), wall)->localToWorld = at({3.3f, 2.5f, -14});
    add(box(7, 0.3f, 40), darker(wall, 0.7f))->localToWorld = at({0, 5, -14});
    add(box(6.4f, 4.8f, 0.2f), {1, 0.95f, 0.8f, 1}, false)->localToWorld = at({0, 2.4f, -33});
    // The pack: its base and its lid in the tier's colour, with a band.
    const Color pack = PackReveal::PackColour(PackReveal::PackTrigger(reveal_.packType));
    packBase = add(box(1.4f, 1.3f, 0.25f), pack);
    packLid = add(box(1.4f, 0.7f, 0.25f), darker(pack, 0.8f));
    // The flames: a ring of tongues round the pack.
    flamesColour_ = PackReveal::FlamesColour(reveal_.bestCardType).value_or(flamesColour_);
    // The tongues are 1 high, so the y scale that pose() gives one is its height.
    for (int i = 0; i < FlameCount; ++i) flames.push_back(add(box(0.18f, 1, 0.18f), flamesColour_, false));
    // The walking player: legs, shorts, shirt in the club's colour, arms, head.
    const Color skin{0.86f, 0.67f, 0.52f, 1};
    // pose() reaches these parts by index, so the order of the six must stay as it is.
    figure.push_back(add(box(0.22f, 0.9f, 0.22f), {0.95f, 0.95f, 0.95f, 1}));  // left leg
    figure.push_back(add(box(0.22f, 0.9f, 0.22f), {0.95f, 0.95f, 0.95f, 1}));  // right leg
    figure.push_back(add(box(0.6f, 0.75f, 0.32f), kitColour_));                 // shirt
    figure.push_back(add(box(0.16f, 0.7f, 0.16f), kitColour_));                 // left arm
    figure.push_back(add(box(0.16f, 0.7f, 0.16f), kitColour_));                 // right arm
    figure.push_back(add(box(0.32f, 0.34f, 0.32f), skin));                      // head
    // The card: its frame in the card type's colour and its face.
    card = add(box(1.3f, 1.8f, 0.06f), PackReveal::CardColour(reveal_.bestCardType));
    cardFace = add(box(1.06f, 1.1f, 0.07f), {0.12f, 0.12f, 0.16f, 1});
    currencyPlate = add(box(1.6f, 0.9f, 0.12f), {0.18f, 0.8f, 0.44f, 1});
}

void PackOpeningScene::buildCanvas() {
    using widgets::Place;
    GameObject* root = GameObject::Create("PackOpeningCanvas");
    root->AddComponent<ui::RectTransform>()->Stretch();
    auto* c = root->AddComponent<ui::Canvas>();
    c->sortingLayerName = "Modal";
    c->sortingOrder = 500;
    root->AddComponent<ui::EventSystem>();
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    canvas = root;
    Transform* t = root->transform();
    const Color light{1, 1, 1, 1};
    GameObject* ratingCanvas = widgets::MakeRect(t, "CanvasRating", Place::At({0.5f, 0.88f}, {400, 150}));
    rating_ = widgets::MakeText(ratingCanvas->transform(), "Rating", Place::Fill(), "", 110, {1, 0.86f, 0.3f, 1},
                                ui::TextAnchor::MiddleCenter, true);
    GameObject* positionCanvas = widgets::MakeRect(t, "CanvasPosition", Place::At({0.5f, 0.76f}, {500, 70}));
    position_ = widgets::MakeText(positionCanvas->transform(), "Position", Place::Fill(), "", 48, light);
    GameObject* cardCanvas = widgets::MakeRect(t, "CanvasPlayerCard", Place::At({0.5f, 0.1f}, {1200, 90}));
    name_ = widgets::MakeText(cardCanvas->transform(), "Name", Place::Fill(), "", 56, light, ui::TextAnchor::MiddleCenter, true);
    for (ui::Text* text : {rating_, position_, name_}) text->raycastTarget = false;
    ui::Image* skip = widgets::MakeImage(t, "SkipButton", Place::At({0.9f, 0.08f}, {300, 90}), {0.1f, 0.1f, 0.12f, 0.85f});
    widgets::MakeText(skip->transform(), "Text", Place::Fill(), ToUpperText(Translation::GetText("gvx-skip")), 40, light,
                      ui::TextAnchor::MiddleCenter, true)
        ->raycastTarget = false;
    auto* button = skip->gameObject()->AddComponent<ui::Button>();
    // The listener holds a handle and tests it, so a click after this object has gone does
    // nothing.
    Handle<PackOpeningScene> self = this;
    button->onClick.AddListener([self] {
        if (self) self->SkipAmimation();
    });
}

void PackOpeningScene::InitialiseScene(PackReveal reveal, Color kitColour, std::function<void(bool)> onEnd) {
    reveal_ = std::move(reveal);
    kitColour_ = kitColour;
    onEnd_ = std::move(onEnd);
    build();
    // Runs before buildCanvas, so the scene's own canvas does not exist yet and cannot be hidden;
    // later calls from Update pass it over by comparing with canvas.
    hideMenus();
    // The menus' input is locked while the cut-scene plays; the scene's own
    // canvas keeps an event system of its own for the skip button.
    lockInput(true);
    buildCanvas();
    const float cards = static_cast<float>(reveal_.cards.size());
    // Many cards share CardsAtMostSeconds, so the stage lasts no longer than that in all. With no
    // cards the 1 stands in and avoids a division by zero.
    cardSeconds_ = std::min(CardTurnSeconds + CardHoldSeconds, cards > 0 ? CardsAtMostSeconds / cards : 1.0f);
    stage_ = Stage::Rising;
    stageTime_ = time_ = 0;
    pose();
}

// Update calls this again each frame. A canvas already off is neither touched nor recorded, so it
// stays off when the others come back, and one hidden earlier is not recorded twice.
void PackOpeningScene::hideMenus() {
    // The menus give way to the scene while it shows, those shown meanwhile
    // (a spinner, a notice) too.
    for (ui::Canvas* other : ui::Canvas::SortedCanvases()) {
        // Every canvas drawn on its own: the roots and the modals' canvases inside them.
        if (!other->drawsSeparately() || !other->enabled() || (canvas && other->gameObject() == canvas.get())) continue;
        other->SetEnabled(false);
        hidden_.emplace_back(other);
    }
}

void PackOpeningScene::lockInput(bool locked) {
    // end() and OnDestroy both unlock; the flag lets just the first of them reach the
    // SceneController.
    if (locked == inputLocked_) return;
    inputLocked_ = locked;
    if (SceneController* scenes = SceneController::Instance()) scenes->SetEventsEnabled(!locked);
}

void PackOpeningScene::SkipAmimation() {
    if (stage_ == Stage::Ended) return;
    end(true);
}

// Moves the stage's time to where the next entry starts: with card 1 on show and 2 seconds a card,
// to 4. After the last entry that is the stage's length, so the next Advance leaves the stage. The
// index changes in Advance, not here, so a press reported as both mouse and touch moves one card,
// not two.
void PackOpeningScene::Tap() {
    // What is on show has been seen: the next one comes.
    if (stage_ == Stage::Cards) stageTime_ = std::max(stageTime_, static_cast<float>(cardIndex_ + 1) * cardSeconds_);
    if (stage_ == Stage::Currencies) stageTime_ = std::max(stageTime_, static_cast<float>(currencyIndex_ + 1) * CurrencySeconds);
}

// The fallthroughs chain the optional stages: a pack of currencies alone goes Rising, Burst,
// Currencies, Ended, while one with players and no currency goes Rising, Burst, WalkOut, Cards,
// Ended.
PackOpeningScene::Stage PackOpeningScene::after(Stage stage) const {
    switch (stage) {
        case Stage::Rising: return Stage::Burst;
        case Stage::Burst:
            if (reveal_.HasPlayers()) return Stage::WalkOut;
            [[fallthrough]];
        case Stage::WalkOut:
            if (!reveal_.currencies.empty()) return Stage::Currencies;
            [[fallthrough]];
        case Stage::Currencies: return reveal_.HasPlayers() ? Stage::Cards : Stage::Ended;
        default: return Stage::Ended;
    }
}

float PackOpeningScene::length(Stage stage) const {
    switch (stage) {
        case Stage::Rising: return RiseSeconds;
        case Stage::Burst: return BurstSeconds;
        case Stage::WalkOut: return WalkOutSeconds;
        case Stage::Currencies: return CurrencySeconds * static_cast<float>(reveal_.currencies.size());
        case Stage::Cards: return cardSeconds_ * static_cast<float>(reveal_.cards.size());
        default: return 0;
    }
}

void PackOpeningScene::Update() {
    if (stage_ == Stage::Ended) return;
    hideMenus();
    if (Input::GetMouseButtonDown(0)) Tap();
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) Tap();
    // The cap keeps a long frame from swallowing part of the show: a hitch of 0.5 seconds counts
    // as 0.1.
    Advance(std::min(Time::unscaledDeltaTime(), 0.1f));
}

void PackOpeningScene::Advance(float seconds) {
    if (stage_ == Stage::Ended) return;
    time_ += seconds;
    stageTime_ += seconds;
    // Each stage hands over when its time is up (a long step may pass several).
    while (stageTime_ >= length(stage_)) {
        // Time left over carries into the next stage: 0.05 past the end starts the next one at
        // 0.05.
        stageTime_ -= length(stage_);
        stage_ = after(stage_);
        // Ended has length 0, so without this return the loop would never stop.
        if (stage_ == Stage::Ended) {
            end(false);
            return;
        }
        if (stage_ == Stage::Burst) announce("burst");
        if (stage_ == Stage::WalkOut) announce("walk-out");
    }
    if (stage_ == Stage::Currencies) {
        // after() enters this stage only with currencies in the list, so the last index is at
        // least 0; the min covers a division that rounds up at the very end.
        const int at = std::min(static_cast<int>(stageTime_ / CurrencySeconds), static_cast<int>(reveal_.currencies.size()) - 1);
        if (at != currencyIndex_) {
            currencyIndex_ = at;
            announce("currency");
        }
    }
    if (stage_ == Stage::Cards) {
        const int card = std::min(static_cast<int>(stageTime_ / cardSeconds_), static_cast<int>(reveal_.cards.size()) - 1);
        if (card != cardIndex_) {
            cardIndex_ = card;
            announce("card");
        }
    }
    pose();
}

void PackOpeningScene::showCardTexts(const PackRevealCard* c) {
    if (!rating_) return;
    rating_->text = c ? std::to_string(c->rating) : "";
    position_->text = c ? Helpers::GetPlayerPosString(c->position) : "";
    name_->text = c ? ToUpperText(c->name) : "";
}

// Sets the whole picture from the stage, its time and the current indexes, so Advance has to
// update those before it calls this. time_ drives the flicker and the walking swing, which
// therefore run on without a jump between stages.
void PackOpeningScene::pose() {
    const float s = stageTime_;
    // The pack: rising and turning, then bursting apart.
    Vector3 packAt = PackCentre;
    float packTurn = 0, lidLift = 0, baseDrop = 0;
    bool packShown = stage_ == Stage::Rising || stage_ == Stage::Burst;
    if (stage_ == Stage::Rising) {
        const float k = smooth(s / RiseSeconds);
        // The centre starts at y -1.2, with the pack wholly under the floor, and reaches 1.4 at k
        // 1, while one and a half turns run out to 0.
        packAt.y = -1.2f + (PackCentre.y + 1.2f) * k;
        packTurn = 540 * (1 - k);
    } else if (stage_ == Stage::Burst) {
        const float k = smooth(s / BurstSeconds);
        lidLift = 4.5f * k;
        baseDrop = 2.8f * k;
        packTurn = 25 * k;
    }
    packBase->enabled = packLid->enabled = packShown;
    // The 1.3 high base and the 0.7 high lid meet 0.3 above the pack's centre: -0.35 + 0.65 and
    // 0.65 - 0.35.
    packBase->localToWorld = at(packAt + Vector3{0, -0.35f - baseDrop, 0}, Quaternion::Euler(0, packTurn, 0));
    packLid->localToWorld = at(packAt + Vector3{0, 0.65f + lidLift, 0}, Quaternion::Euler(-60 * lidLift / 4.5f, packTurn, 0));

    // The flames flicker round the pack, and burn low once it has opened.
    const float height = packShown ? 1.0f : 0.35f;
    for (int i = 0; i < FlameCount; ++i) {
        const float a = static_cast<float>(i) / FlameCount * 6.2831853f;
        const float flicker = 0.6f + 0.4f * std::fabs(std::sin(time_ * 7.0f + static_cast<float>(i) * 1.7f));
        // The burst starts the flames at 1.8 times their height and lets them sink back to 1 by
        // its end.
        const float h = height * flicker * (stage_ == Stage::Burst ? 1.0f + 0.8f * (1 - s / BurstSeconds) : 1.0f);
        const float r = packShown ? 1.25f : 2.4f;
        // Half the height as y keeps the foot of the tongue on the floor; the 0.6 flattens the
        // ring in depth.
        flames[static_cast<std::size_t>(i)]->localToWorld =
            at({std::cos(a) * r, h / 2, std::sin(a) * r * 0.6f}, Quaternion::Euler(0, -a * 57.29578f, 0), {1, h, 1});
    }

    // The featured player walks out of the tunnel, his card turning in beside him.
    const PackRevealCard* featured = reveal_.Featured();
    const bool walking = reveal_.HasPlayers() && (stage_ == Stage::WalkOut || stage_ == Stage::Currencies || stage_ == Stage::Cards);
    for (render::MeshRenderer* r : figure) r->enabled = walking && featured;
    if (walking && featured) {
        // The walk takes the first 80 percent of the stage and then he stands still. At k 0.5 he
        // is at z -8.75.
        const float k = stage_ == Stage::WalkOut ? std::min(1.0f, s / (WalkOutSeconds * 0.8f)) : 1.0f;
        const float z = WalkFrom + (WalkTo - WalkFrom) * k;
        const float x = stage_ == Stage::WalkOut ? -0.9f : -1.9f;
        const float swing = k < 1 ? 35 * std::sin(time_ * 9.0f) : 0;
        const Vector3 hip{x, 0.95f, z};
        // The box is shifted down by half its length before the turn, so it swings from its top
        // end. Legs 0.9 long from a hip at 0.95 end 0.05 above the floor.
        auto limb = [](Vector3 pivot, float angle, float length) {
            return Matrix4x4::TRS(pivot, Quaternion::Euler(angle, 0, 0), {1, 1, 1}) * Matrix4x4::Translate({0, -length / 2, 0});
        };
        figure[0]->localToWorld = limb(hip + Vector3{-0.15f, 0, 0}, swing, 0.9f);
        figure[1]->localToWorld = limb(hip + Vector3{0.15f, 0, 0}, -swing, 0.9f);
        figure[2]->localToWorld = at(hip + Vector3{0, 0.4f, 0});
        figure[3]->localToWorld = limb(hip + Vector3{-0.4f, 0.72f, 0}, -swing, 0.7f);
        figure[4]->localToWorld = limb(hip + Vector3{0.4f, 0.72f, 0}, swing, 0.7f);
        figure[5]->localToWorld = at(hip + Vector3{0, 1.0f, 0});
    }

    // The card: the featured one beside the walk-out, then each card in turn.
    const PackRevealCard* shown = nullptr;
    Vector3 cardAt = FeaturedCard;
    float turn = 180;
    bool faced = false;
    if (stage_ == Stage::WalkOut && featured) {
        // The turn runs from 30 to 70 percent of the stage; before it smooth clamps the negative
        // value to 0, so the back stays in view. At 50 percent the card is edge on at 90 degrees,
        // and there the texts appear.
        shown = s > WalkOutSeconds * 0.5f ? featured : nullptr;
        turn = 180 * (1 - smooth((s - WalkOutSeconds * 0.3f) / (WalkOutSeconds * 0.4f)));
        faced = s >= WalkOutSeconds * 0.7f;
    } else if (stage_ == Stage::Cards && cardIndex_ >= 0) {
        shown = &reveal_.cards[static_cast<std::size_t>(cardIndex_)];
        cardAt = CardCentre;
        const float local = s - static_cast<float>(cardIndex_) * cardSeconds_;
        turn = 180 * (1 - smooth(local / cardTurnSeconds()));
        if (local < cardTurnSeconds()) shown = nullptr;  // its texts once it faces the camera
        faced = shown != nullptr;
    }
    const bool cardShown = (stage_ == Stage::WalkOut && featured) || stage_ == Stage::Cards;
    card->enabled = cardFace->enabled = cardShown;
    if (cardShown) {
        // In the walk-out cardShown already required a featured player, so this pointer is not
        // null in either stage.
        const PackRevealCard* on = stage_ == Stage::Cards ? &reveal_.cards[static_cast<std::size_t>(std::max(0, cardIndex_))] : featured;
        card->sharedMaterial()->SetColor("_Color", PackReveal::CardColour(on->cardType));
        const Quaternion r = Quaternion::Euler(0, turn, 0);
        card->localToWorld = at(cardAt, r);
        // Multiplying by the card's transform makes the face turn with it. The face reaches from
        // -0.025 to 0.045 in depth and the frame from -0.03 to 0.03, so it stands out in front and
        // stays hidden inside the frame from behind.
        cardFace->localToWorld = at(cardAt, r) * Matrix4x4::Translate({0, 0.2f, 0.01f});
    }
    // A currency: its plate rises from where the pack opened, in cash's
    // green or the coins' gold, its amount written over the scene.
    currencyPlate->enabled = stage_ == Stage::Currencies && currencyIndex_ >= 0;
    if (currencyPlate->enabled) {
        const PackRevealCurrency& c = reveal_.currencies[static_cast<std::size_t>(currencyIndex_)];
        const float local = s - static_cast<float>(currencyIndex_) * CurrencySeconds;
        const float k = smooth(local / (CurrencySeconds * 0.4f));
        currencyPlate->sharedMaterial()->SetColor("_Color", CurrencyColour(c.cash));
        currencyPlate->localToWorld = at({0, 0.4f + 1.05f * k, 1.2f}, Quaternion::Euler(0, 360 * (1 - k), 0));
        if (rating_) {
            rating_->text = "+ " + Helpers::FormatNumberString(c.amount);
            position_->text = ToUpperText(Translation::GetText(c.cash ? "gvx-cash" : "gvx-credits"));
            name_->text = "";
        }
        // The three texts belong to the currency now, so the card texts below must not overwrite
        // them.
        return;
    }
    showCardTexts(shown);
    // The walk-out counts as -1 and a card as its index, so the comparison with ratedCard_
    // announces a rating once, when its card first faces the camera, and not at each pose.
    const int rated = stage_ == Stage::WalkOut ? -1 : cardIndex_;
    if (faced && rated != ratedCard_) {
        ratedCard_ = rated;
        announce(stage_ == Stage::WalkOut ? "walk-out-rating" : "card-rating");
    }
}

void PackOpeningScene::announce(const char* stage) {
    if (StageStarted) StageStarted(stage);
}

void PackOpeningScene::end(bool skipped) {
    // Set first, so a listener that calls SkipAmimation or Advance from the announcement finds the
    // scene ended.
    stage_ = Stage::Ended;
    announce("end");
    skipped_ = skipped;
    showCardTexts(nullptr);
    for (Handle<Component>& c : hidden_)
        if (c) c->SetEnabled(true);
    hidden_.clear();
    lockInput(false);
    // The callback is moved out and cleared before the call, so it cannot run twice. It comes last
    // because the loader's callback unloads the scene this object lives in.
    if (auto done = std::move(onEnd_)) {
        onEnd_ = nullptr;
        done(skipped);
    }
}

}  // namespace GVX
