#pragma once
// The app's Android-side helper object: the game calls its operations by name with text
// arguments ("EventData" with an event name and its JSON) and reads no result. The desktop
// build uses DesktopHelper.

#include <string>
#include <vector>

namespace platform {

class NativeHelper {
public:
    virtual ~NativeHelper() = default;

    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
};

}  // namespace platform
