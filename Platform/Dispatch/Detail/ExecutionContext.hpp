#pragma once

namespace Dispatch::detail {

class QueueCore;

// The queues a thread is running work for, innermost first. Work handed over by a blocking sync
// chains to the context of the waiting caller, so "is current" holds for the whole chain and a sync
// back onto any queue of it is caught instead of deadlocking.
struct ExecutionContext {
    const QueueCore* queue = nullptr;
    const ExecutionContext* parent = nullptr;

    static const ExecutionContext* current();
    static bool contains(const QueueCore* queue);

    // Makes a context current for its lifetime.
    class Scope {
    public:
        explicit Scope(const ExecutionContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const ExecutionContext* previous_;
    };
};

} // namespace Dispatch::detail
