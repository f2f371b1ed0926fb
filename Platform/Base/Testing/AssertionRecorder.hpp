#pragma once

#include "Platform/Base/Assertions.hpp"

#include <mutex>
#include <string>
#include <vector>

namespace Base::Testing {

// While alive, failed assertions and preconditions are recorded instead of stopping the process.
class AssertionRecorder {
public:
    struct Record {
        AssertionKind kind;
        std::string message;
    };

    AssertionRecorder();
    ~AssertionRecorder();
    AssertionRecorder(const AssertionRecorder&) = delete;
    AssertionRecorder& operator=(const AssertionRecorder&) = delete;

    std::vector<Record> records() const;
    std::vector<std::string> messages() const;

private:
    mutable std::mutex mutex_;
    std::vector<Record> records_;
    AssertionHandler previous_;
};

} // namespace Base::Testing
