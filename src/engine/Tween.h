#pragma once
// Tweens: a value moved from where it is to where it should be over a duration, with an
// easing, delay, loops and completion callback; and sequences that chain and join them.
//
//   auto seq = tween::NewSequence(this);             // dies with `this`
//   seq.AppendInterval(delay)
//      .Append(tween::Scale(bg, Vec3::All(1.05f * s), 0.1f))
//      .Append(tween::Scale(bg, Vec3::All(s), 0.1f))
//      .OnComplete([] { ... });
//
// A tween starts on the frame after it was made and reads its start value then. Each tween
// has a target (the node or component it moves); a tween whose target is destroyed is
// killed without running its callbacks. A sequence dies with the owner it is linked to.

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Node;

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kBackOvershoot;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    ObjectRef target;  // killed when this is gone; unset for free-standing tweens
    bool hasTarget = false;
    std::function<void()> onComplete, onUpdate, onStepComplete, onKill;

    // State.
    float elapsed = 0;  // including the delay
    bool started = false;
    bool done = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // inside a sequence: advanced by it, not by the manager
    int loopIndex = -1;

    float LoopedDuration() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * loops;
    }
    float TotalDuration() const { return delay + LoopedDuration(); }
    bool TargetLost() const { return hasTarget && !target.Alive(); }

    // Moves to `time` seconds after this tween's start (delay included). Returns true when
    // it completed during this call.
    bool GoTo(float time);
    void Kill(bool complete);
    // Back to the beginning for another loop of a parent sequence; start values are kept.
    virtual void Rewind();

protected:
    // First frame after the delay: read start values.
    virtual void Begin() {}
    // Progress t in [0, 1] of the current loop, eased, and the loop number.
    virtual void Apply(float eased, int loop) = 0;
    // Raw (uneased) progress; sequences use it, value tweens ease it.
    virtual bool EasesItself() const { return false; }
};

// Tweens are made and dropped by the hundred on a busy board, most of a few sizes: their
// blocks go back to a per-thread free list by size and are handed out again from there.
void* TakeTweenBlock(std::size_t bytes);
void GiveTweenBlock(void* block, std::size_t bytes) noexcept;

template <class T>
struct TweenAllocator {
    using value_type = T;
    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit
    T* allocate(std::size_t n) { return static_cast<T*>(TakeTweenBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GiveTweenBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TweenAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
std::shared_ptr<T> MakeTween() {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return std::allocate_shared<T>(TweenAllocator<T>{});
}

}  // namespace detail

class Sequence;

// A handle to a tween; cheap to copy. All setters return *this for chaining.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> c) : core_(std::move(c)) {}

    Tween& SetEase(Ease e, float overshoot = kBackOvershoot);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool on = true);
    // Ties the tween's life to an object (the target by default).
    Tween& SetLink(const Object* owner);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Not yet completed nor killed.
    bool IsActive() const { return core_ && !core_->done && !core_->killed; }
    bool IsComplete() const { return core_ && core_->done; }
    float Duration() const { return core_ ? core_->TotalDuration() : 0; }
    float Elapsed() const { return core_ ? core_->elapsed : 0; }

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> c) : Tween(std::move(c)) {}

    // After everything so far.
    Sequence& Append(const Tween& t);
    // At the same start time as the last appended or inserted tween.
    Sequence& Join(const Tween& t);
    // At an absolute time in the sequence.
    Sequence& Insert(float at, const Tween& t);
    Sequence& AppendInterval(float seconds);
    // Shifts everything so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& SetUnscaled(bool on = true) {
        Tween::SetUnscaled(on);
        return *this;
    }
};

// The live tweens of one engine, advanced once per frame.
class TweenManager {
public:
    void Add(std::shared_ptr<detail::TweenCore> t);
    void Update(float dt, float unscaledDt);
    // Kills the live top-level tweens whose target or link is `target`.
    int KillTarget(const Object* target, bool complete = false);
    void KillAll();
    size_t ActiveCount() const;
    bool IsTweening(const Object* target) const;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> live_;
};

namespace tween {

// The manager new tweens go to: the current engine's, or one set explicitly (tests).
TweenManager& Manager();
void SetManager(TweenManager* m);

// A free-standing value tween: `get` is read when the tween starts, `set` every frame.
template <class V>
Tween To(const Object* target, std::function<V()> get, std::function<void(V)> set, V to,
         float duration);
Tween Float(const Object* target, std::function<float()> get, std::function<void(float)> set,
            float to, float duration);
Tween Vector(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
             Vec3 to, float duration);

// Node transforms.
Tween Move(Node* n, Vec3 worldTo, float duration);
Tween LocalMove(Node* n, Vec3 to, float duration);
Tween LocalMoveX(Node* n, float to, float duration);
Tween LocalMoveY(Node* n, float to, float duration);
Tween Scale(Node* n, Vec3 to, float duration);
Tween Scale(Node* n, float to, float duration);
Tween Rotate(Node* n, Vec3 eulerTo, float duration);
Tween Size(Node* n, Vec2 to, float duration);
// Moves the node by `by` from wherever it is, adding each frame's change to its local
// position, so that other moves of the node at the same time add up with this one.
Tween LocalMoveBy(Node* n, Vec3 by, float duration);
// Arcs to `worldTo` in `jumps` hops of `power` units high.
Tween Jump(Node* n, Vec3 worldTo, float power, int jumps, float duration);
Tween LocalJump(Node* n, Vec3 to, float power, int jumps, float duration);
// Straight segments through `points` (world space), segment i taking durations[i] seconds;
// the default OutQuad easing is not applied to paths (each segment is linear).
Tween Path(Node* n, std::vector<Vec3> points, std::vector<float> durations);
Tween LocalPath(Node* n, std::vector<Vec3> points, std::vector<float> durations);
// A wait that does nothing, for sequences and timers built from tweens.
Tween Interval(float seconds);

// `link` may be null: the sequence then lives until it completes or is killed.
Sequence NewSequence(const Object* link = nullptr);

}  // namespace tween

}  // namespace engine

#include "engine/Tween.inl"
