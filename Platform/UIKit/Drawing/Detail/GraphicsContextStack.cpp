#include "Platform/UIKit/Drawing/Detail/GraphicsContextStack.hpp"

namespace UIKit::detail {

std::vector<GraphicsContextStack::Entry>& GraphicsContextStack::entries() {
    thread_local std::vector<Entry> stack;
    return stack;
}

GraphicsContextStack::RendererScope::RendererScope(CGContext& context) : context_(&context) {
    entries().push_back({Kind::renderer, context_, nullptr});
}

GraphicsContextStack::RendererScope::~RendererScope() {
    // Drawing code may leave image contexts of its own unbalanced; remove down to ours.
    auto& stack = entries();
    while (!stack.empty()) {
        const bool ours = stack.back().kind == Kind::renderer && stack.back().context == context_;
        stack.pop_back();
        if (ours) break;
    }
}

} // namespace UIKit::detail
