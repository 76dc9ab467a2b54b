#pragma once

#include "engine/base/Geometry.h"

#include <memory>

namespace doraven {

/// An OpenGL ES 2 context that needs no display. It is current on this thread for as long as it exists.
class OffscreenContext {
public:
    /// Null when the machine has no such context to give.
    static std::unique_ptr<OffscreenContext> open(Size pixels);

    OffscreenContext() = default;
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
};

} // namespace doraven
