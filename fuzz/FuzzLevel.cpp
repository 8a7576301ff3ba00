// A level file as it comes from disk: read, checked, its difficulty rule applied, and its
// curtain-window texts parsed. A text the reader takes must pass its own checks again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "level/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    if (auto map = level::ReadMapData(text, fault)) {
        if (const std::string again = level::CheckMapData(*map); !again.empty()) {
            fuzz::Fail("a level the reader took fails its checks: " + again);
        }
        level::ApplyDifficultyRule(105, *map);
        level::ApplyDifficultyRule(1, *map);
    }
    std::string windowFault;
    if (auto window = level::ParseWindowConfig(text, windowFault)) {
        if (window->width < 1 || window->height < 1 || window->count < 0)
            fuzz::Fail("a curtain window of a bad size was taken");
    }
    level::SpecifiedInt(text);
    return 0;
}
