/*
 * Keeps a clock for each numbered track and turns frame time into clip completions and the start
 * of queued clips. SetAnimation and AddAnimation put entries on a track; Update passes scaled time
 * to AdvanceTrack, which steps from event to event through StartNext and FireComplete. Tracks own
 * their entries, and callers get weak handles to them. Callbacks run in the middle of a step and
 * may change the tracks, so AdvanceTrack looks its track up again on each pass.
 */
#include "engine/SkeletonAnim.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/FieldBinder.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

// Replaces a callback set before; on an empty or expired handle `fn` is dropped silently.
SkeletonAnim::Entry& SkeletonAnim::Entry::OnComplete(std::function<void()> fn) {
    if (auto e = entry_.lock()) e->onComplete = std::move(fn);
    return *this;
}

SkeletonAnim::SkeletonAnim() {
    SetWantsUpdate(true);
}

void SkeletonAnim::SetClip(const std::string& name, float seconds) {
    std::string where = GetNode() ? GetNode()->Path() : std::string("(no node)");
    // Written as !(seconds > 0) so that NaN fails too. Durations are divisors in ScheduleNext and
    // NormalizedTime, and a looping clip of length 0 would complete endlessly in AdvanceTrack
    // without using up any time.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        LogError("SkeletonAnim on " + where + ": clip '" + name +
                 "' needs a positive duration in seconds");
        return;
    }
    clips_[name] = seconds;
}

void SkeletonAnim::Fields(FieldBinder& b) {
    nlohmann::json clips = nlohmann::json::object();
    for (auto& [name, seconds] : clips_)
        clips[name] = seconds;
    b("clips", clips);
    // Rebuilds the map from what the JSON holds after the binder call; a name no longer in it is
    // gone.
    ReadClips(clips);
    b("skin", skin_);
}

void SkeletonAnim::ReadClips(const nlohmann::json& clips) {
    if (!clips.is_object()) {
        LogError("SkeletonAnim on " + (GetNode() ? GetNode()->Path() : std::string("?")) +
                 ": 'clips' must map clip names to seconds");
        return;
    }
    clips_.clear();
    for (auto& [name, seconds] : clips.items())
        SetClip(name, seconds.is_number() ? seconds.get<float>() : 0.f);
}

std::shared_ptr<SkeletonAnim::TrackEntry> SkeletonAnim::MakeEntry(const std::string& clip,
                                                                  bool loop, double delay) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        LogWarning("SkeletonAnim on " + (GetNode() ? GetNode()->Path() : std::string("?")) +
                   ": unknown clip '" + clip + "', the current one goes on");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->clip = clip;
    e->loop = loop;
    // A copy: a later SetClip does not change entries already made.
    e->duration = it->second;
    e->delay = delay;
    return e;
}

SkeletonAnim::Entry SkeletonAnim::SetAnimation(int track, const std::string& clip, bool loop) {
    // Comes before tracks_ is touched, so an unknown clip neither stops a track nor creates one.
    auto e = MakeEntry(clip, loop, 0);
    if (!e) return {};
    Track& t = tracks_[track];
    t.queue.clear();
    t.current = e;
    return Entry(e);
}

SkeletonAnim::Entry SkeletonAnim::AddAnimation(int track, const std::string& clip, bool loop,
                                               float delay) {
    auto e = MakeEntry(clip, loop, delay);
    if (!e) return {};
    Track& t = tracks_[track];
    if (!t.current && t.queue.empty()) {
        t.idle = 0;
        t.queue.push_back(e);
        if (delay <= 0) StartNext(t);
        return Entry(e);
    }
    t.queue.push_back(e);
    // Only the front needs a start time; those behind it get theirs from StartNext, when their
    // predecessor becomes current.
    if (t.queue.size() == 1) ScheduleNext(t);
    return Entry(e);
}

void SkeletonAnim::ClearTrack(int track) {
    tracks_.erase(track);
}

