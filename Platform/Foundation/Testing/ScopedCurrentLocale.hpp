#pragma once

#include "Platform/Foundation/Text/Locale.hpp"

#include <optional>

namespace Foundation::Testing {

// While alive, Locale::current() answers the given locale; the previous replacement (or the
// environment's locale) comes back on destruction.
class ScopedCurrentLocale {
public:
    explicit ScopedCurrentLocale(Locale locale);
    ~ScopedCurrentLocale();
    ScopedCurrentLocale(const ScopedCurrentLocale&) = delete;
    ScopedCurrentLocale& operator=(const ScopedCurrentLocale&) = delete;

private:
    std::optional<Locale> previous_;
};

} // namespace Foundation::Testing
