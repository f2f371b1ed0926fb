#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace LumoCore {

// A design-system illustration: the name of an image asset in LumoCore's bundle
// ("Illustration/NoResults"). Holds no picture; equal and hashed by the name alone.
class LumoIllustration {
public:
    // Any name, stored unchecked (empty included).
    explicit LumoIllustration(std::string assetName) : assetName_(std::move(assetName)) {}

    const std::string& assetName() const { return assetName_; }

    // The illustration set. Each asset name is "Illustration/" and the name with a capital first
    // letter.
    static const LumoIllustration& activity();
    static const LumoIllustration& camera();
    static const LumoIllustration& collection();
    static const LumoIllustration& cooksnap();
    static const LumoIllustration& fail();
    static const LumoIllustration& fruits();
    static const LumoIllustration& globe();
    static const LumoIllustration& ingredients();
    static const LumoIllustration& location();
    static const LumoIllustration& locationIngredient();
    static const LumoIllustration& message();
    static const LumoIllustration& noLocation();
    static const LumoIllustration& noResults();
    static const LumoIllustration& peopleRecipe();
    static const LumoIllustration& recipe();
    static const LumoIllustration& recipePlaceholder();
    static const LumoIllustration& saved();
    static const LumoIllustration& tips();

    // Every illustration above, in that order (by character code of the names).
    static const std::vector<LumoIllustration>& allIllustrations();

    friend bool operator==(const LumoIllustration&, const LumoIllustration&) = default;

private:
    std::string assetName_;
};

} // namespace LumoCore

template <>
struct std::hash<LumoCore::LumoIllustration> {
    std::size_t operator()(const LumoCore::LumoIllustration& illustration) const noexcept {
        return std::hash<std::string>{}(illustration.assetName());
    }
};
