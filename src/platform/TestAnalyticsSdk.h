#pragma once
// The stand-in of the analytics SDK with remote configuration.
//
// Events are lines of the analytics log, {"sdk":"analytics","event":"level_start",
// "params":{"level":"12"}}. The dependency check passes on the next frame unless
// "test_analytics_unavailable" is set.
//
// The server's values are two JSON objects of keys to numbers or texts: the resource
// "Configs/RemoteConfig" (a --resources folder's file replaces the built-in one) and then,
// key by key over it, "remote_config.json" in the data folder. A fetch answers after
// "test_remote_latency" seconds; it fails while "test_remote_offline" is set, when neither
// file exists, or when one is not such an object (logged with the file and the fault). A key whose
// value is neither a number nor a text is left out with a log line.

#include <map>
#include <memory>

#include "platform/AnalyticsSdk.h"

namespace platform {

class TestAnalyticsSdk final : public AnalyticsSdk {
public:
    static constexpr const char* kResource = "Configs/RemoteConfig";
    static constexpr const char* kDataFile = "remote_config.json";

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& params) override;

    void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) override;
    void Fetch(double cacheAgeSeconds, std::function<void(FetchTask)> done) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    core::Date LastFetchTime() const override { return fetchTime_; }
    void Activate(std::function<void()> done) override;
    std::optional<std::string> Value(const std::string& key) const override;

private:
    // The server's values, or none when they can't be read.
    static std::optional<std::map<std::string, std::string>> ReadServer();

    std::map<std::string, std::string> defaults_, fetched_, active_;
    FetchStatus status_ = FetchStatus::NoFetchYet;
    core::Date fetchTime_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
