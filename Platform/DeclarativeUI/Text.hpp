#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/DeclarativeUI/Color.hpp"
#include "Platform/DeclarativeUI/Font.hpp"
#include "Platform/DeclarativeUI/LocalizedStringKey.hpp"
#include "Platform/Foundation/System/Bundle.hpp"

#include <memory>
#include <optional>
#include <string>

namespace DeclarativeUI {

// The declarative framework's text view: its content (a verbatim text, or a key looked up when
// shown) and the font, kerning and foreground colour its modifiers set. A plain value; each
// modifier returns a changed copy, and what was never set stays absent.
class Text {
public:
    // Text(verbatim:): shown as given, never looked up.
    explicit Text(std::string verbatim);
    // Text(_:tableName:bundle:): the key's text in the table (Localizable when absent) of the bundle
    // (the main bundle when absent).
    explicit Text(LocalizedStringKey key, std::optional<std::string> tableName = std::nullopt,
                  std::shared_ptr<Foundation::Bundle> bundle = nullptr);

    // The text shown, looked up now for a key (the key itself when no table has it).
    std::string string() const;

    // The key of a localized text; absent for a verbatim one.
    const std::optional<LocalizedStringKey>& key() const { return key_; }
    const std::optional<std::string>& tableName() const { return tableName_; }
    // The bundle given; null means the main bundle.
    const std::shared_ptr<Foundation::Bundle>& bundle() const { return bundle_; }

    // Modifiers. An absent font or colour clears it, as the framework's nil does.
    Text font(std::optional<Font> font) const;
    Text kerning(CoreGraphics::CGFloat kerning) const;
    Text foregroundColor(std::optional<Color> color) const;

    const std::optional<Font>& font() const { return font_; }
    std::optional<CoreGraphics::CGFloat> kerning() const { return kerning_; }
    const std::optional<Color>& foregroundColor() const { return foregroundColor_; }

    // The same content (bundles by identity) and the same modifiers.
    friend bool operator==(const Text&, const Text&) = default;

private:
    std::string verbatim_;
    std::optional<LocalizedStringKey> key_;
    std::optional<std::string> tableName_;
    std::shared_ptr<Foundation::Bundle> bundle_;
    std::optional<Font> font_;
    std::optional<CoreGraphics::CGFloat> kerning_;
    std::optional<Color> foregroundColor_;
};

} // namespace DeclarativeUI
