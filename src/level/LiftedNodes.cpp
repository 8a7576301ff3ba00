/*
 * Keeps one record per lifted node in the order of lifting, which RestoreAll plays backwards and
 * then empties.
 */
#include "level/LiftedNodes.h"

#include <algorithm>

namespace level {

void LiftedNodes::Lift(engine::Node* node, engine::Node* above) {
    // A node without a parent has no place to go back to, and moving one under itself or its own
    // descendant would make a loop in the tree.
    if (!node || !above || !node->Parent() || node == above || above->IsDescendantOf(node)) return;
    if (Holds(node)) return;
    engine::Node* parent = node->Parent();
    entries_.push_back(
        {node, parent, above, node->SiblingIndex(), node->localPosition, node->localScale});
    const engine::Vec3 world = node->WorldPosition();
    const engine::Vec2 from = parent->LossyScale(), to = above->LossyScale();
    node->SetParent(above);
    // The local scale is multiplied by old over new parent scale to keep the size on screen: from
    // 1 to 0.5 it doubles. A zero scale would divide by zero, so the local scale then stays as it
    // was.
    if (to.x != 0 && to.y != 0) {
        node->localScale.x *= from.x / to.x;
        node->localScale.y *= from.y / to.y;
    }
    node->SetWorldPosition(world);
}

void LiftedNodes::RestoreAll() {
    // Latest first, so that sibling indexes read as they were taken.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        engine::Node* node = it->node.Get();
        engine::Node* parent = it->parent.Get();
        if (!node || !parent || node->Parent() != it->liftedTo.Get()) continue;
        // The parent may have lost children meanwhile, so the index is capped: 5 with three
        // children left becomes 3, the end of the list.
        node->SetParent(parent, std::min(it->index, static_cast<int>(parent->ChildCount())));
        node->localPosition = it->position;
        node->localScale = it->scale;
    }
    entries_.clear();
}

bool LiftedNodes::Holds(const engine::Node* node) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [node](const Entry& e) { return e.node.Get() == node; });
}

}  // namespace level
