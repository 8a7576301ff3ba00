#pragma once
// The fixture of the map's screens: the screen framework's fixture (a map scene with its UI
// roots, a fixed calendar, a scratch data folder) with the platform's, the level's (the guide
// overlay) and the screens' components, and the shipped levels and tables.

#include <string>

#include "core/LifeMgr.h"
#include "core/SaveManager.h"
#include "core/ScreenTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelScene.h"
#include "platform/Platform.h"
#include "screens/ScreenComponents.h"

namespace screens::test {

struct MapScreensTest : core::test::ScreenTest {
    MapScreensTest() {
        platform::Platform::RegisterComponents(engine.components);
        level::RegisterLevelComponents(engine.components);
        RegisterScreenComponents(engine.components);
    }
    ~MapScreensTest() override { platform::Platform::ResetForTests(); }

    core::WalletData& Wallet() { return core::SaveManager::Instance().GetWalletData(); }
    engine::Node* Ui(const std::string& path) const {
        return core::GameGlobals::UIRoot ? core::GameGlobals::UIRoot->Find(path) : nullptr;
    }
    // A click on the node at `path` under the UI root; false when it is missing or unreachable.
    bool Click(const std::string& path) {
        engine::Node* n = Ui(path);
        return n && engine.events.ClickNode(n);
    }
    std::string SpriteAt(const std::string& path) const {
        engine::Node* n = Ui(path);
        auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "<none>";
    }
    std::string TextAt(const std::string& path) const {
        engine::Node* n = Ui(path);
        auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
};

}  // namespace screens::test
