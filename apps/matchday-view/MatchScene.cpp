/*
 * Fills a render scene with a match frame by frame and sets the one camera it is seen through.
 * Both Show overloads go through the private show, which takes out the last frame's borrowed
 * renderers, puts in the stadium and then places players, officials and ball. A person is drawn as
 * a model if showModel finds one, otherwise as a figure kept for reuse. The overload with visuals
 * then picks the view: cut-scene first, next the running swipe input, last the live camera. This
 * must follow show, because the cut-scene adds its people to the list that show clears.
 */
#include "MatchScene.h"

#include "match/art/FigureArt.h"
#include "match/art/FigureSkeleton.h"
#include "match/art/PitchArt.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/kits/PlayerModelData.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "match/models/LodGroup.h"
#include "match/markers/PlayerPuck.h"
#include "match/models/SkinnedMesh.h"
#include "match/stadium/StadiumRenderer.h"
#include "match/markers/CurrentMatchCamera.h"
#include "match/scene/MatchSceneVisuals.h"
#include "match/scene3d/MatchTouchScene.h"
#include "me/interaction/InteractionPause.h"
#include "match/touch/InteractionCameraSeam.h"
#include "match/touch/SwipeKickAreaController.h"
#include "match/touch/SwipeKickInputController.h"
#include "me/flow/cMatch.h"
#include "me/geometry/cSimClock.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/anim/CameraBrain.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace matchview {

namespace {

// Also the least height given to the ball's centre, so that a ball lying on the grass touches it
// instead of sinking in by half.
constexpr float BALL_RADIUS = 0.11f;
// A name label's point: above the figure's head.
constexpr float LABEL_HEIGHT = 2.05f;
constexpr float PATH_LINE_WIDTH = 0.12f;
// The view from the main stand, when no match camera is live: high on the
// scene's -z side (the pitch's +y touchline), looking at the centre spot.
constexpr float STAND_HEIGHT = 20.0f;
constexpr float STAND_DISTANCE = 62.0f;
constexpr float STAND_FIELD_OF_VIEW = 32.0f;

// Runs answer at cSimClock::simTime + interval: ask them at absolute times.
class AbsoluteTime {
public:
    // With simTime at zero, "simTime + interval" is the interval itself. At a simTime of 12,
    // asking for 30 would answer for 42; under this guard it answers for 30. The clock is shared
    // by the whole engine, so the destructor must put the old value back.
    AbsoluteTime() : saved_(ME::cSimClock::simTime) { ME::cSimClock::simTime = 0.0f; }
    ~AbsoluteTime() { ME::cSimClock::simTime = saved_; }
    // A copy would write the saved time back a second time, at the end of its own life.
    AbsoluteTime(const AbsoluteTime&) = delete;
    AbsoluteTime& operator=(const AbsoluteTime&) = delete;

private:
    float saved_;
};

// "RRGGBB" to a colour; grey for anything else.
Color hexColour(const std::string& hex) {
    if (hex.size() != 6) return {0.5f, 0.5f, 0.5f, 1};
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    // strtoul stops at the first character it can't read, so the end pointer must have passed all
    // six. "FF80GG" stops after four and gives grey.
    if (end != hex.c_str() + 6) return {0.5f, 0.5f, 0.5f, 1};
    // For "FF8000" the shifts give 255, 128 and 0, so the colour is about (1, 0.5, 0) with full
    // alpha.
    return {static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>(v & 0xFF) / 255.0f, 1};
}

bool placeOf(const ME::cPerson& p, float t, Vector3& at, Vector3& velocity) {
    // A person without a run, or with an empty one, has no place. The outputs are then left
    // untouched and the callers skip him.
    if (!p.newRun || p.newRun->sectionsCount() == 0) return false;
    const ME::Ref<ME::v3d> pos = p.newRun->position(t);
    const ME::Ref<ME::v3d> vel = p.newRun->velocity(t);
    at = art::PitchToScene(pos->vx, pos->vy, 0.0f);
    velocity = art::PitchToScene(vel->vx, vel->vy, 0.0f);
    return true;
}

// Makes a new material on each call, so recolouring one mesh later doesn't change another.
render::MaterialPtr litColour(const Color& c, bool transparent = false, bool doubleSided = false) {
    auto m = std::make_shared<render::Material>("Lit");
    m->SetColor("_Color", c);
    m->transparent = transparent;
    m->doubleSided = doubleSided;
    return m;
}

}  // namespace

