#include "events/OfferViews.h"

#include <algorithm>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/UIWindowQueue.h"
#include "core/UiTools.h"
#include "core/VideoDataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTween.h"
#include "events/BalloonRace.h"
#include "events/Offers.h"
#include "screens/PurchaseComplete.h"
#include "screens/ShopLayer.h"
#include "screens/ShowBoxes.h"

namespace events {

namespace {

engine::Engine& E() {
    return engine::Engine::Current();
}

core::GameProgress& Progress() {
    return core::SaveManager::Instance().GetGameProgress();
}

int64_t SecondsOfDay(const engine::DateTime& t) {
    return t.hour * 3600 + t.minute * 60 + t.second;
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

constexpr const char* kCellPath = "UI/glorypass/showBoxesCell";

// A glow that flares up and fades where a reward lands.
void Burst(engine::Node* fx, float k) {
    fx->localScale = engine::Vec3::All(0.4f * k);
    engine::tween::Scale(fx, 1.1f * k, 0.35f);
    engine::tween::Rotate(fx, engine::Vec3{0, 0, 60}, 0.5f);
    if (auto* image = fx->GetComponent<engine::Image>())
        engine::tween::Fade(image, 0, 0.5f).SetDelay(0.1f);
}

// A locked card opens: on `card` at its lock, the lock springs up and fades over a widening
// glow, gone after a second.
void PlayUnlockAnim(engine::Node* card, engine::Node* lock) {
    engine::Node* fx = E().Resources().Instantiate(CicleFrame::kUnlockAnim, card);
    if (!fx) return;
    fx->localPosition = lock ? lock->localPosition : engine::Vec3{};
    fx->localScale = engine::Vec3::All(0.8f);
    if (engine::Node* glow = fx->Find("glow")) {
        glow->localScale = engine::Vec3::All(0.3f);
        engine::tween::Scale(glow, 1.3f, 0.6f);
        engine::tween::Rotate(glow, engine::Vec3{0, 0, 90}, 1.0f);
        if (auto* image = glow->GetComponent<engine::Image>())
            engine::tween::Fade(image, 0, 0.5f).SetDelay(0.5f);
    }
    if (engine::Node* shackle = fx->Find("lock")) {
        engine::tween::NewSequence(shackle)
            .Append(engine::tween::Scale(shackle, 1.25f, 0.15f))
            .Append(engine::tween::LocalMoveY(shackle, 40, 0.45f))
            .Join(engine::tween::Scale(shackle, 0.6f, 0.45f));
        if (auto* image = shackle->GetComponent<engine::Image>())
            engine::tween::Fade(image, 0, 0.4f).SetDelay(0.2f);
    }
    E().scheduler.After(fx, CicleFrame::kUnlockAnimTime, [fx] { fx->Destroy(); });
}

void Listen(engine::Button* b, engine::Component* owner, std::function<void()> f) {
    if (!b) return;
    b->onClick.AddListener([self = engine::Ref<engine::Component>(owner), f = std::move(f)] {
        if (self.Alive()) f();
    });
}

}  // namespace

// ---- buttons ----

void OfferBtn::Fields(engine::FieldBinder& b) {
    b("m_timeText", m_timeText);
    b("m_isIcon", m_isIcon);
    b("m_screen", m_screen);
}

void OfferBtn::Start() {
    if (m_isIcon)
        if (auto* button = node().GetComponent<engine::Button>())
            Listen(button, this, [this] { this->OnClick(); });
    if (!Counts()) return;
    UpdateCountdown();
    tick_ = E().scheduler.Every(this, 1, [this] { UpdateCountdown(); });
}

std::string OfferBtn::Text(int64_t left) const {
    return RaceCountdownText(left);
}

void OfferBtn::UpdateCountdown() {
    m_leftTime = SecondsLeft();
    SetText(m_timeText, Text(m_leftTime));
    if (Ended(m_leftTime)) {
        tick_.Cancel();
        OnEnded();
    }
}

void OfferBtn::OnEnded() {
    node().SetActive(false);
}

void OfferBtn::OnClick() {
    core::AudioManager::Instance().PlayButton();
    if (engine::Node* root = core::GameGlobals::UIRoot.Get())
        E().Resources().Instantiate(m_screen, root);
}

int64_t CiclePackBtn::SecondsLeft() const {
    return SecondsToSunday(core::Date::Now().ToLocal());
}

int64_t GrandpaBtn::SecondsLeft() const {
    const engine::DateTime t = core::Date::Now().ToLocal();
    return (6 - t.weekday) * 86400LL - SecondsOfDay(t);
}

void GrandpaBtn::Start() {
    OfferBtn::Start();
    if (!m_isIcon) return;
    core::EventCenter::Instance().AddListener(core::events::buy_grandpa_pack, this,
                                              &GrandpaBtn::OnBought);
    listening_ = true;
}

void GrandpaBtn::OnDestroy() {
    if (listening_)
        core::EventCenter::Instance().RemoveListener(core::events::buy_grandpa_pack, this,
                                                     &GrandpaBtn::OnBought);
}

void GrandpaBtn::OnBought(const std::any&) {
    node().Destroy();
}

void RemoveAdsBtn::Start() {
    auto& video = core::VideoDataManager::Instance();
    if (!video.GetData().noAdsPackData) {
        video.GetData().noAdsPackData = core::VideoStep(core::Date::Now(), 3600, 1);
        video.Save();
    }
    m_window = *video.GetData().noAdsPackData;
    if (SecondsLeft() <= 0) {
        // Over before the button came: "Finish" at once, and gone soon.
        m_isIcon = false;
        OnEnded();
        return;
    }
    OfferBtn::Start();
}

int64_t RemoveAdsBtn::SecondsLeft() const {
    return m_window.SecondsLeft(core::Date::Now());
}

std::string RemoveAdsBtn::Text(int64_t left) const {
    if (left < 0) return "Finish";
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    return text;
}

void RemoveAdsBtn::OnEnded() {
    tick_.Cancel();
    SetText(m_timeText, "Finish");
    if (auto* button = node().GetComponent<engine::Button>()) button->interactable = false;
    E().scheduler.After(this, kGoneAfter, [this] { node().Destroy(); });
}

void RemoveAdsBtn::OnClick() {
    if (engine::Node* root = core::GameGlobals::UIRoot.Get())
        E().Resources().Instantiate(m_screen, root);
}

bool TeamPackBtn::AllBought() {
    const core::GameProgress& p = Progress();
    return p.buySuperTeamPack == 1 && p.buyGloryTeamPack == 1 && p.buyStarTeamPack == 1;
}

int64_t TeamPackBtn::SecondsLeft() const {
    const engine::DateTime now = core::Date::Now().ToLocal();
    const engine::DateTime tomorrow = core::Date::Now().AddSeconds(86400).ToLocal();
    return (3 - tomorrow.weekday) * 86400LL - SecondsOfDay(now);
}

bool TeamPackBtn::Counts() {
    if (!AllBought()) return true;
    SetText(m_timeText, "Finish");
    return false;
}

// ---- goods ----

void ShowGoods(engine::Node* holder, const core::RewardConfig& row, float spacing) {
    if (!holder) return;
    const screens::ShopLayer::Look look = screens::ShopLayer::LookOf(row);
    std::vector<screens::ShopLayer::Good> goods;
    if (!look.headline.icon.empty()) goods.push_back(look.headline);
    goods.insert(goods.end(), look.goods.begin(), look.goods.end());
    if (goods.empty()) return;
    // Many goods share the holder's width.
    spacing = std::min(spacing, holder->size.x / static_cast<float>(goods.size()));
    const float icon = std::min(64.f, spacing - 8);
    const float first = -spacing * static_cast<float>(goods.size() - 1) / 2;
    for (size_t i = 0; i < goods.size(); ++i) {
        engine::Node* cell = holder->CreateChild("good" + std::to_string(i));
        cell->size = {icon, icon};
        cell->localPosition = {first + spacing * static_cast<float>(i), 14, 0};
        auto* icon = cell->AddComponent<engine::Image>();
        icon->sprite = goods[i].icon;
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        engine::Node* label = cell->CreateChild("num");
        label->size = {spacing, 30};
        label->localPosition = {0, -46, 0};
        auto* text = label->AddComponent<engine::Text>();
        text->text = goods[i].text;
        text->fontSize = spacing < 80 ? 18 : 22;
        text->color = engine::Color::FromHex("#5D4037").value_or(engine::Color::White());
    }
}

// ---- the chain offer ----

void CicleFrame::Fields(engine::FieldBinder& b) {
    b("freeBtn", freeBtn);
    b("payBtn", payBtn);
    b("payText", payText);
    b("rewardRoot", rewardRoot);
    b("lockObj", lockObj);
    b("gouObj", gouObj);
    b("btnBgObj", btnBgObj);
    b("bgImage", bgImage);
    b("bgSprites", bgSprites);
}

void CicleFrame::Start() {
    Listen(freeBtn.Get(), this, [this] { OnFreeClick(); });
    Listen(payBtn.Get(), this, [this] { OnPayClick(); });
    if (rewardRoot)
        if (auto* b = rewardRoot->GetComponent<engine::Button>())
            Listen(b, this, [this] { OnRewardClick(); });
}

void CicleFrame::SetData(int step, const core::BookStep& row) {
    m_curIndex = step;
    m_step = row;
    if (bgImage && !bgSprites.empty()) bgImage->sprite = bgSprites[static_cast<size_t>(step) % bgSprites.size()];
    const size_t n = row.list.size();
    std::vector<core::RewardStep> shown = row.list;
    m_boxRewards.clear();
    if (n >= 4) {
        // A chest stands for the first goods, the last two show beside it (all four behind it
        // for exactly four).
        const size_t boxed = n == 4 ? 4 : n - 2;
        m_boxRewards.assign(row.list.begin(), row.list.begin() + static_cast<long>(boxed));
        shown.assign(row.list.begin() + static_cast<long>(boxed), row.list.end());
    }
    m_chest = {};
    m_icons.clear();
    if (engine::Node* root = rewardRoot.Get()) {
        float x = -105;
        if (!m_boxRewards.empty()) {
            engine::Node* chest = root->CreateChild("chest");
            chest->size = {80, 72};
            chest->localPosition = {x, 6, 0};
            auto* image = chest->AddComponent<engine::Image>();
            image->sprite = "ui/chest_" + std::to_string(std::clamp(row.boxKind, 1, 3) - 1);
            image->raycastTarget = false;
            m_chest = chest;
            x += 105;
        }
        for (size_t i = 0; i < shown.size() && i < 3; ++i, x += 105) {
            engine::Node* c = E().Resources().Instantiate(kCellPath, root);
            if (!c) break;
            c->localPosition = {x, 10, 0};
            screens::ShowBoxes::FillCell(c, shown[i], true);
            m_icons.emplace_back(c);
        }
    }
    const bool paid = row.needs > 0;
    if (freeBtn) freeBtn->node().SetActive(!paid);
    if (payBtn) payBtn->node().SetActive(paid);
    if (paid) SetText(payText, offers::PriceOf(offers::ChainProduct(row)));
}

void CicleFrame::SetUnlock(bool unlocked, bool animated) {
    m_unlocked = unlocked;
    const bool wasLocked = lockObj && lockObj->ActiveSelf();
    if (lockObj) lockObj->SetActive(!unlocked);
    for (engine::Button* b : {freeBtn.Get(), payBtn.Get()})
        if (auto* image = b ? b->node().GetComponent<engine::Image>() : nullptr)
            image->grey = !unlocked;
    if (!unlocked || !animated) return;
    core::AudioManager::Instance().PlaySound("booster_reveal");
    if (!wasLocked) return;
    PlayUnlockAnim(&node(), lockObj.Get());
}

void CicleFrame::SetClaim() {
    if (gouObj) {
        gouObj->SetActive(true);
        gouObj->localScale = engine::Vec3::One();
    }
    for (engine::Node* n : {freeBtn ? &freeBtn->node() : nullptr, btnBgObj.Get(),
                            payBtn ? &payBtn->node() : nullptr})
        if (n) n->SetActive(false);
}

void CicleFrame::OnFreeClick() {
    core::AudioManager::Instance().PlayButton();
    if (!m_unlocked) {
        core::UiTools::ShowTip("Claim previous offer to unlock!");
        return;
    }
    if (m_claiming) return;
    m_claiming = true;
    // Granted now, with the move to the next step, in one written save.
    if (!offers::TakeChainStep(m_curIndex)) return;
    E().scheduler.Start(this, ClaimRoutine());
}

void CicleFrame::OnPayClick() {
    core::AudioManager::Instance().PlayButton();
    if (!m_unlocked) {
        core::UiTools::ShowTip("Claim previous offer to unlock!");
        return;
    }
    if (m_claiming) return;
    m_claiming = true;
    engine::Ref<CicleFrame> self(this);
    offers::Buy(offers::ChainProduct(m_step), [self](bool granted) {
        if (!self.Alive()) return;
        if (!granted) {
            // Cancelled or failed: the card can be tapped again.
            self->m_claiming = false;
            return;
        }
        // The step is the player's; its screen thanks, its card then plays the claim.
        engine::Node* root = core::GameGlobals::UIRoot.Get();
        engine::Node* n = root ? E().Resources().Instantiate(screens::PurchaseComplete::kPath, root)
                               : nullptr;
        auto* done = n ? n->GetComponent<screens::PurchaseComplete>() : nullptr;
        auto play = [self] {
            if (!self.Alive()) return;
            if (self->payBtn) engine::tween::Scale(&self->payBtn->node(), engine::Vec3{0, 0, 1}, 0.2f);
            E().scheduler.Start(self.Get(), self->ClaimRoutine());
        };
        if (done)
            done->SetContinueAction(play);
        else
            play();
    });
}

void CicleFrame::OnRewardClick() {
    if (m_preview) {
        m_preview->Destroy();
        m_preview = {};
        return;
    }
    if (m_boxRewards.empty() || !rewardRoot) return;
    core::AudioManager::Instance().PlayButton();
    engine::Node* bubble = E().Resources().Instantiate(screens::ShowBoxes::kPath,
                                                       core::GameGlobals::UIRoot.Get());
    auto* boxes = bubble ? bubble->GetComponent<screens::ShowBoxes>() : nullptr;
    if (!boxes) return;
    boxes->SetReward(m_boxRewards);
    bubble->SetWorldPosition(rewardRoot->WorldPosition());
    bubble->localPosition.y += 100;
    boxes->MiddleDown();
    core::UiTools::PopIn(bubble, 0, 1);
    m_preview = bubble;
}

engine::Vec2 CicleFrame::ChestIconOffset(int count, int i) {
    const float fi = static_cast<float>(i);
    switch (count) {
        case 1: return {0, 40};
        case 2: return {80 * fi - 40, 40};
        case 3: return {80 * fi - 80, 40};
        case 4:
        case 5: return i < 2 ? engine::Vec2{100 * fi - 50, 20} : engine::Vec2{100 * fi - 250, 100};
        default: return {0, 0};
    }
}

engine::Routine CicleFrame::ClaimRoutine() {
    for (engine::Node* n : {freeBtn ? &freeBtn->node() : nullptr, btnBgObj.Get()})
        if (n) engine::tween::Scale(n, engine::Vec3{0, 0, 1}, 0.2f);
    co_await engine::Wait{0.1};
    if (gouObj) {
        gouObj->SetActive(true);
        gouObj->localScale = {0, 0, 1};
        engine::tween::Scale(gouObj.Get(), engine::Vec3::One(), 0.2f);
        if (engine::Node* root = core::GameGlobals::UIRoot.Get())
            if (engine::Node* fx = E().Resources().Instantiate(kClaimEffect, root)) {
                fx->SetWorldPosition(gouObj->WorldPosition());
                Burst(fx, node().LossyScale().x);
            }
    }
    E().scheduler.Start(this, FlyOut());
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
    co_await engine::Wait{0.8 + 0.1 * static_cast<double>(m_step.list.size())};
    core::EventCenter::Instance().Dispatch(core::events::UnlockNextStep);
    if (m_curIndex >= offers::kChainKeepsCardsFrom) co_return;
    co_await engine::Wait{0.2};
    engine::tween::Scale(&node(), engine::Vec3{0, 0, 1}, 0.3f);
    co_await engine::Wait{0.3};
    // The card gives up its room, so the cards below close the gap as it goes.
    engine::Node* row = node().Parent();
    engine::tween::Size(&node(), engine::Vec2{node().size.x, 0}, 0.2f).OnUpdate([row] {
        if (auto* layout = row ? row->GetComponent<engine::LayoutGroup>() : nullptr)
            layout->Layout();
    });
    co_await engine::Wait{0.2};
    node().Destroy();
    if (auto* layout = row ? row->GetComponent<engine::LayoutGroup>() : nullptr) layout->Layout();
}

engine::Routine CicleFrame::FlyOut() {
    const std::vector<core::RewardStep> list = m_step.list;
    const int n = static_cast<int>(list.size());
    const int boxed = static_cast<int>(m_boxRewards.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0) co_await engine::Wait{kFlyGap};
        // Its place on the card: a chest's good on the chest, the others on their icons.
        engine::Node* from = nullptr;
        engine::Vec2 offset{0, 0};
        if (i < boxed) {
            from = m_chest.Get();
            offset = ChestIconOffset(boxed, i);
        } else if (static_cast<size_t>(i - boxed) < m_icons.size()) {
            from = m_icons[static_cast<size_t>(i - boxed)].Get();
        }
        engine::Node* root = core::GameGlobals::UIRoot.Get();
        if (!from || !root) continue;
        core::AudioManager::Instance().PlaySound("reward2");
        engine::Node* icon = E().Resources().Instantiate(kCellPath, root);
        if (!icon) continue;
        screens::ShowBoxes::FillCell(icon, list[static_cast<size_t>(i)], true);
        const float k = from->LossyScale().x;
        const engine::Vec2 at = from->LocalToWorld(offset);
        icon->SetWorldPosition({at.x, at.y + kFlyHeight * k, 0});
        core::UiTools::PopIn(icon, 0, 0.9f * k);
        if (engine::Node* fx = E().Resources().Instantiate(kFlyEffect, root)) {
            fx->SetWorldPosition(icon->WorldPosition());
            Burst(fx, k);
        }
        auto* group = icon->GetOrAddComponent<engine::CanvasGroup>();
        engine::tween::NewSequence(icon)
            .AppendInterval(static_cast<float>(kFlyRise))
            .Append(engine::tween::LocalMoveY(icon, icon->localPosition.y + kFlyRiseBy * k, 0.7f))
            .Insert(static_cast<float>(kFlyFade),
                    engine::tween::Fade(group, 0, static_cast<float>(kFlyFadeTime)))
            .OnComplete([icon] { icon->Destroy(); });
    }
}

void CiclePack::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_rewardPanel", m_rewardPanel);
    b("timeText", timeText);
}

