/*
 * Keeps a pointer to the innermost context for each thread and follows parent links from it to
 * find a queue. Scopes save and restore that pointer, so they must end in reverse order.
 */
#include "Platform/Dispatch/Detail/ExecutionContext.hpp"

namespace Dispatch::detail {

namespace {

// Constant-initialised, so loading the library runs no code.
const ExecutionContext*& currentSlot() {
    static thread_local const ExecutionContext* slot = nullptr;
    return slot;
}

} // namespace

const ExecutionContext* ExecutionContext::current() { return currentSlot(); }

bool ExecutionContext::contains(const QueueCore* queue) {
    for (const ExecutionContext* context = currentSlot(); context; context = context->parent) {
        if (context->queue == queue) return true;
    }
    return false;
}

// Only the address is stored, so the context must outlive the scope.
ExecutionContext::Scope::Scope(const ExecutionContext& context) : previous_(currentSlot()) {
    currentSlot() = &context;
}

ExecutionContext::Scope::~Scope() { currentSlot() = previous_; }

} // namespace Dispatch::detail
