/*
 * Records font registration by placing a hook in the shared FontRegistry, which holds both the
 * calls seen and the URLs that must fail. The recorder has no fields, so its lifetime is the
 * hook's.
 */
#include "Platform/UIKit/Testing/FontRegistrationRecorder.hpp"

#include "Platform/UIKit/Fonts/Detail/FontRegistry.hpp"

namespace CoreText::Testing {

using UIKit::detail::FontRegistry;

// Starting from an empty hook drops the calls and failing URLs of any earlier one.
FontRegistrationRecorder::FontRegistrationRecorder() { FontRegistry::shared().setHook(FontRegistry::Hook{}); }

FontRegistrationRecorder::~FontRegistrationRecorder() { FontRegistry::shared().setHook(std::nullopt); }

void FontRegistrationRecorder::failRegistration(const Foundation::URL& url) {
    FontRegistry::shared().modifyHook([&](FontRegistry::Hook& hook) { hook.failingURLs.push_back(url); });
}

std::vector<Foundation::URL> FontRegistrationRecorder::registerCalls() const {
    // This is a copy of the hook, and no hook reads as no calls.
    auto hook = FontRegistry::shared().hook();
    return hook ? hook->registerCalls : std::vector<Foundation::URL>{};
}

std::vector<Foundation::URL> FontRegistrationRecorder::unregisterCalls() const {
    auto hook = FontRegistry::shared().hook();
    return hook ? hook->unregisterCalls : std::vector<Foundation::URL>{};
}

} // namespace CoreText::Testing
