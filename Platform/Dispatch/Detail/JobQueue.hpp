#pragma once

#include "Platform/Dispatch/Detail/Job.hpp"

#include <cstddef>
#include <vector>

namespace Dispatch::detail {

// First in, first out, in a ring that only grows: once warm, posting and taking allocate nothing.
// Not locked; its queue's mutex guards it.
class JobQueue {
public:
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

    void push(Job job) {
        if (count_ == slots_.size()) grow();
        slots_[(head_ + count_) & (slots_.size() - 1)] = std::move(job);
        ++count_;
    }

    Job pop() {
        Job job = std::move(slots_[head_]);
        slots_[head_] = Job{};
        head_ = (head_ + 1) & (slots_.size() - 1);
        --count_;
        return job;
    }

private:
    void grow() {
        std::vector<Job> larger(slots_.empty() ? 16 : 2 * slots_.size());
        for (size_t i = 0; i < count_; ++i) larger[i] = std::move(slots_[(head_ + i) & (slots_.size() - 1)]);
        slots_ = std::move(larger);
        head_ = 0;
    }

    std::vector<Job> slots_; // a power of two in size
    size_t head_ = 0;
    size_t count_ = 0;
};

} // namespace Dispatch::detail
