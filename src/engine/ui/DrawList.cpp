/*
 * Flattens node trees into one list of draw items by a depth-first walk. World transform and alpha
 * are handed down as running products, so an image or text item can be drawn without looking at
 * its node again. Only the clip items depend on their place in the list, as each push is closed by
 * a later pop.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool Live(const Component* c) {
    return c->Enabled() && !c->IsDying();
}

void EmitImage(const Image& img, const Affine& world, Vec2 size, float alpha,
               std::vector<DrawItem>& out) {
    DrawItem& d = out.emplace_back();
    d.kind = DrawItem::Kind::Image;
    d.world = world;
    d.size = size;
    d.sprite = img.sprite;
    d.color = img.color;
    d.color.a *= alpha;
    d.fillAmount = std::clamp(img.fillAmount, 0.f, 1.f);
    d.fillMethod = img.fillMethod;
    d.fillOrigin = img.fillOrigin;
    d.grey = img.grey;
    d.preserveAspect = img.preserveAspect;
    d.blend = img.blend;
}

void EmitText(const Text& txt, const Affine& world, Vec2 size, float alpha,
              std::vector<DrawItem>& out) {
    const auto& runs = txt.Runs();
    if (runs.empty()) return;
    DrawItem& d = out.emplace_back();
    d.kind = DrawItem::Kind::Text;
    d.world = world;
    d.size = size;
    d.runs = runs;
    // The item holds its own copy of the runs, so the fade does not touch the Text's colours.
    for (auto& r : d.runs)
        r.color.a *= alpha;
    d.fontSize = txt.fontSize;
    d.alignment = txt.alignment;
}

void Visit(const Node* n, const Affine& parentWorld, float parentAlpha,
           std::vector<DrawItem>& out) {
    if (!n->ActiveSelf() || n->IsDying()) return;
    Affine world = parentWorld * n->LocalMatrix();
    float alpha = parentAlpha;
    bool clips = false;
    // A first pass settles alpha, scale and clipping before anything is emitted, so the order of
    // components on a node does not matter: with a parent alpha of 0.5, an Image listed before a
    // CanvasGroup of 0.5 still gets 0.25.
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
        const Component* c = n->ComponentAt(i);
        if (!Live(c)) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c)) alpha *= g->alpha;
        if (auto* b = dynamic_cast<const Button*>(c); b && b->DrawScale() != 1.f) {
            float s = b->DrawScale();
            // Multiplied on the right, the scale acts in the node's local space, around the centre
            // of its rect, and the children inherit it through `world`.
            world = world * Affine{s, 0, 0, s, 0, 0};
        }
        if (dynamic_cast<const RectMask*>(c)) clips = true;
    }
    Vec2 size = n->RectSize();
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
        const Component* c = n->ComponentAt(i);
        if (!Live(c)) continue;
        if (auto* img = dynamic_cast<const Image*>(c)) EmitImage(*img, world, size, alpha, out);
        if (auto* txt = dynamic_cast<const Text*>(c)) EmitText(*txt, world, size, alpha, out);
    }
    // Pushed after the node's own image and text, so the mask cuts the descendants but not the
    // node itself.
    if (clips) {
        DrawItem& push = out.emplace_back();
        push.kind = DrawItem::Kind::PushClip;
        push.world = world;
        push.size = size;
    }
    for (size_t i = 0; i < n->ChildCount(); ++i)
        Visit(n->Child(i), world, alpha, out);
    if (clips) out.emplace_back().kind = DrawItem::Kind::PopClip;
}

}  // namespace

void BuildDrawList(const std::vector<const Node*>& roots, std::vector<DrawItem>& out) {
    out.clear();
    for (const Node* root : roots) {
        if (!root) continue;
        // The hidden root is skipped, so its children start from the identity transform and alpha
        // 1.
        if (root->GetScene() && root == root->GetScene()->Root()) {
            for (size_t i = 0; i < root->ChildCount(); ++i)
                Visit(root->Child(i), {}, 1, out);
            continue;
        }
        // Visit checks just the node's own active flag, so inactive ancestors of a root have to be
        // ruled out here.
        if (!root->ActiveInHierarchy()) continue;
        const Node* parent = root->Parent();
        Affine base = parent ? parent->WorldMatrix() : Affine{};
        // The alpha is taken at the parent because Visit applies the root's own groups; asking at
        // the root would count a group of 0.5 twice and give 0.25.
        Visit(root, base, parent ? CanvasGroup::AlphaAt(parent) : 1.f, out);
    }
}

void BuildDrawList(SceneManager& scenes, std::vector<DrawItem>& out) {
    std::vector<const Node*> roots;
    if (Scene* s = scenes.Active()) roots.push_back(s->Root());
    roots.push_back(scenes.Persistent().Root());
    BuildDrawList(roots, out);
}

}  // namespace engine
