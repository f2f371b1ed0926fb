/*
 * A progress manager for tests that shows nothing: setHidden() adds to a public list and updates
 * the flag hidden() returns, which starts as false with the list empty.
 */
#pragma once

#include "TesselAppBase/Main/Utilities/Progress/ProgressManagerProtocol.hpp"

#include <vector>

namespace TesselAppBase::Testing {

// Keeps every assignment of hidden, in order.
class RecordingProgressManager final : public ProgressManagerProtocol {
public:
    bool hidden() const override { return hidden_; }
    void setHidden(bool hidden) override {
        assignments.push_back(hidden);
        hidden_ = hidden;
    }
    std::vector<bool> assignments;

private:
    bool hidden_ = false;
};

} // namespace TesselAppBase::Testing
