#pragma once
// The team screens' fixture: the map screens' fixture (a scene with its UI roots, a fixed
// calendar, a scratch data folder, the shipped templates) with the team screens' components,
// the backend on a free loopback port with its database there, the client pointed at it, and
// a second HTTP client that plays the other players.

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GuideTip.h"
#include "engine/Log.h"
#include "screens/MainControl.h"
#include "screens/MapScreensTest.h"
#include "server/BackendServer.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"
#include "social/SocialComponents.h"
#include "teamscreens/TeamControl.h"
#include "teamscreens/TeamScreenComponents.h"

namespace teamscreens::test {

using nlohmann::json;

struct Other {
    int id = 0;
    std::string token;
};

struct TeamScreensTest : screens::test::MapScreensTest {
    std::mutex logMutex;
    std::vector<std::string> lines;
    std::unique_ptr<server::BackendServer> backend;
    std::unique_ptr<httplib::Client> http;
    int requestsSent = 0;
    std::vector<int> pagesTurned;  // "RefreshBtn" payloads

    TeamScreensTest() {
        // The server logs from its own threads.
        engine::SetLogSink([this](engine::LogLevel, std::string_view text) {
            std::lock_guard lock(logMutex);
            lines.emplace_back(text);
        });
        RegisterTeamComponents(engine.components);
        // The team view of the page is the feed of the social views.
        social::RegisterSocialComponents(engine.components);
        teams::Install();
        teams::TeamManager::RequestHooks.sent = [this](const std::string&) { ++requestsSent; };
        core::EventCenter::Instance().AddListener(
            core::events::RefreshBtn, this, "pages", [this](const std::any& page) {
                if (const int* p = std::any_cast<int>(&page)) pagesTurned.push_back(*p);
            });
        StartBackend();
    }
    ~TeamScreensTest() override {
        engine.scenes.UnloadAll();
        http.reset();
        backend.reset();
        teams::TeamManager::DefaultBaseUrl.clear();
        teams::TeamManager::RequestHooks = {};
        teams::TeamManager::NetworkFailedToast = {};
        screens::MainControl::CreateTeamPage = {};
    }

    void StartBackend() {
        server::BackendOptions options;
        options.dbPath = (dir / "backend.db").string();
        backend = std::make_unique<server::BackendServer>(options);
        ASSERT_TRUE(backend->Start(0));
        teams::TeamManager::DefaultBaseUrl = "http://127.0.0.1:" +
                                             std::to_string(backend->Port()) +
                                             server::BackendServer::kBasePath;
        http = std::make_unique<httplib::Client>("127.0.0.1", backend->Port());
        http->set_read_timeout(10);
    }
    // The backend goes away: every request fails from now on.
    void StopBackend() {
        http.reset();
        backend.reset();
    }

    // Frames until `done` holds or 10 s of real time have passed (answers come from threads).
    template <class Pred>
    bool RunUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames until no request is out, then a few more for what the answers started.
    bool Settle() {
        Frames(2);  // what starts on the next frame sends then
        const bool ok = RunUntil([] { return teams::TeamManager::Instance().Outstanding() == 0; });
        Frames(3);
        return ok;
    }

    // The other players, straight through HTTP.
    json Call(const std::string& method, const std::string& path, const json& body,
              const std::string& token) {
        httplib::Headers h{{"Content-Type", "application/json"}};
        if (!token.empty()) h.emplace("token", token);
        const std::string full = std::string(server::BackendServer::kBasePath) + path;
        auto r = method == "GET" ? http->Get(full, h)
                                 : http->Post(full, h, body.is_null() ? "" : body.dump(),
                                              "application/json");
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    Other Player(const std::string& device, int level = 100) {
        Other p;
        json login = Call("POST", "/app/google/login", {{"googleId", device}}, "");
        p.token = login["data"].value("token", "");
        p.id = Call("GET", "/app/user/info/me", nullptr, p.token)["data"].value("id", 0);
        Call("POST", "/app/user/update/level", {{"level", level}}, p.token);
        Call("POST", "/app/user/update", {{"country", ""}, {"name", device}, {"isGoldenPass", 0}},
             p.token);
        return p;
    }
    int Found(const Other& leader, const std::string& name, const std::string& type = "Open",
              int requiredLevel = 0, const std::string& image = "teamlogo_pattern_sun02") {
        json body = {{"id", 0},         {"activity", ""},     {"capacity", 0},
                     {"country", ""},   {"image", image},     {"requiredLevel", requiredLevel},
                     {"score", 0},      {"teamDescribe", ""}, {"teamName", name},
                     {"teamType", type}};
        return Call("POST", "/app/team/save", body, leader.token)["data"].value("id", 0);
    }
    json Join(const Other& p, int teamId) {
        return Call("POST", "/app/user/team/save", {{"teamId", teamId}}, p.token);
    }
    json Members(int teamId, const std::string& token) {
        return Call("GET", "/app/user/teams/list?teamId=" + std::to_string(teamId), nullptr,
                    token)["data"]["list"];
    }
    json TeamOf(int teamId, const std::string& token) {
        return Call("GET", "/app/team/info/" + std::to_string(teamId), nullptr, token)["data"];
    }

    // The player of this process: level and coins, and the map's team page.
    void SetPlayer(int level, int coins = 0) {
        core::GameGlobals::CurrentLevel = level;
        Wallet().curLevel = level;
        Wallet().coin = coins;
    }
    TeamControl* OpenPage() {
        engine::Node* page = engine.Resources().Instantiate(TeamControl::kPage,
                                                            core::GameGlobals::UIRoot.Get());
        Frames(2);
        return page ? page->GetComponent<TeamControl>() : nullptr;
    }
    teams::UserConfig& Profile() { return teams::UserConfigStore::Instance().GetConfig(); }
    engine::Node* Ui2(const std::string& path) const {
        return core::GameGlobals::UIRoot2 ? core::GameGlobals::UIRoot2->Find(path) : nullptr;
    }
    bool Click2(const std::string& path) {
        engine::Node* n = Ui2(path);
        return n && engine.events.ClickNode(n);
    }
    bool ClickNode(engine::Node* n) { return n && engine.events.ClickNode(n); }
    // Types into a text field as the keyboard does.
    void Type(engine::Node* field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(engine.events.ClickNode(field));
        engine.events.TextInput(text);
    }
    // The texts of the toasts shown now.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        engine::Node* root = core::GameGlobals::UIRoot2.Get();
        for (size_t i = 0; root && i < root->ChildCount(); ++i)
            if (auto* tip = root->Child(i)->GetComponent<core::GuideTip>();
                tip && !root->Child(i)->IsDying() && tip->detailText)
                out.push_back(tip->detailText->text);
        return out;
    }
    // Loading overlays anywhere under the UI roots.
    int Overlays() const {
        int n = 0;
        for (auto* root : {core::GameGlobals::UIRoot.Get(), core::GameGlobals::UIRoot2.Get()})
            n += root ? CountNamed(root, "LoadTeam") : 0;
        return n;
    }
    static int CountNamed(engine::Node* n, const std::string& name) {
        int c = n->Name() == name && !n->IsDying() ? 1 : 0;
        for (size_t i = 0; i < n->ChildCount(); ++i)
            c += CountNamed(n->Child(i), name);
        return c;
    }
    bool Logged(std::string_view part) {
        std::lock_guard lock(logMutex);
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace teamscreens::test
