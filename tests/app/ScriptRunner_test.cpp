#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.h"

namespace {

// Remembers what the script asked for.
struct FakeHost : ScriptHost {
    std::vector<std::string> calls;
    void Wait(double s) override { calls.push_back("wait " + std::to_string(s)); }
    std::string Swap(int x, int y, SwapDir d) override {
        calls.push_back("swap " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(static_cast<int>(d)));
        return x < 0 ? "no piece there" : "";
    }
    std::string Tap(int, int) override { return ""; }
    std::string Click(const std::string& p) override {
        return p == "Canvas/Play" ? "" : "no node " + p;
    }
    std::string Screenshot(const std::string&) override { return ""; }
    nlohmann::json Board() override { return {{"w", 1}, {"h", 1}, {"rows", {"R"}}}; }
    nlohmann::json State() override { return {{"scene", "GameScene"}}; }
    nlohmann::json Tree() override { return {{"name", "Canvas"}}; }
    nlohmann::json Cell(int x, int y) override { return {{"x", x * 80}, {"y", y * 80}}; }
    nlohmann::json Drawn() override { return {{"labelled", 0}}; }
};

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
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0]["ok"], true);
    EXPECT_EQ(out[2]["rows"][0], "R");
    EXPECT_EQ(out[3]["scene"], "GameScene");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"wait 0.500000", "swap 3 4 0"}));
}

TEST(ScriptRunner, BadStepsAnswerAnErrorAndTheScriptGoesOn) {
    FakeHost host;
    const char* bad[] = {
        "jump 1 2", "wait",     "wait -1", "wait 99999",  "wait abc", "swap 1 2 sideways",
        "cell 1",   "cell a b", "drawn 2", "swap 1 x up", "tap 1",    "click",
        "board now"};
    std::string script;
    for (auto* b : bad)
        script += std::string(b) + "\n";
    script += "wait 0\n";
    auto out = RunLines(host, script);
    ASSERT_EQ(out.size(), std::size(bad) + 1);
    for (size_t i = 0; i < std::size(bad); ++i)
        EXPECT_TRUE(out[i].contains("error")) << bad[i];
    EXPECT_EQ(out.back()["ok"], true);
}

TEST(ScriptRunner, ActionFailuresComeBackAsErrorLines) {
    FakeHost host;
    auto out = RunLines(host, "swap -1 0 up\nclick Canvas/Nope\nclick Canvas/Play\n");
    EXPECT_EQ(out[0]["error"], "no piece there");
    EXPECT_EQ(out[1]["error"], "no node Canvas/Nope");
    EXPECT_EQ(out[2]["ok"], true);
}
