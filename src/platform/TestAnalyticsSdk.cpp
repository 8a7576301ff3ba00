/*
 * Plays an analytics SDK with remote configuration from local files. Values pass through three
 * maps: Fetch fills fetched_, Activate copies it to active_, and Value looks in active_ before
 * defaults_, so fetched values show only after an Activate. Delayed callbacks hold alive_ weakly;
 * it expires with the SDK, and they check it before they touch a member.
 */
#include "platform/TestAnalyticsSdk.h"

#include <filesystem>

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "platform/AnalyticsLog.h"
#include "platform/PlatformSettings.h"

namespace platform {

namespace {

using nlohmann::json;

// Adds the object's keys to `values`; false, logged, when `j` is not an object.
bool TakeValues(const json& j, const std::string& file,
                std::map<std::string, std::string>& values) {
    if (!j.is_object()) {
        core::GameLog::Error(file + ": remote values must be a JSON object");
        return false;
    }
    for (const auto& [key, v] : j.items()) {
        // Values are kept as text, a number in its JSON form, so 12 and "12" both give 12. A key
        // already in the map is overwritten, which lets a second file override the first.
        if (v.is_string())
            values[key] = v.get<std::string>();
        else if (v.is_number())
            values[key] = v.dump();
        else
            core::GameLog::Error(file + ": key '" + key + "': a " + v.type_name() +
                                 " is not a remote value; left out");
    }
    return true;
}

}  // namespace

void TestAnalyticsSdk::CheckDependencies(std::function<void(DependencyStatus)> done) {
    std::weak_ptr<bool> alive = alive_;
    engine::Engine::Current().scheduler.NextFrame(nullptr, [alive, done] {
        if (alive.expired() || !done) return;
        done(PlatformSettings::Flag("test_analytics_unavailable") ? DependencyStatus::Unavailable
                                                                  : DependencyStatus::Available);
    });
}

void TestAnalyticsSdk::LogEvent(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& params) {
    nlohmann::ordered_json line{{"sdk", "analytics"}, {"event", name}};
    // Set before the loop, so an event without parameters is still written with an empty params
    // object.
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : params)
        line["params"][k] = v;
    AnalyticsLog::Write(line);
}

void TestAnalyticsSdk::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) {
    // Merges into the defaults already set: a key given again takes the new text, the others keep
    // theirs.
    for (auto& [k, v] : defaults)
        defaults_[k] = std::move(v);
}

// Reads the resource first and the data file over it into one map: {"a":1,"b":2} and then {"b":3}
// give a = 1 and b = 3. A fault in either file gives up the whole read, so a partial set never
// counts as a success.
std::optional<std::map<std::string, std::string>> TestAnalyticsSdk::ReadServer() {
    engine::Engine& e = engine::Engine::Current();
    std::map<std::string, std::string> values;
    bool found = false;
    if (e.Resources().Exists(kResource)) {
        found = true;
        auto j = e.Resources().LoadJson(kResource);  // a malformed file is logged there
        if (!j || !TakeValues(*j, kResource, values)) return std::nullopt;
    }
    auto file = e.Paths().Data(kDataFile);
    engine::FileRead read = engine::ReadWholeFile(file);
    if (read.exists) {
        found = true;
        if (!read.Ok()) {
            core::GameLog::Error(file.string() + ": " + read.fault);
            return std::nullopt;
        }
        // With exceptions off, a syntax error comes back as a discarded value.
        json j = json::parse(read.bytes, nullptr, false);
        if (j.is_discarded()) {
            core::GameLog::Error(file.string() + ": not valid JSON");
            return std::nullopt;
        }
        if (!TakeValues(j, file.string(), values)) return std::nullopt;
    }
    if (!found) return std::nullopt;
    return values;
}

// The cache age is ignored: each fetch that is not offline reads the files again. `done` gets the
// same task after a failure, so the outcome has to be read from LastFetchStatus.
void TestAnalyticsSdk::Fetch(double, std::function<void(FetchTask)> done) {
    double latency = PlatformSettings::Number("test_remote_latency", 1, 0, 30);
    std::weak_ptr<bool> alive = alive_;
    engine::Engine::Current().scheduler.After(
        nullptr, latency,
        [this, alive, done] {
            if (alive.expired()) return;
            auto server =
                PlatformSettings::Flag("test_remote_offline") ? std::nullopt : ReadServer();
            status_ = server ? FetchStatus::Success : FetchStatus::Failure;
            // A failed fetch keeps the earlier values and their time.
            if (server) {
                fetched_ = std::move(*server);
                fetchTime_ = core::Date::Now();
            }
            if (done) done(FetchTask{true});
        },
        engine::Scheduler::Clock::Unscaled);
}

void TestAnalyticsSdk::Activate(std::function<void()> done) {
    std::weak_ptr<bool> alive = alive_;
    engine::Engine::Current().scheduler.NextFrame(nullptr, [this, alive, done] {
        if (alive.expired()) return;
        // A copy, so a second Activate without a new fetch changes nothing.
        active_ = fetched_;
        if (done) done();
    });
}

std::optional<std::string> TestAnalyticsSdk::Value(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

}  // namespace platform
