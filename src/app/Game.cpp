/*
 * Wires the game's modules to an engine and drives its life: types and scenes are registered,
 * services and tables set up, then the backend started and a first scene loaded. The backend lives
 * in file-level globals: PrepareGame may begin it on another thread, StartGame takes it over, and
 * StopGame ends it. MakeGameProbes gives the script host a view of the running level through
 * callbacks.
 */
#include "app/Game.h"

#include <future>
#include <memory>

#include "app/EmbeddedBackend.h"
#include "app/SceneTemplate.h"
#include "app/StartScene.h"
#include "core/ConfigTables.h"
#include "core/CoreComponents.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "events/EventComponents.h"
#include "level/GameControl.h"
#include "level/LevelProbes.h"
#include "level/LevelScene.h"
#include "level/TouchSwap.h"
#include "obstacles/ObstacleFamily.h"
#include "platform/AnalyticsService.h"
#include "platform/Platform.h"
#include "platform/SdkBridge.h"
#include "platform/StoreStandIn.h"
#include "screens/LevelScreens.h"
#include "screens/MainControl.h"
#include "screens/ScreenComponents.h"
#include "server/BackendServer.h"
#include "social/SocialComponents.h"
#include "specials/SpecialPieces.h"
#include "teams/TeamManager.h"
#include "teamscreens/TeamScreenComponents.h"
#include "tools/DevTools.h"

void RegisterGame(engine::Engine& e) {
    e.components.Register<StartScene>("StartScene");
    e.components.Register<LoadBarCtrl>("LoadBarCtrl");
    core::RegisterCoreComponents(e.components);
    platform::Platform::RegisterComponents(e.components);

    level::RegisterLevelComponents(e.components);
    level::RegisterGameScene(e.scenes, tools::MountLevelTools);
    tools::RegisterDevTools(e.components, e.scenes);
    specials::SpecialPieces::Install();
    obstacles::ObstacleFamily::RegisterComponents(e.components);
    obstacles::ObstacleFamily::Install();
    screens::RegisterScreenComponents(e.components);
    screens::LevelScreens::Install();
    screens::MainControl::InstallLevelRefusedToast();
    events::RegisterEventComponents(e.components);
    teamscreens::RegisterTeamComponents(e.components);
    social::RegisterSocialComponents(e.components);

    // StartGame loads this scene by name, so the two strings must agree.
    e.scenes.Register("StartScene",
                      [](engine::Scene& s) { BuildSceneFromTemplate(s, "UI/scene/StartScene"); });
    e.scenes.Register("MainScene",
                      [](engine::Scene& s) { BuildSceneFromTemplate(s, "UI/scene/MainScene"); });
}

bool BootGame(engine::Engine&, std::string& error) {
    // Hooked before the installs and the table loading, so that engine messages from those steps
    // reach the game's log.
    core::GameLog::HookEngineLog();
    platform::Platform::Install();
    teams::Install();
    if (auto fault = core::ConfigTables::LoadAll()) {
        error = fault->Message();
        return false;
    }
    return true;
}

void FlushGame() {
    core::SaveManager::Instance().Flush();
}

void GameFocusChanged(bool focused) {
    // Loaded() gives null when there is no start scene, and the call then does nothing.
    if (StartScene* start = StartScene::Loaded()) start->OnApplicationFocus(focused);
}

void GameQuitting() {
    if (StartScene* start = StartScene::Loaded()) start->OnApplicationQuit();
}

namespace {
std::unique_ptr<EmbeddedBackend> g_backend;
std::future<std::unique_ptr<EmbeddedBackend>> g_preparedBackend;
// The stored setting that points the game at another backend ("https://host/social_app").
constexpr const char* kBackendAddressKey = "backend_url";
}

void PrepareGame(engine::Engine& e) {
    // A second call does nothing while a backend is being prepared or is already held.
    if (g_preparedBackend.valid() || g_backend) return;
    // The data folder is copied into the lambda, so the worker thread never touches the engine.
    g_preparedBackend = std::async(std::launch::async, [dir = e.Paths().DataDir()] {
        return std::make_unique<EmbeddedBackend>(dir);
    });
}

