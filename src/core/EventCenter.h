#pragma once
// Named events: a table from event name to the ordered list of handlers listening to it.
// Each handler is an (owner, method) pair taking one argument of any type (empty for
// events without one); a listener removes itself by naming the same pair again.
//
//   EventCenter::Instance().AddListener(events::ChangeCoin, this, &CoinBar::OnChangeCoin);
//   EventCenter::Instance().RemoveListener(events::ChangeCoin, this, &CoinBar::OnChangeCoin);
//   EventCenter::Instance().Dispatch(events::ChangeCoin);
//
// An owner that is an engine object (a component, a node) is held by a weak handle: once it
// is destroyed, or asked to be, its handlers are skipped and dropped, so a forgotten
// RemoveListener never reaches a dead screen. Other owners (app-long managers) must remove
// their handlers themselves. Handlers may add and remove listeners, also of the event being
// dispatched: one added during a dispatch first runs on the next one, one removed is not
// called any more.

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/Singleton.h"
#include "engine/Object.h"

namespace core {

class EventCenter : public Singleton<EventCenter> {
public:
    using Handler = std::function<void(const std::any&)>;

    // A member function of the owner.
    template <class O, class M>
    requires std::is_base_of_v<M, O>
    void AddListener(std::string_view name, O* owner, void (M::*method)(const std::any&)) {
        Add(name, MakeOwner(owner), MethodId::Of(method),
            [owner, method](const std::any& arg) { (owner->*method)(arg); });
    }
    template <class O, class M>
    requires std::is_base_of_v<M, O>
    void RemoveListener(std::string_view name, O* owner, void (M::*method)(const std::any&)) {
        Remove(name, MakeOwner(owner), MethodId::Of(method));
    }

    // A function or lambda, told apart from the owner's other handlers by a key.
    template <class O>
    void AddListener(std::string_view name, O* owner, std::string key, Handler fn) {
        Add(name, MakeOwner(owner), MethodId::Of(std::move(key)), std::move(fn));
    }
    template <class O>
    void RemoveListener(std::string_view name, O* owner, std::string key) {
        Remove(name, MakeOwner(owner), MethodId::Of(std::move(key)));
    }

    // Calls the name's handlers in the order they were added; nothing when it has none. An
    // exception from a handler ends the dispatch and reaches the caller.
    void Dispatch(std::string_view name, const std::any& arg = {});

    // Whether the name was ever listened to (an entry stays when its list empties), and how
    // many handlers a dispatch would call now.
    bool HasEntry(std::string_view name) const;
    size_t ListenerCount(std::string_view name) const;

private:
    struct Owner {
        const void* address = nullptr;
        engine::ObjectRef object;  // set for engine objects
        bool tracked = false;
        bool Gone() const { return tracked && !object.Alive(); }
    };

    // Identity of a member function or key, comparable across handler types.
    struct MethodId {
        std::type_index type = typeid(void);
        std::shared_ptr<const void> value;
        bool (*same)(const void*, const void*) = nullptr;

        template <class T>
        static MethodId Of(T v) {
            return {typeid(T), std::make_shared<const T>(std::move(v)),
                    [](const void* a, const void* b) {
                        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
                    }};
        }
        bool operator==(const MethodId& o) const {
            return type == o.type && same(value.get(), o.value.get());
        }
    };

    struct Listener {
        Owner owner;
        MethodId method;
        Handler call;
        bool removed = false;
    };

    struct Entry {
        std::vector<std::shared_ptr<Listener>> listeners;
        int dispatching = 0;  // nested dispatches of this name running now
        bool dirty = false;   // removed listeners still in the list
    };

    template <class O>
    static Owner MakeOwner(O* owner) {
        Owner o;
        o.address = static_cast<const void*>(owner);
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            o.object = engine::ObjectRef(static_cast<engine::Object*>(owner));
            o.tracked = true;
        }
        return o;
    }

    void Add(std::string_view name, Owner owner, MethodId method, Handler call);
    void Remove(std::string_view name, const Owner& owner, const MethodId& method);
    static void Compact(Entry& e);

    std::map<std::string, Entry, std::less<>> table_;
};

}  // namespace core
