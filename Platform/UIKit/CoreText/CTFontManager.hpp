#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/CoreText/CTFontManagerScope.hpp"

namespace CoreText {

// Makes the fonts of a file (TrueType or OpenType, a collection too) available to UIFont by their
// family names, for the rest of the process. Fails, with a Foundation::NSError of
// CTFontManagerErrorDomain written to *error when error is not null, for a URL that is not a file
// URL or names no readable file (fileNotFound, insufficientPermissions), a file FreeType cannot
// read (unrecognizedFormat), or a file already registered (alreadyRegistered).
bool CTFontManagerRegisterFontsForURL(const Foundation::URL& fontURL, CTFontManagerScope scope,
                                      Base::AnyError* error = nullptr);

// Removes a file's fonts; fonts already made from them keep working. Fails with notRegistered for
// a file that is not registered.
bool CTFontManagerUnregisterFontsForURL(const Foundation::URL& fontURL, CTFontManagerScope scope,
                                        Base::AnyError* error = nullptr);

} // namespace CoreText
