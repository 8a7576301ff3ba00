#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "Headless.h"

namespace {

// The shared libraries a program file names (readelf -d, "NEEDED" lines).
std::string NeededLibraries(const std::string& file) {
    std::string out;
    FILE* p = popen(("readelf -d '" + file + "' 2>&1").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        out.append(buf.data(), n);
    pclose(p);
    return out;
}

}  // namespace

// A headless run (CI, the level report's games) maps none of the window's libraries: SDL and
// everything under it live in the window module, loaded only for a window run.
TEST(ProgramE2E, TheProgramNamesNoWindowLibraryAndStillPlaysHeadless) {
    const std::string needed = NeededLibraries(MATCH3_BINARY);
    ASSERT_NE(needed.find("NEEDED"), std::string::npos) << needed;
    for (const char* lib : {"SDL", "X11", "wayland", "asound", "pulse", "freetype", "imgui"})
        EXPECT_EQ(needed.find(lib), std::string::npos) << lib << " in\n" << needed;

    const HeadlessRun run = RunHeadless("wait 0.5\nstate\nquit\n", "--level 1");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.answers.empty());
    EXPECT_EQ(run.answers.back().value("ok", false), true) << run.answers.back().dump();
}
