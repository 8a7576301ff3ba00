#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "Headless.h"
#include "Screenshot.h"

namespace {

struct Command {
    int exitCode = -1;
    std::string output;  // standard output and error
};

Command Shell(const std::string& cmd) {
    Command c;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return c;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        c.output.append(buf.data(), n);
    int status = pclose(p);
    c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return c;
}

TEST(WindowE2E, TheStartSceneAndTheMapAreDrawnInTheWindow) {
    if (Shell("command -v Xvfb").exitCode != 0) GTEST_SKIP() << "Xvfb is not installed";
    auto dir = ReturningPlayerDir();
    std::ofstream(dir / "script.txt") << "wait 1\n"
                                         "screenshot "
                                      << (dir / "start.png").string()
                                      << "\n"
                                         "wait 2.5\n"
                                         "state\n"
                                         "screenshot "
                                      << (dir / "map.png").string()
                                      << "\n"
                                         "quit\n";
    // 360 x 640: half the reference screen, so a canvas unit is half a pixel. The server must
    // not reset when SDL's probe connection closes, or SDL may find it mid-reset.
    std::string cmd = UnderXvfb("800x1000x24", 120) + std::string(MATCH3_BINARY) +
                      " --window 360x640 --data-dir '" + dir.string() + "' --script '" +
                      (dir / "script.txt").string() + "'";
    Command run;
    // A server that does not come up on a loaded machine is tried once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        run = Shell(cmd);
        if (run.output.find("Xvfb did not start") == std::string::npos) break;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"scene\":\"MainScene\""), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;

    Picture start(dir / "start.png"), map(dir / "map.png");
    ASSERT_TRUE(start.Ok()) << run.output;
    ASSERT_TRUE(map.Ok()) << run.output;
    EXPECT_EQ(start.W(), 360);
    EXPECT_EQ(start.H(), 640);
    // Backdrop, logo, labels and the bar: far from a blank frame.
    EXPECT_GE(start.DistinctColours(), 20u);
    EXPECT_GE(map.DistinctColours(), 20u);
    // The backdrop's sky above the logo; on the map, the play button's green beside its
    // label, at canvas (-100, -300).
    auto sky = [](Rgb c) { return c.b > c.r + 40 && c.b >= c.g; };
    auto green = [](Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    EXPECT_TRUE(sky(start.At(180, 40)));
    EXPECT_TRUE(green(map.At(130, 470)));
    EXPECT_FALSE(green(start.At(130, 470))) << "no button before the map";
}

TEST(WindowE2E, WithoutADisplayTheProgramSaysSoInOneLine) {
    // No display at all, and a display driver asked for that has no server to talk to.
    for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                            "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11"}) {
        Command run =
            Shell(std::string(env) + " SDL_AUDIODRIVER=dummy timeout 30 " +
                  std::string(MATCH3_BINARY) + " --data-dir '" + FreshDataDir().string() + "'");
        SCOPED_TRACE(env);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST(WindowE2E, HeadlessRunsAnswerThatScreenshotsNeedTheWindow) {
    auto run = RunHeadless("screenshot shot.png\n");
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["error"], "screenshots need the window build");
}

}  // namespace
