#pragma once
// The helper object's stand-in: each call becomes a line of the analytics log,
// {"sdk":"helper","call":"EventData","name":"open_app","data":{...}}, the record's JSON text
// kept exactly as the helper received it.

#include "platform/NativeHelper.h"

namespace platform {

class DesktopHelper final : public NativeHelper {
public:
    void Call(const std::string& method, const std::vector<std::string>& args) override;
};

}  // namespace platform
