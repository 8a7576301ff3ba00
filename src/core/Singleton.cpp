#include "core/Singleton.h"

#include <vector>

namespace core {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void detail::RegisterSingletonReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetSingletonsForTests() {
    // A destructor may reach another singleton and create it again; that one goes too.
    auto& resets = Resets();
    while (!resets.empty()) {
        auto reset = resets.back();
        resets.pop_back();
        reset();
    }
}

}  // namespace core
