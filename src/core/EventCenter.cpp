#include "core/EventCenter.h"

#include <algorithm>

namespace core {

void EventCenter::Add(std::string_view name, Owner owner, MethodId method, Handler call) {
    auto it = table_.find(name);
    if (it == table_.end()) it = table_.emplace(std::string(name), Entry{}).first;
    auto l = std::make_shared<Listener>();
    l->owner = std::move(owner);
    l->method = std::move(method);
    l->call = std::move(call);
    it->second.listeners.push_back(std::move(l));
}

void EventCenter::Remove(std::string_view name, const Owner& owner, const MethodId& method) {
    auto it = table_.find(name);
    if (it == table_.end()) return;
    Entry& e = it->second;
    for (size_t i = e.listeners.size(); i-- > 0;) {
        Listener& l = *e.listeners[i];
        // A dead owner's handler never matches: a new object may live at its address.
        if (l.removed || l.owner.Gone()) continue;
        if (l.owner.address == owner.address && l.method == method) {
            l.removed = true;
            e.dirty = true;
            break;
        }
    }
    if (e.dispatching == 0) Compact(e);
}

void EventCenter::Compact(Entry& e) {
    std::erase_if(e.listeners,
                  [](const std::shared_ptr<Listener>& l) { return l->removed || l->owner.Gone(); });
    e.dirty = false;
}

void EventCenter::Dispatch(std::string_view name, const std::any& arg) {
    auto it = table_.find(name);
    if (it == table_.end()) return;
    Entry& e = it->second;  // map nodes stay put while handlers add other names

    // Only appends happen while a dispatch runs, so indices stay valid; the list is tidied
    // when the outermost dispatch of this name ends, also when a handler throws.
    struct Depth {
        Entry& e;
        explicit Depth(Entry& en) : e(en) { ++e.dispatching; }
        ~Depth() {
            if (--e.dispatching == 0 && e.dirty) Compact(e);
        }
    } depth(e);

    const size_t count = e.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Listener> l = e.listeners[i];  // kept while its handler runs
        if (l->removed) continue;
        if (l->owner.Gone()) {
            l->removed = true;
            e.dirty = true;
            continue;
        }
        l->call(arg);
    }
}

bool EventCenter::HasEntry(std::string_view name) const {
    return table_.find(name) != table_.end();
}

size_t EventCenter::ListenerCount(std::string_view name) const {
    auto it = table_.find(name);
    if (it == table_.end()) return 0;
    return static_cast<size_t>(
        std::count_if(it->second.listeners.begin(), it->second.listeners.end(),
                      [](const auto& l) { return !l->removed && !l->owner.Gone(); }));
}

}  // namespace core
