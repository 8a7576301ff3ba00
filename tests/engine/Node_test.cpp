/*
 * Runs node trees, component hooks, object handles and scene switches through a real Engine. Tests
 * build nodes in the fixture's scene, many attach a Probe that appends its hook calls to the
 * shared log, and then compare log, handles or scene names before and after engine.Frame. The
 * timing is what they pin down: Awake and OnEnable run inside AddComponent on an active node,
 * Start waits for the next frame, and destruction waits for the end of the frame. A scene load is
 * immediate between frames but deferred when asked for during one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Records every hook it sees into a shared log, tagged with its name.
struct Probe : Component {
    std::vector<std::string>* log;
    std::string tag;
    Probe(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void Awake() override { log->push_back(tag + ".Awake"); }
    void OnEnable() override { log->push_back(tag + ".OnEnable"); }
    void Start() override { log->push_back(tag + ".Start"); }
    void OnDisable() override { log->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

struct NodeTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine: teardown hooks still write to it
    Engine engine;
    // Loads an empty "Test" scene on first use, which works because Load takes effect at once
    // outside a frame. Later calls return whatever scene is active by then, so after a
    // Load("Next") this is no longer "Test".
    Scene& scene() {
        if (!engine.scenes.Active()) {
            engine.scenes.Register("Test", [](Scene&) {});
            engine.scenes.Load("Test");
        }
        return *engine.scenes.Active();
    }
};

}  // namespace

TEST_F(NodeTest, PathsNameTheNodesFromTheSceneTopDown) {
    Node* canvas = scene().CreateNode("Canvas");
    Node* root = canvas->CreateChild("UIRoot");
    Node* shop = root->CreateChild("ShopLayer");
    EXPECT_EQ(shop->Path(), "Canvas/UIRoot/ShopLayer");
    EXPECT_EQ(scene().Find("Canvas/UIRoot"), root);
    // A node's Find takes a path relative to that node, so "Canvas" is left out here, while the
    // scene's Find above starts with the top-level name.
    EXPECT_EQ(canvas->Find("UIRoot/ShopLayer"), shop);
    EXPECT_EQ(canvas->Find("UIRoot/Missing"), nullptr);
    EXPECT_EQ(canvas->FindDeep("ShopLayer"), shop);
    EXPECT_EQ(canvas->Parent(), nullptr);
    EXPECT_EQ(shop->Parent(), root);
}

TEST_F(NodeTest, HooksRunAwakeEnableThenStartNextFrame) {
    Node* n = scene().CreateNode("A");
    n->AddComponent<Probe>(&log, "a");
    // No frame has run yet: both hooks are called inside AddComponent because the node is already
    // active.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Frame(0.016f);
    EXPECT_EQ(log.back(), "a.Start");
    engine.Frame(0.016f);
    // Awake, OnEnable and Start make 3 entries; a second Start in the second frame would make 4.
    EXPECT_EQ(log.size(), 3u) << "Start runs once";
}

TEST_F(NodeTest, InactiveNodeWaitsForActivationBeforeAwake) {
    Node* n = scene().CreateNode("A");
    n->SetActive(false);
    n->AddComponent<Probe>(&log, "a");
    engine.Frame(0.016f);
    EXPECT_TRUE(log.empty());
    n->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    n->SetActive(false);
    n->SetActive(true);
    // Awake belongs to the first activation alone; toggling afterwards adds just an OnDisable and
    // OnEnable pair. Start is absent because no frame has run since the node became active.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable",
                                             "a.OnEnable"}));
}

TEST_F(NodeTest, DeactivatingAParentDisablesTheWholeSubtree) {
    Node* parent = scene().CreateNode("P");
    Node* child = parent->CreateChild("C");
    child->AddComponent<Probe>(&log, "c");
    parent->SetActive(false);
    // ActiveSelf is the node's own flag, which the parent's change leaves set; ActiveInHierarchy
    // also needs every ancestor to be active.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(log.back(), "c.OnDisable");
}

TEST_F(NodeTest, HandlesToADyingTreeReadDyingAtOnceAndEmptyAfterTheFrame) {
    Node* top = scene().CreateNode("Top");
    Node* child = top->CreateChild("Child");
    auto* probe = child->AddComponent<Probe>(&log, "c");
    const NodeRef topRef(top), childRef(child);
    const Ref<Probe> probeRef(probe);
    const ObjectRef asObject(probe);
    // Converting the handles to ObjectRef lets one loop check node and component handles alike.
    for (const ObjectRef& r : {ObjectRef(topRef), ObjectRef(childRef), asObject})
        EXPECT_TRUE(r.Alive());
    top->Destroy();
    // The node itself, its children and their components: all dying, all still reachable.
    EXPECT_TRUE(child->IsDying());
    // The two questions differ here: a handle converts to true while the object still exists, but
    // Alive() turns false as soon as the object is dying.
    for (const ObjectRef& r : {ObjectRef(topRef), ObjectRef(childRef), asObject}) {
        EXPECT_TRUE(r);
        EXPECT_FALSE(r.Alive());
    }
    EXPECT_FALSE(probeRef.Alive());
    // The frame ends the tree's life, so from here top, child and probe must not be dereferenced;
    // the handles are what can still be asked.
    engine.Frame(0.016f);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asObject.Alive());
}

TEST_F(NodeTest, DestructionIsDeferredToTheEndOfTheFrame) {
    Node* n = scene().CreateNode("A");
    n->AddComponent<Probe>(&log, "a");
    NodeRef ref(n);
    n->Destroy();
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(scene().Find("A"), nullptr) << "a dying node is no longer found";
    engine.Frame(0.016f);
    EXPECT_FALSE(ref);
    // There is no a.Start: the node was already dying when its first frame began.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable",
                                             "a.OnDestroy"}));
}

TEST_F(NodeTest, DestroyingTwiceDestroysOnce) {
    Node* n = scene().CreateNode("A");
    n->AddComponent<Probe>(&log, "a");
    n->Destroy();
    // The pointer is still valid for this second call because the first one merely marked the
    // node; the hook must nevertheless run once.
    n->Destroy();
    engine.Frame(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.OnDestroy"), 1);
}

TEST_F(NodeTest, ChildHandlesEmptyWhenTheParentGoes) {
    Node* parent = scene().CreateNode("P");
    NodeRef child(parent->CreateChild("C"));
    Ref<Probe> probe(child->AddComponent<Probe>(&log, "c"));
    parent->Destroy();
    engine.Frame(0.016f);
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_EQ(log.back(), "c.OnDestroy");
}

TEST_F(NodeTest, HookBatchBindsEverythingBeforeAnyAwake) {
    Node* root;
    {
        // Hooks are held back while the batch lives and run when it goes out of scope, which is
        // why the inner braces are there.
        Scene::HookBatch batch(scene());
        root = scene().CreateNode("Root");
        root->AddComponent<Probe>(&log, "root");
        root->CreateChild("Child")->AddComponent<Probe>(&log, "child");
        EXPECT_TRUE(log.empty());
    }
    // The held hooks run component by component, parent before child, each Awake followed by its
    // own OnEnable, not all Awakes first.
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable"}));
}

TEST_F(NodeTest, ReparentingKeepsLocalValuesAndReordersSiblings) {
    Node* a = scene().CreateNode("A");
    Node* b = scene().CreateNode("B");
    Node* c = a->CreateChild("C");
    c->localPosition = {10, 20, 0};
    c->SetParent(b);
    EXPECT_EQ(c->Parent(), b);
    EXPECT_EQ(a->ChildCount(), 0u);
    EXPECT_EQ(c->localPosition, (Vec3{10, 20, 0}));
    Node* d = b->CreateChild("D");
    // C is at index 0, so D starts at 1; moving D to the front swaps them.
    EXPECT_EQ(d->SiblingIndex(), 1);
    d->SetAsFirstSibling();
    EXPECT_EQ(b->Child(0), d);
    // This makes the chain B > C > A, so putting C under A next would close a loop. The refusal
    // leaves C under B.
    a->SetParent(c);
    c->SetParent(a);  // a cycle is refused
    EXPECT_EQ(c->Parent(), b);
}

TEST_F(NodeTest, WorldPositionComposesParentScaleAndRotation) {
    Node* parent = scene().CreateNode("P");
    parent->localPosition = {100, 0, 0};
    parent->localScale = {2, 2, 1};
    parent->localRotation = {0, 0, 90};
    Node* child = parent->CreateChild("C");
    child->localPosition = {10, 0, 0};
    // The local (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20), then moved by
    // the parent's (100, 0) to (100, 20).
    EXPECT_TRUE(Near(child->WorldPosition(), {100, 20, 0}));
    // Setting a world position has to undo the parent's transform: the offset (-100, 0) turned
    // back is (0, 100), and halved gives a local (0, 50).
    child->SetWorldPosition({0, 0, 0});
    EXPECT_TRUE(Near(child->WorldPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(Vec3(child->LossyScale()), {2, 2, 0}));
}

TEST_F(NodeTest, AnchorsMeasureFromTheParentsRect) {
    Node* parent = scene().CreateNode("P");
    parent->size = {720, 1280};
    Node* top = parent->CreateChild("Top");
    top->anchor = {0.5f, 1.f};
    top->localPosition = {0, -40, 0};
    // The parent's rect is centred on its position, so its top edge is at 1280 / 2 = 640; 40 below
    // that is 600.
    EXPECT_TRUE(Near(top->WorldPosition(), {0, 600, 0}));
    Node* fill = parent->CreateChild("Fill");
    fill->stretch = true;
    EXPECT_EQ(fill->RectSize(), (Vec2{720, 1280}));
    // The stretched rect reaches 360 to each side and 640 up and down: x = 350 and y = -630 are
    // inside, x = 370 is not.
    EXPECT_TRUE(fill->ContainsWorldPoint({350, -630}));
    EXPECT_FALSE(fill->ContainsWorldPoint({370, 0}));
}

TEST_F(NodeTest, PersistentObjectsSurviveSceneLoads) {
    engine.scenes.Register("Other", [](Scene& s) { s.CreateNode("Fresh"); });
    Node* keep = scene().CreateNode("Keep");
    keep->AddComponent<Probe>(&log, "keep");
    scene().CreateNode("Gone");
    keep->MarkPersistent();
    NodeRef keepRef(keep);
    engine.scenes.Load("Other");
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(engine.scenes.Active()->Find("Gone"), nullptr);
    EXPECT_NE(engine.scenes.Active()->Find("Fresh"), nullptr);
    // The very same node is now found in the persistent scene, so it was kept, not copied, and the
    // pointer stays good.
    EXPECT_EQ(engine.scenes.Persistent().Find("Keep"), keep);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keep.OnDestroy"), 0);
}

TEST_F(NodeTest, SceneTeardownRunsDestroyHooksAndReportsUnloading) {
    // Writes through a pointer because the component itself is gone by the time the test can look.
    // The node and its scene must still be reachable inside OnDestroy.
    struct Watch : Component {
        bool* sawUnloading;
        explicit Watch(bool* s) : sawUnloading(s) {}
        void OnDestroy() override { *sawUnloading = node().GetScene()->IsUnloading(); }
    };
    bool saw = false;
    scene().CreateNode("W")->AddComponent<Watch>(&saw);
    engine.scenes.Register("Next", [](Scene&) {});
    engine.scenes.Load("Next");
    EXPECT_TRUE(saw);
}

TEST_F(NodeTest, LoadDuringAFrameWaitsForTheFrameToEnd) {
    engine.scenes.Register("Next", [](Scene& s) { s.CreateNode("Here"); });
    scene();
    bool sawOld = false;
    // The callback runs inside engine.Frame, so its Load is a request made in mid-frame: the
    // active name read right after it is still "Test".
    engine.scheduler.NextFrame(nullptr, [&] {
        engine.scenes.Load("Next");
        sawOld = engine.scenes.ActiveName() == "Test";
    });
    engine.Frame(0.016f);
    EXPECT_TRUE(sawOld);
    EXPECT_EQ(engine.scenes.ActiveName(), "Next");
}

TEST_F(NodeTest, AsyncLoadKeepsTheOldSceneRunningForAFewFrames) {
    engine.scenes.Register("Next", [](Scene&) {});
    scene();
    bool done = false;
    EXPECT_TRUE(engine.scenes.LoadAsync("Next", [&] { done = true; }));
    EXPECT_FALSE(engine.scenes.LoadAsync("Nowhere"));
    // The old scene stays active for kAsyncFrames whole frames; the one frame after the loop makes
    // the switch and calls the callback.
    for (int i = 0; i < SceneManager::kAsyncFrames; ++i) {
        engine.Frame(0.016f);
        EXPECT_EQ(engine.scenes.ActiveName(), "Test");
    }
    engine.Frame(0.016f);
    EXPECT_EQ(engine.scenes.ActiveName(), "Next");
    EXPECT_TRUE(done);
}
