/*
 * Keeps an ordered list of popup kinds and, on each ui_pop_event, opens at most one: the first
 * that the current condition admits. Adding a kind opens nothing by itself; it waits for an event.
 * A constant table gives each kind its name, resource path, UI root and the events it may open on.
 * The Show methods skip the list and the condition, but make their screens through the same
 * Create.
 */
#include "core/UIPopManager.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventsLink.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/UIInterface.h"
#include "engine/Engine.h"

namespace core {

namespace {

using Kind = UIPopManager::PopupKind;

// The last two flags are independent: GloryPassStart opens on either sort of event, Daily only on
// login, Rate only on the others.
struct KindInfo {
    const char* name;
    const char* path;
    bool upperRoot;  // GameGlobals::UIRoot2 instead of UIRoot
    bool login;      // shown on a login event
    bool others;     // shown on every other event
};

// By kind value.
constexpr KindInfo kKinds[UIPopManager::kKindCount] = {
    {"GloryPassStart", "UI/glorypass/GloryStart", true, true, true},
    {"GloryPassFinish", "UI/glorypass/GloryFinish", false, true, true},
    {"GloryPassUI", "UI/glorypass/GloryPass", false, false, true},
    {"RemoveAdPack", "UI/pack/RemoveAds", true, false, true},
    {"CirclePack", "UI/pack/CirclePack", false, false, true},
    {"BookStart", "UI/book/BookTreasure1", true, true, true},
    {"StartLayer", "UI/layer/StartLayer", false, false, true},
    {"CarnieReward", "UI/pack/CarnieReward", false, false, true},
    {"GrandaPack", "UI/pack/GrandpaPack", false, false, true},
    {"TeamPack", "UI/pack/TeamPack", false, false, true},
    {"BalloonRace", "UI/balloonrace/BalloonRaceStartLayer", false, false, true},
    {"Rate", "UI/layer/RateLayer", false, false, true},
    {"ChangeName", "team/ChangeName", false, false, true},
    {"WelcomeGift", "UI/layer/WelcomeGift", false, true, false},
    {"Daily", "UI/layer/DailyLayer", false, true, false},
};

// There is no range check, so the kind must be a valid index into kKinds, and the rows must keep
// the order of the enum.
const KindInfo& Info(Kind kind) {
    return kKinds[static_cast<int>(kind)];
}

// A scene is being torn down: its windows are going, and nothing may open into it.
bool TearingDown() {
    // A root that no longer exists does not count as tearing down; Create turns that case away
    // with a warning.
    for (const engine::NodeRef& root : {GameGlobals::UIRoot, GameGlobals::UIRoot2})
        if (engine::Node* n = root.Get(); n && n->GetScene()->IsUnloading()) return true;
    engine::Scene* active = engine::Engine::Current().scenes.Active();
    return active && active->IsUnloading();
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
std::string_view UIPopManager::KindName(PopupKind kind) {
    return Info(kind).name;
}
std::string_view UIPopManager::KindPath(PopupKind kind) {
    return Info(kind).path;
}
bool UIPopManager::InLoginSet(PopupKind kind) {
    return Info(kind).login;
}
bool UIPopManager::InOtherSet(PopupKind kind) {
    return Info(kind).others;
}

std::string UIPopManager::ConditionName(PopCondition c) {
    switch (c) {
        case PopCondition::keep:
            return "keep";
        case PopCondition::login:
            return "login";
        case PopCondition::game_back:
            return "game_back";
        case PopCondition::game_win:
            return "game_win";
    }
    // A value outside the enumerators is logged as its number.
    return std::to_string(static_cast<int>(c));
}

void UIPopManager::Awake() {
    GameLog::Log("UIPopManager created");
    popLists.clear();
}

void UIPopManager::Start() {
    GameLog::Log("UIPopManager listens to ui_pop_event");
    // Events sent before this point are missed, but kinds added earlier stay in the list for the
    // next one.
    EventCenter::Instance().AddListener(events::ui_pop_event, this, &UIPopManager::OnPopEvent);
}

// Undoes the registration made in Start, with the same event, object and method, since the event
// center lives on after this component.
void UIPopManager::OnDestroy() {
    EventCenter::Instance().RemoveListener(events::ui_pop_event, this, &UIPopManager::OnPopEvent);
}

void UIPopManager::AddPopList(PopupKind kind) {
    GameLog::Log("AddPopList: " + std::string(KindName(kind)));
    // A kind that is already queued keeps its place and is not added twice.
    if (std::find(popLists.begin(), popLists.end(), kind) == popLists.end())
        popLists.push_back(kind);
}

void UIPopManager::AddPopListFirst(PopupKind kind) {
    GameLog::Log("AddPopListFirst: " + std::string(KindName(kind)));
    // A queued kind is not moved up: with Rate, Daily in the list, adding Daily first changes
    // nothing.
    if (std::find(popLists.begin(), popLists.end(), kind) == popLists.end())
        popLists.insert(popLists.begin(), kind);
}

void UIPopManager::OnPopEvent(const std::any& condition) {
    // The pointer form gives null on a mismatch instead of throwing. The type must match exactly,
    // so a plain int is refused.
    const auto* c = std::any_cast<PopCondition>(&condition);
    if (!c) {
        GameLog::Error("ui_pop_event: the argument is not a PopCondition");
        return;
    }
    // Returning before a kind is chosen leaves the list and lastCondition as they were, so an
    // event during unloading uses up no popup.
    if (TearingDown()) {
        GameLog::Log("ui_pop_event ignored: the scene is unloading");
        return;
    }
    // An event with keep goes on under the condition before it: after login, keep still picks from
    // the login set.
    if (*c != PopCondition::keep) lastCondition = *c;
    GameLog::Log("ui_pop_event : " + ConditionName(lastCondition));

    std::optional<PopupKind> chosen = Choose();
    if (!chosen) return;
    // The chosen kind goes even when nothing opened, so one broken screen never holds back
    // the kinds behind it.
    if (!ShowKind(*chosen))
        GameLog::Warning("ui_pop_event: no screen for " + std::string(KindName(*chosen)) +
                         " could be made; it leaves the queue");
    // Erasing by value, not by position, stays correct even if the list changed while the screen
    // was being made.
    std::erase(popLists, *chosen);
}

// Kinds that the condition does not admit are passed over and stay queued. With Daily, Rate in the
// list, game_win picks Rate and leaves Daily; login picks Daily.
std::optional<UIPopManager::PopupKind> UIPopManager::Choose() {
    const bool login = lastCondition == PopCondition::login;
    for (PopupKind kind : popLists) {
        if (login) {
            if (InLoginSet(kind)) return kind;
            continue;
        }
        GameLog::Log(KindName(kind));
        if (InOtherSet(kind)) return kind;
    }
    return std::nullopt;
}

bool UIPopManager::ShowKind(PopupKind kind) {
    // True without a screen: the kind leaves the list and no warning is logged.
    if (kind == PopupKind::BalloonRace && EventsLink::RaceIsOpen()) return true;  // by design
    return Create(kind) != nullptr;
}

engine::Node* UIPopManager::Create(PopupKind kind) {
    const KindInfo& info = Info(kind);
    const engine::NodeRef& root = info.upperRoot ? GameGlobals::UIRoot2 : GameGlobals::UIRoot;
    // Checked here as well as in OnPopEvent, because the Show methods come straight to this point.
    if (!root.Alive() || root->GetScene()->IsUnloading()) {
        GameLog::Warning(std::string(info.name) + ": no UI root to open " + info.path + " under");
        return nullptr;
    }
    engine::Node* screen = engine::Engine::Current().Resources().Instantiate(info.path, root.Get());
    // The added component puts the start layer in the window queue when it starts; a caller that
    // wants it at the head must call SetFirst on it before then.
    if (screen && kind == PopupKind::StartLayer) screen->AddComponent<UIInterface>();
    return screen;
}

// Like the Show methods below, this leaves popLists alone, so the same kind, if queued, can still
// open on a later event. Null means that no screen was made.
engine::Node* UIPopManager::ShowGloryPassStart() {
    return Create(PopupKind::GloryPassStart);
}
engine::Node* UIPopManager::ShowGloryPassFinish() {
    return Create(PopupKind::GloryPassFinish);
}
engine::Node* UIPopManager::ShowGloryPassUI() {
    return Create(PopupKind::GloryPassUI);
}
engine::Node* UIPopManager::ShowRemoveAdPack() {
    return Create(PopupKind::RemoveAdPack);
}
engine::Node* UIPopManager::ShowCirclePack() {
    return Create(PopupKind::CirclePack);
}
engine::Node* UIPopManager::ShowBookLayer() {
    return Create(PopupKind::BookStart);
}
engine::Node* UIPopManager::ShowStartLayer() {
    return Create(PopupKind::StartLayer);
}
engine::Node* UIPopManager::ShowCarnieReward() {
    return Create(PopupKind::CarnieReward);
}
engine::Node* UIPopManager::ShowGrandaPack() {
    return Create(PopupKind::GrandaPack);
}
engine::Node* UIPopManager::ShowTeamPack() {
    return Create(PopupKind::TeamPack);
}
engine::Node* UIPopManager::ShowRateLayer() {
    return Create(PopupKind::Rate);
}
engine::Node* UIPopManager::ShowChangeName() {
    return Create(PopupKind::ChangeName);
}
engine::Node* UIPopManager::ShowWelcomeGift() {
    return Create(PopupKind::WelcomeGift);
}
engine::Node* UIPopManager::ShowDailyLayer() {
    return Create(PopupKind::Daily);
}

engine::Node* UIPopManager::ShowBalloonRace() {
    // An open race gives null, the same answer as a failed creation, whereas ShowKind counts it as
    // handled.
    if (EventsLink::RaceIsOpen()) return nullptr;
    return Create(PopupKind::BalloonRace);
}

}  // namespace core
