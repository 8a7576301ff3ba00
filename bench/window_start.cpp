// Start-up: the real program started with --first-frame on a fresh data folder (a player's
// first start) and timed from the spawn until it says its first frame was shown; the program
// quits after that frame. One iteration is one start; the time reported is that span, and
// "self_ms" is the program's own figure from its process start. Run under a display, e.g.
// bench/under-xvfb build/bench/bench_window.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    std::string error;
    double ms = 0;       // spawn to the line
    double selfMs = -1;  // the program's own figure
};

// One start of the program with `args` after --first-frame and --data-dir.
Start StartOnce(const std::vector<std::string>& extra, const std::filesystem::path& data) {
    Start s;
    std::vector<std::string> args = {MATCH3_BINARY, "--first-frame", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {"no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const auto t0 = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {"can't start " + args[0]};
    }
    // The program's lines until the one about the first frame.
    FILE* in = fdopen(out[0], "r");
    std::string line;
    bool seen = false;
    for (int c; !seen && (c = std::fgetc(in)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (line.rfind("first frame shown", 0) == 0) {
            s.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                       .count();
            std::sscanf(line.c_str(), "first frame shown %lf ms", &s.selfMs);
            seen = true;
        }
        line.clear();
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!seen)
        s.error = "the program showed no first frame (exit " +
                  std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        s.error = "the program failed after its first frame";
    return s;
}

void FirstFrame(benchmark::State& state, const std::vector<std::string>& extra) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
        return;
    }
    const auto root = std::filesystem::temp_directory_path() /
                      ("match3-bench-start-" + std::to_string(::getpid()));
    std::vector<double> ms, self;
    int run = 0;
    for (auto _ : state) {
        const auto data = root / std::to_string(run++);
        const Start s = StartOnce(extra, data);
        if (!s.error.empty()) {
            state.SkipWithError(s.error.c_str());
            break;
        }
        state.SetIterationTime(s.ms / 1000);
        ms.push_back(s.ms);
        self.push_back(s.selfMs);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::sort(self.begin(), self.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["self_p50_ms"] = self[self.size() / 2];
}

// The start scene, as a player opens the game.
void BM_FirstFrameOfTheStartScene(benchmark::State& state) {
    FirstFrame(state, {});
}
BENCHMARK(BM_FirstFrameOfTheStartScene)->Unit(benchmark::kMillisecond)->UseManualTime();

// A level opened straight from the command line (--level), its board drawn in the first frame.
void BM_FirstFrameOfALevel(benchmark::State& state) {
    FirstFrame(state, {"--level", "6"});
}
BENCHMARK(BM_FirstFrameOfALevel)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
