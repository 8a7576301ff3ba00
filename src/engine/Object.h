#pragma once
// Base of everything a weak handle can point at (nodes, components), and the handle itself.
//
// A scene owns its nodes and a node owns its components; everyone else keeps a Ref<T>,
// which reads as empty once the object has been destroyed. Timers, tweens and event
// handlers hold their owner through such a handle, so a callback can never reach a
// destroyed object.

#include <memory>

namespace engine {

class Object {
public:
    // What a handle shares with its object: where it is (null once destroyed) and whether it
    // is dying, so that a handle answers "alive?" without reaching into the object itself.
    struct Life {
        Object* object;
        bool dying = false;
    };

    Object() : life_(std::make_shared<Life>(Life{this})) {}
    virtual ~Object() { life_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy() was asked for until the object is gone at the end of
    // the frame. Callbacks owned by a dying object no longer run.
    bool IsDying() const { return dying_; }

    const std::shared_ptr<Life>& LifeToken() const { return life_; }

protected:
    void MarkDying() {
        dying_ = true;
        life_->dying = true;
    }

private:
    std::shared_ptr<Life> life_;
    bool dying_ = false;
};

// A weak, typed handle. Empty when default-constructed or when the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {  // NOLINT: implicit on purpose, a handle is taken wherever a pointer is given
        if (obj) life_ = static_cast<const Object*>(obj)->LifeToken();
    }
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Present and not about to be destroyed.
    bool Alive() const { return life_ && life_->object && !life_->dying; }
    void Reset() { life_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<Object::Life> life_;
};

// Same as Ref, for callers that only need "is the owner still there".
using ObjectRef = Ref<Object>;

}  // namespace engine