void CiclePack::Start() {
    configs_ = offers::ChainTable();
    SetText(timeText, RaceCountdownText(SecondsToSunday(core::Date::Now().ToLocal())));
    BuildFrames();
    core::EventCenter::Instance().AddListener(core::events::UnlockNextStep, this,
                                              &CiclePack::UnlockNextStep);
}

void CiclePack::OnDestroy() {
    core::EventCenter::Instance().RemoveListener(core::events::UnlockNextStep, this,
                                                 &CiclePack::UnlockNextStep);
    BaseUI::OnDestroy();
}

CicleFrame* CiclePack::MakeFrame(int step) {
    engine::Node* panel = m_rewardPanel.Get();
    if (!panel || !configs_) return nullptr;
    engine::Node* n = E().Resources().Instantiate(CicleFrame::kPath, panel);
    auto* frame = n ? n->GetComponent<CicleFrame>() : nullptr;
    if (!frame) return nullptr;
    frame->SetData(step, configs_->list[static_cast<size_t>(step)]);
    frame->SetUnlock(false, false);
    if (m_frames.size() <= static_cast<size_t>(step)) m_frames.resize(static_cast<size_t>(step) + 1);
    m_frames[static_cast<size_t>(step)] = frame;
    return frame;
}

void CiclePack::Layout() {
    if (auto* layout = m_rewardPanel ? m_rewardPanel->GetComponent<engine::LayoutGroup>() : nullptr)
        layout->Layout();
}

