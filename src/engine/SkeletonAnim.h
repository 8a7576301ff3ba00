#pragma once
// Stands in for a skeletal animation (animated characters and effects): named clips with
// durations, played on numbered tracks, with looping, queueing and completion callbacks.
// It draws nothing itself; the renderer shows the sprite SpriteName() names,
// "<skin>/<clip>", using NormalizedTime() for any motion of its own.
//
// Template fields: "clips" {"idle": 1.0, "win": 1.5} (seconds) and "skin".
//
// Time runs with the engine's frames, scaled by the global time scale and TimeScale().
// Callbacks belong to the component: once its node is destroyed nothing fires.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

class SkeletonAnim : public Component {
    struct TrackEntry;

public:
    using CompleteFn = std::function<void(int track, const std::string& clip)>;

    // A clip set on a track: empty when the clip was unknown, expired once the entry left
    // its track (replaced or cleared).
    class Entry {
    public:
        Entry() = default;
        // Runs each time the clip completes: once, or at the end of every loop cycle.
        Entry& OnComplete(std::function<void()> fn);
        bool Valid() const { return !entry_.expired(); }

    private:
        friend class SkeletonAnim;
        explicit Entry(std::weak_ptr<TrackEntry> e) : entry_(std::move(e)) {}
        std::weak_ptr<TrackEntry> entry_;
    };

    SkeletonAnim();

    // Clips and skin.
    void SetClip(const std::string& name, float seconds);
    bool HasClip(const std::string& name) const { return clips_.count(name) > 0; }
    const std::string& Skin() const { return skin_; }
    void SetSkin(std::string skin) { skin_ = std::move(skin); }

    // Replaces what the track plays (and its queue). An unknown clip is a logged warning
    // and leaves the track as it was.
    Entry SetAnimation(int track, const std::string& clip, bool loop);
    // Plays after what the track plays now: `delay` > 0 seconds after the previous entry
    // started, otherwise when it completes (a looping one at the end of its cycle). On an
    // empty track it starts after `delay`.
    Entry AddAnimation(int track, const std::string& clip, bool loop, float delay);
    // Stops the track with its queue; nothing completes.
    void ClearTrack(int track);

    // What the renderer reads: empty when the track plays nothing.
    std::string CurrentClip(int track = 0) const;
    // 0 to 1 through the current cycle; a finished one-shot clip stays at 1.
    float NormalizedTime(int track = 0) const;
    std::string SpriteName(int track = 0) const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Runs after the entry's own OnComplete, for every completion on any track.
    void AddCompleteListener(CompleteFn fn) { listeners_.push_back(std::move(fn)); }

    void Fields(FieldBinder& b) override;

protected:
    void Update(float dt) override;

private:
    struct TrackEntry {
        std::string clip;
        bool loop = false;
        double duration = 1;
        double delay = 0;
        double time = 0;      // seconds since it started
        int cycles = 0;       // completions so far
        double startAt = -1;  // queued: the previous entry's time at which it starts
        std::function<void()> onComplete;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        double idle = 0;  // seconds the track has been waiting with nothing current
    };

    std::shared_ptr<TrackEntry> MakeEntry(const std::string& clip, bool loop, double delay);
    void ScheduleNext(Track& t);
    void StartNext(Track& t);
    void AdvanceTrack(int track, double dt);
    void FireComplete(int track, const std::shared_ptr<TrackEntry>& e);
    void ReadClips(const nlohmann::json& clips);

    std::map<std::string, float> clips_;
    std::string skin_;
    std::map<int, Track> tracks_;
    std::vector<CompleteFn> listeners_;
    float timeScale_ = 1;
};

}  // namespace engine
