#pragma once
// The second analytics SDK's stand-in: each call is a line of the analytics log,
// {"sdk":"stats","call":"startLevel","level":"12"} or
// {"sdk":"stats","call":"onEvent","name":"level_1_1000","values":{"start":"12"}}.

#include "platform/StatsSdk.h"

namespace platform {

class TestStatsSdk final : public StatsSdk {
public:
    void OnEvent(const std::string& name,
                 const std::map<std::string, std::string>& values) override;
    void StartLevel(const std::string& level) override;
    void FailLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
};

}  // namespace platform
