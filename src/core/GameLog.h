#pragma once
// The game's logger. Each call writes the message to the developer console at its severity
// and, while the switch is on, sends a timestamped, colour-marked copy as the event
// "DEBUG_ADD_LOG" for the in-game debug console. Once HookEngineLog() has run, the engine's
// own log lines take the same way.

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"

namespace core {

class GameLog {
public:
    GameLog() = delete;

    // Copies are dispatched (and warnings written) only while it is on.
    static inline bool Switch = true;

    template <class T>
    static void Log(const T& message) {
        Write(Kind::Log, Text(message));
    }
    template <class T>
    static void Pass(const T& message) {
        Write(Kind::Pass, Text(message));
    }
    template <class T>
    static void Warning(const T& message) {
        Write(Kind::Warning, Text(message));
    }
    template <class T>
    static void Error(const T& message) {
        Write(Kind::Error, Text(message));
    }

    // Routes the engine's log lines to the console and, from the main thread, the event.
    // Call it from the main thread; the thread that calls it is taken as the main one.
    static void HookEngineLog();
    static void UnhookEngineLog();

private:
    enum class Kind { Log, Pass, Warning, Error };

    template <class T>
    static std::string Text(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }
    static void Write(Kind kind, const std::string& text);
};

}  // namespace core
