#pragma once

#include "Platform/UIKit/Drawing/CGContext.hpp"

#include <memory>
#include <vector>

namespace UIKit::detail {

// This thread's stack of drawing contexts (UIKit keeps one per thread).
struct GraphicsContextStack {
    enum class Kind : std::uint8_t { pushed, imageContext, renderer };
    struct Entry {
        Kind kind;
        // Null for an image context that could not be made.
        CGContext* context;
        // Set for image contexts, which the stack owns.
        std::unique_ptr<CGContext> owned;
    };

    static std::vector<Entry>& entries();

    // Pushes a renderer's context for the life of the guard (popped even when drawing throws).
    class RendererScope {
    public:
        explicit RendererScope(CGContext& context);
        ~RendererScope();
        RendererScope(const RendererScope&) = delete;
        RendererScope& operator=(const RendererScope&) = delete;

    private:
        CGContext* context_;
    };
};

} // namespace UIKit::detail
