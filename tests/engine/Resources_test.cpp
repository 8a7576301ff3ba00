/*
 * Builds node trees from JSON templates written to a scratch folder and checks the nodes, bound
 * fields, references, error texts and logged errors that result. A template is turned into nodes
 * first, then fields and references are bound, and only then do the Awake hooks run. The same
 * Resources object also serves plain JSON and text files and bundles, searching its folders in
 * order. Label, Panel and Probe are the component types that templates name, known through the
 * fixture's registry. A failed build returns null, explains itself in LastError and leaves no
 * nodes behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Label : Component {
    std::string text;
    // The string is the key looked up in the template's component object, so it has to match the
    // JSON spelling.
    void Fields(FieldBinder& b) override { b("text", text); }
};

// Templates give an enum as its number: 0 is Off, 1 is Slow, 2 is Fast.
enum class Mode { Off, Slow, Fast };

// One field of every kind the binder knows.
struct Panel : Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    Vec2 offset;
    Vec3 target;
    Color tint;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> names;
    nlohmann::json extra;
    Mode mode = Mode::Off;
    // m_startBtn gets its node by path, m_icon has no value in the template and is found by its
    // own name, and m_missing has neither, so it stays empty.
    NodeRef m_startBtn, m_icon, m_missing;
    // The template names a node here, and the binder takes the Label component on that node.
    Ref<Label> m_label;
    std::vector<NodeRef> m_items;
    void Fields(FieldBinder& b) override {
        b("flag", flag);
        b("count", count);
        b("speed", speed);
        b("title", title);
        b("offset", offset);
        b("target", target);
        b("tint", tint);
        b("ints", ints);
        b("floats", floats);
        b("names", names);
        b("extra", extra);
        b("mode", mode);
        b("m_startBtn", m_startBtn);
        b("m_icon", m_icon);
        b("m_missing", m_missing);
        b("m_label", m_label);
        b("m_items", m_items);
    }
};

// Notes in Awake whether its reference was bound already; counts the Awakes of all probes.
struct Probe : Component {
    // Points to a counter outside the component, so Awakes are still counted for probes a test has
    // no pointer to, such as one in a refused template.
    int* awakes;
    NodeRef m_target;
    bool targetBoundInAwake = false;
    explicit Probe(int* a) : awakes(a) {}
    void Fields(FieldBinder& b) override { b("m_target", m_target); }
    // The reference is looked at here and not later, because by the end of Instantiate it would be
    // bound whatever the order had been.
    void Awake() override {
        ++*awakes;
        targetBoundInAwake = m_target.Alive();
    }
};

// A resource folder inside the test's scratch folder.
struct ResourceDir {
    fs::path path;
    // The folder is made at once, so a Resources object can be given it before any file is
    // written.
    ResourceDir(const test::TempDir& tmp, const char* name) : path(tmp / name) {
        fs::create_directories(path);
    }
    void Write(const std::string& rel, const std::string& text) const {
        // Makes the folders in between, so a test can write "UI/layer/StartLayer.json" in one
        // step.
        fs::create_directories((path / rel).parent_path());
        test::WriteBytes(path / rel, text);
    }
};

// Members are built from top to bottom: builtin needs tmp, and res needs both builtin.path and
// registry, so their order matters. The Probe factory counts into awakes, which a test reads to
// see how many probes woke.
struct ResourcesTest : ::testing::Test {
    Engine engine;
    ComponentRegistry registry;
    test::TempDir tmp;
    ResourceDir builtin{tmp, "builtin"};
    // Built before SetUp registers the component types, which works because registry is consulted
    // when a template is built.
    Resources res{{builtin.path}, registry};
    int awakes = 0;
    test::LogCapture log;

    void SetUp() override {
        engine.scenes.Register("S", [](Scene&) {});
        engine.scenes.Load("S");
        registry.Register<Label>("Label");
        registry.Register<Panel>("Panel");
        // Probe has no default constructor, so it is registered with a factory that hands it the
        // fixture's counter.
        registry.Register("Probe", [this] { return std::make_unique<Probe>(&awakes); });
    }
    Scene& scene() { return *engine.scenes.Active(); }
};

}  // namespace

TEST_F(ResourcesTest, BuildsANestedTreeWithTransformsAndComponents) {
    // The root has no "name", so the last part of the template path, "StartLayer", becomes its
    // name.
    builtin.Write("UI/layer/StartLayer.json", R"({
        "components": [{"type": "Label", "text": "root"}],
        "children": [
            {"name": "bg", "stretch": true, "children": [
                {"name": "StartBtn", "pos": [10, -20], "size": [200, 80], "scale": 1.5,
                 "rot": 90, "anchor": [0.5, 0], "components": [{"type": "Label"}]},
                {"name": "Hidden", "active": false, "pos": [1, 2, 3], "scale": [2, 3]}
            ]}
        ]})");
    Node* parent = scene().CreateNode("Canvas");
    Node* layer = res.Instantiate("UI/layer/StartLayer", parent);
    ASSERT_NE(layer, nullptr) << res.LastError();
    EXPECT_EQ(layer->Path(), "Canvas/StartLayer") << "the root is named after its file";
    EXPECT_EQ(layer->GetComponent<Label>()->text, "root");
    EXPECT_EQ(layer->GetComponent<Label>()->TypeName(), "Label");

    Node* btn = layer->Find("bg/StartBtn");
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(layer->Find("bg")->stretch);
    // Two numbers for a position leave z at 0; the Hidden node gives three and sets z as well.
    EXPECT_EQ(btn->localPosition, Vec3(10, -20, 0));
    EXPECT_EQ(btn->size, Vec2(200, 80));
    // A single number scales all three axes, whereas the pair [2, 3] on Hidden leaves z at 1.
    EXPECT_EQ(btn->localScale, Vec3::All(1.5f));
    // "rot" is one angle in degrees and ends up in z, the turn within the plane.
    EXPECT_EQ(btn->localRotation.z, 90);
    EXPECT_EQ(btn->anchor, Vec2(0.5f, 0));
    EXPECT_NE(btn->GetComponent<Label>(), nullptr);

    Node* hidden = layer->Find("bg/Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(hidden->localScale, Vec3(2, 3, 1));

    Node* top = res.Instantiate("UI/layer/StartLayer", nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Parent(), nullptr) << "no parent: the top level of the open scene";
    EXPECT_EQ(scene().Find("StartLayer"), top);
}

TEST_F(ResourcesTest, BindsFieldsOfEveryTypeAndReferencesByPathOrByName) {
    // Reference paths start at the node that holds the component, so "bg/StartBtn" is looked up
    // below Shop and does not name Shop itself.
    builtin.Write("UI/Shop.json", R"({
        "components": [{"type": "Panel", "flag": true, "count": -3, "speed": 2.5,
            "title": "Shop", "offset": [1, 2], "target": [3, 4, 5], "tint": "#FF000080",
            "ints": [1, 2], "floats": [0.5], "names": ["a", "b"], "extra": {"k": [1]},
            "mode": 2, "m_startBtn": "bg/StartBtn", "m_label": "bg/Title",
            "m_items": ["bg/StartBtn", "bg/deep/m_icon"]}],
        "children": [{"name": "bg", "children": [
            {"name": "StartBtn"},
            {"name": "Title", "components": [{"type": "Label", "text": "hi"}]},
            {"name": "deep", "children": [{"name": "m_icon"}]}
        ]}]})");
    Node* shop = res.Instantiate("UI/Shop", nullptr);
    ASSERT_NE(shop, nullptr) << res.LastError();
    auto* p = shop->GetComponent<Panel>();
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->title, "Shop");
    EXPECT_EQ(p->offset, Vec2(1, 2));
    EXPECT_EQ(p->target, Vec3(3, 4, 5));
    // The digits are read as red, green, blue and alpha: FF is 255 and the final 80 is hexadecimal
    // for 128.
    EXPECT_EQ(p->tint, Color::Rgb(255, 0, 0, 128));
    EXPECT_EQ(p->ints, (std::vector<int>{1, 2}));
    EXPECT_EQ(p->floats, (std::vector<float>{0.5f}));
    EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->extra["k"][0], 1);
    EXPECT_EQ(p->mode, Mode::Fast);
    EXPECT_EQ(p->m_startBtn.Get(), shop->Find("bg/StartBtn"));
    EXPECT_EQ(p->m_icon.Get(), shop->Find("bg/deep/m_icon")) << "no value: found by name";
    EXPECT_FALSE(p->m_missing) << "no value and no such node: empty, not an error";
    // An assertion that stops the test, since the next line dereferences the reference.
    ASSERT_TRUE(p->m_label);
    EXPECT_EQ(p->m_label->text, "hi");
    ASSERT_EQ(p->m_items.size(), 2u);
    // The second entry is "bg/deep/m_icon"; list elements are resolved by path in the same way as
    // single references and keep their order.
    EXPECT_EQ(p->m_items[1].Get(), shop->Find("bg/deep/m_icon"));
}

TEST_F(ResourcesTest, EveryFieldIsBoundBeforeTheFirstAwake) {
    // The probe's target is built after it, in a later sibling.
    builtin.Write("UI/Order.json", R"({"children": [
        {"name": "a", "components": [{"type": "Probe", "m_target": "b/c"}]},
        {"name": "b", "children": [{"name": "c"}]}]})");
    // The target b/c does not exist yet when the probe on a is made, so binding has to wait for
    // the whole tree, and Awake has to wait for the binding.
    Node* n = res.Instantiate("UI/Order", nullptr);
    ASSERT_NE(n, nullptr) << res.LastError();
    EXPECT_EQ(awakes, 1);
    EXPECT_TRUE(n->Find("a")->GetComponent<Probe>()->targetBoundInAwake);
}

TEST_F(ResourcesTest, AFaultyTemplateIsRefusedWithItsPlaceAndLeavesNothingBehind) {
    // The error is a piece of text that must occur in LastError, so some rows give the message in
    // full with the template's name and others just the telling part. In the first row the path is
    // looked up from bg itself, where there is no child "bg". Several rows carry a Probe ahead of
    // the faulty part, to show that hooks of the sound part do not run either.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"children": [{"name": "bg", "components": [{"type": "Probe"},
             {"type": "Panel", "m_startBtn": "bg/StartBtn"}]}]})",
         "UI/layer/StartLayer: node bg: component Panel: field 'm_startBtn': no node at "
         "'bg/StartBtn'"},
        {R"({"components": [{"type": "Probe"}], "children": [{"name": "bg", "children": [
             {"name": "StartBtn", "components": [{"type": "Buton"}]}]}]})",
         "UI/layer/StartLayer: node bg/StartBtn: unknown component type 'Buton'"},
        {R"({"children": [{"name": "bg", "postion": [1, 2]}]})",
         "UI/layer/StartLayer: node bg: unknown key 'postion'"},
        {R"({"pos": [1]})", "UI/layer/StartLayer: node (root): 'pos' must be [x, y] or [x, y, z]"},
        {R"({"components": [{"type": "Panel", "count": "three"}]})",
         "node (root): component Panel: field 'count' must be a whole number, not string"},
        {R"({"components": [{"type": "Panel", "count": 1.5}]})", "field 'count' must be"},
        {R"({"components": [{"type": "Panel", "tint": "red"}]})", "field 'tint' must be"},
        {R"({"components": [{"type": "Panel", "m_label": 3}]})", "field 'm_label' must be"},
        {R"({"components": [{"type": "Panel", "titel": "x"}]})", "unknown field 'titel'"},
        {R"({"components": [{"type": "Panel", "m_label": "bg"}], "children": [{"name": "bg"}]})",
         "field 'm_label': node 'bg' has no component of the field's type"},
        {R"({"components": [{"type": "Probe"}],
             "children": [{"template": "UI/layer/StartLayer"}]})",
         "template 'UI/layer/StartLayer': includes itself"},
        {R"({"children": [{"template": "UI/none"}]})", "UI/none: template not found"},
        {R"({"children": [{"template": "../x"}]})", "refused resource path"},
        {R"({"children": [ {"name": "a"}, ]})", "malformed JSON in"},
        {R"([1, 2])", "a node must be a JSON object"},
    };
    Node* parent = scene().CreateNode("Canvas");
    for (auto& c : cases) {
        Resources fresh({builtin.path}, registry);  // no cached template from the last case
        // Each round overwrites the same file, so the expected messages can all name the same
        // template.
        builtin.Write("UI/layer/StartLayer.json", c.text);
        int errors = LoggedErrorCount();
        EXPECT_EQ(fresh.Instantiate("UI/layer/StartLayer", parent), nullptr) << c.text;
        EXPECT_NE(fresh.LastError().find(c.error), std::string::npos)
            << fresh.LastError() << "\nwanted: " << c.error;
        // One refusal logs exactly one error, however deep in the tree the fault lies.
        EXPECT_EQ(LoggedErrorCount(), errors + 1) << c.text;
        // Nodes built before the fault was met must not stay under the parent.
        EXPECT_EQ(parent->ChildCount(), 0u) << c.text;
    }
    // Gives any hook or Start that was still waiting the chance to run before the count is
    // checked.
    engine.Frame(0.016f);
    EXPECT_EQ(awakes, 0) << "no hook of a refused template runs";
    // A template that does not exist has no node to point at, so the message holds just its name
    // and the reason.
    EXPECT_EQ(res.Instantiate("UI/absent", parent), nullptr);
    EXPECT_EQ(res.LastError(), "UI/absent: template not found");
}

TEST_F(ResourcesTest, NestedTemplatesTakeTheOuterNodesNameAndTransform) {
    // The inner template brings its own name, position and size; the three uses in Menu below
    // override different parts of them.
    builtin.Write("UI/common/Btn.json", R"({"name": "Btn", "pos": [5, 5], "size": [50, 20],
        "components": [{"type": "Panel", "m_label": "Label"}],
        "children": [{"name": "Label", "components": [{"type": "Label", "text": "ok"}]}]})");
    // Paths in the outer template use the names the copies end up with: "Play" and "Quit" are
    // given here, while the middle copy keeps "Btn".
    builtin.Write("UI/Menu.json", R"({
        "components": [{"type": "Panel", "m_startBtn": "Play/Label", "m_items": ["Btn", "Quit"]}],
        "children": [
            {"template": "UI/common/Btn", "name": "Play", "pos": [0, 100]},
            {"template": "UI/common/Btn"},
            {"template": "UI/common/Btn", "name": "Quit", "active": false}]})");
    Node* menu = res.Instantiate("UI/Menu", nullptr);
    ASSERT_NE(menu, nullptr) << res.LastError();
    Node* play = menu->Find("Play");
    ASSERT_NE(play, nullptr);
    // The outer [0, 100] replaces the inner [5, 5] and is not added to it. The copy named Btn
    // gives no position and so stays at [5, 5].
    EXPECT_EQ(play->localPosition, Vec3(0, 100, 0));
    EXPECT_EQ(play->size, Vec2(50, 20)) << "what the outer node leaves out stays";
    EXPECT_EQ(menu->Find("Btn")->localPosition, Vec3(5, 5, 0));
    EXPECT_FALSE(menu->Find("Quit")->ActiveSelf());
    // The inner template's references resolve inside each copy.
    EXPECT_EQ(play->GetComponent<Panel>()->m_label.Get(),
              play->Find("Label")->GetComponent<Label>());
    // An outer reference may reach into a nested copy: "Play/Label" goes through the name given
    // outside to a child defined inside.
    EXPECT_EQ(menu->GetComponent<Panel>()->m_startBtn.Get(), play->Find("Label"));
    EXPECT_EQ(menu->GetComponent<Panel>()->m_items.size(), 2u);

    builtin.Write("UI/common/Bad.json",
                  R"({"children": [{"name": "x", "components": [{"type": "Nope"}]}]})");
    builtin.Write("UI/Outer.json", R"({"children": [{"name": "slot", "children": [
        {"template": "UI/common/Bad", "name": "b"}]}]})");
    EXPECT_EQ(res.Instantiate("UI/Outer", nullptr), nullptr);
    // The message names the inner template first and then the one that includes it. The node's
    // place is counted inside the inner template, so it reads "x" and not "slot/b/x".
    EXPECT_EQ(res.LastError(), "UI/common/Bad in UI/Outer: node x: unknown component type 'Nope'");
}

TEST_F(ResourcesTest, ResourceFoldersAreSearchedInOrderAndPathsStayInside) {
    ResourceDir override{tmp, "override"};
    builtin.Write("Configs/GameConfig.json", R"({"from": "builtin"})");
    builtin.Write("Configs/Only.json", R"({"from": "builtin"})");
    builtin.Write("UI/Box.json", R"({"name": "builtin"})");
    override.Write("Configs/GameConfig.json", R"({"from": "override"})");
    override.Write("UI/Box.json", R"({"name": "override"})");
    override.Write("guide/level3.txt", "tap here");

    // This first build may leave the builtin Box cached, which makes the second build below a real
    // check.
    EXPECT_EQ(res.Instantiate("UI/Box", nullptr)->Name(), "builtin");
    // A folder added later is searched before the earlier ones.
    res.AddDir(override.path);
    EXPECT_EQ(res.LoadJson("Configs/GameConfig")->at("from"), "override");
    // The search is made file by file: override has no Only.json, so the builtin copy is still
    // served.
    EXPECT_EQ(res.LoadJson("Configs/Only")->at("from"), "builtin");
    EXPECT_EQ(res.Instantiate("UI/Box", nullptr)->Name(), "override")
        << "a folder added later is not hidden by a cached template";
    // The caller leaves out the extension: LoadText finds level3.txt, as LoadJson finds .json
    // files.
    EXPECT_EQ(res.LoadText("guide/level3"), "tap here");
    EXPECT_TRUE(res.Exists("guide/level3"));
    EXPECT_FALSE(res.Exists("guide/level4"));

    // A file beside the resource folder that an escaping path would reach.
    test::WriteBytes(tmp / "outside.json", "{}");
    // "UI/../../outside" goes down one level and up two, so it leaves the folder although it
    // starts with a normal name; "/etc/hostname" is absolute. All three entry points must turn
    // such paths away.
    for (std::string bad : {"../outside", "UI/../../outside", "/etc/hostname", ""}) {
        int errors = LoggedErrorCount();
        EXPECT_FALSE(res.LoadJson(bad)) << bad;
        EXPECT_FALSE(res.Exists(bad)) << bad;
        EXPECT_EQ(res.Instantiate(bad, nullptr), nullptr) << bad;
        EXPECT_NE(res.LastError().find("refused resource path"), std::string::npos) << bad;
        // Checks for more errors rather than an exact number, because three calls have been made
        // since the count was taken.
        EXPECT_GT(LoggedErrorCount(), errors) << bad;
    }
}

TEST_F(ResourcesTest, MalformedJsonIsNullWithTheFileAndTheParseError) {
    builtin.Write("Configs/Broken.json", "{\"a\": 1,\n \"b\": }");
    int errors = LoggedErrorCount();
    EXPECT_FALSE(res.LoadJson("Configs/Broken"));
    EXPECT_EQ(LoggedErrorCount(), errors + 1);
    // Stops the test if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("Configs/Broken.json"), std::string::npos) << log.lines.back();
    EXPECT_NE(log.lines.back().find("line 2"), std::string::npos) << log.lines.back();
    EXPECT_FALSE(res.LoadJson("Configs/Missing"));
    // The count is still one above the start, from the broken file alone.
    EXPECT_EQ(LoggedErrorCount(), errors + 1) << "a missing file is a warning, not an error";
}

TEST_F(ResourcesTest, AFolderInPlaceOfAFileIsNotFoundAndAnotherFolderStillServesIt) {
    // Makes folders whose names end like files, so the path exists but there is nothing to read.
    // Looking for mere existence would take them for files.
    fs::create_directories(builtin.path / "maps/map3.json");
    fs::create_directories(builtin.path / "maps/map4.txt");
    EXPECT_FALSE(res.LoadJson("maps/map3"));
    EXPECT_FALSE(res.LoadText("maps/map4"));
    EXPECT_EQ(res.LastError(), "maps/map4: not found");
    EXPECT_FALSE(res.Exists("maps/map3"));
    EXPECT_EQ(res.Instantiate("maps/map3", nullptr), nullptr);

    ResourceDir override{tmp, "override"};
    override.Write("maps/map3.json", R"({"moves": 20})");
    res.AddDir(override.path);
    // The failed lookup above must not be remembered: once a folder with a real map3.json has been
    // added, the same path loads.
    EXPECT_EQ(res.LoadJson("maps/map3")->at("moves"), 20);
}

TEST_F(ResourcesTest, BundlesOpenOnceAndServeTheirTemplatesByName) {
    // A bundle is a folder below "bundles", and its templates are named by their path inside it
    // without the extension, so fx/Trail.json is "fx/Trail".
    builtin.Write("bundles/effect/Boom.json", R"({"components": [{"type": "Label"}]})");
    builtin.Write("bundles/effect/fx/Trail.json", R"({})");
    // The file is on disk already, but a bundle has to be loaded before its templates can be used.
    EXPECT_EQ(res.InstantiateFromBundle("effect", "Boom", nullptr), nullptr) << "not loaded yet";

    EXPECT_TRUE(res.LoadBundle("effect"));
    EXPECT_TRUE(res.IsBundleLoaded("effect"));
    Node* boom = res.InstantiateFromBundle("effect", "Boom", nullptr);
    ASSERT_NE(boom, nullptr) << res.LastError();
    EXPECT_NE(boom->GetComponent<Label>(), nullptr);
    EXPECT_NE(res.InstantiateFromBundle("effect", "fx/Trail", nullptr), nullptr);
    EXPECT_EQ(res.InstantiateFromBundle("effect", "Nope", nullptr), nullptr);
    // An unknown name in a loaded bundle is reported in terms of the bundle, not as a missing
    // file.
    EXPECT_EQ(res.LastError(), "bundle 'effect' has no template 'Nope'");

    builtin.Write("bundles/effect/Later.json", R"({})");
    // Loading again succeeds without reading the folder anew, so the list of templates stays as it
    // was the first time.
    EXPECT_TRUE(res.LoadBundle("effect"));
    EXPECT_EQ(res.InstantiateFromBundle("effect", "Later", nullptr), nullptr)
        << "the bundle was opened once, before the file existed";

    int errors = LoggedErrorCount();
    EXPECT_FALSE(res.LoadBundle("element_prefabs"));
    EXPECT_FALSE(res.IsBundleLoaded("element_prefabs"));
    // A bundle that is not there counts as an error, unlike a missing JSON file, which is a
    // warning.
    EXPECT_EQ(LoggedErrorCount(), errors + 1);
    EXPECT_FALSE(res.LoadBundle("../effect"));
}

namespace {

// A node tree as text: names, transforms, active flags, components and the labels' texts.
std::string Dump(const Node& n, const std::string& indent = "") {
    // One line for each node, children indented by two more spaces than their parent. Numbers come
    // from std::to_string with six decimals: the Play copy in the test below gives "  Play at
    // 0.000000,100.000000 size 50.000000x20.000000 [Panel]". Scale, rotation and anchor are not in
    // the text, so a difference in those would not show.
    std::string s = indent + n.Name() + (n.ActiveSelf() ? "" : " (off)") + " at " +
                    std::to_string(n.localPosition.x) + "," + std::to_string(n.localPosition.y) +
                    " size " + std::to_string(n.size.x) + "x" + std::to_string(n.size.y);
    for (size_t i = 0; i < n.ComponentCount(); ++i) {
        s += " [" + n.ComponentAt(i)->TypeName();
        // Labels add their text, so two trees with the same shape but different bound strings do
        // not compare equal.
        if (auto* label = dynamic_cast<Label*>(n.ComponentAt(i))) s += " '" + label->text + "'";
        s += "]";
    }
    s += "\n";
    // Children are visited in sibling order, so a change of order changes the text too.
    for (size_t i = 0; i < n.ChildCount(); ++i)
        s += Dump(*n.Child(i), indent + "  ");
    return s;
}

}  // namespace

TEST_F(ResourcesTest, ATemplateBuiltAgainIsTheSameTreeAndStillSaysWhyItFails) {
    // The nested template, the Probe in Menu and the list fields together cover what a repeated
    // build has to reproduce: renamed copies, bound references, plain values and hooks.
    builtin.Write("UI/common/Btn.json", R"({"name": "Btn", "pos": [5, 5], "size": [50, 20],
        "components": [{"type": "Panel", "m_label": "Label", "count": 3}],
        "children": [{"name": "Label", "components": [{"type": "Label", "text": "ok"}]}]})");
    builtin.Write("UI/Menu.json", R"({
        "components": [{"type": "Probe", "m_target": "Play/Label"},
                       {"type": "Panel", "m_items": ["Btn", "Quit"], "names": ["a", "b"]}],
        "children": [
            {"template": "UI/common/Btn", "name": "Play", "pos": [0, 100]},
            {"template": "UI/common/Btn"},
            {"template": "UI/common/Btn", "name": "Quit", "active": false}]})");
    Node* first = res.Instantiate("UI/Menu", nullptr);
    ASSERT_NE(first, nullptr) << res.LastError();
    // Made by the same Resources object, so this build may use what the first one kept, and it
    // must not differ for that.
    Node* again = res.Instantiate("UI/Menu", nullptr);
    ASSERT_NE(again, nullptr) << res.LastError();
    EXPECT_EQ(Dump(*again), Dump(*first));
    // One Probe in each copy, woken once: a repeated build runs its hooks like a first one.
    EXPECT_EQ(awakes, 2);
    auto* probe = again->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->targetBoundInAwake) << "fields are bound before the first Awake";
    // Every reference resolves inside its own copy.
    EXPECT_EQ(probe->m_target.Get(), again->Find("Play/Label"));
    auto* panel = again->GetComponent<Panel>();
    ASSERT_EQ(panel->m_items.size(), 2u);
    // Both trees sit at the top level under the same name, so the lookup starts from again; a
    // reference into the first tree would be a different pointer.
    EXPECT_EQ(panel->m_items[0].Get(), again->Find("Btn"));
    EXPECT_EQ(panel->names, (std::vector<std::string>{"a", "b"}));
    Node* play = again->Find("Play");
    EXPECT_EQ(play->GetComponent<Panel>()->m_label.Get(),
              play->Find("Label")->GetComponent<Label>());
    EXPECT_EQ(play->GetComponent<Panel>()->count, 3);

    // A component type that can no longer be made: the build says so as a first one would
    // and leaves nothing in the scene.
    registry.Register("Label", [] { return std::unique_ptr<Component>(); });
    // The two Menu trees built above already stand at the top level, so the check is that the
    // count does not change, not that it is zero.
    const size_t before = scene().Root()->ChildCount();
    EXPECT_EQ(res.Instantiate("UI/Menu", nullptr), nullptr);
    // A factory that returns null is reported like a type nobody registered, with the inner
    // template, the outer one and the node named.
    EXPECT_EQ(res.LastError(),
              "UI/common/Btn in UI/Menu: node Label: unknown component type 'Label'");
    // The fault lies inside a nested copy, after the outer root was begun, and still no part of
    // the tree may remain.
    EXPECT_EQ(scene().Root()->ChildCount(), before);
    registry.Register<Label>("Label");
    // The failure must not stick to the template: with Label registered again, the next build
    // gives the same tree as the first.
    Node* third = res.Instantiate("UI/Menu", nullptr);
    ASSERT_NE(third, nullptr) << res.LastError();
    EXPECT_EQ(Dump(*third), Dump(*first));
}