void CiclePack::BuildFrames() {
    m_stepIndex = Progress().cicle_pack_index;
    if (!configs_) return;
    const int steps = static_cast<int>(configs_->list.size());
    for (int a = 0; a < steps && a <= m_stepIndex + 4; ++a) {
        if (a < m_stepIndex && a < offers::kChainKeepsCardsFrom) continue;
        CicleFrame* frame = MakeFrame(a);
        if (!frame) break;
        if (a == m_stepIndex) frame->SetUnlock(true, false);
        if (a < m_stepIndex) frame->SetClaim();
    }
    Layout();
}

void CiclePack::UnlockNextStep(const std::any&) {
    ++m_stepIndex;
    if (static_cast<size_t>(m_stepIndex) < m_frames.size())
        if (CicleFrame* next = m_frames[static_cast<size_t>(m_stepIndex)].Get())
            next->SetUnlock(true, true);
    AppendFrame();
}

void CiclePack::AppendFrame() {
    const int step = m_stepIndex + 4;
    if (!configs_ || step >= static_cast<int>(configs_->list.size())) return;
    if (static_cast<size_t>(step) < m_frames.size() && m_frames[static_cast<size_t>(step)]) return;
    MakeFrame(step);
    Layout();
}

// ---- the ladder pack ----

void GrandpaPack::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("contentImage", contentImage);
    b("contenSprites", contenSprites);
    b("buyBtn", buyBtn);
    b("priceText", priceText);
    b("headlineText", headlineText);
    b("goodsObj", goodsObj);
}

