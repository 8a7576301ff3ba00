/*
 * Turns the argument list into an AppOptions and picks the seed of a run. ParseOptions walks the
 * arguments once, left to right, and stops at the first bad one with a message in `error`; `out`
 * then keeps what was already read. Rules that join several options are checked after the walk, so
 * their order on the command line doesn't matter. RunSeed is meant to be called on the parsed
 * result, since a given seed overrides the drawn one.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <random>

const char* const kUsage =
    "usage: match3 [options]\n"
    "  --headless          run without a window, on virtual time\n"
    "  --data-dir DIR      keep saves and settings in DIR\n"
    "  --resources DIR     load resources from DIR before the built-in ones (repeatable)\n"
    "  --seed N            seed of the game's random generator (default: a new one each run)\n"
    "  --level N           start that level\n"
    "  --script FILE       run script steps from FILE ('-' for standard input)\n"
    "  --bring LIST        bring boosters into the first level: rocket,tnt,lightball,video\n"
    "  --win-streak N      set the saved win streak (0 to 3) before the game starts\n"
    "  --editor            open the level editor (levels are saved in DATA-DIR/editor)\n"
    "  --window WxH        window size in pixels, e.g. 1080x2400\n"
    "  --first-frame       show the first frame, print when it was shown, and quit\n"
    "  --help              show this and exit\n";

namespace {

// True only when the whole string is one number that fits T: "12x", " 12", "+12" and an empty
// string all fail, and so does "-1" for an unsigned T. On failure `out` may be unset or hold a
// partial result (12 for "12x"), so callers read it only after true.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// splitmix64's finaliser: spreads every input bit over the whole seed.
uint64_t Mix(uint64_t x) {
    // Each step here can be undone (the multipliers are odd), so two different inputs never give
    // the same result.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// "rocket,tnt,lightball,video" in any order and number.
bool ParseBoosters(const std::string& list, AppOptions& out, std::string& error) {
    static constexpr const char* kSlots[] = {"rocket", "tnt", "lightball"};
    size_t start = 0;
    // `<=` lets the piece after the last comma be looked at too: "rocket," gives "rocket" and then
    // an empty name, which is refused. An empty list is refused the same way.
    while (start <= list.size()) {
        // Without a further comma find gives npos, and min turns that into the end of the list.
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, end - start);
        bool known = name == "video";
        if (known) out.boosterByVideo = true;
        for (size_t i = 0; i < std::size(kSlots); ++i)
            if (name == kSlots[i]) {
                // The index in kSlots is the booster's slot number, so the order of that array
                // must match broughtBoosters.
                out.broughtBoosters[i] = true;
                known = true;
            }
        if (!known) {
            error = "--bring takes rocket, tnt, lightball and video separated by commas, not '" +
                    name + "'";
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

uint64_t RunSeed(const AppOptions& options) {
    if (options.seed) return *options.seed;
    // Some devices' random_device is a fixed sequence; the clock still tells runs apart.
    std::random_device device;
    const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) | device();
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The values are mixed one inside the other rather than just xored, so related clock readings
    // can't cancel out. Runs that differ in just one of the three sources still get different
    // seeds.
    return Mix(entropy ^ Mix(static_cast<uint64_t>(now) ^ Mix(static_cast<uint64_t>(ticks))));
}

bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value, whatever it looks like: "--script --headless"
        // reads a script named "--headless". Moving `i` on keeps the loop from reading the value
        // as an option; `a` still refers to the option itself.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--editor") {
            out.editor = true;
        } else if (a == "--first-frame") {
            out.firstFrame = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument further along still fails the call.
            out.help = true;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--resources") {
            if (!value(v)) return false;
            out.resourceDirs.push_back(v);
        } else if (a == "--seed") {
            uint64_t s;
            if (!value(v)) return false;
            // A seed may be any unsigned 64-bit number, 0 included; the optional tells a seed of 0
            // from no seed.
            if (!ParseNumber(v, s)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            out.seed = s;
        } else if (a == "--level") {
            int l;
            if (!value(v)) return false;
            // The range is tested after the parse in the same condition, so `l` is never read
            // unset.
            if (!ParseNumber(v, l) || l < 1) {
                error = "--level needs a level number of 1 or more, not '" + v + "'";
                return false;
            }
            out.level = l;
        } else if (a == "--bring") {
            if (!value(v) || !ParseBoosters(v, out, error)) return false;
        } else if (a == "--win-streak") {
            int n;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0 || n > 3) {
                error = "--win-streak needs a streak of 0 to 3, not '" + v + "'";
                return false;
            }
            out.winStreak = n;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            // For "1080x2400" the x is at 4, giving "1080" and "2400". A second x fails, because
            // the height must be a number to its end. Both sides must lie between 100 and 8192.
            size_t x = v.find('x');
            int w, h;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 100 || h < 100 || w > 8192 || h > 8192) {
                error = "--window needs WIDTHxHEIGHT in pixels, e.g. 1080x2400, not '" + v + "'";
                return false;
            }
            out.windowWidth = w;
            out.windowHeight = h;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    if (out.firstFrame && (out.headless || !out.script.empty())) {
        error = "--first-frame shows one frame in the window and quits: it takes neither "
                "--headless nor --script";
        return false;
    }
    return true;
}