MatchScene::MatchScene() {
    // The camera starts in the main stand. It stays there until a Show with visuals finds a
    // cut-scene shot, a running swipe input or a live camera to copy.
    camera_.fieldOfView = STAND_FIELD_OF_VIEW;
    camera_.nearClipPlane = 1.0f;
    camera_.farClipPlane = 400.0f;
    camera_.backgroundColor = {0.45f, 0.62f, 0.85f, 1};
    camera_.position = {0.0f, STAND_HEIGHT, -STAND_DISTANCE};
    camera_.LookAt({0, 0, 0});
    scene_.Add(&camera_);
    sun_.rotation = Quaternion::Euler(50.0f, 30.0f, 0.0f);
    sun_.intensity = 0.75f;
    scene_.ambientLight = {0.45f, 0.45f, 0.48f, 1};
    scene_.Add(&sun_);
    // statics_ owns the renderers through unique_ptr, so the pointer returned here stays good when
    // the vector grows. The two placeholder pointers below rely on that.
    auto addStatic = [this](render::MeshPtr mesh, render::MaterialPtr material) {
        auto r = std::make_unique<render::MeshRenderer>();
        r->mesh = std::move(mesh);
        r->SetSharedMaterial(std::move(material));
        scene_.Add(r.get());
        statics_.push_back(std::move(r));
        return statics_.back().get();
    };
    placeholderGrass_ = addStatic(art::GrassMesh(), litColour({1, 1, 1, 1}));
    auto lines = std::make_shared<render::Material>("Unlit");
    lines->SetColor("_Color", {0.95f, 0.95f, 0.95f, 1});
    lines->doubleSided = true;
    addStatic(art::MarkingsMesh(), lines);
    placeholderStands_ = addStatic(art::StandsMesh(), litColour({1, 1, 1, 1}, false, true));
    addStatic(art::GoalFramesMesh(), litColour({1, 1, 1, 1}));
    addStatic(art::GoalNetsMesh(), litColour({1, 1, 1, 0.35f}, true, true));
    ball_.mesh = art::BallMesh();
    ball_.SetSharedMaterial(litColour({1, 1, 1, 1}));
    scene_.Add(&ball_);
    auto path = std::make_shared<render::Material>("Line");
    path->SetColor("_Color", {1, 1, 1, 1});
    path->transparent = true;
    pathLine_.SetSharedMaterial(path);
    pathLine_.SetWidth(PATH_LINE_WIDTH);
    pathLine_.SetColor(PATH_LINE_COLOUR);
    pathLine_.enabled = false;
    scene_.Add(&pathLine_);
    // The swipe zone: a pale film a little over the grass (its points lie on it).
    auto zone = std::make_shared<render::Material>("Unlit");
    zone->SetColor("_Color", ZONE_COLOUR);
    zone->transparent = true;
    zone->doubleSided = true;
    // Only the zone's look and place are set here. Show adds it to the scene in frames where the
    // swipe input runs and there is a zone mesh.
    zone_.SetSharedMaterial(zone);
    zone_.localToWorld = render::Matrix4x4::Translate({0.0f, 0.03f, 0.0f});
    officials_ = art::KitMaterial({{0.05f, 0.05f, 0.05f, 1}, {0.05f, 0.05f, 0.05f, 1}, {0.05f, 0.05f, 0.05f, 1}},
                                  -1);
}

MatchScene::~MatchScene() {
    // The touch lines and the model renderers are owned elsewhere, so they are taken out by hand.
    // The scene's own figures and static meshes need no such step: scene_ is declared before them
    // and is therefore destroyed after them.
    ReleaseTouchLines();
    for (render::Renderer* r : modelRenderers_) scene_.Remove(r);
    for (const auto& r : stadiumRenderers_) scene_.Remove(r.get());
}

