/*
 * Checks the script layer in two halves. RunScript is driven with a fake host, so the tests see
 * which calls a script makes and which JSON line answers each step; GameScriptHost is driven with
 * fake probes, so its verdict on a swap is seen without a real board. The remaining tests cover
 * opening a script and choosing the run's seed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ScratchDir.h"
#include "app/GameScriptHost.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"

namespace {

// Remembers what the script asked for.
struct FakeHost : ScriptHost {
    // Filled by Wait, Swap and Tool alone; the other steps are checked through their answers.
    std::vector<std::string> calls;
    void Wait(double s) override { calls.push_back("wait " + std::to_string(s)); }
    // x picks the answer: -1 can't be played, 1 slides back, 2 is refused, others are taken.
    SwapAnswer Swap(int x, int y, SwapDir d) override {
        calls.push_back("swap " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(static_cast<int>(d)));
        // The single value fills the error member, which makes this a failed step rather than a
        // refused swap.
        if (x < 0) return {"no board is shown"};
        // Everything stays at its default: not taken, with the default reason that the tests read
        // back as "no match".
        if (x == 1) return {};
        if (x == 2) return {.why = "board busy"};
        return {.taken = true};
    }
    std::string Tap(int, int) override { return ""; }
    std::string Click(const std::string& p) override {
        return p == "Canvas/Play" ? "" : "no node " + p;
    }
    std::string Tool(int n) override {
        calls.push_back("tool " + std::to_string(n));
        return n == 9 ? "no tool 9 is shown" : "";
    }
    std::string Screenshot(const std::string&) override { return ""; }
    nlohmann::json Board() override { return {{"w", 1}, {"h", 1}, {"rows", {"R"}}}; }
    nlohmann::json State() override { return {{"scene", "GameScene"}}; }
    nlohmann::json Tree() override { return {{"name", "Canvas"}}; }
    nlohmann::json Cell(int x, int y) override { return {{"x", x * 80}, {"y", y * 80}}; }
    nlohmann::json Drawn() override { return {{"labelled", 0}}; }
};

// Runs a whole script and parses each line of output separately. A line that isn't valid JSON
// makes parse throw, which fails the calling test, so one answer per line is checked everywhere
// this is used.
std::vector<nlohmann::json> RunLines(FakeHost& host, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(host, in, out);
    std::vector<nlohmann::json> lines;
    std::istringstream answers(out.str());
    for (std::string l; std::getline(answers, l);)
        lines.push_back(nlohmann::json::parse(l));
    return lines;
}

}  // namespace

TEST(ScriptRunner, EveryStepAnswersOneJsonLineAndQuitStops) {
    FakeHost host;
    auto out = RunLines(
        host, "# a comment\n\nwait 0.5\nswap 3 4 left\nboard\nstate\ntree\nquit\nwait 1\n");
    // Five steps and quit answer, while the comment and the blank line give nothing and the wait
    // after quit is never reached.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0]["ok"], true);
    EXPECT_EQ(out[1], (nlohmann::json{{"ok", true}, {"taken", true}}));
    EXPECT_EQ(out[2]["rows"][0], "R");
    EXPECT_EQ(out[3]["scene"], "GameScene");
    // Left arrives as enum value 0, and std::to_string writes a double with six decimals. No "wait
    // 1" here means quit stopped the script before the host was asked.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"wait 0.500000", "swap 3 4 0"}));
}

TEST(ScriptRunner, BadStepsAnswerAnErrorAndTheScriptGoesOn) {
    FakeHost host;
    // Covers unknown steps, missing or non-numeric arguments, waits out of range and surplus
    // words, as in "board now" or "tool 1 2".
    const char* bad[] = {
        "jump 1 2",  "wait",     "wait -1", "wait 99999",  "wait abc", "swap 1 2 sideways",
        "cell 1",    "cell a b", "drawn 2", "swap 1 x up", "tap 1",    "click",
        "board now", "tool",     "tool x",  "tool 1 2"};
    std::string script;
    for (auto* b : bad)
        script += std::string(b) + "\n";
    // A good step at the end shows that none of the errors stopped the script.
    script += "wait 0\n";
    auto out = RunLines(host, script);
    // An ASSERT because the loop below indexes out by the position in bad, which needs one answer
    // per step.
    ASSERT_EQ(out.size(), std::size(bad) + 1);
    for (size_t i = 0; i < std::size(bad); ++i)
        EXPECT_TRUE(out[i].contains("error")) << bad[i];
    EXPECT_EQ(out.back()["ok"], true);
}

TEST(ScriptRunner, ActionFailuresComeBackAsErrorLines) {
    FakeHost host;
    auto out =
        RunLines(host, "swap -1 0 up\nclick Canvas/Nope\nclick Canvas/Play\ntool 9\ntool 2\n");
    EXPECT_EQ(out[0]["error"], "no board is shown");
    EXPECT_EQ(out[1]["error"], "no node Canvas/Nope");
    EXPECT_EQ(out[2]["ok"], true);
    EXPECT_EQ(out[3]["error"], "no tool 9 is shown");
    EXPECT_EQ(out[4]["ok"], true);
    // The failed "tool 9" was passed to the host as well, so the last call shows that the step
    // after it still ran.
    EXPECT_EQ(host.calls.back(), "tool 2");
}

TEST(ScriptRunner, ASwapTheGameRefusedIsAnsweredWithWhyNotAsAnError) {
    FakeHost host;
    auto out = RunLines(host, "swap 1 0 up\nswap 2 0 up\nswap 3 0 up\n");
    ASSERT_EQ(out.size(), 3u);
    // A refused swap is a result the script can act on, so ok stays true and the reason goes in
    // why, with no error key.
    EXPECT_EQ(out[0], nlohmann::json::parse(R"({"ok":true,"taken":false,"why":"no match"})"));
    EXPECT_EQ(out[1], nlohmann::json::parse(R"({"ok":true,"taken":false,"why":"board busy"})"));
    EXPECT_EQ(out[2], nlohmann::json::parse(R"({"ok":true,"taken":true})"));
}

// The host's verdict from the board's rules and from its count of taken swaps.
TEST(GameScriptHost, ASwapIsTakenWhenTheBoardCountsItAndOtherwiseSaysWhy) {
    struct Case {
        const char* refusal;  // what the rules predict
        bool moves;           // whether the board takes the drag's swap
        bool taken;
        const char* why;
    } cases[] = {
        {"", true, true, ""},
        {"", false, false, "no match"},
        {"board busy", false, false, "board busy"},
        // The game has the last word.
        {"blocked", true, true, ""},
    };
    // One engine serves all cases, but the probes, the counter and the host are made anew for
    // each, so a swap counted in one case can't leak into the next.
    engine::Engine e;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.refusal) + (c.moves ? " moves" : " stays"));
        int taken = 0;
        GameProbes probes;
        probes.board = [] { return nlohmann::json{{"w", 7}, {"h", 7}}; };
        probes.cellPoint = [](int x, int y) -> std::optional<engine::Vec2> {
            if (x < 0 || y < 0 || x >= 7 || y >= 7) return std::nullopt;
            return engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
        };
        probes.swapRefusal = [&](int x, int y, int dx, int dy) -> std::string {
            // Up from (3, 4) has to ask about the step (0, 1), so y grows upwards in board cells.
            EXPECT_EQ(std::tie(x, y, dx, dy), std::make_tuple(3, 4, 0, 1));
            return c.refusal;
        };
        // The host sees a taken swap as a rise in this count. In the "blocked" case the prediction
        // says no, but the count goes from 0 to 1 and the answer is taken.
        probes.swapsTaken = [&] { return taken; };
        GameScriptHost host(e, probes);
        // Stands in for running real frames. It sets the count to 1 instead of adding, so any
        // number of frames amounts to a single swap.
        host.frame = [&](float) {
            if (c.moves) taken = 1;
        };
        SwapAnswer a = host.Swap(3, 4, SwapDir::Up);
        EXPECT_EQ(a.error, "");
        EXPECT_EQ(a.taken, c.taken);
        EXPECT_EQ(a.why, c.why);
    }
    const auto nowhere = [](int, int) -> std::optional<engine::Vec2> { return std::nullopt; };
    const auto sevenBySeven = [] { return nlohmann::json{{"w", 7}, {"h", 7}}; };
    // A cell with no point on screen is a refusal, reported in why and not in error.
    EXPECT_EQ(GameScriptHost(e, {.board = sevenBySeven, .cellPoint = nowhere})
                  .Swap(9, 0, SwapDir::Left)
                  .why,
              "off the board");
    // With no board probe the answer is an error. The cell has no point either, so this also fixes
    // the order: the board is checked first.
    EXPECT_EQ(GameScriptHost(e, {.cellPoint = nowhere}).Swap(0, 0, SwapDir::Left).error,
              "no board is shown");
}

TEST(OpenScript, AScriptThatCantBeReadIsRefusedBeforeTheGameStarts) {
    ScratchDir dir("match3-app");
    std::ofstream(dir / "ok.txt") << "wait 1\nstate\n";
    std::string error;
    auto in = OpenScript((dir / "ok.txt").string(), error);
    ASSERT_NE(in, nullptr);
    std::string line;
    EXPECT_TRUE(std::getline(*in, line));
    EXPECT_EQ(line, "wait 1");
    // The result points at std::cin itself, so whatever owns it must not delete it.
    EXPECT_EQ(OpenScript("-", error).get(), &std::cin);

    // A directory is tried too because on Linux a file stream may open one and fail only at the
    // first read, so checking the open alone wouldn't refuse it.
    for (const auto& bad : {dir / "missing.txt", dir.path}) {
        // Cleared so that a message left from the previous path can't satisfy the check below.
        error.clear();
        EXPECT_EQ(OpenScript(bad.string(), error), nullptr) << bad;
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    }
}

TEST(RunSeed, TheSeedOptionReplaysAndWithoutItEveryRunHasItsOwn) {
    AppOptions seeded;
    seeded.seed = 7;
    EXPECT_EQ(RunSeed(seeded), 7u);
    AppOptions unseeded;
    // Two calls in the same process must already differ, so a seed fixed once per process would
    // fail here.
    EXPECT_NE(RunSeed(unseeded), RunSeed(unseeded));
    EXPECT_NE(RunSeed(unseeded), 1u);
}
