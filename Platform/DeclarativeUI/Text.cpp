/*
 * Resolves the string on each request, so a localized text follows the main bundle of that moment,
 * and builds modified texts as copies.
 */
#include "Platform/DeclarativeUI/Text.hpp"

namespace DeclarativeUI {

Text::Text(std::string verbatim) : verbatim_(std::move(verbatim)) {}

Text::Text(LocalizedStringKey key, std::optional<std::string> tableName, std::shared_ptr<Foundation::Bundle> bundle)
    : key_(std::move(key)), tableName_(std::move(tableName)), bundle_(std::move(bundle)) {}

std::string Text::string() const {
    // The presence of a key decides the kind of text; verbatim_ is left empty for a localized one.
    if (!key_) return verbatim_;
    const std::shared_ptr<Foundation::Bundle> bundle = bundle_ ? bundle_ : Foundation::Bundle::main();
    // With neither a given bundle nor a main one, the key itself is shown.
    if (!bundle) return key_->key;
    if (tableName_) return bundle->localizedString(key_->key, {}, *tableName_);
    return bundle->localizedString(key_->key);
}

Text Text::font(std::optional<Font> font) const {
    // Copying first carries over the content and the other modifiers.
    Text copy = *this;
    copy.font_ = std::move(font);
    return copy;
}

Text Text::kerning(CoreGraphics::CGFloat kerning) const {
    Text copy = *this;
    copy.kerning_ = kerning;
    return copy;
}

Text Text::foregroundColor(std::optional<Color> color) const {
    Text copy = *this;
    copy.foregroundColor_ = std::move(color);
    return copy;
}

} // namespace DeclarativeUI