void GrandpaPack::Start() {
    m_stepIndex = Progress().grandpaPackIndex;
    const core::RewardConfig* row = offers::LadderRow(m_stepIndex);
    if (contentImage && static_cast<size_t>(m_stepIndex) < contenSprites.size())
        contentImage->sprite = contenSprites[static_cast<size_t>(m_stepIndex)];
    if (row) {
        ShowGoods(goodsObj.Get(), *row);
        SetText(priceText, offers::PriceOf(row->title));
    }
    if (!row || static_cast<size_t>(m_stepIndex) >= offers::kGrandpaIds.size()) {
        if (buyBtn) buyBtn->interactable = false;
        return;
    }
    Listen(buyBtn.Get(), this, [this] {
        core::AudioManager::Instance().PlayButton();
        BuyGoods(offers::kGrandpaIds[static_cast<size_t>(m_stepIndex)]);
    });
}

void GrandpaPack::BuyGoods(const std::string& id) {
    const core::GameProgress& p = Progress();
    if (p.grandpaPackIndex != m_stepIndex || p.grandpaAlreadyBuy) {
        // A pop-up left open while this week's pack was bought elsewhere: not sold again.
        core::GameLog::Warning("ladder pack: the pop-up of step " + std::to_string(m_stepIndex) +
                               " is out of date (step " + std::to_string(p.grandpaPackIndex) +
                               (p.grandpaAlreadyBuy ? ", bought this week" : "") +
                               "); not sold");
        core::UiTools::ShowToast(screens::ShopLayer::kNotOnSaleToast);
        node().Destroy();
        return;
    }
    engine::Ref<GrandpaPack> self(this);
    offers::Buy(id, [self](bool granted) {
        if (!granted) return;
        if (self.Alive()) self->node().Destroy();
        if (Progress().grandpaAlreadyBuy)
            core::EventCenter::Instance().Dispatch(core::events::buy_grandpa_pack);
    });
}