bool MatchScene::showStadium() {
    // The last frame's stadium goes out before the search, so that a stadium that has vanished or
    // been switched off leaves nothing behind, even on the early return.
    for (const auto& r : stadiumRenderers_) scene_.Remove(r.get());
    stadiumRenderers_.clear();
    const GameObject* extras = GameObject::Find("PitchExtras");
    if (!extras || !extras->activeInHierarchy()) return false;
    bool floor = false;
    for (StadiumRenderer* r : extras->GetComponentsInChildren<StadiumRenderer>()) {
        // The skip comes before the floor test, so a "PitchFloor" that only casts shadows doesn't
        // count as a floor and the placeholder grass stays.
        if (!r->renderer || r->shadowsOnly) continue;
        const Transform* t = r->transform();
        // The place is read again each frame, so a stadium object that moves is drawn where it
        // stands now.
        r->renderer->localToWorld = render::Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
        scene_.Add(r->renderer.get());
        stadiumRenderers_.push_back(r->renderer);
        floor = floor || r->gameObject()->name == "PitchFloor";
    }
    // A stadium without its pitch floor leaves the placeholder's in place.
    return floor;
}

void MatchScene::setUpKits(const ME::cMatch& match) {
    // Kits are made once, from the first match shown. Later calls of show keep them, even if they
    // are given another match.
    kitsReady_ = true;
    const auto& info = *match.fixtureInfo;
    const auto& home = *info.home;
    const auto& away = *info.away;
    // The away side changes to its second colours when its first ones are the home side's.
    const bool clash = away.colour == home.colour;
    shirts_[0] = hexColour(home.colour);
    shirts_[1] = hexColour(clash ? away.colourAway : away.colour);
    const Color numbers[2] = {hexColour(home.numberColour), hexColour(clash ? away.numberColourAway : away.numberColour)};
    for (int side = 0; side < 2; ++side)
        for (int number = 0; number <= 18; ++number) {
            art::KitColours kit;
            kit.shirt = shirts_[static_cast<std::size_t>(side)];
            kit.socks = kit.shirt;
            kit.shorts = numbers[side];
            kit.number = numbers[side];
            // The order of these pushes is the index used in show: 19 kits per side for numbers 0
            // to 18, home first, so away number 7 is at 19 + 7 = 26. The keepers follow at 38
            // (home) and 39 (away).
            kitMaterials_.push_back(art::KitMaterial(kit, number));
        }
    // Keepers: one colour each, set apart from both outfield kits and the grass.
    for (const Color& keeper : {Color{0.58f, 0.02f, 0.94f, 1}, Color{0.1f, 0.1f, 0.1f, 1}}) {
        art::KitColours kit;
        kit.shirt = kit.socks = keeper;
        kit.shorts = {0.1f, 0.1f, 0.1f, 1};
        kitMaterials_.push_back(art::KitMaterial(kit, 1));
    }
}

MatchScene::Figure& MatchScene::figureFor(const ME::cPerson* person, const render::MaterialPtr& kit) {
    for (auto& f : figures_)
        if (f->person == person) {
            // A known person keeps his figure, and with it his facing and stride phase. Only the
            // kit is exchanged, and only if it differs.
            if (f->renderer->sharedMaterial() != kit) f->renderer->SetSharedMaterial(kit);
            return *f;
        }
    auto f = std::make_unique<Figure>();
    f->person = person;
    f->renderer = std::make_unique<render::SkinnedMeshRenderer>();
    f->renderer->sharedMesh = art::FigureMesh();
    f->renderer->boneNames = art::FigureSkeleton::Standard().names;
    f->renderer->SetSharedMaterial(kit);
    scene_.Add(f->renderer.get());
    figures_.push_back(std::move(f));
    // Figures are held by unique_ptr and never erased here, so this reference outlives later
    // additions. A person who is no longer placed has his figure switched off at the end of show.
    return *figures_.back();
}

namespace {

// The clip a person plays at his speed, his facing and the clip's phase
// moved on by the frame: the stride keeps time with the ground covered.
art::FigureClip stride(const Vector3& velocity, float dt, float& yaw, float& phase) {
    const float speed = velocity.magnitude();
    // Below this speed the last facing is kept, since the direction of a tiny velocity jumps about
    // and that of a zero one is always 0. Yaw is in degrees from +z towards +x: a velocity of (3,
    // 0, 0) gives 90.
    if (speed > 0.3f) yaw = std::atan2(velocity.x, velocity.z) * 57.29578f;
    const art::FigureClip clip = speed < 0.4f ? art::FigureClip::Idle
                                 : speed < 4.5f ? art::FigureClip::Jog
                                                : art::FigureClip::Run;
    // The speed at which each clip plays at its natural rate. A jog at 3.5 advances the phase by
    // dt, and a run at 5.6 by 0.8 dt. Idle ignores the speed, so a standing figure keeps moving
    // gently.
    const float nominal = clip == art::FigureClip::Run ? 7.0f : clip == art::FigureClip::Jog ? 3.5f : 1.0f;
    const float rate = clip == art::FigureClip::Idle ? 1.0f : speed / nominal;
    phase += dt * rate;
    return clip;
}

}  // namespace

