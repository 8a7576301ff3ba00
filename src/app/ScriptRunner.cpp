/*
 * Reads script lines, turns each into one call on a ScriptHost and writes the answer as one line
 * of JSON. RunScript owns the loop and the output, while RunStep handles a single line and keeps
 * no state between calls. Wrong arguments are answered before the host is touched, and a failed
 * step doesn't end the script; "quit" or the end of the input does.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "tools/EditorScript.h"

namespace {

// Splits on any run of white space, so no word is ever empty.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool ToInt(const std::string& s, int& v) {
    // The whole word must be a number: "3" and "-1" pass, "3a" and "3.5" don't. Whether a cell
    // exists is left to the host.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string Error(const std::string& what) {
    return nlohmann::json{{"error", what}}.dump();
}
// An empty failure text means success, as the ScriptHost actions answer.
std::string Done(const std::string& failure) {
    return failure.empty() ? nlohmann::json{{"ok", true}}.dump() : Error(failure);
}
std::string Done(const SwapAnswer& a) {
    if (!a.error.empty()) return Error(a.error);
    nlohmann::json j = {{"ok", true}, {"taken", a.taken}};
    // A refusal without a reason is reported as "no match", so `why` is never empty in the answer.
    if (!a.taken) j["why"] = a.why.empty() ? "no match" : a.why;
    return j.dump();
}

// Longest wait one step may ask for: a typo must not hang a test run for hours.
constexpr double kMaxWait = 3600;

}  // namespace

StepResult RunStep(ScriptHost& host, std::string_view line) {
    auto w = Words(line);
    // Relies on words never being empty. The default result has no answer, and RunScript prints
    // nothing for it.
    if (w.empty() || w[0][0] == '#') return {};
    const std::string& step = w[0];
    auto argc = w.size() - 1;
    auto usage = [&](const char* form) { return StepResult{Error("usage: " + std::string(form))}; };

    if (step == "quit") return {Done(""), true};
    // Goes to the editor's own step handler with the remaining words; the host takes no part.
    if (step == "editor") return {tools::EditorStep({w.begin() + 1, w.end()}).dump()};
    if (step == "wait") {
        if (argc != 1) return usage("wait SECONDS");
        char* end = nullptr;
        double s = std::strtod(w[1].c_str(), &end);
        // For "5s" the end pointer stops at the s, and for "abc" at the start, so both are
        // refused. isfinite turns away "nan" and "inf", which strtod accepts.
        if (*end != '\0' || !std::isfinite(s) || s < 0 || s > kMaxWait)
            return {Error("wait needs seconds between 0 and 3600, not '" + w[1] + "'")};
        host.Wait(s);
        return {Done("")};
    }
    if (step == "swap") {
        int x, y;
        if (argc != 3 || !ToInt(w[1], x) || !ToInt(w[2], y))
            return usage("swap X Y left|right|up|down");
        static const std::pair<const char*, SwapDir> dirs[] = {{"left", SwapDir::Left},
                                                               {"right", SwapDir::Right},
                                                               {"up", SwapDir::Up},
                                                               {"down", SwapDir::Down}};
        // An unknown direction falls through to the usage answer without a swap being tried.
        for (auto& [name, d] : dirs)
            if (w[3] == name) return {Done(host.Swap(x, y, d))};
        return usage("swap X Y left|right|up|down");
    }
    if (step == "tap") {
        int x, y;
        if (argc != 2 || !ToInt(w[1], x) || !ToInt(w[2], y)) return usage("tap X Y");
        return {Done(host.Tap(x, y))};
    }
    if (step == "tool") {
        int n;
        if (argc != 1 || !ToInt(w[1], n)) return usage("tool N");
        return {Done(host.Tool(n))};
    }
    if (step == "click") {
        if (argc != 1) return usage("click NODE/PATH");
        return {Done(host.Click(w[1]))};
    }
    if (step == "net") {
        if (argc != 0) return usage("net");
        // Waits at most 10 seconds of real time.
        return {Done(host.AwaitNet(10))};
    }
    if (step == "type") {
        if (argc < 2) return usage("type NODE/PATH TEXT");
        // The text is the rest of the line after the path, blanks inside it kept.
        const std::string_view rest = line.substr(line.find(w[1]) + w[1].size());
        // At least one more word is there, so `begin` is never npos. "type Canvas/Name  Ann Lee"
        // types "Ann Lee"; blanks at the end of the line are typed as well.
        const size_t begin = rest.find_first_not_of(" \t");
        return {Done(host.Type(w[1], std::string(rest.substr(begin))))};
    }
    if (step == "open") {
        if (argc != 1) return usage("open TEMPLATE");
        return {Done(host.Open(w[1]))};
    }
    if (step == "screenshot") {
        if (argc != 1) return usage("screenshot FILE");
        return {Done(host.Screenshot(w[1]))};
    }
    if (step == "cell") {
        int x, y;
        if (argc != 2 || !ToInt(w[1], x) || !ToInt(w[2], y)) return usage("cell X Y");
        return {host.Cell(x, y).dump()};
    }
    // These reading steps take no arguments: "board now" ends up as an unknown step.
    if (step == "drawn" && argc == 0) return {host.Drawn().dump()};
    if (step == "board" && argc == 0) return {host.Board().dump()};
    if (step == "state" && argc == 0) return {host.State().dump()};
    if (step == "tree" && argc == 0) return {host.Tree().dump()};
    return {Error("unknown step '" + std::string(line) + "'")};
}

void RunScript(ScriptHost& host, std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a Windows line ending, and "type" would pass it on
        // as part of the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        StepResult r;
        try {
            // An exception from the host or the editor becomes this line's error answer, and the
            // next line still runs.
            r = RunStep(host, line);
        } catch (const std::exception& e) {
            r.answer = Error(std::string("step failed: ") + e.what());
        }
        // endl flushes, so a program reading the answers through a pipe can wait for each one
        // before it sends the next step.
        if (!r.answer.empty()) out << r.answer << std::endl;
        if (r.quit) return;
    }
}

// For "-" the pointer is built with an empty owner, so releasing it never deletes std::cin.
std::shared_ptr<std::istream> OpenScript(const std::string& path, std::string& error) {
    // Standard input is borrowed, not owned.
    if (path == "-")
        return std::shared_ptr<std::istream>(std::shared_ptr<std::istream>(), &std::cin);
    // With an error code is_directory doesn't throw; a missing path just gives false and is
    // reported by the open below.
    std::error_code ec;
    // A folder opens like a file and reads as empty: it must not pass for an empty script.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the script " + path + " is a folder";
        return nullptr;
    }
    auto in = std::make_shared<std::ifstream>(path);
    if (!*in) {
        error = "cannot read the script " + path;
        return nullptr;
    }
    return in;
}
