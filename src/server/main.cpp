// match3-server: the game's backend on its own.
//   match3-server [--port P] [--db FILE] [--host H] [--workers N]
// It serves until interrupted (Ctrl-C) or terminated.

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/BackendServer.h"

namespace {

// The stream decides the exit code: help asked for goes to stdout and returns 0, a fault goes to
// stderr and returns 2.
int Usage(const char* fault, FILE* out = stderr) {
    std::fprintf(out,
                 "match3-server: %s\n"
                 "usage: match3-server [--port P] [--db FILE] [--host H] [--workers N]\n"
                 "  --port P    port to listen on, 1 to 65535 (default 8080)\n"
                 "  --db FILE   the SQLite database, created when missing (default "
                 "match3-server.db)\n"
                 "  --host H    address to listen on (default 127.0.0.1, the loopback)\n"
                 "  --workers N threads serving requests that read, 1 to 256 (default 16)\n",
                 fault);
    return out == stderr ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    server::BackendOptions options;
    options.dbPath = "match3-server.db";
    int port = 8080;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Tested before the value check below, because help takes no value and may be the last
        // argument.
        if (arg == "--help" || arg == "-h") return Usage("the game's backend", stdout);
        if (i + 1 >= argc) return Usage(("missing value after " + std::string(arg)).c_str());
        const std::string value = argv[++i];
        if (arg == "--port") {
            char* end = nullptr;
            const long p = std::strtol(value.c_str(), &end, 10);
            // strtol stops at the first character it can't read, so "80a" leaves end on the 'a'
            // and is refused. An empty value leaves end on the terminator, hence its own test. A
            // number too large for long comes back as the largest long and fails the range check.
            if (value.empty() || *end != '\0' || p < 1 || p > 65535)
                return Usage(("bad port '" + value + "'").c_str());
            port = static_cast<int>(p);
        } else if (arg == "--db") {
            options.dbPath = value;
        } else if (arg == "--host") {
            options.host = value;
        } else if (arg == "--workers") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || n < 1 || n > 256)
                return Usage(("bad worker count '" + value + "'").c_str());
            options.workers = static_cast<int>(n);
        } else {
            return Usage(("unknown option " + std::string(arg)).c_str());
        }
    }

    // Block the stop signals before any thread starts, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Each client holds a connection: as many as the system lets this program open.
    rlimit files{};
    // Raises the soft limit to the hard one, which needs no privilege. If either call fails, the
    // server goes on with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    server::BackendServer backend(options);
    if (!backend.Start(port)) return 1;
    std::printf("match3-server: http://%s:%d%s\n", options.host.c_str(), backend.Port(),
                server::BackendServer::kBasePath);
    // A piped stdout is buffered in full, so without the flush the address line would stay unseen
    // while the program waits below.
    std::fflush(stdout);
    int signal = 0;
    // Sleeps until SIGINT or SIGTERM is pending. Both must already be blocked, or their default
    // action would end the process before Stop runs.
    sigwait(&stopSignals, &signal);
    backend.Stop();
    return 0;
}