namespace {

// A person's height in the picture, for the level-of-detail groups.
constexpr float PERSON_HEIGHT = 1.85f;

// Whether the group culls the mesh at this share of the screen's height:
// a mesh of a level whose transition height lies above it is not drawn.
bool culledByLod(const LodGroup& group, const SkinnedMesh& mesh, float screenHeight) {
    // The first level that lists the mesh decides. With a transition height of 0.25, a share of
    // 0.10 culls it and 0.40 draws it. A mesh in no level is never culled.
    for (const LodGroup::LOD& level : group.GetLODs())
        for (const SkinnedMesh* m : level.renderers)
            if (m == &mesh) return screenHeight < level.screenRelativeTransitionHeight;
    return false;
}

}  // namespace

bool MatchScene::showModel(const ME::cPerson* person, GameObject& object, const Vector3& velocity, int number,
                           float dt) {
    SkinnedMesh* body = nullptr;
    for (SkinnedMesh* mesh : object.GetComponentsInChildren<SkinnedMesh>())
        if (mesh->gameObject()->name == "Player_Body") body = mesh;
    // This return and the next one come before anything is changed, so the caller can fall back to
    // a placeholder figure.
    if (!body) return false;
    // The model's instance: the object's child that holds the body.
    Transform* instance = body->transform();
    while (instance->parent() && instance->parent() != object.transform()) instance = instance->parent();
    // The climb ended at the root without meeting the object. This also covers a body that sits on
    // the object itself, with no child in between to turn.
    if (instance->parent() != object.transform()) return false;
    ModelPose* pose = nullptr;
    for (ModelPose& p : modelPoses_)
        if (p.person == person) pose = &p;
    // The entry is kept from frame to frame so that the stride runs on. The pointer is good for
    // this call only, as a later emplace_back may move the entries.
    if (!pose) pose = &modelPoses_.emplace_back(ModelPose{person});
    const art::FigureClip clip = stride(velocity, dt, pose->yaw, pose->phase);
    instance->SetRotation(Quaternion::AngleAxis(pose->yaw, Vector3::up()));
    // The project's own model plays the figure clips on its bones.
    if (BuiltInPitchPlayer::IsBuiltIn(*instance->gameObject())) {
        const art::FigureSkeleton& skeleton = art::FigureSkeleton::Standard();
        const art::FigurePose p = art::SampleClip(clip, pose->phase);
        // Stops at the shorter of the two lists, so bones beyond the clip's rotations keep their
        // pose.
        for (std::size_t i = 0; i < body->bones.size() && i < p.rotations.size(); ++i)
            if (Transform* bone = body->bones[i]) bone->SetLocalRotation(p.rotations[i]);
        if (Transform* hips = body->bones.front()) hips->SetLocalPosition(skeleton.localPositions[0] + p.rootOffset);
    }
    // How much of the picture's height the person takes (seen through the
    // camera as last placed): a level of a level-of-detail group is culled
    // below its transition height.
    const float distance = std::max(Vector3::Distance(camera_.position, instance->position()), 0.1f);
    // From the stand, a man on the centre spot is about 65 m away. With a 32 degree field of view
    // the picture is some 37 m high there, so his share is 1.85 / 37, about 0.05.
    const float screenHeight =
        PERSON_HEIGHT / (2.0f * distance * std::tan(camera_.fieldOfView * 0.5f * 3.14159265f / 180.0f));
    for (SkinnedMesh* mesh : instance->gameObject()->GetComponentsInChildren<SkinnedMesh>()) {
        render::SkinnedMeshRenderer& r = mesh->renderer();
        if (!r.enabled || !r.sharedMesh || r.sharedMesh->vertexCount() == 0) continue;
        if (const Transform* parent = mesh->transform()->parent())
            if (const LodGroup* lod = parent->gameObject()->GetComponent<LodGroup>())
                if (culledByLod(*lod, *mesh, screenHeight)) continue;
        // Comes after the clip's rotations are written to the bones above, so that the mesh is
        // drawn in this frame's pose.
        mesh->SyncBones();
        // The shirt number the kit texts would print, where none was printed.
        if (mesh == body && number > 0 && !r.sharedMaterials().empty()) {
            const render::MaterialPtr& kit = r.sharedMaterials().front();
            if (kit && kit->shader() == "Kit" && !kit->GetTexture("_PlayerNumber"))
                kit->SetTexture("_PlayerNumber",
                                art::KitNumberTexture(number, GVX::PlayerModelData::GetBlackOrWhite(
                                                                  kit->GetColor("_ShirtPrimary"))[0]));
        }
        // The builders colour hair and beard parts by "_Hair_Colour"; the
        // kit shader paints the hair region by "_HairColour".
        if (mesh != body)
            for (const render::MaterialPtr& m : r.sharedMaterials())
                if (m && m->shader() == "Kit" && m->HasProperty("_Hair_Colour"))
                    m->SetColor("_HairColour", m->GetColor("_Hair_Colour"));
        scene_.Add(&r);
        // Each renderer added here must also be listed, since this list is how the next show and
        // the destructor take it out again.
        modelRenderers_.push_back(&r);
    }
    // His rating puck, flat on the grass under him (own players only).
    for (PlayerPuck* puck : object.GetComponentsInChildren<PlayerPuck>()) {
        if (!puck->Drawn()) continue;
        // A quarter turn about the x axis lays the upright sprite flat. Only the puck's position
        // is used; its own rotation and scale are replaced.
        const render::Matrix4x4 flat = render::Matrix4x4::TRS(
            puck->transform()->position(), Quaternion::AngleAxis(90.0f, Vector3::right()), Vector3::one());
        for (render::SpriteRenderer* sprite : puck->Sprites()) {
            if (!sprite->enabled) continue;
            sprite->localToWorld = flat;
            scene_.Add(sprite);
            modelRenderers_.push_back(sprite);
        }
    }
    // True even if every mesh was skipped or culled, so no placeholder figure is drawn in place of
    // a distant model.
    return true;
}

