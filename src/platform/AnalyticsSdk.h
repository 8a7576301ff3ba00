#pragma once
// What the game asks of the analytics SDK with remote configuration: a check of its
// dependencies, events with string parameters, and remote values (defaults registered by the
// game, fetched from the server, activated, then read as text). The desktop build uses
// TestAnalyticsSdk. Every callback comes on the main thread.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Date.h"

namespace platform {

enum class DependencyStatus { Available, Unavailable };
enum class FetchStatus { NoFetchYet, Success, Failure };

struct FetchTask {
    bool completed = false;
};

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& params) = 0;

    // Key to value as text (whole numbers in decimal); the value a key reads as while the
    // server sends none.
    virtual void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) = 0;
    virtual void Fetch(double cacheAgeSeconds, std::function<void(FetchTask)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual core::Date LastFetchTime() const = 0;
    virtual void Activate(std::function<void()> done) = 0;
    // The activated value, else the default; none when the key has neither.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

}  // namespace platform
