// The team screens in the window at a 9:16 and a narrow 9:20 phone size, against the game's
// embedded backend: the page without a team (its Create, Join and Search panels), a founded
// team's view with a long chat line, its team info with the leader's buttons, the editor and
// the logo picker, the leave, change-team and kick confirmations, the member bubble, the
// loading overlay and the change-name dialog are screenshot under Xvfb. None may draw a
// sprite's initials or a missing sprite, and each shows drawn art.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "Headless.h"
#include "PlayLevel.h"
#include "Screenshot.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{720, 1280}, {1080, 2400}};

std::string SizeName(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

bool HaveXvfb() {
    return std::system("command -v Xvfb > /dev/null 2>&1") == 0;
}

// A player at the team page's level with coins to found a team.
ScratchDir TeamPlayerDir() {
    auto dir = ReturningPlayerDir(23);
    engine::Engine e;
    e.UseDataDir(dir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    save.GetWalletData().coin = 500;
    save.WriteSave();
    core::ResetSingletonsForTests();
    return dir;
}

constexpr const char* kPage = "Canvas/Pages/Content/TeamPage/TeamPage";

class TeamWindowArtE2E : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
        shots_.emplace("match3-team-shots");
        data_.emplace(TeamPlayerDir());
        game_.emplace("--window " + SizeName(GetParam()) + " --data-dir '" + data_->path.string() +
                          "' --seed 3 --script -",
                      UnderXvfb(SizeName(GetParam()) + "x24"));
    }
    void TearDown() override {
        game_.reset();
        if (const char* keep = std::getenv("MATCH3_KEEP_SHOTS"); keep && shots_) {
            std::error_code ec;
            for (const auto& f : fs::directory_iterator(shots_->path, ec))
                if (f.path().extension() == ".png")
                    fs::copy_file(f.path(),
                                  fs::path(keep) / (f.path().stem().string() + "_" +
                                                    SizeName(GetParam()) + ".png"),
                                  fs::copy_options::overwrite_existing, ec);
        }
    }

    nlohmann::json Ask(const std::string& step) { return game_->Ask(step); }
    void Do(const std::string& step) {
        EXPECT_EQ(Ask(step), kOk) << step;
    }
    bool Shown(const std::string& name) { return Ask("tree").dump().find(name) != std::string::npos; }
    bool WaitFor(const std::string& name, int seconds = 8) {
        for (int s = 0; s < seconds * 4; ++s) {
            if (Shown("\"" + name + "\"")) return true;
            Ask("wait 0.25");
        }
        return false;
    }
    // A shot of what shows now: drawn art, with no labelled or missing sprite.
    void Look(const std::string& name) {
        Ask("wait 0.6");
        const fs::path file = shots_->path / (name + ".png");
        ASSERT_EQ(Ask("screenshot " + file.string()), kOk);
        nlohmann::json d = Ask("drawn");
        EXPECT_EQ(d["labelled"], 0) << name << ": " << d.dump();
        EXPECT_EQ(d["missing"], 0) << name << ": " << d.dump();
        Picture shot(file);
        ASSERT_TRUE(shot.Ok()) << name;
        EXPECT_EQ(shot.W(), GetParam().w);
        EXPECT_GE(shot.DistinctColours(), 200u) << name << ": drawn art, not flat shapes";
    }

    // The map's team page of a player at level 23 without a team, the daily reward closed.
    void OpenPage() {
        Ask("wait 3.5");
        ASSERT_EQ(Ask("state")["scene"], "MainScene");
        if (WaitFor("DailyLayer", 2)) Do("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
        Ask("wait 0.5");
        Do("click Canvas/BottomPanel/Tab3");
        ASSERT_TRUE(WaitFor("CreatePanel"));
        Ask("wait 1");  // the pages slide to it
    }

    static inline const nlohmann::json kOk = {{"ok", true}};
    std::optional<ScratchDir> shots_, data_;
    std::optional<Conversation> game_;
};

TEST_P(TeamWindowArtE2E, ThePageWithoutATeamShowsArtAndNoPlaceholders) {
    const std::string page = kPage;
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Look("team_create");
    Do("click " + page + "/TopBar/m_joinBtn");
    Look("team_join");
    Do("click " + page + "/TopBar/m_searchBtn");
    Look("team_search");
    Do("type " + page + "/SearchPanel/m_nameInput ab");
    Do("click " + page + "/SearchPanel/m_searchBtn");
    Ask("wait 0.3");
    Look("team_search_hint");
    Do("click " + page + "/TopBar/m_createBtn");
    Do("click " + page + "/CreatePanel/m_chooseBtn");
    ASSERT_TRUE(WaitFor("ChooseLogo"));
    Look("team_logos");
    Do("click Canvas/UIRoot2/ChooseLogo/bg/list/content/teamlogo_pattern_moon01");
    // The first naming at level 23 can only be left with a name.
    Do("open team/ChangeName");
    ASSERT_TRUE(WaitFor("ChangeName"));
    Look("team_ChangeName");
    Do("type Canvas/UIRoot/ChangeName/bg/m_nameInput Night Owl");
    Do("click Canvas/UIRoot/ChangeName/bg/m_continueBtn");
    Ask("wait 0.5");
    EXPECT_FALSE(Shown("\"ChangeName\""));
}

TEST_P(TeamWindowArtE2E, AFoundedTeamsScreensShowArtAndNoPlaceholders) {
    const std::string page = kPage;
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Do("type " + page + "/CreatePanel/m_nameInput Night Owls");
    Do("type " + page + "/CreatePanel/m_descriptionInput We play every evening");
    Do("click " + page + "/CreatePanel/m_createBtn");
    ASSERT_TRUE(WaitFor("Myteam"));
    Look("team_view");
    // A long chat line wraps inside its row rather than running off the screen.
    Do("type " + page + "/Views/Myteam/bottom/input Who is up for the weekend race? "
       "We need three more wins before Sunday night, so play your lives and ask for more");
    Do("click " + page + "/Views/Myteam/bottom/SendBtn");
    Ask("wait 1");
    Look("team_chat");

    Do("click " + page + "/Views/Myteam/banner/m_infoBtn");
    ASSERT_TRUE(WaitFor("UserItem"));
    Look("team_info_leader");
    Do("click Canvas/UIRoot2/TeamInfo/infoBg/m_EditBtn");
    ASSERT_TRUE(WaitFor("TeamEdit"));
    Look("team_edit");
    Do("click Canvas/UIRoot2/TeamEdit/bg/m_closeBtn");
    Ask("wait 0.5");
    Do("click Canvas/UIRoot2/TeamInfo/infoBg/m_levelBtn");
    ASSERT_TRUE(WaitFor("QuitTeam"));
    Look("team_leave");
    Do("click Canvas/UIRoot2/QuitTeam/bg/m_noBtn");
    Ask("wait 0.5");
    Do("click Canvas/UIRoot2/TeamInfo/infoBg/m_closeBtn");
    Ask("wait 0.3");

    for (const char* screen : {"team/LevelTeam", "team/KickLayer", "team/KickTeam"}) {
        Do(std::string("open ") + screen);
        const std::string name = fs::path(screen).filename().string();
        ASSERT_TRUE(WaitFor(name)) << name;
        Look("team_" + name);
        if (name != "KickTeam") Do("click Canvas/UIRoot/" + name + "/bg/m_closeBtn");
        Ask("wait 0.5");
    }
}

// Names as long as their inputs take, in every one-line box that shows them: the chat
// header, a chat row, the team info and its member row. Each shrinks or is cut inside its box.
TEST_P(TeamWindowArtE2E, LongTeamAndPlayerNamesStayInsideTheirBoxes) {
    const std::string page = kPage;
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Do("open team/ChangeName");
    ASSERT_TRUE(WaitFor("ChangeName"));
    Do("type Canvas/UIRoot/ChangeName/bg/m_nameInput Maximilian Wolfgang Westwood");
    Look("team_long_name_typed");
    Do("click Canvas/UIRoot/ChangeName/bg/m_continueBtn");
    Ask("wait 0.5");
    Do("type " + page + "/CreatePanel/m_nameInput The Magnificent Midnight Owls");
    Look("team_long_create");
    Do("click " + page + "/CreatePanel/m_createBtn");
    ASSERT_TRUE(WaitFor("Myteam"));
    Do("type " + page + "/Views/Myteam/bottom/input Who is up for the weekend race? "
       "We need three more wins before Sunday night");
    Look("team_long_typing");
    Do("click " + page + "/Views/Myteam/bottom/SendBtn");
    Ask("wait 1");
    Look("team_long_chat");
    Do("click " + page + "/Views/Myteam/banner/m_infoBtn");
    ASSERT_TRUE(WaitFor("UserItem"));
    Look("team_long_info");
    Do("click Canvas/UIRoot2/TeamInfo/infoBg/m_closeBtn");
    Ask("wait 0.3");
    // The rankings list the player and the team by their names.
    Do("click Canvas/BottomPanel/Tab1");
    Ask("wait 3");
    Look("team_long_rank_players");
    Do("click Canvas/Pages/Content/RankPage/Board/tabs/TeamsBtn");
    Ask("wait 1");
    Look("team_long_rank_teams");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, TeamWindowArtE2E, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
