#pragma once
// The fixture of the core's tests: a running engine with a fixed calendar and a scratch data
// folder, the log lines kept, and the app's state (singletons, tables, globals) fresh for each
// case.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchDir.h"
#include "core/ConfigTables.h"
#include "core/Date.h"
#include "core/LifeMgr.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core::test {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

struct CoreTest : ::testing::Test {
    // Tuesday 2026-03-10 12:00:00, local time equal to UTC.
    static engine::Calendar::TimePoint Start() {
        using namespace std::chrono;
        return sys_days{year{2026} / March / 10} + hours{12};
    }

    ScratchDir dir{"match3-core"};
    std::vector<LogLine> logs;
    engine::Engine engine;

    CoreTest() {
        engine.UseDataDir(dir);
        engine.calendar.SetUtcOffset(std::chrono::seconds{0});
        engine.calendar.SetFixedNow(Start());
        engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            logs.push_back({level, std::string(text)});
        });
    }
    ~CoreTest() override {
        ResetSingletonsForTests();
        ConfigTables::ResetForTests();
        LifeMgr::Max_Life = 5;
        engine::SetLogSink({});
    }

    Date Now() const { return Date::Now(); }
    void Advance(int seconds) { engine.calendar.Advance(std::chrono::seconds{seconds}); }
    std::filesystem::path File(std::string_view name) const {
        return dir / std::string(name.substr(name.starts_with('/') ? 1 : 0));
    }

    // Lines logged that contain `part`, and how many at a level.
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& l : logs)
            n += l.text.find(part) != std::string::npos;
        return n;
    }
    int CountAt(engine::LogLevel level) const {
        int n = 0;
        for (const auto& l : logs)
            n += l.level == level;
        return n;
    }
};

}  // namespace core::test
