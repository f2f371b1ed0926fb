/*
 * Registers the bundle's font files with the text engine and remembers which ones succeeded.
 * loadAvailableFontsIfNeeded() walks the lazily read file list, skips what is in the registered
 * set and hands the rest to registerFont(), which records a file only after the engine reports no
 * error. The methods reach the state through the virtual accessors, so a subclass can replace the
 * list, the set or the registration step.
 */
#include "LumoCore/Main/Typography/Fonts/FontController.hpp"

#include "LumoCore/Main/Utilities/Bundle.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/UIKit/CoreText/CTFontManager.hpp"
#include "Platform/UIKit/CoreText/CTFontManagerError.hpp"

#include <string>
#include <utility>

namespace LumoCore {

namespace {

// The engine reports an NSError; it is thrown as that type so callers can catch it by type.
[[noreturn]] void throwEngineError(const Base::AnyError& error, const Foundation::URL& url) {
    // Throws a copy with static type NSError, so it does not depend on the lifetime of error. Any
    // other error is wrapped below with the file's URL and its debug text.
    if (const auto* nsError = dynamic_cast<const Foundation::NSError*>(error.get())) throw *nsError;
    Foundation::AnyValue::Dictionary userInfo;
    userInfo.set("NSURL", url);
    if (error) userInfo.set("NSLocalizedDescription", error->debugDescription());
    throw Foundation::NSError(std::string(CoreText::CTFontManagerErrorDomain),
                              static_cast<std::int64_t>(CoreText::CTFontManagerError::invalidFontData),
                              std::move(userInfo));
}

} // namespace

const std::shared_ptr<FontController>& FontController::shared() {
    static const auto controller = std::make_shared<FontController>();
    return controller;
}

const FontController::URLSet& FontController::registeredFonts() const { return registeredFonts_; }

void FontController::setRegisteredFonts(URLSet fonts) { registeredFonts_ = std::move(fonts); }

void FontController::modifyRegisteredFonts(const std::function<void(URLSet&)>& change) { change(registeredFonts_); }

const std::vector<Foundation::URL>& FontController::bundledFontURLs() {
    // An empty optional means not read yet, while an empty vector is a finished answer, so a
    // missing bundle is not looked up again.
    if (!bundledFontURLs_) {
        const auto& bundle = Bundle::framework();
        bundledFontURLs_ = bundle ? bundle->urls("ttf", std::nullopt) : std::vector<Foundation::URL>{};
    }
    return *bundledFontURLs_;
}

void FontController::setBundledFontURLs(std::vector<Foundation::URL> urls) { bundledFontURLs_ = std::move(urls); }

void FontController::modifyBundledFontURLs(const std::function<void(std::vector<Foundation::URL>&)>& change) {
    // Called for its side effect: it fills the optional, which the next line dereferences.
    bundledFontURLs();
    change(*bundledFontURLs_);
}

void FontController::loadAvailableFontsIfNeeded() {
    // By index, re-reading the list: an overridden registerFont may change it. After the first
    // successful pass this is one set lookup per file.
    for (std::size_t index = 0; index < bundledFontURLs().size(); ++index) {
        const auto& url = bundledFontURLs()[index];
        if (registeredFonts().contains(url)) continue;
        // Passes a copy, since url refers into the list and would dangle if an override of
        // registerFont() changed that list.
        registerFont(Foundation::URL(url));
    }
}

void FontController::registerFont(const Foundation::URL& url) {
    Base::AnyError error;
    CoreText::CTFontManagerRegisterFontsForURL(url, CoreText::CTFontManagerScope::process, &error);
    // The engine's yes/no answer is not consulted: only an error counts.
    if (error) throwEngineError(error, url);
    // Reached only without an error, so a failed file stays out of the set and the next pass
    // retries it.
    modifyRegisteredFonts([&](URLSet& fonts) { fonts.insert(url); });
}

void FontController::unloadFonts() {
    for (const auto& url : registeredFonts())
        CoreText::CTFontManagerUnregisterFontsForURL(url, CoreText::CTFontManagerScope::process);
    // Emptied after the loop, not during it, because the loop iterates over this very set.
    setRegisteredFonts(URLSet{});
}

} // namespace LumoCore
