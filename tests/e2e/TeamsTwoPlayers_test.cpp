// Two players on one backend, each with a data folder of their own, play the team screens as
// a player does, through clicks and typing on the headless program: Ada founds a team, Ben
// finds it by search and joins, Ada kicks him, Ben joins again and leaves. The backend runs
// in this process; both games reach it through the stored setting "backend_url".

#include <gtest/gtest.h>

#include <httplib.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Headless.h"
#include "server/BackendServer.h"

namespace {

using nlohmann::json;

constexpr const char* kPage = "Canvas/Pages/Content/TeamPage/TeamPage";

struct TeamsTwoPlayers : ::testing::Test {
    ScratchDir dbDir{"match3-e2e-backend"};
    std::unique_ptr<server::BackendServer> backend;
    std::unique_ptr<httplib::Client> http;
    std::string url;

    void SetUp() override {
        server::BackendOptions options;
        options.dbPath = (dbDir / "backend.db").string();
        backend = std::make_unique<server::BackendServer>(options);
        ASSERT_TRUE(backend->Start(0));
        url = "http://127.0.0.1:" + std::to_string(backend->Port()) +
              server::BackendServer::kBasePath;
        http = std::make_unique<httplib::Client>("127.0.0.1", backend->Port());
    }

    // A player past the team page's level with coins, whose game uses this backend from a
    // device of its own (the desktop's device id is a stored setting).
    ScratchDir PlayerDir(const std::string& device, int level) {
        ScratchDir dir = ReturningPlayerDir(level);
        {
            engine::Engine e;
            e.UseDataDir(dir);
            auto& save = core::SaveManager::Instance();
            save.Load();
            save.GetWalletData().coin = 500;
            save.WriteSave();
            core::ResetSingletonsForTests();
        }
        json prefs = json::parse(std::ifstream(dir / "prefs.json"), nullptr, false);
        if (!prefs.is_object()) prefs = json::object();
        prefs["backend_url"] = url;
        prefs["device_id"] = device;
        std::ofstream(dir / "prefs.json") << prefs.dump();
        return dir;
    }

    // The map, the daily reward closed, then the team page.
    static std::string ToTeamPage() {
        return "wait 3.5\n"
               "click Canvas/UIRoot/DailyLayer/bg/CloseBtn\n"
               "wait 0.5\n"
               "click Canvas/BottomPanel/Tab3\n"
               "net\nwait 1\nnet\n";
    }

