#pragma once
// App-long managers (SaveManager, EventCenter, LivesManager, ...): T derives from
// Singleton<T> and is reached through T::Instance(), which creates it on first use. The
// instance then lives until the app ends; only tests start over, through
// ResetSingletonsForTests().

#include <memory>

namespace core {

namespace detail {
void RegisterSingletonReset(void (*reset)());
}

// Destroys every instance created so far, newest first, so that a test case starts from a
// fresh app state. The game never calls it.
void ResetSingletonsForTests();

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            detail::RegisterSingletonReset(&Reset);
        }
        return *slot;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
    static void Reset() { Slot().reset(); }
};

}  // namespace core
