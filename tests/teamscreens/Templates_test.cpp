// Every template of the team screens builds and binds, and its screens have a panel.

#include "TeamScreensTest.h"

#include "core/BaseUI.h"

namespace teamscreens::test {
namespace {

using TeamTemplates = TeamScreensTest;

TEST_F(TeamTemplates, EveryTeamTemplateBuildsWithoutAnError) {
    SetPlayer(10);  // the page stays locked: nothing is asked of the backend
    const char* paths[] = {"team/TeamPage",  "team/JoinPanel", "team/SearchPanel",
                           "team/CreatePanel", "team/TeamListItem", "team/TeamEdit",
                           "team/ChooseLogo", "team/LogoItem", "team/TeamInfo",
                           "team/UserItem",  "team/KickTeam", "team/ViewTeam", "team/KickLayer",
                           "team/QuitTeam",  "team/LevelTeam", "team/LoadTeam",
                           "team/Showtip",   "team/Myteam",   "team/ChangeName"};
    for (const char* path : paths) {
        engine::Node* n = engine.Resources().Instantiate(path, core::GameGlobals::UIRoot2.Get());
        ASSERT_NE(n, nullptr) << path;
        Frames(2);
        if (auto* screen = n->GetComponent<core::BaseUI>()) {
            EXPECT_TRUE(screen->bg) << path << ": a screen needs its panel";
        }
        n->Destroy();
        Frames(1);
    }
    std::lock_guard lock(logMutex);
    for (const auto& l : lines)
        EXPECT_EQ(l.find("template"), std::string::npos) << l;
}

}  // namespace
}  // namespace teamscreens::test
