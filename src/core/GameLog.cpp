#include "core/GameLog.h"

#include <cstdio>
#include <string>
#include <thread>

#include "core/Date.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"

namespace core {

namespace {

struct KindInfo {
    engine::LogLevel level;
    const char* before;  // of the dispatched copy, then the time, the message and `after`
    const char* after;
};

constexpr KindInfo kKinds[] = {
    {engine::LogLevel::Info, "[Log]", ""},
    {engine::LogLevel::Info, "<color=#7CFC00>[Pass]", "</color>"},
    {engine::LogLevel::Warning, "<color=yellow>[Warning]", "</color>"},
    {engine::LogLevel::Error, "<color=red>[Error]", "</color>"},
};
enum { kLog, kPass, kWarning, kError };

// Set while a line of ours is on its way through the engine sink, and while a copy is being
// dispatched: lines logged by the debug console's own handler go to the console only.
thread_local bool g_writing = false;
bool g_dispatching = false;
std::thread::id g_mainThread;

std::string Stamp() {
    engine::DateTime t = Date::Now().ToLocal();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                  t.minute, t.second);
    return buf;
}

void DispatchCopy(const KindInfo& kind, std::string_view text) {
    if (g_dispatching) return;
    g_dispatching = true;
    struct Reset {
        ~Reset() { g_dispatching = false; }
    } reset;
    std::string line = kind.before + Stamp();
    line.append(text).append(kind.after);
    EventCenter::Instance().Dispatch(events::DEBUG_ADD_LOG, line);
}

void WriteConsole(engine::LogLevel level, std::string_view text) {
    const char* prefix = level == engine::LogLevel::Error     ? "[error] "
                         : level == engine::LogLevel::Warning ? "[warning] "
                                                              : "[info] ";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void GameLog::Write(Kind kind, const std::string& text) {
    const KindInfo& info = kKinds[static_cast<int>(kind)];
    if (kind == Kind::Warning && !Switch) return;
    {
        g_writing = true;
        struct Reset {
            ~Reset() { g_writing = false; }
        } reset;
        engine::Log(info.level, text);
    }
    if (Switch) DispatchCopy(info, text);
}

void GameLog::HookEngineLog() {
    g_mainThread = std::this_thread::get_id();
    engine::SetLogSink([](engine::LogLevel level, std::string_view text) {
        WriteConsole(level, text);
        // The event center belongs to the main thread; worker threads reach the console only.
        if (g_writing || std::this_thread::get_id() != g_mainThread || !Switch) return;
        int kind = level == engine::LogLevel::Error     ? kError
                   : level == engine::LogLevel::Warning ? kWarning
                                                        : kLog;
        DispatchCopy(kKinds[kind], text);
    });
}

void GameLog::UnhookEngineLog() {
    engine::SetLogSink({});
}

}  // namespace core