void StartGame(engine::Engine& e, const AppOptions& options) {
    // An unseeded run's seed is new each time; this line is how its game is replayed.
    core::GameLog::Log("random seed " + std::to_string(e.random.SeedValue()));
    // get() waits for the worker to finish, so the address its constructor wrote is visible to Url
    // below. It also leaves the future invalid, so StopGame won't collect the same backend again.
    g_backend = g_preparedBackend.valid() ? g_preparedBackend.get()
                                          : std::make_unique<EmbeddedBackend>(e.Paths().DataDir());
    // Set after the backend is taken, because Url can only give the embedded address once that
    // backend has started.
    teams::TeamManager::DefaultBaseUrl =
        EmbeddedBackend::Url(kBackendAddressKey, server::BackendServer::kBasePath);
    // The test store asks in a dialog where a player can answer it.
    platform::StoreStandIn::WindowShown = !options.headless;
    core::GameGlobals::BroughtBoosters = options.broughtBoosters;
    core::GameGlobals::BoosterByVideo = options.boosterByVideo;
    // Tests whether a streak was given, not its value, so a given 0 is written too.
    if (options.winStreak) {
        core::SaveManager::Instance().GetSingleData().winCount = *options.winStreak;
        core::SaveManager::Instance().RequestSave();
    }
    // Levels the editor saves are played from its project folder.
    tools::EditerScene::ProjectDir = tools::EditorProjectDir(e.Paths().DataDir());
    e.AddResourceDir(tools::EditerScene::ProjectDir);
    // The editor is tested before the level, so it wins when both options are given.
    if (options.editor) {
        e.scenes.Load(tools::EditerScene::kSceneName);
        return;
    }
    if (options.level) {
        // The level scene plays the saved current level.
        auto& save = core::SaveManager::Instance();
        // Set before the load, so the scene finds this number in the record. Unlike for the win
        // streak, no save is requested here.
        save.GetWalletData().curLevel = *options.level;
        // The start scene is skipped, not the ads it starts: a video continue needs them.
        platform::SdkBridge::Instance().InitSdks();
        e.scenes.Load("GameScene");
        return;
    }
    e.scenes.Load("StartScene");
}

void StopGame() {
    teams::TeamManager::DefaultBaseUrl.clear();
    // A backend prepared for a window that never opened.
    if (g_preparedBackend.valid()) g_preparedBackend.get();
    // Destroying the backend stops its server and clears the published address.
    g_backend.reset();
}

GameProbes MakeGameProbes(engine::Engine&) {
    // The callbacks hold no pointer to a level. Each looks up GameControl when called, so they can
    // be made before a level opens and stay usable after it closes.
    GameProbes p;
    p.wallet = [] {
        auto& wallet = core::SaveManager::Instance().GetWalletData();
        return nlohmann::json{{"coins", wallet.coin}, {"lives", wallet.energy}};
    };
    p.board = []() -> nlohmann::json {
        if (auto* gc = level::GameControl::Instance()) {
            nlohmann::json board = level::BoardJson(*gc);
            board["cells"] = level::CellLayersJson(*gc);
            return board;
        }
        // The board's shape without a level; the script host's Swap takes a width of 0 to mean
        // that no board is shown.
        return {{"w", 0},
                {"h", 0},
                {"rows", nlohmann::json::array()},
                {"cells", nlohmann::json::array()}};
    };
    p.levelState = []() -> nlohmann::json {
        if (auto* gc = level::GameControl::Instance()) return level::LevelStateJson(*gc);
        // An empty object leaves the defaults in the script host's State untouched.
        return nlohmann::json::object();
    };
    p.cellPoint = [](int x, int y) -> std::optional<engine::Vec2> {
        if (auto* gc = level::GameControl::Instance()) return level::CellCanvasPoint(*gc, x, y);
        return std::nullopt;
    };
    p.swapRefusal = [](int x, int y, int dx, int dy) -> std::string {
        if (auto* gc = level::GameControl::Instance()) return level::SwapRefusal(*gc, x, y, dx, dy);
        return "";
    };
    p.swapsTaken = [] { return level::TakenSwapCount(); };
    p.toolButton = [](int n) -> engine::Node* {
        auto* gc = level::GameControl::Instance();
        // With four buttons, n may be 0 to 3. The sign is tested before the cast to size_t, which
        // would turn -1 into a huge index.
        if (!gc || n < 0 || n >= static_cast<int>(gc->m_toolBtns.size())) return nullptr;
        return gc->m_toolBtns[static_cast<size_t>(n)].Get();
    };
    return p;
}
