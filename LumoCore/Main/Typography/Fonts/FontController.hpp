#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace LumoCore {

// Makes the design system's font files known to the text engine for this process, each file
// once, when the first font of the custom family is built. Used on the main thread; takes no
// lock. Owned by std::shared_ptr.
class FontController {
public:
    using URLSet = std::unordered_set<Foundation::URL>;

    // The controller the font bridges use, made on first use.
    static const std::shared_ptr<FontController>& shared();

    // An independent controller: nothing registered, the font list not yet read.
    FontController() = default;
    virtual ~FontController() = default;
    FontController(const FontController&) = delete;
    FontController& operator=(const FontController&) = delete;

    // The files this controller registered successfully.
    virtual const URLSet& registeredFonts() const;
    virtual void setRegisteredFonts(URLSet fonts);
    virtual void modifyRegisteredFonts(const std::function<void(URLSet&)>& change);

    // The design system's font files: on the first read, the "ttf" files of LumoCore's bundle
    // (its Fonts folder), sorted by name, or none without a bundle; kept from then on, also when
    // empty, until assigned.
    virtual const std::vector<Foundation::URL>& bundledFontURLs();
    virtual void setBundledFontURLs(std::vector<Foundation::URL> urls);
    virtual void modifyBundledFontURLs(const std::function<void(std::vector<Foundation::URL>&)>& change);

    // Registers, in list order, every bundled file not yet registered. The first failure stops
    // the pass and is thrown (the files after it are not tried); it is tried again next time.
    virtual void loadAvailableFontsIfNeeded();
    // Registers one file for this process. Throws the engine's error (a Foundation::NSError of
    // CTFontManagerErrorDomain) and leaves registeredFonts() alone when the engine refuses it.
    virtual void registerFont(const Foundation::URL& url);
    // Unregisters every registered file (errors are ignored) and empties registeredFonts(); the
    // next loadAvailableFontsIfNeeded() registers every file again.
    virtual void unloadFonts();

private:
    URLSet registeredFonts_;
    std::optional<std::vector<Foundation::URL>> bundledFontURLs_;
};

} // namespace LumoCore
