#pragma once
// What the fuzz targets share: a silent log (the readers log every refusal, which would
// drown the fuzzer's own output) and a way to report a broken promise as a crash.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool done = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)done;
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
