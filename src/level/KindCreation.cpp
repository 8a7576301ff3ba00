/*
 * Turns a level entry into a piece on the board through a table that maps kind and type to a
 * template and a set-up function. CreateKindPiece looks up the row, makes the view from the plain
 * piece template or a bundle, runs the row's init and enters the piece in Element_Arr only if that
 * succeeded. RegisterKindComponents registers the piece classes by name with the engine.
 */
#include "level/KindCreation.h"

#include <climits>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/ChickElement.h"
#include "level/Element.h"
#include "level/FlowerPot.h"
#include "level/GameControl.h"
#include "level/JellyDuck.h"
#include "level/LanternElement.h"
#include "level/LevelFile.h"
#include "level/MonsterElment.h"
#include "level/OvenElement.h"
#include "level/PizzaBox.h"
#include "level/PropsBag.h"
#include "level/RingBox.h"

namespace level {

namespace {

constexpr int kAnyType = INT_MIN;

// How one kind is made: from the piece template (no name) or a bundle template, and set up.
// `init` answers false when the template holds another class than the kind needs.
struct KindMaker {
    int kind;
    int type;  // kAnyType, or only entries of this type
    const char* bundleTemplate;
    // A plain function pointer, which a lambda without captures converts to, so the whole table
    // can be constexpr.
    bool (*init)(Element& piece, int x, int y, const ObjElement& o);
};

// Null when the piece is of another class; the rows pass that on as false and CreateKindPiece then
// discards the view.
template <class T>
T* As(Element& piece) {
    return dynamic_cast<T*>(&piece);
}

// MakerOf takes the first row that fits, so a row for one type has to stand before the kAnyType
// row of its kind: a vase of type 1 gets InitVase, and one of type 2 goes on to InitShell.
constexpr KindMaker kMakers[] = {
    {ElementKind::egg, kAnyType, nullptr,
     [](Element& p, int x, int y, const ObjElement&) {
         p.InitEgg(x, y);
         return true;
     }},
    {ElementKind::vase, 1, nullptr,
     [](Element& p, int x, int y, const ObjElement& o) {
         p.InitVase(x, y, o.level);
         return true;
     }},
    {ElementKind::vase, kAnyType, nullptr,
     [](Element& p, int x, int y, const ObjElement&) {
         // The entry's level is not used here; each shell is set up with the fixed 2.
         p.InitShell(x, y, 2);
         return true;
     }},
    {ElementKind::bird, 1, "chick",
     [](Element& p, int x, int y, const ObjElement&) {
         auto* chick = As<ChickElement>(p);
         if (chick) chick->InitBird(x, y);
         return chick != nullptr;
     }},
    {ElementKind::bird, kAnyType, "Monster",
     [](Element& p, int x, int y, const ObjElement&) {
         auto* monster = As<MonsterElment>(p);
         if (monster) monster->InitMonster(x, y);
         return monster != nullptr;
     }},
    {ElementKind::pig, kAnyType, nullptr,
     [](Element& p, int x, int y, const ObjElement& o) {
         p.InitPig(x, y, o.level);
         return true;
     }},
    {ElementKind::pearl, kAnyType, "RingBox",
     [](Element& p, int x, int y, const ObjElement&) {
         auto* box = As<RingBox>(p);
         if (box) box->InitRingBox(x, y);
         return box != nullptr;
     }},
    {ElementKind::flower, kAnyType, "FlowerPot",
     [](Element& p, int x, int y, const ObjElement&) {
         auto* pot = As<FlowerPot>(p);
         if (pot) pot->InitFlowerPot(x, y);
         return pot != nullptr;
     }},
    {ElementKind::rock, kAnyType, nullptr,
     [](Element& p, int x, int y, const ObjElement&) {
         p.InitRock(x, y);
         return true;
     }},
    {ElementKind::bowtie, kAnyType, "OvenElement",
     [](Element& p, int x, int y, const ObjElement& o) {
         auto* oven = As<OvenElement>(p);
         if (oven) oven->InitBowtie(x, y, o.level);
         return oven != nullptr;
     }},
    {ElementKind::bag, kAnyType, "PropsBag",
     [](Element& p, int x, int y, const ObjElement& o) {
         auto* bag = As<PropsBag>(p);
         // An entry whose `specified` yields no number sets the bag up with 0.
         if (bag) bag->InitBag(x, y, SpecifiedInt(o.specified).value_or(0));
         return bag != nullptr;
     }},
    {ElementKind::Lantern, kAnyType, "Lantern",
     [](Element& p, int x, int y, const ObjElement& o) {
         auto* lantern = As<LanternElement>(p);
         if (lantern) lantern->InitLatern(x, y, o.level);
         return lantern != nullptr;
     }},
    {ElementKind::pizzaBox, kAnyType, "PizzaBox",
     [](Element& p, int x, int y, const ObjElement&) {
         auto* box = As<PizzaBox>(p);
         if (box) box->InitPizza(x, y);
         return box != nullptr;
     }},
    {ElementKind::honeyBottle, kAnyType, nullptr,
     [](Element& p, int x, int y, const ObjElement&) {
         p.InitHoneyBottle(x, y);
         return true;
     }},
};

const KindMaker* MakerOf(const ObjElement& o) {
    for (const KindMaker& m : kMakers)
        if (m.kind == o.kind && (m.type == kAnyType || m.type == o.type)) return &m;
    return nullptr;
}

}  // namespace

Element* CreateKindPiece(GameControl& gc, int x, int y, const ObjElement& o) {
    const KindMaker* maker = MakerOf(o);
    // Both refusals come before a view exists, so nothing has to be destroyed, and the board check
    // covers the write to Element_Arr at the end.
    if (!maker || !gc.OnBoard(x, y)) return nullptr;
    Element* piece = nullptr;
    if (!maker->bundleTemplate) {
        piece = gc.NewPieceView(x, y);
    } else if (engine::Node* root = gc.m_elementRoot.Get()) {
        engine::Node* view = engine::Engine::Current().Resources().InstantiateFromBundle(
            "element_prefabs", maker->bundleTemplate, root);
        if (view) {
            view->localPosition = gc.GetPoint(x, y);
            // Asks for the base class only; whether it is the class the kind needs is settled by
            // init.
            piece = view->GetComponent<Element>();
            if (!piece) view->Destroy();
        }
    }
    // There is no piece when the root is empty, the view could not be made or the template carries
    // no Element.
    if (!piece) return nullptr;
    if (!maker->init(*piece, x, y, o)) {
        // bundleTemplate is not null here: the rows without a template return true from init, so
        // only bundle rows can fail.
        engine::LogError(std::string("element_prefabs/") + maker->bundleTemplate +
                         ": not the piece class of kind " + std::to_string(o.kind));
        piece->node().Destroy();
        return nullptr;
    }
    gc.Element_Arr[x][y] = piece;
    return piece;
}

// Each class that kMakers casts to is listed here, along with JellyDuck, which PlaceJellyDuck
// makes outside the table.
void RegisterKindComponents(engine::ComponentRegistry& r) {
    r.Register<ChickElement>("ChickElement");
    r.Register<MonsterElment>("MonsterElment");
    r.Register<RingBox>("RingBox");
    r.Register<FlowerPot>("FlowerPot");
    r.Register<OvenElement>("OvenElement");
    r.Register<PropsBag>("PropsBag");
    r.Register<LanternElement>("LanternElement");
    r.Register<PizzaBox>("PizzaBox");
    r.Register<JellyDuck>("JellyDuck");
}

}  // namespace level
