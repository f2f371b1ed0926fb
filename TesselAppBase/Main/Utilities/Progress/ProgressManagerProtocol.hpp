#pragma once

namespace TesselAppBase {

// The window-wide progress overlay as its users see it: one switch. Main thread only.
class ProgressManagerProtocol {
public:
    virtual ~ProgressManagerProtocol() = default;

    // The last value assigned; true at creation.
    virtual bool hidden() const = 0;
    // Every assignment reacts, also one that repeats the current value: false shows one more
    // overlay on the key window, true hides every overlay shown so far.
    virtual void setHidden(bool hidden) = 0;

protected:
    ProgressManagerProtocol() = default;
    ProgressManagerProtocol(const ProgressManagerProtocol&) = default;
    ProgressManagerProtocol& operator=(const ProgressManagerProtocol&) = default;
};

} // namespace TesselAppBase