void MatchScene::pose(Figure& f, const Vector3& at, const Vector3& velocity, float dt) {
    const art::FigureClip clip = stride(velocity, dt, f.yaw, f.phase);
    f.clip = clip;
    const art::FigurePose p = art::SampleClip(clip, f.phase);
    const render::Matrix4x4 root =
        render::Matrix4x4::TRS(at + p.rootOffset, Quaternion::AngleAxis(f.yaw, Vector3::up()), Vector3::one());
    f.renderer->bones = art::FigureSkeleton::Standard().Pose(p.rotations, root);
    f.renderer->enabled = true;
    // Saves the figure from being switched off at the end of show.
    f.seen = true;
}

void MatchScene::Show(const ME::cMatch& match, float t, float dt) {
    ReleaseTouchLines();
    show(match, nullptr, t, dt);
}

void MatchScene::Show(const ME::cMatch& match, const ME::MatchSceneVisuals& visuals, float dt,
                      const MatchTouchScene* touch, int width, int height) {
    ReleaseTouchLines();
    // Must run before showCutScene: it empties modelRenderers_, and would otherwise take the
    // cut-scene's people out again.
    show(match, &visuals, visuals.shownTime(), dt);
    // A cut-scene plays in place of the match camera's picture: seen
    // through the cut-scene camera, with its own people.
    if (showCutScene()) return;
    GVX::SwipeKickInputController* input = touch ? touch->input() : nullptr;
    // The swipe input's rays go through the interaction camera in window pixels.
    if (touch) GVX::InteractionCameraSeam::Current().camera().SetSurfaceSize(width, height);
    if (input && input->Running()) {
        lookThrough(GVX::InteractionCameraSeam::Current().camera(), "interaction");
        // The assignment is meant: a null mesh leaves the zone out of the scene, and zoneShown_
        // stays false.
        if ((zone_.mesh = touch->zoneMesh())) {
            scene_.Add(&zone_);
            zoneShown_ = true;
        }
        for (render::LineRenderer* l : {input->GetWidget(), touch->area() ? touch->area()->GetWidget() : nullptr})
            if (l) {
                scene_.Add(l);
                touchLines_.push_back(l);
            }
    } else if (const render::Camera* live = CurrentMatchCamera::Get(); live && live != &camera_) {
        // With no live camera the view stays as last placed.
        lookThrough(*live, "live");
    }
}

