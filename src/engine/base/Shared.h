#pragma once

#include <memory>

namespace doraven {
namespace detail {

template <class T>
inline T* sharedInstance = nullptr;

void keepShared(std::shared_ptr<void> object, void (*forget)());

} // namespace detail

/// The one `T` of the running game, made on first use. If it has an `init()`, that runs once the object can already
/// be reached through this function. Main loop only.
///
/// All state that outlives a screen belongs in such an object and never in a static variable, so that
/// `destroySharedObjects` leaves nothing of a run behind.
template <class T>
T& shared()
{
    T*& instance = detail::sharedInstance<T>;
    if (!instance) {
        auto object = std::make_shared<T>();
        instance = object.get();
        detail::keepShared(std::move(object), [] { detail::sharedInstance<T> = nullptr; });
        if constexpr (requires { instance->init(); })
            instance->init();
    }
    return *instance;
}

/// Destroys the shared objects, the newest first. Unless this is called they outlast even the end of the process.
void destroySharedObjects();

} // namespace doraven
