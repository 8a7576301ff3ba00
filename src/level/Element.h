#pragma once
// One piece on the board: a picture on the piece layer standing in one cell (a big piece in
// four). It carries what the play loop asks of a piece (cell, kind, colour or sub-type,
// special type, hits left, state flags) and plays its own animations: the fall along its
// recorded path, the press light, the landing bounce. The controller creates, places and
// destroys pieces and keeps them in Element_Arr; a piece never writes the grid itself.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "level/FallPath.h"

namespace engine {
class Image;
class CanvasGroup;
}  // namespace engine

namespace level {

// Values of m_kind, as ElementKind::egg.
struct ElementKind {
    enum : int {
        special = -1,  // rocket, TNT, light ball or propeller
        nomal = 0,
        egg = 1,
        vase = 2,
        bird = 3,
        pig = 4,
        pearl = 5,
        flower = 6,
        rock = 7,
        bowtie = 8,
        bag = 9,
        Lantern = 10,
        pizzaBox = 11,
        honeyBottle = 12,
        jellyDuck = 10001,  // a big piece over 2 x 2 cells
    };
};

// A move by `delta` from wherever the node is when the tween starts. Every move of a piece
// on the board is one of these, so moves that overlap on one piece (a fall that starts while
// a swap still slides it) add up instead of fighting over its position.
engine::Tween RelativeMove(engine::Node* node, engine::Vec2 delta, float duration);

// Values of m_specialType and m_buildType.
enum ClearType {
    No_Clear = 0,
    Row_Clear = 1,
    Col_Clear = 2,
    Area_Clear = 3,
    Color_Clear = 4,
    Fly_Clear = 5,
};

class Element : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IDragHandler {
public:
    int m_row = 0;  // board x
    int m_col = 0;  // board y
    int m_type = 0;
    int m_level = 0;
    engine::NodeRef m_bodyObj;
    int m_kind = ElementKind::nomal;
    engine::Ref<engine::Image> m_texture;
    std::vector<std::string> m_elementSps;  // by colour - 1
    std::vector<std::string> m_specialSps;  // by special type - 1
    bool m_removing = false;
    bool m_matching = false;
    bool m_coloring = false;
    bool m_jumping = false;
    bool m_swaping = false;
    ClearType m_specialType = No_Clear;
    ClearType m_buildType = No_Clear;
    engine::Vec2 m_combineVec{};
    bool m_combining = false;
    bool m_falling = false;
    std::vector<engine::Vec2> arrayOfPoint;  // the path the fall step recorded, in cells
    engine::Sequence m_bounceSeq;
    engine::Sequence m_moveSeq;
    engine::Ref<engine::Image> m_lightImage;
    engine::Vec2 m_pressPos{};
    bool m_dragDone = false;

    // Set-up: exactly one of these per piece.
    // A plain piece of colour 1 to 5; colour 6 makes a paw.
    void InitType(int x, int y, int colour);
    // 7 a coin, 6 a paw, any other a plain piece of that colour.
    void InitRandom(int x, int y, int type);
    void InitSpecial(int x, int y, ClearType t);
    void InitEgg(int x, int y);
    void InitCoin(int x, int y);
    // Kinds drawn from the piece template; the picture names end in the level.
    void InitVase(int x, int y, int level);
    void InitCarrot(int x, int y, int level);
    void InitShell(int x, int y, int level);
    void InitPig(int x, int y, int level);
    void InitRock(int x, int y);
    void InitHoneyBottle(int x, int y);
    // The chick picture a chick house throws onto the board; not a playing piece.
    void InitBird22(int x, int y);
    // What every set-up of a kind starts with: the cell, kind, type, level and picture.
    void InitKind(int x, int y, int kind, int type, int level, const std::string& sprite);

    // What these kinds show once the clear pass has lowered their level.
    void DoVase();
    void DoCarrot();
    void DoPig();
    void DoRock();
    void DoHoneyBottle();

    // Turns the piece into a special in place.
    void SetSpecial(ClearType t);
    void SetBuildSpecial(ClearType t) { m_buildType = t; }
    // Remembers the first cell the piece is told to merge into.
    void SetCombine(int x, int y);

    // Plays and empties the path; returns the seconds until the piece has landed.
    virtual float Move();
    void StopMove();

    // The press light: a copy of the picture drawn with the material of this resource.
    static constexpr const char* kLightMaterial = "LightMaterial";
    void ShowPressLight();
    void HidePressLight();
    void CreateLightImage();

    // Shrinks the piece away and destroys it; a second call does nothing.
    void Remove();
    // The landing bounce alone.
    void OnBounce();
    engine::Image* GetTexture() const;

    // Touch on the piece.
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;

    // Kind properties: the bowtie oven is closed; the lantern was hit in this move.
    bool m_closing = false;
    bool m_can = false;

    void Fields(engine::FieldBinder& b) override;

protected:
    void OnDestroy() override { StopMove(); }

    void SetCell(int x, int y);
    void ShowSprite(const std::string& sprite);
    void ShowSprite(const std::string& sprite, engine::Vec2 size);
    // The hit shake of the picture: -r degrees, r drawn from 10 to 17.
    void WobblePicture();
    // Plays and empties the path with the timing; `landed` runs as the piece lands.
    float PlayFall(const FallTiming& timing, std::function<void()> landed = {});

private:
    // The three steps of the landing bounce, appended to `seq`.
    void AppendBounce(engine::Sequence& seq);
    engine::CanvasGroup* Group() const;
};

}  // namespace level
