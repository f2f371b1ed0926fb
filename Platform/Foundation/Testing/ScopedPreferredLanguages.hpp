#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Foundation::Testing {

// While alive, Locale::preferredLanguages() answers the given list (an empty list included); the
// previous replacement (or the environment's list) comes back on destruction.
class ScopedPreferredLanguages {
public:
    explicit ScopedPreferredLanguages(std::vector<std::string> languages);
    ~ScopedPreferredLanguages();
    ScopedPreferredLanguages(const ScopedPreferredLanguages&) = delete;
    ScopedPreferredLanguages& operator=(const ScopedPreferredLanguages&) = delete;

private:
    std::optional<std::vector<std::string>> previous_;
};

} // namespace Foundation::Testing
