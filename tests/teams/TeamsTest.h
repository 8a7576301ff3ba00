#pragma once
// The client's fixture: a running engine with a fixed calendar and a scratch data folder, the
// backend on a free loopback port with its database there, the client pointed at it, and the
// log lines kept (the server logs from its own threads).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ScratchDir.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "server/BackendServer.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace teams::test {

struct TeamsTest : ::testing::Test {
    ScratchDir dir{"match3-teams"};
    std::mutex logMutex;
    std::vector<std::string> logs;
    std::unique_ptr<server::BackendServer> backend;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();

    TeamsTest() {
        using namespace std::chrono;
        engine->UseDataDir(dir);
        engine->calendar.SetUtcOffset(seconds{0});
        engine->calendar.SetFixedNow(sys_days{year{2026} / March / 10} + hours{12});
        engine::SetLogSink([this](engine::LogLevel, std::string_view text) {
            std::lock_guard lock(logMutex);
            logs.emplace_back(text);
        });
    }
    ~TeamsTest() override {
        engine.reset();
        backend.reset();
        core::ResetSingletonsForTests();
        TeamManager::DefaultBaseUrl.clear();
        TeamManager::RequestHooks = {};
        TeamManager::NetworkFailedToast = {};
        engine::SetLogSink({});
    }

    void StartBackend() {
        server::BackendOptions options;
        options.dbPath = (dir / "backend.db").string();
        backend = std::make_unique<server::BackendServer>(options);
        ASSERT_TRUE(backend->Start(0));
        TeamManager::DefaultBaseUrl = "http://127.0.0.1:" + std::to_string(backend->Port()) +
                                      server::BackendServer::kBasePath;
    }

    TeamManager& Client() { return TeamManager::Instance(); }

    // Runs frames until `done` holds or 10 s of real time have passed.
    template <class Pred>
    bool RunUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->Frame(engine::Engine::kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    int Count(std::string_view part) {
        std::lock_guard lock(logMutex);
        int n = 0;
        for (const auto& l : logs)
            n += l.find(part) != std::string::npos;
        return n;
    }
    bool AnyLogHolds(const std::string& secret) {
        std::lock_guard lock(logMutex);
        for (const auto& l : logs)
            if (!secret.empty() && l.find(secret) != std::string::npos) return true;
        return false;
    }
};

}  // namespace teams::test
