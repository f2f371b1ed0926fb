#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <cstddef>
#include <vector>

namespace CoreText::Testing {

// While alive, every call of CTFontManagerRegisterFontsForURL and
// CTFontManagerUnregisterFontsForURL is recorded, and registering a URL chosen with
// failRegistration() fails with CTFontManagerError::invalidFontData without reading the file.
// One recorder at a time; the destructor removes the hook.
class FontRegistrationRecorder {
public:
    FontRegistrationRecorder();
    ~FontRegistrationRecorder();
    FontRegistrationRecorder(const FontRegistrationRecorder&) = delete;
    FontRegistrationRecorder& operator=(const FontRegistrationRecorder&) = delete;

    void failRegistration(const Foundation::URL& url);

    // The URLs of the register calls so far, in call order, failed calls included.
    std::vector<Foundation::URL> registerCalls() const;
    std::size_t registrationCount() const { return registerCalls().size(); }
    std::vector<Foundation::URL> unregisterCalls() const;
};

} // namespace CoreText::Testing
