/*
 * Sets up a piece's cell, kind and picture, changes the picture as the piece takes hits, and plays
 * its fall, bounce, press light and removal. The set-up methods all go through SetCell and
 * ShowSprite. PlayFall turns arrayOfPoint into one sequence kept in m_moveSeq and raises
 * m_falling, which the landing step or StopMove lowers again. Tween callbacks hold references and
 * test them first, because the piece may be gone by the time they run.
 */
#include "level/Element.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "level/FallPath.h"
#include "level/GameControl.h"
#include "level/TouchSwap.h"
#include "level/Wobble.h"

namespace level {

namespace {

// An index outside the list gives an empty name instead of a bad read. That name is static because
// the function returns a reference, which must outlive the call.
const std::string& SpriteAt(const std::vector<std::string>& list, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : none;
}

// The press light's material: a white copy of the piece added over it brightens the piece.
engine::Blend LightMaterialBlend() {
    auto& res = engine::Engine::Current().Resources();
    const std::optional<nlohmann::json> material = res.LoadJson(Element::kLightMaterial);
    if (!material) return engine::Blend::Normal;
    // A document that is not an object counts as having no "blend" entry, so it ends in the logged
    // fallback; a resource that fails to load falls back without a message.
    const auto blend = material->is_object() ? material->find("blend") : material->end();
    if (blend != material->end() && *blend == "additive") return engine::Blend::Additive;
    if (blend != material->end() && *blend == "normal") return engine::Blend::Normal;
    engine::LogError(std::string(Element::kLightMaterial) +
                     ": \"blend\" is not \"additive\" or \"normal\"; the light blends normally");
    return engine::Blend::Normal;
}

}  // namespace

engine::Tween RelativeMove(engine::Node* node, engine::Vec2 delta, float duration) {
    return engine::tween::LocalMoveBy(node, engine::Vec3(delta), duration);
}

void Element::Fields(engine::FieldBinder& b) {
    b("m_bodyObj", m_bodyObj);
    b("m_texture", m_texture);
    b("m_elementSps", m_elementSps);
    b("m_specialSps", m_specialSps);
}

void Element::SetCell(int x, int y) {
    m_row = x;
    m_col = y;
}

// Leaves the node's size alone, so a new picture is drawn at the size an earlier set-up gave it.
void Element::ShowSprite(const std::string& sprite) {
    if (m_texture) m_texture->sprite = sprite;
}

void Element::ShowSprite(const std::string& sprite, engine::Vec2 size) {
    if (!m_texture) return;
    m_texture->sprite = sprite;
    m_texture->node().size = size;
}

engine::Image* Element::GetTexture() const {
    return m_texture.Get();
}

engine::CanvasGroup* Element::Group() const {
    return node().GetComponent<engine::CanvasGroup>();
}

void Element::InitType(int x, int y, int colour) {
    SetCell(x, y);
    m_type = colour;
    // A paw does not keep 6 as its type: InitEgg overwrites m_type with 10.
    if (colour == 6) {
        InitEgg(x, y);
        return;
    }
    ShowSprite(SpriteAt(m_elementSps, colour - 1));
}

void Element::InitRandom(int x, int y, int type) {
    SetCell(x, y);
    m_type = type;
    // Types 7 and 6 are only requests: the coin ends up with m_type 17 and the paw with 10. Plain
    // pieces keep their number, so type 3 shows m_elementSps[2].
    if (type == 7)
        InitCoin(x, y);
    else if (type == 6)
        InitEgg(x, y);
    else
        ShowSprite(SpriteAt(m_elementSps, type - 1));
}

void Element::InitSpecial(int x, int y, ClearType t) {
    SetCell(x, y);
    SetSpecial(t);
}

void Element::InitEgg(int x, int y) {
    InitKind(x, y, ElementKind::egg, 10, 1, "element/Dogclaw");
    ShowSprite("element/Dogclaw", {84, 84});
}

// Coins share the egg kind with paws, so only m_type, 17 against 10, tells the two apart.
void Element::InitCoin(int x, int y) {
    InitKind(x, y, ElementKind::egg, 17, 1, "element/Item_coin");
    ShowSprite("element/Item_coin", {89, 89});
}

void Element::InitKind(int x, int y, int kind, int type, int level, const std::string& sprite) {
    SetCell(x, y);
    m_kind = kind;
    m_type = type;
    m_level = level;
    ShowSprite(sprite);
}

namespace {
std::string WithLevel(const char* sprite, int level) {
    return sprite + std::to_string(level);
}
engine::Vec2 NaturalSize(const std::string& sprite) {
    return engine::Engine::Current().Sprites().Get(sprite).size;
}
constexpr engine::Vec2 kPigSize{78, 78}, kPigSize1{82, 82};
}  // namespace

// Amphora, carrot and shell are all of kind vase, with types 1, 2 and 3, so code that handles the
// kind must look at m_type too. At level 2 the picture is "element/Amphora2".
void Element::InitVase(int x, int y, int level) {
    InitKind(x, y, ElementKind::vase, 1, level, "");
    ShowSprite(WithLevel("element/Amphora", level), {80, 80});
    // The shift is relative to where the picture stands, so running this set-up twice would lower
    // it twice.
    if (m_texture) m_texture->node().localPosition.y -= 3;
}

void Element::InitCarrot(int x, int y, int level) {
    InitKind(x, y, ElementKind::vase, 2, level, "");
    ShowSprite(WithLevel("element/Carrot", level), {78, 78});
}

void Element::InitShell(int x, int y, int level) {
    InitKind(x, y, ElementKind::vase, 3, level, "");
    const std::string sprite = WithLevel("element/Shell", level);
    // Shell pictures take the size of their own sprite, so DoVase has to set the size again
    // whenever the level changes.
    ShowSprite(sprite, NaturalSize(sprite));
}

void Element::InitPig(int x, int y, int level) {
    InitKind(x, y, ElementKind::pig, 0, level, "");
    ShowSprite(WithLevel("element/bear", level), level == 1 ? kPigSize1 : kPigSize);
}

void Element::InitRock(int x, int y) {
    SetCell(x, y);
    m_kind = ElementKind::rock;
    // Starts at two to match the picture rock_1; DoRock shows rock_2 once a hit has been taken.
    m_level = 2;
    ShowSprite("element/rock_1", {80, 80});
}

void Element::InitHoneyBottle(int x, int y) {
    InitKind(x, y, ElementKind::honeyBottle, 1, 2, "");
    ShowSprite("element/BottleHoneyLevel2", {78, 78});
}

void Element::InitBird22(int x, int y) {
    SetCell(x, y);
    m_kind = ElementKind::bird;
    ShowSprite("element/item_chick");
}

void Element::WobblePicture() {
    if (m_texture) Wobble(m_texture->GetNode(), 10, 17);
}

// Expects m_level to be lowered already, as the level picks the picture. Type 2 only wobbles here,
// because its pictures are changed by DoCarrot.
void Element::DoVase() {
    if (m_type == 3) {
        const std::string sprite = WithLevel("element/Shell", m_level);
        ShowSprite(sprite, NaturalSize(sprite));
    } else if (m_type == 1) {
        ShowSprite(WithLevel("element/Amphora", m_level));
    }
    WobblePicture();
}

void Element::DoCarrot() {
    ShowSprite(WithLevel("element/Carrot", m_level));
    WobblePicture();
}

void Element::DoPig() {
    ShowSprite(WithLevel("element/bear", m_level));
    // Level 1 is the one pig picture with a larger size, 82 instead of 78; the other levels keep
    // the size from set-up.
    if (m_level == 1 && m_texture) m_texture->node().size = kPigSize1;
}

void Element::DoRock() {
    ShowSprite("element/rock_2");
    WobblePicture();
}

void Element::DoHoneyBottle() {
    ShowSprite("element/BottleHoneyLevel1", {78, 78});
}

void Element::SetSpecial(ClearType t) {
    m_kind = ElementKind::special;
    // Replaces the colour with -1, outside the plain colours 1 to 5, so a special made from a
    // coloured piece no longer carries that colour.
    m_type = -1;
    m_specialType = t;
    ShowSprite(SpriteAt(m_specialSps, t - 1));
    // The fire effect is loaded through the engine, so it is left out when no engine is current;
    // the rest of the change still happens.
    if (t == Area_Clear && m_texture && engine::Engine::HasCurrent()) {
        auto& res = engine::Engine::Current().Resources();
        if (engine::Node* fire =
                res.InstantiateFromBundle("effect", "FirePoint", m_texture.Get()->GetNode()))
            fire->localPosition = {-12.4f, 11.4f, 0};
    }
}

void Element::SetCombine(int x, int y) {
    // The first target wins: later calls are ignored while m_combining is set.
    if (m_combining) return;
    m_combining = true;
    m_combineVec = {static_cast<float>(x), static_cast<float>(y)};
}

// The three offsets, -2, +3 and -1, add up to zero and the scale ends at one, so the piece
// finishes exactly where it landed. Changing one offset without the others would make pieces drift
// off their cells.
void Element::AppendBounce(engine::Sequence& seq) {
    engine::Node* n = GetNode();
    seq.Append(RelativeMove(n, {0, -2}, 0.1f))
        .Join(engine::tween::Scale(n, engine::Vec3{1.03f, 0.97f, 1}, 0.1f))
        .Append(RelativeMove(n, {0, 3}, 0.1f))
        .Join(engine::tween::Scale(n, engine::Vec3::One(), 0.1f))
        .Append(RelativeMove(n, {0, -1}, 0.1f))
        .Join(engine::tween::Scale(n, engine::Vec3::One(), 0.1f));
}

float Element::Move() {
    return PlayFall(kPieceFall);
}

float Element::PlayFall(const FallTiming& timing, std::function<void()> landed) {
    // A piece with no recorded path returns 0 and never runs `landed`, so GetLongestFall can call
    // Move on every piece, standing ones included.
    if (arrayOfPoint.empty()) return 0;
    using Kind = FallSegment::Kind;
    FallPlan plan = PlanFall(arrayOfPoint, timing);
    // Emptied as soon as the plan is made, so that the next Move does not replay these steps and
    // the next fall records from a clean start.
    arrayOfPoint.clear();
    m_falling = true;
    engine::Sequence seq = engine::tween::NewSequence(this);
    engine::NodeRef self(GetNode());
    engine::Ref<Element> me(this);
    for (const FallSegment& s : plan.segments) {
        switch (s.kind) {
            case Kind::Pause:
                seq.AppendInterval(s.duration);
                break;
            case Kind::Activate:
                // Steps of one straight fall each activate at the same moment: once is enough.
                if (&s != plan.segments.data() && (&s - 1)->kind == Kind::Activate) break;
                seq.AppendCallback([self] {
                    if (self) self->SetActive(true);
                });
                break;
            case Kind::Move:
                seq.Append(
                    RelativeMove(GetNode(), s.offset, s.duration).SetEase(engine::Ease::InSine));
                // The fade runs alongside the move, not after it, so it adds nothing to the time
                // to land. A piece without a CanvasGroup just moves.
                if (s.fade > 0) {
                    if (engine::CanvasGroup* g = Group())
                        seq.Join(engine::tween::Fade(g, 1, s.fade));
                }
                break;
        }
    }
    // Placed before the bounce so that the piece counts as landed after plan.seconds, the time
    // returned to the caller. Put after the bounce, it would leave m_falling set for another 0.3 s
    // while the settle step already runs.
    seq.AppendCallback([me, landed = std::move(landed)] {
        if (!me) return;
        me->m_falling = false;
        if (landed) landed();
    });
    AppendBounce(seq);
    m_moveSeq = seq;
    return plan.seconds;
}

void Element::StopMove() {
    // A piece that has never fallen has no sequence to kill, so this can be called at any time,
    // including from OnDestroy.
    if (m_moveSeq.Core()) m_moveSeq.Kill();
    m_moveSeq = {};
    // The killed fall never reaches the step that lands it; left set, the flag would keep the
    // piece out of every match and exit for the rest of the level.
    m_falling = false;
}

void Element::CreateLightImage() {
    // The light is made once and then reused; it copies the picture and size the piece has at that
    // moment.
    if (m_lightImage || !m_texture) return;
    engine::Node* light = m_texture->node().CreateChild("Light");
    light->size = m_texture->node().size;
    auto* img = light->AddComponent<engine::Image>();
    img->sprite = m_texture->sprite;
    img->preserveAspect = true;
    // The light lies over the picture, so it must not take the touches meant for the piece.
    img->raycastTarget = false;
    img->color = {1, 1, 1, 0};
    img->blend = LightMaterialBlend();
    m_lightImage = img;
    engine::tween::Color(img, engine::Color::White(), 0.1f);
}

void Element::ShowPressLight() {
    CreateLightImage();
    if (!m_lightImage) return;
    m_lightImage->node().SetActive(true);
    // HidePressLight only deactivates the node and leaves its alpha, so each press starts again
    // from transparent.
    m_lightImage->color = {1, 1, 1, 0};
    engine::tween::Fade(m_lightImage.Get(), 0.6f, 0.04f);
}

void Element::HidePressLight() {
    if (m_lightImage) m_lightImage->node().SetActive(false);
}

void Element::Remove() {
    if (m_removing) return;
    m_removing = true;
    // The bounce also drives the node's scale and would work against the shrinking.
    if (m_bounceSeq.Core()) m_bounceSeq.Kill();
    engine::NodeRef self(GetNode());
    engine::tween::Scale(GetNode(), engine::Vec3{}, 0.2f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (self) self->Destroy();
        });
}

void Element::OnBounce() {
    // A piece that is shrinking away must not bounce, as the bounce would scale it back up to full
    // size.
    if (m_removing) return;
    m_bounceSeq = engine::tween::NewSequence(this);
    AppendBounce(m_bounceSeq);
}

// Swaps and taps are the touch input's rules; the piece only receives the events.
void Element::OnPointerDown(engine::PointerEvent& e) {
    // With no GameControl present the touch is dropped; the same holds for release and drag.
    if (GameControl* gc = GameControl::Instance()) PressPiece(*gc, *this, e.position);
}

void Element::OnPointerUp(engine::PointerEvent&) {
    if (GameControl* gc = GameControl::Instance()) TapPiece(*gc, *this);
}

void Element::OnDrag(engine::PointerEvent& e) {
    if (GameControl* gc = GameControl::Instance()) DragPiece(*gc, *this, e.position);
}

}  // namespace level
