#include "engine/Tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <new>
#include <numbers>
#include <utility>

#include "engine/Node.h"

namespace engine {

namespace detail {

namespace {

// Free lists of blocks by size, in steps of kGrain bytes up to kClasses * kGrain; larger
// blocks, and blocks beyond kKeep of a size, go straight back to the heap.
class TweenBlocks {
public:
    static constexpr std::size_t kGrain = 32, kClasses = 32, kKeep = 4096;

    ~TweenBlocks() {
        for (Free*& head : heads_) {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
    }
    void* Take(std::size_t bytes) {
        const std::size_t c = ClassOf(bytes);
        if (c >= kClasses) return ::operator new(bytes);
        if (Free* f = heads_[c]) {
            heads_[c] = f->next;
            --counts_[c];
            return f;
        }
        return ::operator new(RoundUp(bytes));
    }
    // The size of the block a request of `bytes` gets: its class's full size when listed.
    static std::size_t RoundUp(std::size_t bytes) {
        const std::size_t c = ClassOf(bytes);
        return c < kClasses ? (c + 1) * kGrain : bytes;
    }
    void Give(void* block, std::size_t bytes) noexcept {
        const std::size_t c = ClassOf(bytes);
        if (c >= kClasses || counts_[c] >= kKeep) {
            ::operator delete(block);
            return;
        }
        heads_[c] = new (block) Free{heads_[c]};
        ++counts_[c];
    }

private:
    struct Free {
        Free* next;
    };
    static std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }
    Free* heads_[kClasses] = {};
    std::size_t counts_[kClasses] = {};
};

// A tween released while its thread is shutting down, after the lists are gone, goes to
// the heap.
thread_local bool t_blocksGone = false;
struct TweenBlocksOwner {
    TweenBlocks blocks;
    ~TweenBlocksOwner() { t_blocksGone = true; }
};
thread_local TweenBlocksOwner t_blocks;

}  // namespace

// Under the address sanitizer every block comes from the heap, so a tween used after it was
// released is caught rather than handed out again.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuseBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kReuseBlocks = false;
#else
constexpr bool kReuseBlocks = true;
#endif
#else
constexpr bool kReuseBlocks = true;
#endif

void* TakeTweenBlock(std::size_t bytes) {
    if (!kReuseBlocks) return ::operator new(bytes);
    // A block taken once this thread's lists are gone may be given back on another thread's:
    // it has its size class's full size, as every listed block does.
    return t_blocksGone ? ::operator new(TweenBlocks::RoundUp(bytes))
                        : t_blocks.blocks.Take(bytes);
}
void GiveTweenBlock(void* block, std::size_t bytes) noexcept {
    if (!kReuseBlocks || t_blocksGone)
        ::operator delete(block);
    else
        t_blocks.blocks.Give(block, bytes);
}

// Frame times are sums of float steps; a tween that is a hair short of its end is done.
constexpr float kTimeEps = 1e-5f;

bool TweenCore::GoTo(float time) {
    if (done || killed) return false;
    if (TargetLost()) {
        Kill(false);
        return false;
    }
    elapsed = time;
    if (time + kTimeEps < delay) return false;
    if (!started) {
        started = true;
        Begin();
        if (killed) return false;
    }
    float p = std::max(time - delay, 0.f);
    bool finished = loops >= 0 && p + kTimeEps >= LoopedDuration();
    int loop;
    float t;
    if (duration <= 0) {
        loop = loops < 0 ? 0 : std::max(loops - 1, 0);
        t = 1;
        finished = loops >= 0;
    } else if (finished) {
        loop = std::max(loops - 1, 0);
        t = 1;
    } else {
        // Within the first loop (nearly every tween) the quotient is already the progress:
        // p - 0 * duration is p, so the second division would give the same float.
        const float q = p / duration;
        if (q < 1.f) {
            loop = 0;
            t = q;
        } else {
            loop = static_cast<int>(std::floor(q));
            t = (p - static_cast<float>(loop) * duration) / duration;
        }
    }
    // Loops passed over in this step end at their last value.
    while (loopIndex >= 0 && loop > loopIndex) {
        float last = (loopType == LoopType::Yoyo && loopIndex % 2 == 1) ? 0.f : 1.f;
        Apply(EasesItself() ? last : Evaluate(ease, last, overshoot), loopIndex);
        ++loopIndex;
        if (onStepComplete) onStepComplete();
        if (done || killed) return false;
        Rewind();
        if (TargetLost()) return false;
    }
    loopIndex = loop;
    float local = (loopType == LoopType::Yoyo && loop % 2 == 1) ? 1 - t : t;
    Apply(EasesItself() ? local : Evaluate(ease, local, overshoot), loop);
    if (killed) return false;
    if (onUpdate) onUpdate();
    if (!finished || killed) return false;
    done = true;
    if (onStepComplete) onStepComplete();
    if (onComplete) {
        auto fn = std::move(onComplete);
        onComplete = {};
        fn();
    }
    return true;
}

void TweenCore::Kill(bool complete) {
    if (done || killed) return;
    if (complete && loops >= 0) {
        GoTo(TotalDuration());
        if (done) return;
    }
    killed = true;
    if (onKill) {
        auto fn = std::move(onKill);
        onKill = {};
        fn();
    }
}

void TweenCore::Rewind() { done = false; }

struct IntervalTween final : TweenCore {
    void Apply(float, int) override {}
};

// Segments are linear; the path's own ease (linear by default) maps overall progress.
struct PathTween final : TweenCore {
    Ref<Node> node;
    bool local = false;
    std::vector<Vec3> points;
    std::vector<float> durations;
    Vec3 start{};
    void Begin() override { start = local ? node->localPosition : node->WorldPosition(); }
    void Apply(float eased, int) override {
        float at = eased * duration;
        Vec3 from = start;
        Vec3 pos = points.empty() ? start : points.back();
        for (size_t i = 0; i < points.size(); ++i) {
            float d = i < durations.size() ? durations[i] : 0.f;
            if (at <= d && d > 0) {
                pos = Lerp(from, points[i], at / d);
                break;
            }
            at -= d;
            from = points[i];
        }
        Node* n = node.Get();
        if (!n) return;
        if (local)
            n->localPosition = pos;
        else
            n->SetWorldPosition(pos);
    }
};

struct SequenceCore final : TweenCore {
    struct Item {
        float at;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item, TweenAllocator<Item>> items;
    float lastStart = 0;
    bool sorted = false;
    // items[0, finished) have all completed, been killed or fired in this loop, so a step
    // leaves them as they are; the latest start among them is finishedUntil.
    size_t finished = 0;
    float finishedUntil = 0;

