/*
 * Registers and unregisters font files with the shared FontRegistry and turns its refusals into a
 * false result with an optional NSError. Both entry points take the same path: the call is
 * recorded, a URL that is not a file URL is turned away, and the path goes to the registry. The
 * registry answers with an optional refusal, so an empty answer means success.
 */
#include "Platform/UIKit/CoreText/CTFontManager.hpp"

#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/UIKit/CoreText/CTFontManagerError.hpp"
#include "Platform/UIKit/Fonts/Detail/FontRegistry.hpp"

#include <optional>
#include <string>

namespace CoreText {

namespace {

using Refusal = UIKit::detail::FontRegistry::Refusal;

std::string_view reasonText(Refusal refusal) {
    switch (refusal) {
    case Refusal::fileNotFound: return "The file does not exist.";
    case Refusal::insufficientPermissions: return "The file could not be read.";
    case Refusal::unrecognizedFormat: return "The file is not a font.";
    case Refusal::invalidFontData: return "The file holds invalid font data.";
    case Refusal::alreadyRegistered: return "The file is already registered.";
    case Refusal::notRegistered: return "The file is not registered.";
    }
    // Reached only for a value outside the listed enumerators; the switch has no default, so a
    // compiler can warn when a new one lacks a text.
    return "";
}

// Returns false in every case, so a caller can return its result directly.
bool fail(Refusal refusal, const Foundation::URL& url, Base::AnyError* error) {
    if (error != nullptr) {
        Foundation::AnyValue::Dictionary userInfo;
        userInfo.set("NSLocalizedDescription",
                     std::string("Could not use the font file “") + url.lastPathComponent() + "”. " +
                         std::string(reasonText(refusal)));
        // The refusal's number becomes the error code unchanged, so Refusal must keep the same
        // values as CTFontManagerError.
        userInfo.set("NSURL", url);
        *error = Base::makeAnyError(Foundation::NSError(std::string(CTFontManagerErrorDomain),
                                                        static_cast<std::int64_t>(refusal), std::move(userInfo)));
    }
    return false;
}

} // namespace

bool CTFontManagerRegisterFontsForURL(const Foundation::URL& fontURL, CTFontManagerScope, Base::AnyError* error) {
    auto& registry = UIKit::detail::FontRegistry::shared();
    // Recording comes first, so calls with unusable URLs are recorded too; a true result ends the
    // call before the URL is examined.
    if (registry.recordRegisterCall(fontURL)) return fail(Refusal::invalidFontData, fontURL, error);
    if (!fontURL.isFileURL()) return fail(Refusal::fileNotFound, fontURL, error);
    if (auto refusal = registry.registerFile(fontURL.path()))
        return fail(*refusal, fontURL, error);
    return true;
}

bool CTFontManagerUnregisterFontsForURL(const Foundation::URL& fontURL, CTFontManagerScope, Base::AnyError* error) {
    auto& registry = UIKit::detail::FontRegistry::shared();
    registry.recordUnregisterCall(fontURL);
    // Only file paths are ever handed to the registry, so any other URL counts as not registered.
    if (!fontURL.isFileURL()) return fail(Refusal::notRegistered, fontURL, error);
    if (auto refusal = registry.unregisterFile(fontURL.path()))
        return fail(*refusal, fontURL, error);
    return true;
}

} // namespace CoreText