// When the queue's front starts, in the current entry's time.
void SkeletonAnim::ScheduleNext(Track& t) {
    if (t.queue.empty() || !t.current) return;
    TrackEntry& next = *t.queue.front();
    const TrackEntry& cur = *t.current;
    // For a 2 s loop at time 4.5 without a delay: (floor(2.25) + 1) * 2 = 6, the end of its third
    // cycle.
    if (next.delay > 0)
        next.startAt = next.delay;
    else if (cur.loop)
        next.startAt = (std::floor(cur.time / cur.duration) + 1) * cur.duration;
    else
        next.startAt = cur.duration;
}

// The queue must not be empty. ScheduleNext comes last because the new front's start is measured
// on the new current entry's clock.
void SkeletonAnim::StartNext(Track& t) {
    t.current = t.queue.front();
    t.queue.pop_front();
    t.current->time = 0;
    t.current->cycles = 0;
    ScheduleNext(t);
}

void SkeletonAnim::Update(float dt) {
    Ref<SkeletonAnim> self(this);
    double scaled = static_cast<double>(dt) * timeScale_;
    // Callbacks may add or clear tracks: walk a copy of their numbers.
    std::vector<int> ids;
    for (auto& [id, track] : tracks_)
        ids.push_back(id);
    for (int id : ids) {
        if (!self.Alive()) return;
        AdvanceTrack(id, scaled);
    }
}

// Moves the track on by `left` seconds, event by event, so that a long frame still
// completes every cycle and starts every queued entry in order.
void SkeletonAnim::AdvanceTrack(int id, double left) {
    Ref<SkeletonAnim> self(this);
    while (self.Alive()) {
        auto it = tracks_.find(id);
        if (it == tracks_.end()) return;
        Track& t = it->second;
        if (!t.current) {
            if (t.queue.empty()) return;
            // With a delay of 2 and 1.5 already idle, 0.5 is left to wait; a step of 0.8 then
            // carries 0.3 into the new entry.
            double wait = std::max(0.0, t.queue.front()->delay - t.idle);
            if (left < wait) {
                t.idle += left;
                return;
            }
            left -= wait;
            StartNext(t);
            continue;
        }
        // Shares ownership, so the entry outlives a callback that replaces or clears it.
        std::shared_ptr<TrackEntry> cur = t.current;
        double complete = cur->loop          ? (cur->cycles + 1) * cur->duration
                          : cur->cycles == 0 ? cur->duration
                                             : kNever;
        // A start time already past, as when a clip is queued behind a finished one, counts as
        // now; time never runs backwards.
        double next = t.queue.empty() ? kNever : std::max(t.queue.front()->startAt, cur->time);
        double event = std::min(complete, next);
        if (cur->time + left < event) {
            cur->time += left;
            return;
        }
        left -= event - cur->time;
        cur->time = event;
        // On a tie the completion fires first, and the queued entry starts on a later pass.
        if (complete <= next) {
            ++cur->cycles;
            FireComplete(id, cur);  // may change anything, this component's life included
        } else {
            StartNext(t);
        }
    }
}

void SkeletonAnim::FireComplete(int track, const std::shared_ptr<TrackEntry>& e) {
    Ref<SkeletonAnim> self(this);
    if (auto fn = e->onComplete) fn();  // a copy: the callback may replace it
    // A copy, so a listener may add another without upsetting this loop; the new one is first
    // called at the next completion.
    auto listeners = listeners_;
    for (auto& fn : listeners) {
        if (!self.Alive()) return;
        fn(track, e->clip);
    }
}

// A finished one-shot clip is still reported, since it stays current until replaced or cleared.
std::string SkeletonAnim::CurrentClip(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.current ? it->second.current->clip : std::string{};
}

float SkeletonAnim::NormalizedTime(int track) const {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.current) return 0;
    const TrackEntry& e = *it->second.current;
    if (!e.loop) return static_cast<float>(std::min(1.0, e.time / e.duration));
    return static_cast<float>(std::fmod(e.time, e.duration) / e.duration);
}

std::string SkeletonAnim::SpriteName(int track) const {
    std::string clip = CurrentClip(track);
    return clip.empty() ? skin_ : skin_ + "/" + clip;
}

}  // namespace engine
