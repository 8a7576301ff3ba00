#pragma once
// A fresh folder under the system's temporary folder, removed with all it holds when the guard
// goes. Its name carries the running test's name, the process and a counter, so parallel test
// programs and several folders in one test never meet.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

class ScratchDir {
public:
    explicit ScratchDir(std::string_view prefix = "match3") {
        static std::atomic<int> made{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(prefix) + "-" +
                           (info ? std::string(info->test_suite_name()) + "-" + info->name()
                                 : std::string("outside-a-test")) +
                           "-" + std::to_string(::getpid()) + "-" + std::to_string(made++);
        // Parameterised tests' names hold '/': one folder, not a nest left behind.
        std::replace(name.begin(), name.end(), '/', '_');
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        if (path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchDir(ScratchDir&& other) noexcept : path(std::exchange(other.path, {})) {}
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ScratchDir& operator=(ScratchDir&&) = delete;

    operator const std::filesystem::path&() const { return path; }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }
    std::string string() const { return path.string(); }

    std::filesystem::path path;
};