    // The backend's view, asked by an onlooker.
    std::string onlooker;
    std::string Onlooker() {
        if (!onlooker.empty()) return onlooker;
        auto r = http->Post(std::string(server::BackendServer::kBasePath) + "/app/google/login",
                            json{{"googleId", "onlooker"}}.dump(), "application/json");
        onlooker = r ? json::parse(r->body)["data"].value("token", "") : "";
        return onlooker;
    }
    json Get(const std::string& path) {
        httplib::Headers h{{"token", Onlooker()}};
        auto r = http->Get(std::string(server::BackendServer::kBasePath) + path, h);
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    json Teams(const std::string& name) {
        return Get("/app/team/list?pageNo=0&limit=50&keyWord=" + name)["data"]["list"];
    }
    std::vector<std::string> Members(int teamId) {
        std::vector<std::string> names = InOrder(teamId);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> InOrder(int teamId) {
        std::vector<std::string> names;
        const json answer = Get("/app/user/teams/list?teamId=" + std::to_string(teamId));
        if (!answer.contains("data") || !answer["data"].is_object()) {
            ADD_FAILURE() << answer.dump();
            return names;
        }
        for (const json& m : answer["data"]["list"])
            names.push_back(m.value("name", ""));
        return names;
    }

    static void ExpectAllOk(const HeadlessRun& run, const std::string& who) {
        ASSERT_EQ(run.exitCode, 0) << who;
        for (size_t i = 0; i < run.answers.size(); ++i)
            if (run.answers[i].contains("error") &&
                run.answers[i]["error"].get<std::string>().find("DailyLayer") == std::string::npos)
                ADD_FAILURE() << who << " step " << i << ": " << run.answers[i].dump();
    }
    // The last answer that is a step's report (a tree or a state), not an ok or an error.
    static json LastReport(const HeadlessRun& run) {
        for (auto it = run.answers.rbegin(); it != run.answers.rend(); ++it)
            if (it->is_object() && !it->contains("ok") && !it->contains("error")) return *it;
        return json();
    }
    static bool TreeHas(const HeadlessRun& run, const std::string& name) {
        for (const json& a : run.answers)
            if (a.is_object() && !a.contains("ok") && !a.contains("error") &&
                a.dump().find("\"" + name + "\"") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(TeamsTwoPlayers, FoundFindJoinKickJoinAgainAndLeave) {
    ScratchDir ada = PlayerDir("ada-phone", 30), ben = PlayerDir("ben-phone", 31);
    const std::string page = kPage;

    // Ada founds "Owl Squad" on the Create tab a player without a team lands on.
    HeadlessRun a1 = RunHeadless(ToTeamPage() +
                                 "type " + page + "/CreatePanel/m_nameInput Owl Squad\n"
                                 "click " + page + "/CreatePanel/m_createBtn\n"
                                 "net\nwait 1\nnet\n"
                                 "tree\n"
                                 "state\n"
                                 "quit\n",
                                 "", ada);
    ExpectAllOk(a1, "ada founds");
    EXPECT_TRUE(TreeHas(a1, "Myteam")) << "her team's view";
    EXPECT_EQ(LastReport(a1)["coins"], 400);
    json found = Teams("Owl%20Squad");
    ASSERT_EQ(found.size(), 1u) << found.dump();
    const int team = found[0].value("id", 0);
    ASSERT_EQ(Members(team).size(), 1u);
    const std::string adaName = Members(team)[0];

    // Ben searches "owl", opens the row's team info and joins.
    const std::string joinBySearch =
        "click " + page + "/TopBar/m_searchBtn\n"
        "wait 0.5\n"
        "type " + page + "/SearchPanel/m_nameInput owl\n"
        "click " + page + "/SearchPanel/m_searchBtn\n"
        "net\nwait 1\nnet\n"
        "click " + page + "/SearchPanel/list/content/TeamListItem/m_viewBtn\n"
        "net\nwait 1\nnet\n"
        "click Canvas/UIRoot2/TeamInfo/infoBg/m_JoinBtn\n"
        "net\nwait 1\nnet\n";
    HeadlessRun b1 = RunHeadless(ToTeamPage() + joinBySearch + "tree\nquit\n", "", ben);
    ExpectAllOk(b1, "ben joins");
    EXPECT_TRUE(TreeHas(b1, "Myteam"));
    std::vector<std::string> both = Members(team);
    ASSERT_EQ(both.size(), 2u);
    const std::string benName = both[0] == adaName ? both[1] : both[0];

    // Ada opens her team's info from her team view and kicks Ben through his row's bubble.
    // The rows come in the backend's order, Ben's first (a higher level): a click by path
    // reaches the first of the rows, all named "UserItem".
    ASSERT_EQ(InOrder(team).front(), benName);
    HeadlessRun a3 = RunHeadless(ToTeamPage() +
                                 "click " + page + "/Views/Myteam/banner/m_infoBtn\n"
                                 "net\nwait 1\nnet\n"
                                 "click Canvas/UIRoot2/TeamInfo/infoBg/list/content/UserItem/row/m_bgImage\n"
                                 "wait 0.5\n"
                                 "click Canvas/UIRoot2/KickTeam/m_viewBtn\n"
                                 "wait 0.5\n"
                                 "click Canvas/UIRoot2/KickLayer/bg/m_yesBtn\n"
                                 "net\nwait 1\nnet\n"
                                 "tree\n"
                                 "quit\n",
                                 "", ada);
    ExpectAllOk(a3, "ada kicks");
    EXPECT_FALSE(TreeHas(a3, "TeamInfo")) << "the info closes on the kick";
    EXPECT_EQ(Members(team), std::vector<std::string>{adaName});

    // Ben comes back to a page without a team (Create tab), joins again, then leaves.
    HeadlessRun b2 = RunHeadless(ToTeamPage() + "tree\n" + joinBySearch +
                                     "click " + page + "/Views/Myteam/banner/m_infoBtn\n"
                                     "net\nwait 1\nnet\n"
                                     "click Canvas/UIRoot2/TeamInfo/infoBg/m_levelBtn\n"
                                     "wait 0.5\n"
                                     "click Canvas/UIRoot2/QuitTeam/bg/m_yesBtn\n"
                                     "net\nwait 1\nnet\n"
                                     "tree\n"
                                     "quit\n",
                                 "", ben);
    ExpectAllOk(b2, "ben again");
    EXPECT_EQ(Members(team), std::vector<std::string>{adaName}) << "left again";
    const std::string last = LastReport(b2).dump();
    EXPECT_EQ(last.find("\"Myteam\""), std::string::npos) << "the team view went";
    EXPECT_NE(last.find("\"JoinPanel\""), std::string::npos) << "the Join tab shows";
}

}  // namespace
