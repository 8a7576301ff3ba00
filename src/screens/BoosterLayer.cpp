#include "screens/BoosterLayer.h"

#include <array>
#include <string>

#include "core/AudioManager.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "core/ItemType.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"

namespace screens {

namespace {

// The booster pictures by row.
constexpr std::array<const char*, core::BoosterConfig::kRows> kIcons{
    "Reward/tool1", "Reward/tool2", "Reward/tool3", "Reward/tool4",
    "Reward/tool5", "Reward/tool6", "Reward/tool7"};

const core::BoosterData* Row(int index) {
    const core::BoosterConfig* table = core::ConfigTables::Boosters();
    if (!table || index < 0 || index >= static_cast<int>(table->boosterDatas.size()))
        return nullptr;
    return &table->boosterDatas[static_cast<size_t>(index)];
}

}  // namespace

void BoosterLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_iconImage", m_iconImage);
    b("m_titleText", m_titleText);
    b("m_priceText", m_priceText);
    b("m_detailText", m_detailText);
    b("m_closeBtn", m_closeBtn);
    b("m_buyBtn", m_buyBtn);
    b("m_coinBg", m_coinBg);
}

void BoosterLayer::Start() {
    engine::Ref<BoosterLayer> self(this);
    auto bind = [self](engine::Ref<engine::Button>& btn, void (BoosterLayer::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self) (self.Get()->*fn)();
            });
    };
    bind(m_closeBtn, &BoosterLayer::OnCloseEvent);
    bind(m_buyBtn, &BoosterLayer::OnBuyClick);
    bind(m_coinBg, &BoosterLayer::OnShowShopLayer);
}

void BoosterLayer::InitTool(int index) {
    core::GameLog::Log("init tool index " + std::to_string(index));
    toolIndex = index;
    const core::BoosterData* row = Row(index);
    if (!row) {
        core::GameLog::Error("BoosterLayer: no booster row " + std::to_string(index));
        return;
    }
    if (m_titleText) m_titleText->text = row->boosterName;
    if (m_detailText) m_detailText->text = row->detail;
    if (m_priceText) m_priceText->text = std::to_string(row->price);
    if (m_iconImage && static_cast<size_t>(index) < kIcons.size())
        m_iconImage->sprite = kIcons[static_cast<size_t>(index)];
}

void BoosterLayer::ShowCoin() {
    if (m_coinBg) engine::tween::LocalMoveX(&m_coinBg->node(), kCoinBarX, kCoinBarSeconds);
}

void BoosterLayer::OnBuyClick() {
    auto& audio = core::AudioManager::Instance();
    audio.PlayButton();
    const core::BoosterData* row = Row(toolIndex);
    if (!row) return;
    auto& save = core::SaveManager::Instance();
    const int coins = save.GetWalletData().coin;
    if (coins < row->price) {
        core::GameLog::Log("no enough coin " + std::to_string(coins));
        audio.PlayButton();
        OpenShop();
        return;
    }
    save.AddCoin(-row->price);
    save.AddBooster(static_cast<core::ItemType>(toolIndex + 1), kPackSize);
    save.RequestSave();
    auto& events = core::EventCenter::Instance();
    events.Dispatch(core::events::BuyToolAction, toolIndex);
    events.Dispatch(core::events::ChangeCoin);
    if (preObj) preObj->SetActive(true);
    node().Destroy();
}

void BoosterLayer::OnShowShopLayer() {
    core::AudioManager::Instance().PlayButton();
    OpenShop();
}

void BoosterLayer::OpenShop() {
    engine::Node* shop =
        engine::Engine::Current().Resources().Instantiate(kShopPath, node().Parent());
    auto* screen = shop ? shop->GetComponent<core::BaseUI>() : nullptr;
    if (!screen) {
        core::GameLog::Error(std::string("BoosterLayer: the shop ") + kShopPath + " did not open");
        if (shop) shop->Destroy();
        return;
    }
    // The shop hands back to this screen when it closes.
    screen->preObj = &node();
    node().SetActive(false);
}

}  // namespace screens
