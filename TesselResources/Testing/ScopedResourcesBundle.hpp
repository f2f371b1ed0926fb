#pragma once

#include <memory>

namespace Foundation {
class Bundle;
}

namespace TesselResources::Testing {

// While alive, the text lookups and R's locale selection read the given bundle in place of the
// framework's own (its localization folders, its tables); R's hosting bundle, its application
// locale and the records keep the framework's bundle. The previous replacement comes back on
// destruction. For single-threaded tests: do not nest across threads.
class ScopedResourcesBundle {
public:
    explicit ScopedResourcesBundle(std::shared_ptr<Foundation::Bundle> bundle);
    ~ScopedResourcesBundle();
    ScopedResourcesBundle(const ScopedResourcesBundle&) = delete;
    ScopedResourcesBundle& operator=(const ScopedResourcesBundle&) = delete;

private:
    std::shared_ptr<Foundation::Bundle> bundle_;
    const std::shared_ptr<Foundation::Bundle>* previous_;
};

} // namespace TesselResources::Testing
