// The real map driven as a player does: the pop-ups queued for a returning player come one at
// a time, and the map's buttons open their screens, which hand back to the map when closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Headless.h"

namespace {

// The node at a path of names in a "tree" answer's open scene, or null.
const nlohmann::json* NodeAt(const nlohmann::json& tree, const std::string& path) {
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
        static const nlohmann::json kNone = nlohmann::json::array();
        nodes = found->contains("children") ? &(*found)["children"] : &kNone;
        start = end + 1;
    }
    return found;
}

// The screens under both UI roots, "-" marking a hidden one.
std::vector<std::string> Screens(const nlohmann::json& tree) {
    std::vector<std::string> names;
    for (const char* root : {"Canvas/UIRoot", "Canvas/UIRoot2"})
        if (const auto* r = NodeAt(tree, root); r && r->contains("children"))
            for (const auto& n : (*r)["children"])
                names.push_back(n["name"].get<std::string>() +
                                (n.value("active", true) ? "" : "-"));
    return names;
}

using Names = std::vector<std::string>;

TEST(MapScreensE2E, LoginPopUpsComeOneAtATimeAndTheMapsButtonsOpenTheirScreens) {
    // Level 45: the season pass starts and the daily reward is due, both shown at login.
    auto run = RunHeadless(
        "wait 3.5\n"
        "tree\n"
        "click Canvas/UIRoot2/GloryStart/bg/CloseBtn\n"
        "wait 0.5\n"
        "tree\n"
        "click Canvas/UIRoot/DailyLayer/bg/CloseBtn\n"
        "wait 0.5\n"
        "tree\n"
        "click Canvas/TopPanel/coinBar\n"
        "wait 0.3\n"
        "tree\n"
        "click Canvas/UIRoot/ShopLayer/bg/m_closeBtn\n"
        "wait 0.5\n"
        "click Canvas/Pages/Content/MainPage/RightPanel/CirclePackBtn\n"
        "wait 0.3\n"
        "tree\n"
        "click Canvas/UIRoot/CirclePack/bg/CloseBtn\n"
        "wait 0.5\n"
        "tree\n"
        "quit\n",
        "", ReturningPlayerDir(45));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 20u);
    for (size_t i : {2u, 5u, 8u, 11u, 13u, 16u})
        EXPECT_EQ(run.answers[i]["ok"], true) << "step " << i << ": " << run.answers[i].dump();

    EXPECT_EQ(Screens(run.answers[1]), (Names{"GloryStart"})) << "one pop-up at a time";
    EXPECT_EQ(Screens(run.answers[4]), (Names{"DailyLayer"})) << "the next follows the close";
    EXPECT_EQ(Screens(run.answers[7]), Names{}) << "the other kinds wait for a later moment";
    EXPECT_EQ(Screens(run.answers[10]), (Names{"ShopLayer"}));
    EXPECT_EQ(Screens(run.answers[15]), (Names{"CirclePack"}));
    EXPECT_EQ(Screens(run.answers[18]), Names{}) << "back to the map";
}

}  // namespace
