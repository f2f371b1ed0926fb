#pragma once

#include "Platform/Dispatch/Detail/Job.hpp"

#include <string>

namespace Dispatch::detail {

// What every kind of queue does: take work and run it in its own way.
class QueueCore {
public:
    enum class Kind { main, serial, concurrent };

    QueueCore(Kind kind, std::string label) : kind_(kind), label_(std::move(label)) {}
    virtual ~QueueCore() = default;
    QueueCore(const QueueCore&) = delete;
    QueueCore& operator=(const QueueCore&) = delete;

    Kind kind() const { return kind_; }
    const std::string& label() const { return label_; }

    virtual void enqueue(Job job) = 0;

private:
    Kind kind_;
    std::string label_;
};

} // namespace Dispatch::detail