    bool EasesItself() const override { return true; }

    void Begin() override {
        // Appended steps come in time order already; the sort (and its scratch buffer) is
        // only needed after an insert or a prepended interval.
        auto earlier = [](const Item& a, const Item& b) { return a.at < b.at; };
        if (!std::is_sorted(items.begin(), items.end(), earlier))
            std::stable_sort(items.begin(), items.end(), earlier);
        finished = 0;
        finishedUntil = 0;
    }
    static bool Finished(const Item& it) {
        return it.tween ? it.tween->done || it.tween->killed : it.fired;
    }
    void Apply(float t, int) override {
        float p = t * duration;
        // The walk stops at the first item that has not started yet. Skipping the finished
        // ones changes nothing as long as none of them lies after p (a yoyo going back).
        size_t i = p + kTimeEps < finishedUntil ? 0 : finished;
        for (; i < items.size() && !killed; ++i) {
            Item& it = items[i];
            if (p + kTimeEps < it.at) break;
            if (it.tween) {
                it.tween->GoTo(p - it.at);
            } else if (!it.fired) {
                it.fired = true;
                if (it.callback) it.callback();
            }
        }
        while (finished < items.size() && Finished(items[finished])) {
            finishedUntil = std::max(finishedUntil, items[finished].at);
            ++finished;
        }
    }
    void Rewind() override {
        TweenCore::Rewind();
        finished = 0;
        finishedUntil = 0;
        for (auto& it : items) {
            it.fired = false;
            if (it.tween) {
                it.tween->Rewind();
                it.tween->loopIndex = -1;
                it.tween->elapsed = 0;
            }
        }
    }
    void Recompute() {
        float end = 0;
        for (auto& it : items) end = std::max(end, it.at + (it.tween ? it.tween->TotalDuration() : 0));
        duration = std::max(duration, end);
    }
};

}  // namespace detail

// --- Tween handle -------------------------------------------------------------------------

Tween& Tween::SetEase(Ease e, float overshoot) {
    if (core_) {
        core_->ease = e;
        core_->overshoot = overshoot;
    }
    return *this;
}
Tween& Tween::SetDelay(float s) {
    if (core_) core_->delay = s;
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        core_->loops = count == 0 ? 1 : count;
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool on) {
    if (core_) core_->unscaled = on;
    return *this;
}
Tween& Tween::SetLink(const Object* owner) {
    if (core_) {
        core_->target = ObjectRef(const_cast<Object*>(owner));
        core_->hasTarget = owner != nullptr;
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}
void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}
void Tween::Pause() {
    if (core_) core_->paused = true;
}
void Tween::Play() {
    if (core_) core_->paused = false;
}

// --- Sequence -----------------------------------------------------------------------------

namespace {
detail::SequenceCore& Seq(const std::shared_ptr<detail::TweenCore>& c) {
    return static_cast<detail::SequenceCore&>(*c);
}
void Nest(const Tween& t) {
    auto& c = *t.Core();
    c.nested = true;
    if (c.loops < 0) c.loops = 1;  // an endless tween would never let the sequence end
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    if (!core_ || !t.Core()) return *this;
    auto& s = Seq(core_);
    Nest(t);
    s.lastStart = s.duration;
    s.items.push_back({s.duration, t.Core(), {}});
    s.Recompute();
    return *this;
}
Sequence& Sequence::Join(const Tween& t) {
    if (!core_ || !t.Core()) return *this;
    auto& s = Seq(core_);
    Nest(t);
    s.items.push_back({s.lastStart, t.Core(), {}});
    s.Recompute();
    return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
    if (!core_ || !t.Core()) return *this;
    auto& s = Seq(core_);
    Nest(t);
    s.lastStart = at;
    s.items.push_back({at, t.Core(), {}});
    s.Recompute();
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) Seq(core_).duration += std::max(seconds, 0.f);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (!core_) return *this;
    auto& s = Seq(core_);
    for (auto& it : s.items) it.at += seconds;
    s.duration += seconds;
    s.lastStart += seconds;
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (core_) {
        auto& s = Seq(core_);
        s.items.push_back({s.duration, nullptr, std::move(fn)});
    }
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (core_) {
        auto& s = Seq(core_);
        s.items.push_back({at, nullptr, std::move(fn)});
        s.duration = std::max(s.duration, at);
    }
    return *this;
}

// --- Manager ------------------------------------------------------------------------------

void TweenManager::Add(std::shared_ptr<detail::TweenCore> t) { live_.push_back(std::move(t)); }

void TweenManager::Update(float dt, float unscaledDt) {
    // Tweens made during this update start next frame.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        {
            const auto& c = *live_[i];
            if (c.nested || c.done || c.killed || c.paused) continue;
        }
        auto t = live_[i];  // a callback may add tweens and grow live_, or kill them all
        t->GoTo(t->elapsed + (t->unscaled ? unscaledDt : dt));
    }
    std::erase_if(live_, [](const auto& t) { return t->nested || t->done || t->killed; });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        auto t = live_[i];
        if (t->nested || t->done || t->killed || !t->hasTarget) continue;
        if (t->target.Get() != target) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll() {
    auto all = std::move(live_);
    live_.clear();
    for (auto& t : all) t->Kill(false);
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), [](const auto& t) {
        return !t->nested && !t->done && !t->killed;
    }));
}

