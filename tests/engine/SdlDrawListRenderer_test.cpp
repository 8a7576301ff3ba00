/*
 * Draws lists of items into a small in-memory surface and reads single pixels back to check
 * blending, transforms, masks, fills, text, PNGs, drawings and placeholders. A test builds its
 * items in canvas units with y pointing up, hands them to the renderer with a fitted viewport and
 * an atlas that resolves sprite names, then samples canvas points that are mapped to pixels
 * through the same viewport. Commands must be flushed before the surface is read. Tests that need
 * sprite files write them to a temporary folder first and then open an atlas of their own on it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/sdl/DrawListRenderer.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Lets a failed comparison print the colour's numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& o, Rgb c) {
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Draws into a 100 x 200 pixel surface through SDL's software renderer: no display needed.
// The canvas is then 640 x 1280 units, 0.15625 pixels a unit.
class SdlDrawListRendererTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared below, and each one uses those before
    // it: the renderer needs the surface, the caches need the renderer, and the drawer needs them
    // all.
    SdlDrawListRendererTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          text_(renderer_, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
          sprites_(renderer_, text_),
          drawer_(renderer_, sprites_, text_) {}
    // The software renderer draws into the surface, so it has to go before the surface does.
    ~SdlDrawListRendererTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    static DrawItem Solid(Vec2 centre, Vec2 size, Color c) {
        DrawItem d;
        // Identity axes followed by the translation, so the item is neither turned nor scaled.
        d.world = {1, 0, 0, 1, centre.x, centre.y};
        d.size = size;
        d.color = c;
        return d;
    }
    // A pop carries no area of its own, so callers pass an empty rect and only the kind counts.
    static DrawItem Clip(Vec2 centre, Vec2 size, DrawItem::Kind kind = DrawItem::Kind::PushClip) {
        DrawItem d = Solid(centre, size, {});
        d.kind = kind;
        return d;
    }

    void Draw(const std::vector<DrawItem>& items) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        drawer_.Draw(items, FitViewport(100, 200), atlas_);
        // SDL may hold draw commands in a batch; At reads the surface memory directly and would
        // see old pixels without the flush.
        SDL_RenderFlush(renderer_);
    }
    // The pixel under a canvas point.
    Rgb At(Vec2 canvas) const {
        Vec2 p = CanvasToWindow(FitViewport(100, 200), canvas);
        // RGBA32 stores red, green, blue and alpha as consecutive bytes on every platform, four to
        // a pixel. There is no bounds check, so the point must lie on the canvas.
        auto* px = static_cast<const Uint8*>(surface_->pixels) +
                   static_cast<int>(p.y) * surface_->pitch + static_cast<int>(p.x) * 4;
        return {px[0], px[1], px[2]};
    }
    int Count(Vec2 lo, Vec2 hi, bool (*pick)(Rgb)) const {
        int n = 0;
        // 6.4 units times 0.15625 is exactly one pixel, so the walk samples each pixel of the area
        // about once; the upper limits are left out.
        for (float y = lo.y; y < hi.y; y += 6.4f)
            for (float x = lo.x; x < hi.x; x += 6.4f)
                n += pick(At({x, y}));
        return n;
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    TextCache text_;
    SpriteTextures sprites_;
    DrawListRenderer drawer_;
    SpriteAtlas atlas_;
};

const Rgb kBlack{0, 0, 0};

TEST_F(SdlDrawListRendererTest, LaterItemsCoverEarlierOnesWithTheirAlphaAndMaterial) {
    DrawItem grey = Solid({-160, -320}, {320, 640}, {0, 1, 0, 1});
    grey.grey = true;
    Draw({Solid({0, 0}, {640, 1280}, {1, 0, 0, 1}),      // red everywhere
          Solid({0, 320}, {640, 640}, {0, 0, 1, 0.5f}),  // half-transparent blue on top
          grey});                                        // grey green bottom left
    EXPECT_EQ(At({200, -300}), (Rgb{255, 0, 0}));
    // Half of the blue over half of the red gives about 128 of each.
    Rgb mixed = At({0, 300});
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 128, 2);
    Rgb g = At({-200, -300});
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // Green weighs 0.587 in the usual luma formula, and 0.587 x 255 is about 150.
    EXPECT_NEAR(g.g, 150, 2) << "the grey of pure green";
}

TEST_F(SdlDrawListRendererTest, TheWholeTransformTurnsAndScalesTheRect) {
    // A 600 x 100 bar turned a quarter and scaled by 2 along its length: 100 wide, 1200 high.
    DrawItem bar = Solid({0, 0}, {600, 100}, {1, 1, 0, 1});
    // The x axis maps to (0, 2) and the y axis to (-1, 0). The half-length 300 thus becomes 600
    // upwards and the half-height 50 becomes 50 sideways, which leaves (70, 0) and (0, 620) just
    // outside.
    bar.world = {0, 2, -1, 0, 0, 0};
    Draw({bar});
    EXPECT_EQ(At({0, 550}), (Rgb{255, 255, 0}));
    EXPECT_EQ(At({40, -550}), (Rgb{255, 255, 0}));
    EXPECT_EQ(At({70, 0}), kBlack);
    EXPECT_EQ(At({0, 640 - 20}), kBlack);
}

TEST_F(SdlDrawListRendererTest, SeeThroughPlaceholdersFadeOnce) {
    // A half-transparent blue tile over black shows half its blue, not a quarter.
    atlas_.Define(
        {.name = "tile", .shape = SpriteShape::Rect, .color = {0, 0, 1, 0.5f}, .size = {80, 80}});
    DrawItem tile = Solid({0, 0}, {640, 1280}, Color::White());
    tile.sprite = "tile";
    Draw({tile});
    // Fading by the sprite's alpha twice, once when the tile is made and again when it is drawn,
    // would leave about 64.
    EXPECT_NEAR(At({0, 0}).b, 128, 3);
}

TEST_F(SdlDrawListRendererTest, MasksClipWhatTheyHoldAndNothingElse) {
    using K = DrawItem::Kind;
    // The first mask covers -160 to 160 both ways, and the second spans 450 to 550 in y, so the
    // two share no area. Nested masks must intersect: if the inner one replaced the outer, red
    // would show around (0, 500).
    Draw({Clip({0, 0}, {320, 320}), Solid({0, 0}, {640, 1280}, {0, 1, 0, 1}),
          Clip({0, 500}, {100, 100}),  // outside the first: shows nothing
          Solid({0, 0}, {640, 1280}, {1, 0, 0, 1}), Clip({}, {}, K::PopClip),
          Clip({}, {}, K::PopClip), Solid({0, -500}, {100, 100}, {0, 0, 1, 1}),
          Clip({}, {}, K::PopClip)});  // a stray pop is ignored
    EXPECT_EQ(At({0, 0}), (Rgb{0, 255, 0}));
    EXPECT_EQ(At({100, -100}), (Rgb{0, 255, 0}));
    EXPECT_EQ(At({250, 0}), kBlack);
    EXPECT_EQ(At({0, 300}), kBlack);
    EXPECT_EQ(At({0, -500}), (Rgb{0, 0, 255})) << "drawn after the mask closed";
}

TEST_F(SdlDrawListRendererTest, AFillAmountDrawsPartOfTheImageFromItsOrigin) {
    DrawItem bar = Solid({0, 0}, {640, 1280}, {1, 1, 1, 1});
    // A quarter of 640 is 160 units, so from the right edge the fill covers x from 160 to 320.
    bar.fillAmount = 0.25f;
    bar.fillOrigin = 1;  // from the right
    Draw({bar});
    EXPECT_EQ(At({300, 0}), (Rgb{255, 255, 255}));
    EXPECT_EQ(At({200, 0}), (Rgb{255, 255, 255}));
    EXPECT_EQ(At({100, 0}), kBlack);
    EXPECT_EQ(At({-300, 0}), kBlack);
}

TEST_F(SdlDrawListRendererTest, EachColourRunIsDrawnInItsColourWhereTheLayoutPutsIt) {
    ASSERT_TRUE(text_.Ok());
    // Measured with the font, as in the window.
    SdlTextMetrics metrics(text_);
    // Restores the null metrics however the test ends. It is declared after the metrics, so it is
    // destroyed first and the global pointer never refers to a dead object.
    struct Installed {
        explicit Installed(const TextMetrics* m) { TextMetrics::SetCurrent(m); }
        ~Installed() { TextMetrics::SetCurrent(nullptr); }
    } installed(&metrics);
    DrawItem t = Solid({0, 0}, {640, 400}, {});
    t.kind = DrawItem::Kind::Text;
    t.fontSize = 150;  // "MMMM" fits on one line of the rect
    t.alignment = Alignment::MiddleCenter;
    // Both runs have the same letters and so the same width, which puts their join at x = 0 on a
    // centred line.
    t.runs = {{"MM", {1, 0, 0, 1}}, {"MM", {0, 0, 1, 1}}};
    Draw({t});
    // The gap between the two limits leaves out dim and mixed pixels at the edges of glyphs.
    auto red = [](Rgb c) { return c.r > 128 && c.b < 64; };
    auto blue = [](Rgb c) { return c.b > 128 && c.r < 64; };
    // The runs meet at the centre, give or take the edge of a glyph.
    EXPECT_GT(Count({-320, -200}, {-16, 200}, red), 10);
    // Starting 16 units, or 2.5 pixels, away from the centre keeps the join itself out of both
    // counts.
    EXPECT_EQ(Count({-320, -200}, {-16, 200}, blue), 0);
    EXPECT_GT(Count({16, -200}, {320, 200}, blue), 10);
    EXPECT_EQ(Count({16, -200}, {320, 200}, red), 0);
}

TEST_F(SdlDrawListRendererTest, PngsKeepTheirAspectAndTurnGreyUnderTheGreyMaterial) {
    test::TempDir dir;
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(png, (dir / "wide.png").string().c_str()), 0);
    SDL_FreeSurface(png);
    SpriteAtlas atlas({dir.path});
    DrawItem wide = Solid({0, 0}, {640, 1280}, Color::White());
    wide.sprite = "wide";
    // The image is 4 x 2, so 640 wide gives 320 high, from -160 to 160: y = 100 falls inside it
    // and y = 250 does not.
    wide.preserveAspect = true;  // 640 x 320 in the middle
    DrawItem grey = Solid({0, -500}, {200, 100}, Color::White());
    grey.sprite = "wide";
    grey.grey = true;
    // The steps of Draw are repeated here because that helper is tied to the fixture's atlas,
    // which does not know this folder.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_.Draw({wide, grey}, FitViewport(100, 200), atlas);
    SDL_RenderFlush(renderer_);
    EXPECT_EQ(At({0, 100}), (Rgb{255, 0, 0}));
    EXPECT_EQ(At({0, 250}), kBlack) << "above the image's own aspect";
    Rgb g = At({0, -500});
    EXPECT_EQ(g.r, g.g);
    // Red weighs 0.299, and 0.299 x 255 is about 76. The same sprite was drawn in full colour just
    // before, so one texture must serve both looks.
    EXPECT_NEAR(g.r, 76, 2) << "the grey of pure red";
}

TEST_F(SdlDrawListRendererTest, AnAdditiveImageBrightensWhatLiesBelowAndLeavesTheSpriteAsItWas) {
    test::TempDir dir;
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(png, (dir / "white.png").string().c_str()), 0);
    SDL_FreeSurface(png);
    SpriteAtlas atlas({dir.path});
    // A dark red piece; a white copy at 0.5 alpha over it, added (a press light); beside it
    // the same copy blended normally, and then the sprite once more, normally, over another
    // such piece.
    DrawItem piece = Solid({0, 320}, {640, 640}, {0.4f, 0, 0, 1});
    DrawItem light = Solid({-160, 320}, {320, 640}, {1, 1, 1, 0.5f});
    light.sprite = "white";
    light.blend = Blend::Additive;
    // Copied with its sprite, so both halves differ only in place and blend mode.
    DrawItem normal = light;
    normal.world.tx = 160;
    normal.blend = Blend::Normal;
    DrawItem below = Solid({0, -320}, {640, 640}, {0.4f, 0, 0, 1});
    DrawItem after = Solid({0, -320}, {640, 640}, {1, 1, 1, 0.5f});
    after.sprite = "white";
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_.Draw({piece, light, normal, below, after}, FitViewport(100, 200), atlas);
    SDL_RenderFlush(renderer_);
    const Rgb added = At({-160, 320}), blended = At({160, 320});
    // The piece's red is 0.4 x 255 = 102 and the light adds half of 255, about 128, taking nothing
    // away from what is below.
    EXPECT_NEAR(added.r, 102 + 128, 3);
    EXPECT_NEAR(added.g, 128, 3);
    // Normal blending averages at half alpha: (102 + 255) / 2 is about 178, clearly under the
    // added 230.
    EXPECT_NEAR(blended.r, (102 + 255) / 2, 3);
    EXPECT_NEAR(blended.g, 128, 3);
    // These two items repeat the colours of the right half above, so the pixels must match unless
    // the additive mode stuck to the texture.
    EXPECT_EQ(At({0, -320}), blended) << "the shared texture blends normally again";
}

TEST_F(SdlDrawListRendererTest, BrokenPngsAreRefusedByNameAndDrawnAsMissing) {
    test::TempDir dir;
    // A header claiming 100000 x 100000 pixels, and a file that is no PNG at all.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0", 24);
    // The length 24 is given because the text holds zero bytes, which would otherwise end the
    // string early. The zeros after it stand where the rest of the file would be.
    test::WriteBytes(dir / "huge.png", huge + std::string(64, '\0'));
    test::WriteBytes(dir / "junk.png", "hello");
    SpriteAtlas atlas({dir.path});
    test::LogCapture log;
    for (const char* name : {"huge", "junk"}) {
        const SpriteInfo& info = atlas.Get(name);
        // The atlas still names a PNG for both sprites, so a bad file shows up only as a log line
        // and a placeholder, not as an unknown name.
        ASSERT_FALSE(info.png.empty());
        EXPECT_NE(sprites_.Get(info, 64, 64, false), nullptr) << "still drawn, as missing";
    }
    EXPECT_TRUE(log.Has("huge.png: refused, 100000 x 100000 pixels"));
    EXPECT_TRUE(log.Has("junk.png: not a PNG file"));
    DrawItem missing = Solid({0, 0}, {640, 1280}, Color::White());
    missing.sprite = "junk";
    drawer_.Draw({missing}, FitViewport(100, 200), atlas);
    SDL_RenderFlush(renderer_);
    // Magenta is the fill of a missing sprite.
    EXPECT_EQ(At({100, 100}), (Rgb{255, 0, 255}));
}

// A resource folder holding drawings: a red dot, and a panel whose blue 30-unit border is
// kept when it is stretched.
struct ArtDir {
    test::TempDir dir;
    // Everything is written in the constructor, so an atlas opened on the folder afterwards finds
    // the drawings together with their sizes.
    ArtDir() {
        std::filesystem::create_directories(dir / "art");
        test::WriteBytes(
            dir / "art/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" )"
            R"(viewBox="0 0 80 80"><circle cx="40" cy="40" r="36" fill="#FF0000"/></svg>)");
        test::WriteBytes(dir / "art/panel.svg",
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" )"
                         R"(viewBox="0 0 100 100"><rect width="100" height="100" fill="#0000FF"/>)"
                         R"(<rect x="30" y="30" width="40" height="40" fill="#FFFFFF"/></svg>)");
        // Width and height, then for the panel the border that must not stretch.
        test::WriteBytes(dir / "art/sizes.json", R"({"dot": [80, 80], "panel": [100, 100, 30]})");
        test::WriteBytes(
            dir / "sprites.json",
            R"({"exact": {"sign": {"shape": "rect", "color": "#00FF00", "label": "A"}}})");
    }
};

TEST_F(SdlDrawListRendererTest, DrawingsAreRasterisedAtTheShownSizeAndReusedWhileItBarelyChanges) {
    ArtDir art;
    SpriteAtlas atlas({art.dir.path});
    DrawItem dot = Solid({0, 0}, {640, 640}, Color::White());
    dot.sprite = "dot";
    drawer_.Draw({dot}, FitViewport(100, 200), atlas);
    SDL_RenderFlush(renderer_);
    EXPECT_EQ(At({0, 0}), (Rgb{255, 0, 0}));
    // The dot's radius is 36 of 80, which is 288 of 640 units, so this corner lies well outside
    // it.
    EXPECT_EQ(At({-310, 310}), kBlack) << "outside the circle the drawing is see-through";
    EXPECT_EQ(sprites_.Rasterised(), 1);
    dot.size = {620, 620};
    drawer_.Draw({dot}, FitViewport(100, 200), atlas);
    // 640 units are 100 pixels and 620 are about 97, close enough for the existing texture to be
    // scaled down.
    EXPECT_EQ(sprites_.Rasterised(), 1) << "a slightly smaller size reuses the rasterisation";
    dot.size = {1280, 1280};
    // 1280 units need 200 pixels, and enlarging the 100-pixel version would blur it.
    drawer_.Draw({dot}, FitViewport(100, 200), atlas);
    EXPECT_EQ(sprites_.Rasterised(), 2) << "twice as large is drawn again, sharp";
}

TEST_F(SdlDrawListRendererTest, ASlicedDrawingKeepsItsBorderWhenStretched) {
    ArtDir art;
    SpriteAtlas atlas({art.dir.path});
    // 640 x 400 units from a 100 x 100 drawing: stretched, the left border would be 192 wide.
    DrawItem panel = Solid({0, 0}, {640, 400}, Color::White());
    panel.sprite = "panel";
    drawer_.Draw({panel}, FitViewport(100, 200), atlas);
    SDL_RenderFlush(renderer_);
    EXPECT_EQ(At({-312, 0}), (Rgb{0, 0, 255})) << "inside the 30-unit border";
    // The kept border ends at x = -290. Stretched 6.4 times with the image it would reach -128,
    // and this point would be blue.
    EXPECT_EQ(At({-200, 0}), (Rgb{255, 255, 255})) << "past it, already the inside";
    // The same check for the height: stretched 4 times, the top border would come down to y = 80
    // and cover this point.
    EXPECT_EQ(At({0, 100}), (Rgb{255, 255, 255}));
    EXPECT_EQ(At({0, 192}), (Rgb{0, 0, 255}));
}

TEST_F(SdlDrawListRendererTest, LabelledAndMissingSpritesAreCountedByName) {
    ArtDir art;
    SpriteAtlas atlas({art.dir.path});
    test::LogCapture log;
    std::vector<DrawItem> items;
    for (const char* name : {"dot", "sign", "nothing/here", "nothing/here"}) {
        items.push_back(Solid({0, 0}, {200, 200}, Color::White()));
        items.back().sprite = name;
    }
    drawer_.Draw(items, FitViewport(100, 200), atlas);
    // The second pass shows that the counts add up over draws: one labelled item twice makes 2,
    // two missing ones twice make 4. The dot has a real drawing and is not counted.
    drawer_.Draw(items, FitViewport(100, 200), atlas);
    const PlaceholderCounts& n = drawer_.PlaceholdersDrawn();
    EXPECT_EQ(n.labelled, 2);
    EXPECT_EQ(n.missing, 4);
    EXPECT_EQ(n.missingNames, (std::set<std::string>{"nothing/here"}));
    EXPECT_EQ(log.Count("sprite 'nothing/here'"), 1) << "logged once, however often drawn";
}

}  // namespace
}  // namespace engine
