/*
 * Follows a message along its two ways: as plain text into the engine's log, which the base
 * fixture keeps in logs, and as a stamped, marked copy dispatched to the console under
 * DEBUG_ADD_LOG. Further cases turn the switch off, hook the engine's own lines into the same
 * event, and log from inside a listener.
 */
#include "core/GameLog.h"

#include <string>
#include <vector>

#include "CoreTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"

namespace core::test {
namespace {

// Stands in for the debug console: keeps every copy dispatched.
struct Console {
    std::vector<std::string> lines;
    // The argument has to hold a std::string; a char pointer would make any_cast throw.
    void OnLog(const std::any& arg) { lines.push_back(std::any_cast<std::string>(arg)); }
};

struct GameLogTest : CoreTest {
    Console console;
    GameLogTest() {
        EventCenter::Instance().AddListener(events::DEBUG_ADD_LOG, &console, &Console::OnLog);
    }
    // The switch is static, so a case that turns it off would otherwise silence the following
    // ones.
    ~GameLogTest() override { GameLog::Switch = true; }
};

// The fixture's fixed start time as the log prints it; the two must change together.
constexpr const char* kStamp = "03/10/2026 12:00:00";

TEST_F(GameLogTest, EachLevelWritesTheMessageAndDispatchesAMarkedCopy) {
    struct Case {
        // A plain function pointer, so the rows name the std::string instance of each template.
        void (*log)(const std::string&);
        engine::LogLevel level;
        std::string before, after;
    };
    const Case cases[] = {
        {GameLog::Log<std::string>, engine::LogLevel::Info, "[Log]", ""},
        {GameLog::Pass<std::string>, engine::LogLevel::Info, "<color=#7CFC00>[Pass]", "</color>"},
        {GameLog::Warning<std::string>, engine::LogLevel::Warning, "<color=yellow>[Warning]",
         "</color>"},
        {GameLog::Error<std::string>, engine::LogLevel::Error, "<color=red>[Error]", "</color>"},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the size check below counts this row's line alone.
        logs.clear();
        console.lines.clear();
        c.log("x");
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].level, c.level);
        EXPECT_EQ(logs[0].text, "x");
        // No space separates stamp and message: a warning reads "<color=yellow>[Warning]03/10/2026
        // 12:00:00x</color>".
        EXPECT_EQ(console.lines, std::vector<std::string>{c.before + kStamp + "x" + c.after});
    }
}

TEST_F(GameLogTest, AnyPrintableMessageIsLoggedAsItsText) {
    GameLog::Log(42);
    EXPECT_EQ(logs.back().text, "42");
}

TEST_F(GameLogTest, WithTheSwitchOffNothingIsDispatchedAndWarningsAreDropped) {
    GameLog::Switch = false;
    GameLog::Log("a");
    GameLog::Warning("b");
    GameLog::Error("c");
    // An off switch silences the dispatch for all three, but only the warning is also missing from
    // the engine's log.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].text, "a");
    EXPECT_EQ(logs[1].text, "c");
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(GameLogTest, EngineLinesReachTheConsoleEventOnceHooked) {
    GameLog::HookEngineLog();
    // Written straight to the engine, so only the hook can bring it to the console.
    engine::LogError("Resources: missing UI/layer/Nope");
    GameLog::Error("once");  // through the same sink, but dispatched only once
    GameLog::UnhookEngineLog();
    EXPECT_EQ(console.lines, (std::vector<std::string>{
                                 std::string("<color=red>[Error]") + kStamp +
                                     "Resources: missing UI/layer/Nope" + "</color>",
                                 std::string("<color=red>[Error]") + kStamp + "once</color>"}));
}

TEST_F(GameLogTest, AConsoleThatLogsWhileShowingALineDoesNotLoopForever) {
    GameLog::HookEngineLog();
    // This listener logs during the dispatch of a line, which would dispatch another line, and so
    // on.
    EventCenter::Instance().AddListener(events::DEBUG_ADD_LOG, this, "echo",
                                        [](const std::any&) { GameLog::Log("shown"); });
    GameLog::Log("first");
    GameLog::UnhookEngineLog();
    // Only one line arrives: the nested "shown" is not dispatched.
    EXPECT_EQ(console.lines.size(), 1u);
}

}  // namespace
}  // namespace core::test
