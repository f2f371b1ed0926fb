#pragma once

#include <memory>

namespace Foundation {
class Bundle;
}

namespace Foundation::Testing {

// While alive, Bundle::main() answers the given bundle; the previous replacement (or the
// executable's folder) comes back on destruction.
class ScopedMainBundle {
public:
    explicit ScopedMainBundle(std::shared_ptr<Bundle> bundle);
    ~ScopedMainBundle();
    ScopedMainBundle(const ScopedMainBundle&) = delete;
    ScopedMainBundle& operator=(const ScopedMainBundle&) = delete;

private:
    std::shared_ptr<Bundle> previous_;
};

} // namespace Foundation::Testing
