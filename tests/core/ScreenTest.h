#pragma once
// The fixture of the screen framework's tests: the core's fixture plus the core's component
// types, a scene with the two UI roots, an audio that keeps every voice playing until told,
// and a resource folder of the test's own, searched first.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreTest.h"
#include "core/CoreComponents.h"
#include "core/EventsLink.h"
#include "core/GameGlobals.h"
#include "core/PlatformLink.h"
#include "core/TeamsLink.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace core::test {

// Voices play until Finish; clips are found when the test folder has them.
struct FakeAudio final : engine::Audio {
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    std::vector<Played> played;
    std::set<int> playing;
    std::vector<int> vibrations;
    int next = 1;

    int Play(const std::string& clip, float volume, bool loop) override {
        played.push_back({clip, volume, loop});
        playing.insert(next);
        return next++;
    }
    void Stop(int voice) override { playing.erase(voice); }
    bool IsPlaying(int voice) const override { return playing.count(voice) > 0; }
    float ClipLength(const std::string&) const override { return 0; }
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void Vibrate(int ms) override { vibrations.push_back(ms); }

    void FinishAll() { playing.clear(); }
};

struct ScreenTest : CoreTest {
    static constexpr float kFrame = engine::Engine::kStep;

    std::filesystem::path res;
    FakeAudio* audio = nullptr;

    ScreenTest() {
        res = dir / "res";
        std::filesystem::create_directories(res / "Audios");
        engine.AddResourceDir(res);
        RegisterCoreComponents(engine.components);
        audio = new FakeAudio;
        engine.audio.reset(audio);
        engine.scenes.Register("MainScene", [](engine::Scene& s) { BuildRoots(s); });
        engine.scenes.Register("GameScene", [](engine::Scene& s) { BuildRoots(s); });
        engine.scenes.Load("MainScene");
    }
    ~ScreenTest() override {
        // Windows go while the singletons they report to still exist.
        engine.scenes.UnloadAll();
        GameGlobals::UIRoot = nullptr;
        GameGlobals::UIRoot2 = nullptr;
        GameGlobals::CurrentLevel = 1;
        GameGlobals::WinCoins = 0;
        EventsLink::UseStandIns();
        TeamsLink::UseStandIns();
        PlatformLink::UseStandIns();
    }

    // "Canvas" as large as the screen's canvas, with "UIRoot" and "UIRoot2" stretched over it.
    static void BuildRoots(engine::Scene& s) {
        engine::Node* canvas = s.CreateNode("Canvas");
        canvas->size = engine::Engine::Current().screen.CanvasSize();
        for (const char* name : {"UIRoot", "UIRoot2"})
            canvas->CreateChild(name)->stretch = true;
        GameGlobals::UIRoot = canvas->Find("UIRoot");
        GameGlobals::UIRoot2 = canvas->Find("UIRoot2");
    }

    // A template of the test, "<path>.json" in the test folder.
    void WriteTemplate(const std::string& path, const nlohmann::json& j) {
        auto file = res / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << j.dump();
    }
    void WriteClips(const std::vector<std::string>& names) {
        for (const auto& n : names)
            std::ofstream(res / "Audios" / (n + ".wav")) << "";
    }
    engine::Node* Instantiate(const std::string& path, engine::Node* parent = nullptr) {
        return engine.Resources().Instantiate(path, parent ? parent : GameGlobals::UIRoot.Get());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(kFrame);
    }
    // Whole frames of 1/60 s: what is made now between frames is `seconds` old afterwards.
    void Play(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    int ErrorsLogged() const { return CountAt(engine::LogLevel::Error); }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio->played)
            n += p.clip == clip;
        return n;
    }
};

}  // namespace core::test
