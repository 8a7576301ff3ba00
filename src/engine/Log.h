#pragma once
// The engine's own log lines (a missing resource, a refused file). The game's logger
// replaces the sink so these lines reach its console too.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// The default sink writes to standard error.
void SetLogSink(LogSink sink);
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Errors logged since start (tests and the headless smoke run check it stays 0).
int LoggedErrorCount();

}  // namespace engine
