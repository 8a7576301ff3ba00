/*
 * Runs one scripted game through the screens demo and compares the screens listed under the UI
 * root after each stage. Each script step gives one answer, so the checks pick answers by the
 * step's position, counted from 0; adding or removing a step shifts every index after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Headless.h"

namespace {

// The node at a path of names in a "tree" answer's open scene, or null.
const nlohmann::json* NodeAt(const nlohmann::json& tree, const std::string& path) {
    // Points into the caller's tree, as does the result, so the tree must outlive both.
    const nlohmann::json* nodes = &tree["nodes"];
    const nlohmann::json* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(start, end - start);
        found = nullptr;
        for (const auto& n : *nodes)
            if (n["name"] == name) found = &n;
        if (!found) return nullptr;
        // Static because the pointer to it is still read on the next turn of the loop, when a
        // childless node makes the search end in null.
        static const nlohmann::json kNone = nlohmann::json::array();
        nodes = found->contains("children") ? &(*found)["children"] : &kNone;
        // Steps past the slash: for Canvas/UIRoot start goes 0, 7, 14, and 14 is beyond the length
        // of 13, which ends the loop.
        start = end + 1;
    }
    return found;
}

// Lists the screens in tree order, with a trailing "-" on an inactive one; a node without an
// active field counts as active.
std::vector<std::string> Screens(const nlohmann::json& tree) {
    std::vector<std::string> names;
    if (const auto* root = NodeAt(tree, "Canvas/UIRoot"); root && root->contains("children"))
        for (const auto& n : (*root)["children"])
            names.push_back(n["name"].get<std::string>() + (n.value("active", true) ? "" : "-"));
    return names;
}

using Names = std::vector<std::string>;

TEST(ScreensDemoE2E, AScreenOverAnotherHandsBackAndQueuedPopUpsComeOneAtATime) {
    auto run = RunHeadless(
        "wait 3.5\n"
        "click Canvas/DemoBtn\n"
        "wait 0.3\n"
        "click Canvas/UIRoot/ScreensDemo/bg/OpenOverBtn\n"
        "wait 0.3\n"
        "tree\n"
        "click Canvas/UIRoot/ExampleScreen/bg/CloseBtn\n"
        "tree\n"
        "click Canvas/UIRoot/ScreensDemo/bg/QueueBtn\n"
        "wait 0.3\n"
        "tree\n"
        "click Canvas/UIRoot/GloryPass/bg/CloseBtn\n"
        "wait 0.3\n"
        "tree\n"
        "click Canvas/UIRoot/ChangeName/bg/CloseBtn\n"
        "wait 0.3\n"
        "tree\n"
        "quit\n",
        "", ReturningPlayerDir());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 18u);
    // These are the five clicks.
    for (size_t i : {1u, 3u, 6u, 8u, 11u, 14u})
        EXPECT_EQ(run.answers[i]["ok"], true) << "step " << i;

    EXPECT_EQ(Screens(run.answers[5]), (Names{"ScreensDemo-", "ExampleScreen"}))
        << "the opener hides while the screen over it is open";
    // No wait stands between the closing click and this tree.
    EXPECT_EQ(Screens(run.answers[7]), (Names{"ScreensDemo"}))
        << "the opener is back the moment the other closes";
    EXPECT_EQ(Screens(run.answers[10]), (Names{"ScreensDemo", "GloryPass"}));
    EXPECT_EQ(Screens(run.answers[13]), (Names{"ScreensDemo", "ChangeName"}));
    EXPECT_EQ(Screens(run.answers[16]), (Names{"ScreensDemo"}));
}

}  // namespace
