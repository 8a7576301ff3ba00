#include "specials/KindClearing.h"

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "level/FlowerPot.h"
#include "level/GameControl.h"
#include "level/JellyDuck.h"
#include "level/LanternElement.h"
#include "level/Obstacle.h"
#include "level/PieceSpawner.h"
#include "level/PizzaBox.h"
#include "level/PropsBag.h"
#include "level/RingBox.h"
#include "specials/Grass.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"

namespace specials {

using level::ClearType;
using level::Element;
using level::ElementKind;
using level::GameControl;

namespace {

constexpr float kEffectSeconds = 2;
constexpr double kFlowerGrassDelay = 0.04;
constexpr double kJamDelay = 0.1;

// Goal types the kinds count.
enum Goal : int {
    kVaseGoal = 16,
    kBearGoal = 21,
    kRingBoxGoal = 22,
    kFlowerPotGoal = 23,
    kRockGoal = 28,
    kOvenGoal = 34,
    kCarrotGoal = 35,
    kLanternGoal = 36,
    kPizzaGoal = 43,
    kHoneyGoal = 45,
    kShellGoal = 51,
};
constexpr int kRubberGoal = 14;
constexpr int kPawType = 10;

void Sound(const char* name) {
    core::AudioManager::Instance().PlaySoundAndVibrate(name);
}

void Effect(GameControl& gc, const char* name, int x, int y) {
    NewEffectAt(gc, name, x, y, kEffectSeconds);
}

// The piece's last level is gone: it leaves its cell at once.
void Finish(GameControl& gc, Element& piece, int x, int y) {
    piece.node().Destroy();
    gc.Element_Arr[x][y] = {};
}

template <class T>
T* As(Element& piece) {
    return dynamic_cast<T*>(&piece);
}

// Runs `step` on the controller `seconds` from now, unless the level is gone by then.
template <class Fn>
void Later(GameControl& gc, double seconds, Fn step) {
    engine::Ref<GameControl> control(&gc);
    engine::Engine::Current().scheduler.After(&gc, seconds, [control, step] {
        if (GameControl* g = control.Get()) step(*g);
    });
}

void ClearCollectable(GameControl& gc, Element& piece, int x, int y) {
    Sound("match_clow");
    const bool taken = CollectTarget(gc, x, y, piece.m_type);
    if (piece.m_type == kPawType) PawAction(gc, x, y);
    gc.Element_Arr[x][y] = {};
    // A unit no goal wanted shrinks away; a taken one is shown by its goal's flight.
    if (taken) {
        piece.node().Destroy();
        return;
    }
    engine::NodeRef view(piece.GetNode());
    engine::tween::Scale(piece.GetNode(), engine::Vec3{}, 0.2f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([view] {
            if (view) view->Destroy();
        });
}

void ClearVase(GameControl& gc, Element& piece, int x, int y) {
    const int before = piece.m_level;
    piece.m_level -= 1;
    const bool carrot = piece.m_type == 2, shell = piece.m_type == 3;
    Sound(shell ? "shell" : "match_vase");
    if (before <= 1) {
        CollectTarget(gc, x, y, carrot ? kCarrotGoal : shell ? kShellGoal : kVaseGoal);
        if (carrot || shell)
            CarrotAction(gc, x, y);
        else
            VaseAction(gc, x, y);
        Finish(gc, piece, x, y);
    } else if (carrot) {
        piece.DoCarrot();
        CarrotAction(gc, x, y);
    } else {
        piece.DoVase();
        VaseAction(gc, x, y);
    }
}

void ClearBear(GameControl& gc, Element& piece, int x, int y) {
    Sound("match_pig");
    const int before = piece.m_level;
    piece.m_level -= 1;
    if (before <= 1) {
        CollectTarget(gc, x, y, kBearGoal);
        Finish(gc, piece, x, y);
        BearAction(gc, x, y);
        return;
    }
    piece.DoPig();
    if (piece.m_level == 2)
        BearAction2(gc, x, y);
    else
        BearAction1(gc, x, y);
}

void ClearRingBox(GameControl& gc, Element& piece, int x, int y) {
    const int before = piece.m_level;
    piece.m_level -= 1;
    if (before <= 1) {
        Sound("match_pear2");
        RingBoxAction(gc, x, y);
        CollectTarget(gc, x, y, kRingBoxGoal);
        Finish(gc, piece, x, y);
        return;
    }
    Sound("match_pear");
    RingBoxOpenAction(gc, x, y);
    if (auto* box = As<level::RingBox>(piece)) box->DoRingBox();
}

void ClearFlowerPot(GameControl& gc, Element& piece, int x, int y) {
    piece.m_level -= 1;
    Sound("match_flower");
    if (piece.m_level > 0) {
        FlowerPotAction2(gc, x, y);
        if (auto* pot = As<level::FlowerPot>(piece)) pot->DoFlowerPot();
        return;
    }
    FlowerPotAction(gc, x, y);
    Finish(gc, piece, x, y);
    Later(gc, kFlowerGrassDelay, [x, y](GameControl& g) {
        SpreadPinkGrass(g, x, y);
        g.RecountFloorTargets();
        CollectTarget(g, x, y, kFlowerPotGoal);
    });
}

void ClearRock(GameControl& gc, Element& piece, int x, int y) {
    piece.m_level -= 1;
    Sound("match_flower");
    JaditeAction(gc, x, y);
    if (piece.m_level > 0) {
        piece.DoRock();
        return;
    }
    Finish(gc, piece, x, y);
    CollectTarget(gc, x, y, kRockGoal);
}

void ClearOven(GameControl& gc, Element& piece, int x, int y) {
    if (piece.m_closing) return;
    piece.m_level -= 1;
    Sound("match_flower");
    OvenAction(gc, x, y);
    CollectTarget(gc, x, y, kOvenGoal);
    Finish(gc, piece, x, y);
}

void ClearBag(GameControl& gc, Element& piece, int x, int y) {
    const int before = piece.m_level;
    piece.m_level -= 1;
    if (before > 1) {
        PouchAction1(gc, x, y);
        if (auto* bag = As<level::PropsBag>(piece)) bag->DoBag();
        return;
    }
    const int content = piece.m_type;
    PouchAction2(gc, x, y);
    Finish(gc, piece, x, y);
    const ClearType t = BagRelease(content, engine::Engine::Current().random);
    if (t == level::No_Clear) {
        engine::LogWarning("props bag at (" + std::to_string(x) + "," + std::to_string(y) +
                           "): content " + std::to_string(content) +
                           " names no special; it releases nothing");
        return;
    }
    CreateSpecialAt(gc, x, y, t, true);
}

void ClearLantern(GameControl& gc, Element& piece, int x, int y) {
    piece.m_level -= 1;
    Sound("match_flower");
    piece.m_can = true;
    if (piece.m_level > 0) {
        if (auto* lantern = As<level::LanternElement>(piece)) lantern->DoLatern();
        return;
    }
    LanternAction(gc, x, y);
    Finish(gc, piece, x, y);
    CollectTarget(gc, x, y, kLanternGoal);
}

void ClearPizza(GameControl& gc, Element& piece, int x, int y) {
    piece.m_level -= 1;
    Sound("match_flower");
    if (piece.m_level > 0) {
        if (auto* box = As<level::PizzaBox>(piece)) box->DoPizza();
        PizzaAction1(gc, x, y);
        return;
    }
    Finish(gc, piece, x, y);
    PizzaAction2(gc, x, y);
    PizzaAction1(gc, x, y);
    CollectTarget(gc, x, y, kPizzaGoal);
}

void ClearHoneyBottle(GameControl& gc, Element& piece, int x, int y) {
    piece.m_level -= 1;
    Sound("match_flower");
    if (piece.m_level > 0) {
        piece.DoHoneyBottle();
        gc.JamBgAction(x, y);
        return;
    }
    Finish(gc, piece, x, y);
    gc.JamBgAction(x, y);
    Later(gc, kJamDelay, [x, y](GameControl& g) {
        SpreadJam(g, x, y);
        RecountRubberTarget(g);
        CollectTarget(g, x, y, kHoneyGoal);
    });
}

// A duck without levels left waits for an exit and takes no hits.
void ClearJellyDuck(GameControl& gc, Element& piece, int, int) {
    if (piece.m_level < 1) return;
    piece.m_level -= 1;
    Sound("match_flower");
    if (auto* duck = As<level::JellyDuck>(piece)) duck->SetLevel();
    JellyAction(gc, piece.node().localPosition + engine::Vec3{40, -40, 0});
}

struct KindClear {
    int kind;
    void (*clear)(GameControl& gc, Element& piece, int x, int y);
};
// Chicks and monsters are not here: they leave through exit cells.
constexpr KindClear kKindClears[] = {
    {ElementKind::egg, ClearCollectable},
    {ElementKind::vase, ClearVase},
    {ElementKind::pig, ClearBear},
    {ElementKind::pearl, ClearRingBox},
    {ElementKind::flower, ClearFlowerPot},
    {ElementKind::rock, ClearRock},
    {ElementKind::bowtie, ClearOven},
    {ElementKind::bag, ClearBag},
    {ElementKind::Lantern, ClearLantern},
    {ElementKind::pizzaBox, ClearPizza},
    {ElementKind::honeyBottle, ClearHoneyBottle},
    {ElementKind::jellyDuck, ClearJellyDuck},
};

}  // namespace

void ClearElement(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return;
    Element* piece = gc.Element_Arr[x][y].Get();
    if (!piece) return;
    piece->m_matching = false;
    for (const KindClear& k : kKindClears) {
        if (k.kind != piece->m_kind) continue;
        k.clear(gc, *piece, x, y);
        return;
    }
}

Element* CreateSpecialAt(GameControl& gc, int x, int y, ClearType t, bool popIn) {
    Element* piece = gc.CreateSpecialAt(x, y, t);
    if (piece && popIn) core::UiTools::PopIn(piece->GetNode(), 0, 1);
    return piece;
}

ClearType BagRelease(int content, engine::Random& random) {
    auto special = [](int t) { return t >= level::Row_Clear && t <= level::Fly_Clear; };
    if (content == 0) return static_cast<ClearType>(random.Range(level::Row_Clear, 6));
    if (content <= 10) return special(content) ? static_cast<ClearType>(content) : level::No_Clear;
    std::vector<int> digits;
    for (int d : level::DigitList(content))
        if (special(d)) digits.push_back(d);
    if (digits.empty()) return level::No_Clear;
    return static_cast<ClearType>(digits[random.Range(0, static_cast<int>(digits.size()))]);
}

void SpreadJam(GameControl& gc, int x, int y) {
    for (int cy = y - 1; cy <= y + 1; ++cy) {
        for (int cx = x - 1; cx <= x + 1; ++cx) {
            if (!gc.OnBoard(cx, cy) || gc.Board_Arr[cx][cy] != 0) continue;
            const level::Obstacle* o = gc.Obstacle_Arr[cx][cy].Get();
            // Rubber sticks to boxes (kind 0) and stones (kind 2), not to other obstacles.
            if (!o || (!o->m_bigObj && (o->m_kind == 0 || o->m_kind == 2)))
                gc.Rubber_Arr[cx][cy] = true;
        }
    }
    gc.RefreshJamGround();
}

void RecountRubberTarget(GameControl& gc) {
    int n = 0;
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            n += gc.Rubber_Arr[x][y];
    for (size_t a = 0; a < gc.m_collectTargets.size(); ++a) {
        if (gc.m_collectTargets[a].type != kRubberGoal) continue;
        if (a < gc.m_targetCounts.size()) gc.m_targetCounts[a] = n;
        if (a < gc.m_targetCounts2.size()) gc.m_targetCounts2[a] = n;
        if (a < gc.m_targeText.size() && gc.m_targeText[a])
            if (auto* text = gc.m_targeText[a]->GetComponent<engine::Text>())
                text->text = std::to_string(n);
    }
}

void PawAction(GameControl& gc, int x, int y) {
    Effect(gc, "CatPaw", x, y);
}
void VaseAction(GameControl& gc, int x, int y) {
    Effect(gc, "Amphora", x, y);
}
void CarrotAction(GameControl& gc, int x, int y) {
    Effect(gc, "CarrotPiece", x, y);
}
void BearAction(GameControl& gc, int x, int y) {
    Effect(gc, "bear", x, y);
}
void BearAction2(GameControl& gc, int x, int y) {
    Effect(gc, "bear2", x, y);
}
void BearAction1(GameControl& gc, int x, int y) {
    Effect(gc, "bear1", x, y);
}
void RingBoxAction(GameControl& gc, int x, int y) {
    Effect(gc, "RingBox", x, y);
}
void RingBoxOpenAction(GameControl& gc, int x, int y) {
    Effect(gc, "RingBoxOpen", x, y);
}
void FlowerPotAction(GameControl& gc, int x, int y) {
    Effect(gc, "FlowerPot_3", x, y);
}
void FlowerPotAction2(GameControl& gc, int x, int y) {
    Effect(gc, "FlowerPot2", x, y);
}
void JaditeAction(GameControl& gc, int x, int y) {
    Effect(gc, "Jadite", x, y);
}
void OvenAction(GameControl& gc, int x, int y) {
    Effect(gc, "oven", x, y);
}
void PouchAction1(GameControl& gc, int x, int y) {
    Effect(gc, "Pouch01", x, y);
}
void PouchAction2(GameControl& gc, int x, int y) {
    Effect(gc, "Pouch02", x, y);
}
void LanternAction(GameControl& gc, int x, int y) {
    Effect(gc, "lantern", x, y);
}
void PizzaAction1(GameControl& gc, int x, int y) {
    Effect(gc, "Pizza01", x, y);
}
void PizzaAction2(GameControl& gc, int x, int y) {
    Effect(gc, "Pizza02", x, y);
}
void JellyAction(GameControl& gc, engine::Vec3 position) {
    NewEffect(gc, "jelly", position, kEffectSeconds);
}

}  // namespace specials
