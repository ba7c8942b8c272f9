/*
 * Exercises the object tree: activity inherited from parents, lookup by name, path, tag and
 * component type, cloning, templates, delayed destruction and moves to the persistent scene. Each
 * test builds small trees through GameObject::Create, changes them, and checks the results through
 * the public getters. Health and Counter are probes for the clone tests, one for copied fields and
 * references, the other for wakes. Destruction takes effect only when a frame runs, so tests that
 * depend on it call Frame() before looking again.
 */
#include "platform/RuntimeFixture.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"

namespace {

using Log = std::vector<std::string>;
using GameObjectTest = RuntimeTest;

// Probe for cloning and for component searches. It holds one reference that is remapped and one
// that is not, so a copy shows both outcomes side by side.
struct Health : Component {
    int points = 10;
    Handle<GameObject> bar;       // points into the object's own tree
    Handle<GameObject> elsewhere;  // points outside it
    // Clone-time hook: it swaps the original child for its counterpart in the copy. Without it the
    // copied component would go on pointing at the original's bar. The field elsewhere is left
    // out, so it keeps its target.
    void RemapReferences(const CloneMap& map) override { bar = map.Remap(bar.get()); }
};

// Counts its own wakes, so that a test can tell a sleeping object (0) from one woken once (1).
struct Counter : Component {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(GameObjectTest, ActiveInHierarchyFollowsEveryParent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    b->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    a->SetActive(false);
    b->SetActive(true);
    // b is active in itself again, but a is now off. One inactive ancestor at any height is enough
    // to keep c inactive.
    EXPECT_FALSE(c->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    // Moving under an inactive parent deactivates.
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    // Neither b nor c had its own flag changed here; the new parent alone turns them off.
    b->transform()->SetParent(off->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(c->scene(), a->scene());
}

TEST_F(GameObjectTest, FindsByNameAndPathActiveOnly) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject* hidden = GameObject::Create("Hidden", panel->transform());
    hidden->SetActive(false);
    button->tag = "Player";

    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
    EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);  // a path starts at a root
    EXPECT_EQ(GameObject::Find("Canvas/Nothing"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Hidden"), nullptr);
    // Transform::Find searches below one object, inactive ones included.
    EXPECT_EQ(canvas->transform()->Find("Panel/Hidden"), hidden->transform());
    EXPECT_EQ(canvas->transform()->Find("Hidden"), nullptr);
    EXPECT_EQ(canvas->transform()->Find(""), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    EXPECT_TRUE(button->CompareTag("Player"));
    // Canvas and Panel still carry the default tag. Button was retagged and Hidden is inactive, so
    // of four objects two are counted.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 2u);
}

TEST_F(GameObjectTest, GetsComponentsUpAndDownTheTree) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    auto* hc = c->AddComponent<Health>();
    auto* hb = b->AddComponent<Health>();
    // The search starts at the top and goes down, so b's component wins over c's although c's was
    // added first.
    EXPECT_EQ(a->GetComponentInChildren<Health>(), hb);
    EXPECT_EQ(a->GetComponentsInChildren<Health>(), (std::vector<Health*>{hb, hc}));
    EXPECT_EQ(c->GetComponentInParent<Health>(), hc);
    // The climb runs past the root without a match and ends in null, not in an error.
    EXPECT_EQ(hc->GetComponentInParent<Counter>(), nullptr);
    EXPECT_EQ(c->GetComponent<Transform>(), c->transform());
    b->SetActive(false);
    EXPECT_EQ(a->GetComponentInChildren<Health>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Health>(true), hb);
    // Inactive objects are left out unless the call passes true; both Health components sit at or
    // below the inactive b.
    EXPECT_EQ(Object::FindObjectOfType<Health>(), nullptr);
    EXPECT_EQ(Object::FindObjectsOfType<Health>(true).size(), 2u);
}

TEST_F(GameObjectTest, InstantiateCopiesTheTreeWithComponents) {
    GameObject* original = GameObject::Create("Card");
    original->layer = 5;
    original->tag = "Card";
    original->transform()->SetLocalPosition({1, 2, 3});
    GameObject* bar = GameObject::Create("Bar", original->transform());
    GameObject* hiddenChild = GameObject::Create("Locked", original->transform());
    hiddenChild->SetActive(false);
    GameObject* other = GameObject::Create("Other");
    auto* health = original->AddComponent<Health>();
    health->points = 42;
    health->bar = bar;
    health->elsewhere = other;
    hiddenChild->AddComponent<Counter>();

    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Card(Clone)");
    EXPECT_EQ(copy->layer, 5);
    EXPECT_EQ(copy->tag, "Card");
    EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 3}));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "Bar");
    GameObject* copiedLocked = copy->transform()->GetChild(1)->gameObject();
    EXPECT_FALSE(copiedLocked->activeSelf());
    // The clone keeps the inactive flag of its source, so the copied child has not woken and its
    // counter is still 0.
    EXPECT_EQ(copiedLocked->GetComponent<Counter>()->awakes, 0);