bool MatchScene::showCutScene() {
    const CutScenesController* director = CutScenesController::instance();
    // Only once the cut-scene's timeline gives the camera a shot.
    if (!director || !director->IsPlaying() || !director->Camera || !director->Camera->activeInHierarchy() ||
        !director->CameraBrain || !director->CameraBrain->ActiveVirtualCamera())
        return false;
    // The people stand as the timeline's animation tracks posed them.
    for (SkinnedMesh* mesh : director->gameObject()->GetComponentsInChildren<SkinnedMesh>()) {
        render::SkinnedMeshRenderer& r = mesh->renderer();
        if (!r.enabled || !r.sharedMesh || r.sharedMesh->vertexCount() == 0) continue;
        mesh->SyncBones();
        for (const render::MaterialPtr& m : r.sharedMaterials())
            if (m && m->shader() == "Kit" && m->HasProperty("_Hair_Colour") && mesh->gameObject()->name != "Player_Body")
                m->SetColor("_HairColour", m->GetColor("_Hair_Colour"));
        scene_.Add(&r);
        modelRenderers_.push_back(&r);
    }
    const CameraState& shot = director->CameraBrain->CurrentState();
    camera_.position = shot.position;
    camera_.rotation = shot.rotation;
    camera_.fieldOfView = shot.fieldOfView;
    // Only position, rotation and field of view come from the shot. The near plane is closer than
    // the constructor's 1.0, so that things close to the camera aren't cut off.
    camera_.nearClipPlane = 0.3f;
    camera_.farClipPlane = 400.0f;
    seenThrough_ = "cutscene";
    return true;
}

void MatchScene::ReleaseTouchLines() {
    // May be called repeatedly: after the first call the list is empty and zoneShown_ is false, so
    // nothing is removed twice.
    for (render::LineRenderer* l : touchLines_) scene_.Remove(l);
    touchLines_.clear();
    if (zoneShown_) scene_.Remove(&zone_);
    zoneShown_ = false;
    zone_.mesh = nullptr;
}

void MatchScene::lookThrough(const render::Camera& seen, const char* which) {
    // The values are copied into camera_, the one camera in the scene, so the source may go away
    // afterwards. The name is kept as a bare pointer, so pass a string literal.
    camera_.position = seen.position;
    camera_.rotation = seen.rotation;
    camera_.fieldOfView = seen.fieldOfView;
    camera_.nearClipPlane = seen.nearClipPlane;
    camera_.farClipPlane = seen.farClipPlane;
    seenThrough_ = which;
}

