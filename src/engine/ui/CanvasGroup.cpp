/*
 * Answers what the enabled groups from a node up to its root allow by walking the parent chain on
 * each call. Nothing is cached, so a changed field counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/FieldBinder.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Starts with the groups on the node itself. A null node or a chain without groups makes no call,
// which leaves the callers' neutral starting values: alpha 1, or true.
template <class Fn>
void ForEachGroup(const Node* node, Fn&& fn) {
    for (const Node* n = node; n; n = n->Parent())
        for (size_t i = 0; i < n->ComponentCount(); ++i)
            if (auto* g = dynamic_cast<const CanvasGroup*>(n->ComponentAt(i));
                g && g->Enabled() && !g->IsDying())
                fn(*g);
}
}  // namespace

void CanvasGroup::Fields(FieldBinder& b) {
    b("alpha", alpha);
    b("interactable", interactable);
    b("blocksRaycasts", blocksRaycasts);
}

float CanvasGroup::AlphaAt(const Node* node) {
    float a = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const Node* node) {
    bool on = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const Node* node) {
    bool on = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine
