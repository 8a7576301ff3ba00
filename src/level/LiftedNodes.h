#pragma once
// Objects moved out of their place in the tree to draw above something (the tutorial's
// mask), each remembered with its parent, sibling index and transform so that it goes back
// exactly where it was.

#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace level {

class LiftedNodes {
public:
    // Moves `node` under `above` as its last child, keeping its place and size on screen.
    // A node already lifted stays recorded with its first place.
    void Lift(engine::Node* node, engine::Node* above);
    // Puts back every node still under the parent it was lifted to; one that someone else
    // has moved since is left where it is.
    void RestoreAll();
    bool Holds(const engine::Node* node) const;
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        engine::NodeRef node, parent, liftedTo;
        int index = 0;
        engine::Vec3 position, scale;
    };
    std::vector<Entry> entries_;
};

}  // namespace level
