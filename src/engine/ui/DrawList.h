#pragma once
// What a renderer draws, in order: the active nodes of the given roots walked in draw order
// (a node before its children, earlier siblings first, earlier roots under later ones).
// Colours already carry the alpha of every CanvasGroup above; a held button's draw scale is
// in the transform of it and its children. A RectMask brackets its node's descendants with
// PushClip and PopClip. Headless runs never build one.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace engine {

class SceneManager;

struct DrawItem {
    enum class Kind { Image, Text, PushClip, PopClip };
    Kind kind = Kind::Image;
    Affine world;  // from the rect's local space (origin at its centre) to canvas units
    Vec2 size;     // the rect before the transform

    // Images.
    std::string sprite;
    Color color;
    float fillAmount = 1;  // clamped to 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool grey = false;
    bool preserveAspect = false;
    Blend blend = Blend::Normal;

    // Texts.
    std::vector<TextRun> runs;
    float fontSize = 0;
    Alignment alignment = Alignment::MiddleCenter;
};

// Replaces `out` with the items of `roots`; a scene's hidden root stands for its top level.
void BuildDrawList(const std::vector<const Node*>& roots, std::vector<DrawItem>& out);
// The open scene, then the persistent scene above it.
void BuildDrawList(SceneManager& scenes, std::vector<DrawItem>& out);

}  // namespace engine
