#pragma once
// What the game asks of the second analytics SDK: named events with a map of text values and
// the start, failure and completion of levels. The desktop build uses TestStatsSdk.

#include <map>
#include <string>

namespace platform {

class StatsSdk {
public:
    virtual ~StatsSdk() = default;

    virtual void OnEvent(const std::string& name,
                         const std::map<std::string, std::string>& values) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
};

}  // namespace platform