// ---- the remove-ads offer ----

void RemoveAds::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_payBtn", m_payBtn);
    b("priceText", priceText);
}

void RemoveAds::Start() {
    screens::ShopLayer::g_pageLayer = false;
    SetText(priceText, offers::PriceOf(offers::kNoAds));
    Listen(m_payBtn.Get(), this, [this] { BuyGoods(offers::kNoAds); });
}

void RemoveAds::OnDestroy() {
    screens::ShopLayer::g_pageLayer = true;
    BaseUI::OnDestroy();
}

void RemoveAds::BuyGoods(const std::string& id) {
    core::GameLog::Log("RemoveAds product id : " + id);
    engine::Ref<RemoveAds> self(this);
    offers::Buy(
        id,
        [self](bool granted) {
            if (!granted) return;
            core::UIWindowQueue::Instance().Clear();
            if (self.Alive()) self->node().Destroy();
        },
        this);
}

// ---- the team packs ----

void TeamPack::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("superBtn", superBtn);
    b("gloryBtn", gloryBtn);
    b("starBtn", starBtn);
    b("goodsObjs", goodsObjs);
    b("priceTexts", priceTexts);
}

void TeamPack::Start() {
    const core::ShopConfigs* rows = core::ConfigTables::Shop(core::ConfigTables::kTeamPackConfigs);
    for (size_t i = 0; rows && i < rows->configs.size() && i < goodsObjs.size(); ++i) {
        ShowGoods(goodsObjs[i].Get(), rows->configs[i], 96);
        if (i < priceTexts.size() && priceTexts[i])
            if (auto* t = priceTexts[i]->GetComponent<engine::Text>())
                t->text = offers::PriceOf(rows->configs[i].title);
    }
    for (const offers::TeamPackKind& k : offers::kTeamPacks) {
        engine::Button* b = std::string(k.id) == "superteam"   ? superBtn.Get()
                            : std::string(k.id) == "gloryteam" ? gloryBtn.Get()
                                                               : starBtn.Get();
        Listen(b, this, [this, id = std::string(k.id)] {
            core::AudioManager::Instance().PlayButton();
            BuyGoods(id);
        });
    }
    Refresh();
}