bool TweenManager::IsTweening(const Object* target) const {
    return std::any_of(live_.begin(), live_.end(), [&](const auto& t) {
        return !t->nested && !t->done && !t->killed && t->hasTarget && t->target.Get() == target;
    });
}

// --- Factories ----------------------------------------------------------------------------

namespace tween {

namespace {
TweenManager* g_manager = nullptr;
}

TweenManager& Manager() {
    assert(g_manager && "no tween manager: create an Engine or call tween::SetManager");
    return *g_manager;
}
void SetManager(TweenManager* m) { g_manager = m; }

Tween Float(const Object* target, std::function<float()> get, std::function<void(float)> set,
            float to, float duration) {
    return To<float>(target, std::move(get), std::move(set), to, duration);
}
Tween Vector(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
             Vec3 to, float duration) {
    return To<Vec3>(target, std::move(get), std::move(set), to, duration);
}

namespace {
// A value of a node, read and written through plain functions: no callable to allocate per
// tween, as the many short moves of a board need.
template <class V>
struct NodeValueTween final : detail::TweenCore {
    Ref<Node> node;
    V (*get)(Node&) = nullptr;
    void (*set)(Node&, V) = nullptr;
    V from{}, to{};
    void Begin() override { from = get(*node); }
    void Apply(float eased, int loop) override {
        V a = from, b = to;
        if constexpr (requires(V x) { x + (x - x) * 1.f; }) {
            if (loopType == LoopType::Incremental && loop > 0) {
                V step = to - from;
                a = from + step * static_cast<float>(loop);
                b = to + step * static_cast<float>(loop);
            }
        }
        if (Node* p = node.Get()) set(*p, Lerp(a, b, eased));
    }
};

template <class V>
Tween NodeTween(Node* n, V (*get)(Node&), void (*set)(Node&, V), V to, float duration) {
    auto t = detail::MakeTween<NodeValueTween<V>>();
    t->node = n;
    t->get = get;
    t->set = set;
    t->to = to;
    t->duration = duration;
    if (n) {
        t->target = ObjectRef(n);
        t->hasTarget = true;
    }
    Manager().Add(t);
    return Tween(t);
}

// Adds each step's change to wherever the node is, so that moves of one node at once add up.
struct MoveByTween final : detail::TweenCore {
    Ref<Node> node;
    Vec3 to{}, done{};
    void Apply(float eased, int loop) override {
        Vec3 a{}, b = to;
        if (loopType == LoopType::Incremental && loop > 0) {
            a = Vec3{} + to * static_cast<float>(loop);
            b = to + to * static_cast<float>(loop);
        }
        const Vec3 v = Lerp(a, b, eased);
        Node* p = node.Get();
        if (!p) return;
        p->localPosition = p->localPosition + (v - done);
        done = v;
    }
};
}  // namespace

Tween LocalMoveBy(Node* n, Vec3 by, float d) {
    auto t = detail::MakeTween<MoveByTween>();
    t->node = n;
    t->to = by;
    t->duration = d;
    if (n) {
        t->target = ObjectRef(n);
        t->hasTarget = true;
    }
    Manager().Add(t);
    return Tween(t);
}

Tween Move(Node* n, Vec3 to, float d) {
    return NodeTween<Vec3>(
        n, [](Node& x) { return x.WorldPosition(); }, [](Node& x, Vec3 v) { x.SetWorldPosition(v); },
        to, d);
}
Tween LocalMove(Node* n, Vec3 to, float d) {
    return NodeTween<Vec3>(
        n, [](Node& x) { return x.localPosition; }, [](Node& x, Vec3 v) { x.localPosition = v; }, to,
        d);
}
Tween LocalMoveX(Node* n, float to, float d) {
    return NodeTween<float>(
        n, [](Node& x) { return x.localPosition.x; },
        [](Node& x, float v) { x.localPosition.x = v; }, to, d);
}
Tween LocalMoveY(Node* n, float to, float d) {
    return NodeTween<float>(
        n, [](Node& x) { return x.localPosition.y; },
        [](Node& x, float v) { x.localPosition.y = v; }, to, d);
}
Tween Scale(Node* n, Vec3 to, float d) {
    return NodeTween<Vec3>(
        n, [](Node& x) { return x.localScale; }, [](Node& x, Vec3 v) { x.localScale = v; }, to, d);
}
Tween Scale(Node* n, float to, float d) { return Scale(n, Vec3::All(to), d); }
Tween Rotate(Node* n, Vec3 to, float d) {
    return NodeTween<Vec3>(
        n, [](Node& x) { return x.localRotation; }, [](Node& x, Vec3 v) { x.localRotation = v; },
        to, d);
}
Tween Size(Node* n, Vec2 to, float d) {
    return NodeTween<Vec2>(
        n, [](Node& x) { return x.size; }, [](Node& x, Vec2 v) { x.size = v; }, to, d);
}

namespace {
Tween JumpImpl(Node* n, Vec3 to, float power, int jumps, float d, bool local) {
    Ref<Node> ref(n);
    auto from = std::make_shared<Vec3>();
    jumps = std::max(jumps, 1);
    // Progress 0..1 carries both the straight move and the hops; the hop height is a sine.
    auto t = Float(
        n,
        [ref, from, local] {
            *from = local ? ref->localPosition : ref->WorldPosition();
            return 0.f;
        },
        [ref, from, to, power, jumps, local](float p) {
            Node* node = ref.Get();
            if (!node) return;
            Vec3 pos = Lerp(*from, to, p);
            pos.y += power * std::fabs(std::sin(p * jumps * std::numbers::pi_v<float>));
            if (local)
                node->localPosition = pos;
            else
                node->SetWorldPosition(pos);
        },
        1.f, d);
    t.SetEase(Ease::Linear);
    return t;
}
}  // namespace

Tween Jump(Node* n, Vec3 to, float power, int jumps, float d) {
    return JumpImpl(n, to, power, jumps, d, false);
}
Tween LocalJump(Node* n, Vec3 to, float power, int jumps, float d) {
    return JumpImpl(n, to, power, jumps, d, true);
}

namespace {
Tween PathImpl(Node* n, std::vector<Vec3> points, std::vector<float> durations, bool local) {
    auto t = detail::MakeTween<detail::PathTween>();
    t->node = n;
    t->local = local;
    t->points = std::move(points);
    t->durations = std::move(durations);
    t->durations.resize(t->points.size(), 0.f);
    for (float d : t->durations) t->duration += std::max(d, 0.f);
    t->ease = Ease::Linear;
    t->target = ObjectRef(n);
    t->hasTarget = true;
    Manager().Add(t);
    return Tween(t);
}
}  // namespace

Tween Path(Node* n, std::vector<Vec3> p, std::vector<float> d) {
    return PathImpl(n, std::move(p), std::move(d), false);
}
Tween LocalPath(Node* n, std::vector<Vec3> p, std::vector<float> d) {
    return PathImpl(n, std::move(p), std::move(d), true);
}

Tween Interval(float seconds) {
    auto t = detail::MakeTween<detail::IntervalTween>();
    t->duration = std::max(seconds, 0.f);
    t->ease = Ease::Linear;
    Manager().Add(t);
    return Tween(t);
}

Sequence NewSequence(const Object* link) {
    auto s = detail::MakeTween<detail::SequenceCore>();
    // A piece's fall, fade and bounce come to about ten steps: room for them up front.
    s->items.reserve(12);
    s->ease = Ease::Linear;
    if (link) {
        s->target = ObjectRef(const_cast<Object*>(link));
        s->hasTarget = true;
    }
    Manager().Add(s);
    return Sequence(s);
}

}  // namespace tween
}  // namespace engine
