#pragma once
// A backend on a free loopback port with its database in a scratch folder and a clock the
// test sets, and a small client that speaks its protocol: log in, GET and POST with the token
// header, answers parsed.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "engine/Log.h"
#include "server/BackendServer.h"

namespace server::test {

using nlohmann::json;

// 2026-03-02 10:00:00 UTC, a Monday of ISO week 10.
constexpr int64_t kMonday = 1772445600;

// The server logs from its own threads.
struct LogLines {
    std::mutex mutex;
    std::vector<std::string> lines;
    LogLines() {
        engine::SetLogSink([this](engine::LogLevel, std::string_view m) {
            std::lock_guard lock(mutex);
            lines.emplace_back(m);
        });
    }
    ~LogLines() { engine::SetLogSink(nullptr); }
    bool Has(std::string_view part) {
        std::lock_guard lock(mutex);
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

struct Answer {
    int status = 0;
    json body;
    int Code() const { return body.value("code", -1); }
    std::string Msg() const { return body.value("msg", std::string()); }
    const json& Data() const { return body.at("data"); }
    const json& List() const { return body.at("data").at("list"); }
};

struct Player {
    int id = 0;
    std::string token;
    std::string secret;  // the device's, as its first login gave it
};

struct BackendTest : ::testing::Test {
    LogLines log;
    ScratchDir dir{"match3-server"};
    std::atomic<int64_t> now{kMonday};
    std::unique_ptr<BackendServer> backend;
    std::unique_ptr<httplib::Client> client;
    // What each device keeps from its first login, as the game keeps it in its profile.
    std::map<std::string, std::string> secrets;

    void SetUp() override { StartServer(); }

    void TearDown() override {
        client.reset();
        backend.reset();
    }

    std::string DbPath() const { return (dir / "backend.db").string(); }

    // A fixture that wants other limits sets them here.
    virtual void Configure(BackendOptions&) {}

    void StartServer() {
        BackendOptions options;
        options.dbPath = DbPath();
        options.clock = [this] { return now.load(); };
        Configure(options);
        backend = std::make_unique<BackendServer>(options);
        ASSERT_TRUE(backend->Start());
        client = std::make_unique<httplib::Client>("127.0.0.1", backend->Port());
        client->set_connection_timeout(5);
        client->set_read_timeout(10);
    }

    void StopServer() {
        client.reset();
        backend.reset();
    }

    static Answer Read(const httplib::Result& result) {
        Answer a;
        if (!result) return a;
        a.status = result->status;
        a.body = json::parse(result->body, nullptr, false);
        return a;
    }

    static httplib::Headers Headers(const std::string& token) {
        httplib::Headers h{{"Content-Type", "application/json"}};
        if (!token.empty()) h.emplace("token", token);
        return h;
    }

    Answer Get(const std::string& path, const std::string& token) {
        return Read(client->Get(BackendServer::kBasePath + path, Headers(token)));
    }
    Answer PostText(const std::string& path, const std::string& body, const std::string& token) {
        return Read(client->Post(BackendServer::kBasePath + path, Headers(token), body,
                                 "application/json"));
    }
    Answer Post(const std::string& path, const json& body, const std::string& token) {
        return PostText(path, body.is_null() ? std::string() : body.dump(), token);
    }
    Answer Get(const std::string& path, const Player& p) { return Get(path, p.token); }
    Answer Post(const std::string& path, const json& body, const Player& p) {
        return Post(path, body, p.token);
    }

    // Logs a device in with the secret it keeps, and keeps a new one when the answer has it.
    Player Login(const std::string& googleId) {
        json body = {{"googleId", googleId}};
        if (secrets.count(googleId)) body["secret"] = secrets[googleId];
        const Answer login = Post("/app/google/login", body, "");
        EXPECT_EQ(login.status, 200) << googleId << ": " << login.body.dump();
        Player p;
        if (login.status != 200) return p;
        p.token = login.Data().value("token", "");
        const std::string secret = login.Data().value("secret", "");
        if (!secret.empty()) secrets[googleId] = secret;
        p.secret = secrets[googleId];
        p.id = Get("/app/user/info/me", p).Data().value("id", 0);
        return p;
    }

    void SetLevel(const Player& p, int level) {
        ASSERT_EQ(Post("/app/user/update/level", {{"level", level}}, p).status, 200);
    }

    // A team body as the game sends it: every field, id and capacity 0.
    static json TeamBody(const std::string& name, const std::string& type = "Open",
                         int requiredLevel = 0) {
        return {{"id", 0},
                {"activity", ""},
                {"capacity", 0},
                {"country", ""},
                {"image", "teamlogo_pattern_sun02"},
                {"requiredLevel", requiredLevel},
                {"score", 0},
                {"teamDescribe", "We play every day"},
                {"teamName", name},
                {"teamType", type}};
    }

    int CreateTeam(const Player& leader, const std::string& name, const std::string& type = "Open",
                   int requiredLevel = 0) {
        const Answer a = Post("/app/team/save", TeamBody(name, type, requiredLevel), leader);
        EXPECT_EQ(a.status, 200) << a.body.dump();
        return a.status == 200 ? a.Data().value("id", 0) : 0;
    }

    Answer Join(const Player& p, int teamId) {
        return Post("/app/user/team/save", {{"teamId", teamId}}, p);
    }

    // An item body as the game's serializer writes it.
    static json ChatBody(int teamId, int userId, const std::string& text) {
        return {{"id", 0},         {"teamId", teamId},  {"userId", userId}, {"time", ""},
                {"userName", "x"}, {"isGoldenPass", 0}, {"descn", text}};
    }
    static json LivesBody(int teamId, int userId) {
        return {{"id", 0},        {"teamId", teamId},  {"userId", userId}, {"time", ""},
                {"userName", ""}, {"isGoldenPass", 0}, {"isUsed", 0},      {"helpCount", 0}};
    }
    static json GiftBody(const std::string& remark) {
        return {{"id", 0},
                {"amount", 1},
                {"orderType", "GIFT_BAG"},
                {"remark", remark},
                {"createTime", ""}};
    }
};

}  // namespace server::test
