/*
 * Checks how a Transform turns local position, rotation and scale into world values and back, and
 * how the hierarchy moves and orders its children. GameObject::Create hangs the new object under
 * the Transform given as its second argument, or makes it a root without one. In the expected
 * values a turn of +90 degrees about Y takes +z to +x and +x to -z. Refused operations leave the
 * hierarchy as it was and show up in the fixture's errors list.
 */
#include "platform/RuntimeFixture.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace {

using TransformTest = RuntimeTest;

// Compares per component with an absolute tolerance, so a failure names the axis that is off. The
// default suits positions and unit vectors; checks on angles in degrees pass a wider one.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TransformTest, WorldPoseComposesDownTheChain) {
    // Parent at (1, 2, 3), turned 90 degrees about Y, scaled 2: its local
    // x axis points along world -z and is twice as long.
    GameObject* parent = GameObject::Create("Parent");
    Transform* p = parent->transform();
    p->SetLocalPosition({1, 2, 3});
    p->SetLocalRotation(Quaternion::AngleAxis(90, Vector3::up()));
    p->SetLocalScale({2, 2, 2});
    Transform* c = GameObject::Create("Child", p)->transform();
    c->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to
    // (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
    ExpectNear(c->position(), {1, 2, 1});
    ExpectNear(c->forward(), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(p->TransformPoint({0, 1, 1}), {3, 4, 3});
    // A direction takes the rotation alone and keeps its length, a vector takes the scale as well,
    // and neither adds the position. The inverse calls below must undo exactly the same parts.
    ExpectNear(p->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(p->InverseTransformPoint({3, 4, 3}), {0, 1, 1});
    ExpectNear(p->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(p->InverseTransformVector({2, 0, 0}), {0, 0, 1});

    c->SetPosition({1, 2, 3});  // the parent's origin
    ExpectNear(c->localPosition(), {0, 0, 0});
    // A world rotation of identity under a parent turned by 90 needs a local turn of -90, which is
    // reported as 270.
    c->SetRotation(Quaternion::identity());
    ExpectNear(c->localEulerAngles(), {0, 270, 0});
    ExpectNear(c->eulerAngles(), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValues) {
    Transform* a = GameObject::Create("A")->transform();
    a->SetPosition({10, 0, 0});
    a->SetLocalScale({2, 1, 1});
    Transform* b = GameObject::Create("B")->transform();
    b->SetPosition({11, 1, 0});
    // The world pose is kept by default, so the local values absorb the parent's: x is (11 - 10) /
    // 2 = 0.5, and the x scale is 1 / 2.
    b->SetParent(a);
    ExpectNear(b->position(), {11, 1, 0});
    ExpectNear(b->localPosition(), {0.5f, 1, 0});
    ExpectNear(b->localScale(), {0.5f, 1, 1});
    // With false the local values stay and the world pose changes: the local (0.5, 1, 0) is now
    // read as a world position.
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {0.5f, 1, 0});
    EXPECT_EQ(b->parent(), nullptr);

    // No cycles.
    b->SetParent(a);
    // b already hangs under a, so this would close a loop. It is refused with one logged error, as
    // is making a its own parent below, hence the count of two.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    a->SetParent(a);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    Transform* cam = GameObject::Create("Cam")->transform();
    cam->SetPosition({0, 10, -10});
    cam->LookAt(Vector3{0, 0, 0});
    ExpectNear(cam->forward(), Vector3{0, -1, 1}.normalized());
    EXPECT_NEAR(Vector3::Dot(cam->right(), Vector3::up()), 0.0f, 1e-5f);  // no roll
    // The target is 10 down and 10 ahead, so the pitch is 45 degrees; a positive x angle looks
    // down.
    ExpectNear(cam->eulerAngles(), {45, 0, 0}, 1e-3f);
    Transform* target = GameObject::Create("T")->transform();
    target->SetPosition({-5, 10, -10});
    cam->LookAt(target);
    ExpectNear(cam->forward(), {-1, 0, 0});
    // Straight down still gives a rotation; its own position changes nothing.
    cam->LookAt(Vector3{0, 0, -10});
    // Here the view direction is parallel to the up vector, so up alone cannot fix the roll. The
    // rotation must still be valid, and only forward is checked.
    ExpectNear(cam->forward(), {0, -1, 0});
    // Looking at its own position gives a zero direction, which has no rotation. The old one must
    // survive unchanged, hence the exact comparison.
    Quaternion before = cam->rotation();
    cam->LookAt(cam->position());
    EXPECT_EQ(cam->rotation(), before);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 200, 5}, {80, 120, 250}};
    for (const Vector3& e : cases) {
        Quaternion q = Quaternion::Euler(e.x, e.y, e.z);
        Vector3 back = q.eulerAngles();
        Quaternion again = Quaternion::Euler(back.x, back.y, back.z);
        // Rotations are compared instead of angles, because different triples can describe the
        // same rotation: an x beyond 90 degrees, such as 350, may come back in another form.
        EXPECT_LT(Quaternion::Angle(q, again), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, RotateTranslateAndRotateAround) {
    Transform* t = GameObject::Create("T")->transform();
    t->Rotate({0, 90, 0});
    t->Translate({0, 0, 1});  // along its own forward, now world +x
    ExpectNear(t->position(), {1, 0, 0});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {1, 0, 1});
    // The offset from the pivot point is (1, 0, 0); turned by 90 about Y it is (0, 0, -1), which
    // lands on the origin. The object's own rotation turns along, so forward goes from +x to -z.
    t->RotateAround({0, 0, 1}, Vector3::up(), 90);
    ExpectNear(t->position(), {0, 0, 0});
    ExpectNear(t->forward(), {0, 0, -1});
    Quaternion s = Quaternion::Slerp(Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::up()), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(s, Quaternion::AngleAxis(45, Vector3::up())), 0.0f, 0.01f);
}

TEST_F(TransformTest, SiblingOrderOfChildrenAndRoots) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    Transform* c = GameObject::Create("C", root)->transform();
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->children(), (std::vector<Transform*>{c, b, a}));
    // An index past the end is clamped to the last place, while GetChild below answers an index
    // out of range with null.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->children(), (std::vector<Transform*>{c, a, b}));
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);

    Transform* other = GameObject::Create("Other")->transform();
    // Roots have sibling indices too, counted among the scene's roots: Root is 0 and Other is 1
    // until Other moves to the front.
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(root->GetSiblingIndex(), 1);
    EXPECT_EQ(other->gameObject()->scene()->GetRootGameObjects().front(), other->gameObject());
    EXPECT_TRUE(b->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(b));
    EXPECT_EQ(b->root(), root);
}

}  // namespace