    auto* copiedHealth = copy->GetComponent<Health>();
    ASSERT_NE(copiedHealth, nullptr);
    EXPECT_NE(copiedHealth, health);
    EXPECT_EQ(copiedHealth->points, 42);
    // RemapReferences ran on the copy: its bar is the copy's own first child, no longer the
    // original's.
    EXPECT_EQ(copiedHealth->bar.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copiedHealth->elsewhere.get(), other);
    EXPECT_EQ(copiedHealth->gameObject(), copy);
    // Remapping must touch the copy alone; the source component keeps its own child.
    EXPECT_EQ(health->bar.get(), bar);

    // Under a parent the local pose is taken over; the component form gives
    // the copy's component.
    Health* viaComponent = Object::Instantiate(health, other->transform());
    ASSERT_NE(viaComponent, nullptr);
    EXPECT_EQ(viaComponent->gameObject()->transform()->parent(), other->transform());
    EXPECT_EQ(viaComponent->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(viaComponent->points, 42);
}

TEST_F(GameObjectTest, TemplatesNeverWakeAndCopiesDo) {
    GameObject* tpl = GameObject::CreateTemplate("Popup");
    GameObject* tplChild = GameObject::Create("Body", tpl->transform());
    EXPECT_TRUE(tplChild->isTemplate());
    auto* counter = tplChild->AddComponent<Counter>();
    // A whole frame passes to show that the template's child is not woken later either.
    Frame();
    EXPECT_EQ(counter->awakes, 0);
    EXPECT_EQ(GameObject::Find("Popup"), nullptr);
    EXPECT_EQ(tpl->scene(), nullptr);

    GameObject* a = Object::Instantiate(tpl);
    GameObject* b = Object::Instantiate(tpl, Vector3{5, 0, 0}, Quaternion::identity());
    // The copy has woken inside Instantiate, as no frame has run since. The template's own counter
    // was still 0 above.
    EXPECT_EQ(a->transform()->Find("Body")->GetComponent<Counter>()->awakes, 1);
    EXPECT_EQ(b->transform()->position(), (Vector3{5, 0, 0}));
    EXPECT_FALSE(a->isTemplate());
    EXPECT_EQ(GameObject::Find("Popup(Clone)"), a);

    // Templates and scene objects do not mix.
    GameObject* scenic = GameObject::Create("Scenic");
    scenic->transform()->SetParent(tpl->transform());
    EXPECT_EQ(scenic->transform()->parent(), nullptr);
    EXPECT_EQ(Object::Instantiate(tpl, tpl->transform()), nullptr);
    // One error for the refused SetParent and one for the refused Instantiate under a template.
    // The first leaves scenic where it was, at the root; the second gives null.
    EXPECT_EQ(errors.size(), 2u);

    GameObject::DestroyTemplate(tpl);
    // A copy owns its children, so it outlives the template it was made from.
    EXPECT_NE(a->transform()->Find("Body"), nullptr);
}

TEST_F(GameObjectTest, DestroyedChildrenKeepTheirPlacesUntilTheFrameEnds) {
    GameObject* list = GameObject::Create("List");
    for (int i = 0; i < 5; ++i) GameObject::Create("Row" + std::to_string(i), list->transform());
    // Destroying children from index 2 on, by index, must reach all three.
    for (int i = 2; i < list->transform()->childCount(); ++i) {
        // If children left the list at once, destroying index 2 would shift Row3 into its place;
        // index 3 would then hit Row4, and the loop would end with Row3 still there.
        Object::Destroy(list->transform()->GetChild(i)->gameObject());
    }
    EXPECT_EQ(list->transform()->childCount(), 5);
    Frame();
    ASSERT_EQ(list->transform()->childCount(), 2);
    EXPECT_EQ(list->transform()->GetChild(1)->gameObject()->name, "Row1");
}

TEST_F(GameObjectTest, PersistentObjectsLeaveTheirScene) {
    GameObject* app = GameObject::Create("App");
    GameObject* child = GameObject::Create("Child", app->transform());
    Scene* first = app->scene();
    // The call is given a component of a child, yet App itself must move, because a child cannot
    // live in another scene than its parent.
    Object::DontDestroyOnLoad(child->AddComponent<Counter>());  // the whole root goes
    EXPECT_NE(app->scene(), first);
    EXPECT_EQ(app->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(first->rootCount(), 0);
    // Lookup by path also covers the persistent scene.
    EXPECT_EQ(GameObject::Find("App/Child"), child);
}

}  // namespace
