#include "specials/BringIns.h"

#include <array>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/ItemType.h"
#include "core/SaveManager.h"
#include "core/ToolIcon.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/SkeletonAnim.h"
#include "engine/Tween.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"
#include "specials/SpecialCreation.h"

namespace specials {

using level::ClearType;
using level::Element;
using level::GameControl;
using Hold = GameControl::TouchHold;

namespace {

engine::Engine& Eng() {
    return engine::Engine::Current();
}

// Placements whose delayed step has not run yet; the routine hands touch back at none.
using Placing = std::shared_ptr<int>;

// How one booster comes onto its piece: an effect of the "effect" bundle playing its clip
// once, then the special.
struct BoosterLook {
    ClearType type;
    const char* effect;
    const char* clip;
};
constexpr BoosterLook kRocketLook{level::Row_Clear, "hengshuHeti", "boosterBringIn"};
constexpr BoosterLook kTntLook{level::Area_Clear, "BoomHeti", "bringIn"};
constexpr BoosterLook kLightballLook{level::Color_Clear, "colorAnim", "BringIn"};
constexpr float kTurnDelay = 0.35f;
constexpr float kEffectAfterTurn = 0.3f;

// The boosters of the level-start screen, in the order they are placed; each chosen one but the
// first kind waits before it.
struct ChosenBooster {
    size_t slot;  // in GameGlobals::BroughtBoosters
    core::ItemType item;
    const BoosterLook* look;
    double waitBefore;
};
constexpr ChosenBooster kChosen[] = {
    {0, core::ItemType::Rocket, &kRocketLook, 0},
    {1, core::ItemType::TNT, &kTntLook, 0.15},
    {2, core::ItemType::Lightball, &kLightballLook, 0.15},
};

struct VideoRoll {
    int roll;
    const BoosterLook* look;
};
constexpr VideoRoll kVideoRolls[] = {{6, &kLightballLook}, {7, &kRocketLook}, {8, &kTntLook}};
constexpr double kRollStep = 0.12;

// The win-streak gift by streak: its window and the specials its boxes make, in flying order.
struct StreakGift {
    const char* window;
    std::vector<ClearType> boxes;
    double beforeClose;  // after the closing sound
};
const StreakGift kStreakGifts[] = {
    {"UI/merowgift/win_lv_1", {level::Row_Clear, level::Fly_Clear}, 0.3},
    {"UI/merowgift/win_lv_2", {level::Row_Clear, level::Fly_Clear, level::Area_Clear}, 0.3},
    {"UI/merowgift/win_lv_3",
     {level::Row_Clear, level::Fly_Clear, level::Area_Clear, level::Color_Clear},
     0.5},
};
constexpr float kBoxFlight = 0.7f;
constexpr float kBoxStagger = 0.1f;

const StreakGift* GiftOf(int winCount) {
    if (winCount < 1 || winCount > static_cast<int>(std::size(kStreakGifts))) return nullptr;
    return &kStreakGifts[winCount - 1];
}

int WinStreak() {
    return core::SaveManager::Instance().GetSingleData().winCount;
}

// The delayed step of every placement: the piece counts for the goals as one of its colour and
// becomes the special, if it still stands plain on its cell.
void TurnPiece(GameControl& gc, const engine::Ref<Element>& ref, ClearType type) {
    Element* piece = ref.Get();
    if (!piece || piece->m_kind != level::ElementKind::nomal ||
        !gc.OnBoard(piece->m_row, piece->m_col) ||
        gc.Element_Arr[piece->m_row][piece->m_col].Get() != piece) {
        core::GameLog::Log("bring-in: its piece is gone, nothing placed");
        return;
    }
    const int x = piece->m_row, y = piece->m_col;
    CollectTarget(gc, x, y, piece->m_type);
    BuildAction(gc, x, y);
    piece->SetSpecial(type);
}

void PlaceBooster(GameControl& gc, BoxList& list, const BoosterLook& look, const Placing& placing) {
    engine::Ref<Element> piece = GetBoxByList(list);
    if (!piece) return;
    if (engine::Node* effect =
            NewEffectAt(gc, look.effect, piece->m_row, piece->m_col, kTurnDelay + kEffectAfterTurn))
        if (auto* anim = effect->GetComponentInChildren<engine::SkeletonAnim>(true))
            anim->SetAnimation(0, look.clip, false);
    if (placing) ++*placing;
    engine::Ref<GameControl> control(&gc);
    // Timed on the controller, not the piece: the step runs (and is counted) whatever became
    // of the piece.
    Eng().scheduler.After(&gc, kTurnDelay, [control, piece, type = look.type, placing] {
        if (placing) --*placing;
        if (GameControl* g = control.Get()) TurnPiece(*g, piece, type);
    });
}

// The roll window of the video booster, rolling its icon `roll` times; null without a UI root.
engine::NodeRef ShowVideoRoll(int roll) {
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    engine::Node* window =
        root ? Eng().Resources().Instantiate("game_prefabs/adsBg", root) : nullptr;
    if (!window) return {};
    window->SetWorldPosition({0, 0, 0});
    if (auto* icon = window->GetComponentInChildren<core::ToolIcon>(true))
        icon->StartRollIndex(roll);
    else
        core::GameLog::Warning("game_prefabs/adsBg: no ToolIcon, the roll is not shown");
    return engine::NodeRef(window);
}

// A gift window's boxes (children of its first child's first child, in flying order) and the
// cover after them; empty when the window is not built that way.
struct GiftBoxes {
    std::vector<engine::NodeRef> boxes;
    engine::NodeRef cover;
};
GiftBoxes FindGiftBoxes(engine::Node* window, const StreakGift& gift) {
    engine::Node* first = window ? window->Child(0) : nullptr;
    engine::Node* holder = first ? first->Child(0) : nullptr;
    const size_t count = gift.boxes.size();
    if (!holder || holder->ChildCount() < count + 1) {
        if (window)
            core::GameLog::Warning(std::string(gift.window) + ": not " + std::to_string(count) +
                                   " boxes and a cover; the gifts are placed without them");
        return {};
    }
    GiftBoxes found;
    for (size_t i = 0; i < count; ++i)
        found.boxes.emplace_back(holder->Child(i));
    found.cover = holder->Child(count);
    return found;
}

// Box i flies to its piece and, as it lands, turns it; without a box the piece turns at the
// same moment.
void SendBox(GameControl& gc, engine::Node* box, const engine::Ref<Element>& target, ClearType type,
             float delay, const Placing& placing) {
    if (box && target) {
        Eng().Resources().Instantiate("UI/merowgift/Trail_tools", box);
        const engine::Vec3 to = target->GetNode()->WorldPosition();
        const float height = (2 - 0.5f * to.y / kSceneUnit) * kSceneUnit;
        engine::tween::Jump(box, to, height, 1, kBoxFlight)
            .SetDelay(delay)
            .SetEase(engine::Ease::InSine);
    }
    ++*placing;
    engine::Ref<GameControl> control(&gc);
    engine::NodeRef view(box);
    Eng().scheduler.After(&gc, delay + kBoxFlight, [control, view, target, type, placing] {
        --*placing;
        if (view) view->SetActive(false);
        if (GameControl* g = control.Get()) TurnPiece(*g, target, type);
    });
}

bool StillBoard(const GameControl& gc) {
    return gc.m_pendingFills == 0 && gc.m_flyingCount == 0 && !gc.m_holdSettle;
}

// Every wait is game time. The routine stops with the controller that owns it.
engine::Routine BringInRoutine(engine::Ref<GameControl> control) {
    using engine::Wait;
    control->HoldTouch(Hold::BringingIn);
    co_await Wait{0.3};
    BoxList list = InitBoxList(*control);
    const int winCount = WinStreak();
    control->bringCount = CountBringIns();
    if (static_cast<size_t>(control->bringCount) >= list.size()) {
        core::GameLog::Log("bring-ins wait for room: " + std::to_string(control->bringCount) +
                           " to place, " + std::to_string(list.size()) + " plain pieces");
        co_await Wait{0.2};
    } else {
        control->bringCount = 0;
        Placing placing = std::make_shared<int>(0);
        bool spent = false;
        for (const ChosenBooster& b : kChosen) {
            if (!core::GameGlobals::BroughtBoosters[b.slot]) continue;
            if (b.waitBefore > 0) co_await Wait{b.waitBefore};
            core::GameGlobals::BroughtBoosters[b.slot] = false;
            core::SaveManager::Instance().UseBooster(b.item, 1);
            PlaceBooster(*control, list, *b.look, placing);
            spent = true;
        }
        if (spent) core::SaveManager::Instance().RequestSave();

        if (core::GameGlobals::BoosterByVideo) {
            core::GameGlobals::BoosterByVideo = false;
            co_await Wait{0.3};
            const int roll = RollVideoBooster(Eng().random);
            core::AudioManager::Instance().PlaySound("coin_counter");
            engine::NodeRef window = ShowVideoRoll(roll);
            co_await Wait{roll * kRollStep + 0.4};
            if (window) window->Destroy();
            for (const VideoRoll& r : kVideoRolls)
                if (r.roll == roll) PlaceBooster(*control, list, *r.look, placing);
        }

        if (const StreakGift* gift = GiftOf(winCount)) {
            std::vector<engine::Ref<Element>> targets;
            for (size_t i = 0; i < gift->boxes.size(); ++i)
                targets.push_back(GetBoxByList(list));
            co_await Wait{0.5};
            core::AudioManager::Instance().PlaySound("fly2");
            engine::Node* root = core::GameGlobals::UIRoot.Get();
            engine::NodeRef window(root ? Eng().Resources().Instantiate(gift->window, root)
                                        : nullptr);
            co_await Wait{1};
            GiftBoxes boxes = FindGiftBoxes(window.Get(), *gift);
            co_await Wait{0.4};
            for (size_t i = 0; i < targets.size(); ++i) {
                engine::Node* box = i < boxes.boxes.size() ? boxes.boxes[i].Get() : nullptr;
                SendBox(*control, box, targets[i], gift->boxes[i],
                        static_cast<float>(i) * kBoxStagger, placing);
            }
            co_await Wait{kBoxFlight};
            if (boxes.cover) boxes.cover->SetActive(false);
            co_await Wait{0.4};
            core::AudioManager::Instance().PlaySound("fly1");
            co_await Wait{gift->beforeClose};
            if (window) window->Destroy();
        }
        co_await Wait{0.2};
        // Touch comes back only once every piece has turned.
        engine::WaitUntil allTurned{[placing] { return *placing <= 0; }};
        co_await allTurned;
    }
    control->ReleaseTouch(Hold::BringingIn);
    // Started by a settled move, or a move's gift met the goals: the move ends as a still
    // board does. A fill the gifts started (an opened window) ends it by itself.
    if (StillBoard(*control)) level::SettleStillBoard(*control);
}

}  // namespace

int CountBringIns() {
    int count = 0;
    for (bool chosen : core::GameGlobals::BroughtBoosters)
        if (chosen) ++count;
    if (core::GameGlobals::BoosterByVideo) ++count;
    if (const StreakGift* gift = GiftOf(WinStreak())) count += static_cast<int>(gift->boxes.size());
    return count;
}

std::vector<ClearType> StreakGifts(int winCount) {
    const StreakGift* gift = GiftOf(winCount);
    return gift ? gift->boxes : std::vector<ClearType>{};
}

int RollVideoBooster(engine::Random& random) {
    return random.Range(6, 9);
}

ClearType VideoBoosterSpecial(int roll) {
    for (const VideoRoll& r : kVideoRolls)
        if (r.roll == roll) return r.look->type;
    return level::No_Clear;
}

BoxList InitBoxList(GameControl& gc) {
    BoxList list;
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (gc.Window_Arr[x][y] != 0 || gc.Roof_Arr[x][y] || gc.Rubber_Arr[x][y]) continue;
            Element* piece = gc.Element_Arr[x][y].Get();
            if (piece && piece->m_kind == level::ElementKind::nomal) list.emplace_back(piece);
        }
    }
    return list;
}

engine::Ref<Element> GetBoxByList(BoxList& list) {
    if (list.empty()) return {};
    const size_t i = static_cast<size_t>(Eng().random.Range(0, static_cast<int>(list.size())));
    engine::Ref<Element> piece = list[i];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return piece;
}

bool HasRoomForBringIns(GameControl& gc) {
    gc.bringCount = CountBringIns();
    return static_cast<size_t>(gc.bringCount) < InitBoxList(gc).size();
}

void BringInRocket(GameControl& gc, BoxList& list) {
    PlaceBooster(gc, list, kRocketLook, nullptr);
}

void BringInTNT(GameControl& gc, BoxList& list) {
    PlaceBooster(gc, list, kTntLook, nullptr);
}

void BringInLightball(GameControl& gc, BoxList& list) {
    PlaceBooster(gc, list, kLightballLook, nullptr);
}

void BringInBoosters(GameControl& gc) {
    if (CountBringIns() == 0) return;
    Eng().scheduler.Start(&gc, BringInRoutine(engine::Ref<GameControl>(&gc)));
}

}  // namespace specials
