#pragma once
// The social views' fixture: the screen framework's (a map scene with its UI roots, a fixed
// calendar, a scratch data folder) with the screens' and social components, the backend on a
// free loopback port, and helpers that run frames until the backend has answered.

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/ScreenTest.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "server/BackendServer.h"
#include "social/SocialComponents.h"
#include "social/SocialTools.h"
#include "screens/ScreenComponents.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"
#include "teamscreens/TeamScreenComponents.h"

namespace social::test {

using nlohmann::json;

// A team-mate on another device, speaking the protocol directly.
struct Mate {
    std::unique_ptr<httplib::Client> http;
    std::string token;
    int id = 0;
    json Post(const std::string& path, const json& body = nullptr) {
        auto r = http->Post(std::string(server::BackendServer::kBasePath) + path,
                            {{"token", token}}, body.is_null() ? "" : body.dump(),
                            "application/json");
        return r ? json::parse(r->body) : json();
    }
    json Get(const std::string& path) {
        auto r = http->Get(std::string(server::BackendServer::kBasePath) + path, {{"token", token}});
        return r ? json::parse(r->body) : json();
    }
};

struct SocialTest : core::test::ScreenTest {
    std::unique_ptr<server::BackendServer> backend;
    int toasts = 0;

    SocialTest() {
        platform::Platform::RegisterComponents(engine.components);
        screens::RegisterScreenComponents(engine.components);
        teamscreens::RegisterTeamComponents(engine.components);
        RegisterSocialComponents(engine.components);
        teams::TeamManager::NetworkFailedToast = [this] { ++toasts; };
        server::BackendOptions options;
        options.dbPath = (dir / "backend.db").string();
        backend = std::make_unique<server::BackendServer>(options);
        EXPECT_TRUE(backend->Start(0));
        teams::TeamManager::DefaultBaseUrl = Url();
    }
    ~SocialTest() override {
        engine.scenes.UnloadAll();
        backend.reset();
        teams::TeamManager::DefaultBaseUrl.clear();
        teams::TeamManager::RequestHooks = {};
        teams::TeamManager::NetworkFailedToast = {};
        PageHooks = {};
        platform::Platform::ResetForTests();
    }
    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(backend->Port()) +
               server::BackendServer::kBasePath;
    }

    // Frames of 1/60 s until `done` holds or 10 s of real time have passed.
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
    // Until no request is out.
    bool Settle() {
        return RunUntil([] { return teams::TeamManager::Instance().Outstanding() == 0; });
    }

    Mate LogInMate(const std::string& googleId) {
        Mate m;
        m.http = std::make_unique<httplib::Client>("127.0.0.1", backend->Port());
        m.token = m.Post("/app/google/login", {{"googleId", googleId}})["data"]["token"];
        m.id = m.Get("/app/user/info/me")["data"]["id"];
        return m;
    }

    // The player founds a team through the client; the profile then holds it as the team
    // page would leave it. The team's id.
    int FoundTeam(const std::string& name = "Bakers") {
        auto& client = teams::TeamManager::Instance();
        teams::MyTeam::TeamData team;
        team.teamName = name;
        team.teamType = "Open";
        int id = 0;
        client.CreateTeamRequest(
            team, [&](const std::string& a) { id = json::parse(a)["data"]["id"]; }, [] {});
        EXPECT_TRUE(RunUntil([&] { return id != 0; }));
        RefreshProfile();
        return id;
    }
    void RefreshProfile() {
        bool done = false;
        teams::TeamManager::Instance().GetUserInfo(
            [&](const std::string& a) {
                auto answer = teams::ReadAnswer(a, "me");
                auto user = teams::ReadRecord<teams::MyTeam::UserInfo>(answer->data, "me");
                auto& store = teams::UserConfigStore::Instance();
                store.GetConfig().userInfo = *user;
                store.Save();
                done = true;
            },
            [&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }

    template <class T>
    T* Comp(engine::Node* root, const std::string& path) {
        engine::Node* n = path.empty() ? root : root->Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    bool ClickAt(engine::Node* root, const std::string& path) {
        engine::Node* n = root ? root->Find(path) : nullptr;
        return n && engine.events.ClickNode(n);
    }
};

}  // namespace social::test
