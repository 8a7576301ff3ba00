/*
 * Sends each log line to the installed sink, or to standard error while none is set, and counts
 * errors either way. The sink is guarded by a mutex and the count is atomic.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
LogSink g_sink;
std::atomic<int> g_errors{0};

const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void SetLogSink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void Log(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++g_errors;
    LogSink sink;
    {
        // Copied under the lock but called after it is released, so a sink that itself logs does
        // not deadlock.
        std::lock_guard lock(g_mutex);
        sink = g_sink;
    }
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

int LoggedErrorCount() { return g_errors.load(); }

}  // namespace engine
