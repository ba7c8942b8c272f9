#pragma once
// The crowd in the stands: every stand's particle systems draw their
// supporters with one of two shared materials, the home side's and the
// away side's, so a change of action, colour or speed is one material
// change per side whatever the number of stands. This component owns the
// two materials (copies of the resource "ParticleCrowd") and the density
// of the crowd, the share of the stadium that is filled, which caps each
// stand's crowd particles. It sits beside the stadium generator; the match
// scene moves each side between its actions and sets the animation speed
// every frame.
#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Vector4.h"
#include "platform/scene/Component.h"

#include <cstdint>

class StadiumPieceModel;

class StadiumCrowd : public Component {
public:
    enum class Action : std::int32_t { DISAPPOINTED = 0, SITTING = 1, STANDING = 2, CHEERING = 3 };
    enum class Team : std::int32_t { HOME = 0, AWAY = 1 };

    render::MaterialPtr defaultMaterial;
    render::MaterialPtr homeCrowd;
    render::MaterialPtr awayCrowd;
    // Set in the scene: y, z and w go with every action change.
    render::Vector4 homeOffsetVector;
    render::Vector4 awayOffsetVector;

    Action HomeCurrentAction() const { return homeAction_; }
    Action AwayCurrentAction() const { return awayAction_; }
    // The crowd's density, 0 to 1.
    float Capacity() const { return capacity_; }
    float crowdSpeed() const { return crowdSpeed_; }
    bool materialsLoaded() const { return materialsLoaded_; }

    // The column of the crowd texture that acts out the action; an action
    // outside the four takes column 0.
    static float ColumnOffset(Action action);

    // Once per component (also when it wakes): the default material and
    // the two sides' copies of it.
    void LoadMaterials();
    // The density is attendance / capacity, clamped to 0..1 (an empty
    // stadium, capacity 0 or less, has none); both materials get the crowd
    // texture and mask, and both sides stand.
    void SetCrowdCapacity(int stadiumCapacity, int stadiumAttendance);
    // Nothing when the side already acts it out.
    void SetCrowdState(Team team, Action newAction);
    void SetCrowdColours(Team team, const Color& colour1, const Color& colour2);
    // Written only when it changes.
    void SetCrowdSpeed(float speed);
    // Gives the piece's crowd the side's material, or hides the crowd and
    // its stewards without it. A piece without crowd is left alone.
    void SetTeam(Team team, StadiumPieceModel& pieceModel, bool showCrowd);

protected:
    void Awake() override { LoadMaterials(); }

private:
    render::MaterialPtr& materialOf(Team team) { return team == Team::AWAY ? awayCrowd : homeCrowd; }

    Action homeAction_ = Action::SITTING;
    Action awayAction_ = Action::SITTING;
    float capacity_ = 1.0f;
    float crowdSpeed_ = 1.0f;
    bool materialsLoaded_ = false;
};