void MatchScene::show(const ME::cMatch& match, const ME::MatchSceneVisuals* visuals, float t, float dt) {
    if (!kitsReady_) setUpKits(match);
    // Held until the method returns, so that every run asked through placeOf answers for t itself.
    AbsoluteTime absolute;
    placed_.clear();
    labels_.clear();
    for (render::Renderer* r : modelRenderers_) scene_.Remove(r);
    modelRenderers_.clear();
    stadiumShown_ = showStadium();
    placeholderGrass_->enabled = placeholderStands_->enabled = !stadiumShown_;
    // A mark and sweep: pose sets the flag again for each figure used, and those still unmarked
    // after the officials are hidden.
    for (auto& f : figures_) f->seen = false;
    // Where a person stands: the visual's transform, or the person's run.
    auto placeVisual = [](const ME::MatchSceneVisuals::PersonVisual& v, Vector3& at, Vector3& velocity) {
        if (!v.object || !v.object->activeSelf()) return false;
        at = v.object->transform()->position();
        velocity = v.velocity;
        return true;
    };
    // While a cut-scene hides the pitch players they are not drawn, from
    // the frame it starts (their objects follow a frame later).
    const CutScenesController* director = CutScenesController::instance();
    const bool playersHidden = visuals && director && director->IsPlaying() && !director->PlayersVisible();
    for (const auto& [side, team] : match.teams) {
        // Leaves out both teams only. The officials and the ball are still placed below.
        if (playersHidden) break;
        if (side != ME::TeamID::HOME && side != ME::TeamID::AWAY) continue;
        const int s = side == ME::TeamID::HOME ? 0 : 1;
        for (const auto& [pos, player] : team->teamPos) {
            if (!player) continue;
            Vector3 at, vel;
            if (visuals) {
                const ME::MatchSceneVisuals::PersonVisual* v = visuals->GetPlayerVisual(player->playerNum, s == 0);
                if (!v || !placeVisual(*v, at, vel)) continue;
            } else if (!placeOf(*player, t, at, vel)) {
                continue;
            }
            // The keeper is told by his place in the team, not by his shirt number.
            const bool keeper = pos == 1;
            // Keeps the kit index inside the side's 19 entries: number 23 wears the kit of 18. The
            // model, placed_ and the label still get the real number.
            const int number = std::clamp(player->playerNum, 0, 18);
            const ME::MatchSceneVisuals::PersonVisual* v =
                visuals ? visuals->GetPlayerVisual(player->playerNum, s == 0) : nullptr;
            const bool model = v && showModel(player, *v->object, vel, player->playerNum, dt);
            if (!model) {
                const render::MaterialPtr& kit =
                    keeper ? kitMaterials_[static_cast<std::size_t>(2 * 19 + s)]
                           : kitMaterials_[static_cast<std::size_t>(s * 19 + number)];
                pose(figureFor(player, kit), at, vel, dt);
            }
            placed_.push_back({"player", model, side, player->playerNum, keeper, at});
            // Needs no null check: with visuals given, a player without a visual was skipped
            // above.
            if (visuals && visuals->GetPlayerVisual(player->playerNum, s == 0)->nameShown) {
                // The match's own setup record comes before the general attributes. With neither,
                // the label is still added, with empty text.
                const ME::SeFixtureInfo::SePlayerInfo* record = player->playerSetup ? player->playerSetup.get()
                                                                                     : player->attributes.get();
                labels_.push_back({side, player->playerNum, record ? record->surName : std::string(),
                                   at + Vector3(0.0f, LABEL_HEIGHT, 0.0f)});
            }
        }
    }
    auto official = [&](const ME::cPerson* p, const ME::MatchSceneVisuals::PersonVisual* v, const char* kind) {
        if (!p) return;
        Vector3 at, vel;
        // With a visual given, it alone decides: if its object is missing or inactive the official
        // is left out, and his run isn't asked instead.
        if (v ? !placeVisual(*v, at, vel) : !placeOf(*p, t, at, vel)) return;
        const bool model = v && showModel(p, *v->object, vel, 0, dt);
        if (!model) pose(figureFor(p, officials_), at, vel, dt);
        placed_.push_back({kind, model, ME::TeamID::UNDEFINED, 0, false, at});
    };
    official(match.referee.get(), visuals ? &visuals->referee() : nullptr, "referee");
    for (std::size_t i = 0; i < match.linesmen.size(); ++i)
        official(match.linesmen[i].get(), visuals ? &visuals->linesman(static_cast<int>(i)) : nullptr, "linesman");
    // Figures of persons that left the pitch are hidden.
    for (auto& f : figures_)
        if (!f->seen) f->renderer->enabled = false;

    Vector3 ball;
    if (match.ball) {
        if (visuals) {
            const Vector3 sprite = visuals->ball()->transform()->position();
            // Two axis orders meet here: ballPos() has its height in z, the scene in y. The ground
            // position comes from the sprite, the height from ballPos(), so a height of 0 puts the
            // centre at 0.11.
            ball = {sprite.x, std::max(visuals->ballPos().z, BALL_RADIUS), sprite.z};
        } else {
            const ME::Ref<ME::v3d> b = match.ball->getPositionAbs(t);
            ball = art::PitchToScene(b->vx, b->vy, std::max(b->vz, BALL_RADIUS));
        }
        ball_.localToWorld = render::Matrix4x4::Translate(ball);
        ball_.enabled = true;
        if (visuals) pathLine_.positions = visuals->ballPathLine();
        placed_.push_back({"ball", false, ME::TeamID::UNDEFINED, 0, false, ball});
    }
    if (!visuals || !match.ball) pathLine_.positions.clear();
    // A line needs two points, so an empty or single-point path is switched off.
    pathLine_.enabled = pathLine_.positions.size() >= 2;
}

}  // namespace matchview