void TeamPack::Refresh() {
    const core::GameProgress& p = Progress();
    const std::pair<engine::Button*, int> buttons[] = {{superBtn.Get(), p.buySuperTeamPack},
                                                        {gloryBtn.Get(), p.buyGloryTeamPack},
                                                        {starBtn.Get(), p.buyStarTeamPack}};
    for (const auto& [b, flag] : buttons) {
        if (!b) continue;
        b->interactable = flag != 1;
        if (auto* image = b->node().GetComponent<engine::Image>()) image->grey = flag == 1;
    }
}

void TeamPack::BuyGoods(const std::string& id) {
    core::GameLog::Log(id);
    engine::Ref<TeamPack> self(this);
    offers::Buy(id, [self](bool granted) {
        if (granted && self.Alive()) self->node().Destroy();
    });
}

void RegisterOfferComponents(engine::ComponentRegistry& r) {
    r.Register<CiclePackBtn>("CiclePackBtn");
    r.Register<GrandpaBtn>("GrandpaBtn");
    r.Register<RemoveAdsBtn>("RemoveAdsBtn");
    r.Register<TeamPackBtn>("TeamPackBtn");
    r.Register<CicleFrame>("CicleFrame");
    r.Register<CiclePack>("CiclePack");
    r.Register<GrandpaPack>("GrandpaPack");
    r.Register<RemoveAds>("RemoveAds");
    r.Register<TeamPack>("TeamPack");
    offers::Install();
}

}  // namespace events
