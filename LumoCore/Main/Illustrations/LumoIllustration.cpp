/*
 * Defines the illustration constants: each accessor builds its value from a fixed asset name on
 * first call and returns a reference to that one object. allIllustrations() collects copies of
 * them on its own first call. A new illustration needs both an accessor and an entry in that list,
 * and nothing here ties the two together.
 */
#include "LumoCore/Main/Illustrations/LumoIllustration.hpp"

namespace LumoCore {

const LumoIllustration& LumoIllustration::activity() {
    // A function-local static is initialized once even when threads race to the first call, and
    // building it on demand lets static initializers elsewhere use it without depending on their
    // order. The accessors below follow the same pattern.
    static const LumoIllustration illustration("Illustration/Activity");
    return illustration;
}

const LumoIllustration& LumoIllustration::camera() {
    static const LumoIllustration illustration("Illustration/Camera");
    return illustration;
}

const LumoIllustration& LumoIllustration::collection() {
    static const LumoIllustration illustration("Illustration/Collection");
    return illustration;
}

const LumoIllustration& LumoIllustration::cooksnap() {
    static const LumoIllustration illustration("Illustration/Cooksnap");
    return illustration;
}

const LumoIllustration& LumoIllustration::fail() {
    static const LumoIllustration illustration("Illustration/Fail");
    return illustration;
}

const LumoIllustration& LumoIllustration::fruits() {
    static const LumoIllustration illustration("Illustration/Fruits");
    return illustration;
}

const LumoIllustration& LumoIllustration::globe() {
    static const LumoIllustration illustration("Illustration/Globe");
    return illustration;
}

const LumoIllustration& LumoIllustration::ingredients() {
    static const LumoIllustration illustration("Illustration/Ingredients");
    return illustration;
}

const LumoIllustration& LumoIllustration::location() {
    static const LumoIllustration illustration("Illustration/Location");
    return illustration;
}

const LumoIllustration& LumoIllustration::locationIngredient() {
    // The asset name is the accessor's name with a capital first letter after "Illustration/". It
    // is a plain string, so a misspelling still compiles and matters only once the image is looked
    // up.
    static const LumoIllustration illustration("Illustration/LocationIngredient");
    return illustration;
}

const LumoIllustration& LumoIllustration::message() {
    static const LumoIllustration illustration("Illustration/Message");
    return illustration;
}

const LumoIllustration& LumoIllustration::noLocation() {
    static const LumoIllustration illustration("Illustration/NoLocation");
    return illustration;
}

const LumoIllustration& LumoIllustration::noResults() {
    static const LumoIllustration illustration("Illustration/NoResults");
    return illustration;
}

const LumoIllustration& LumoIllustration::peopleRecipe() {
    static const LumoIllustration illustration("Illustration/PeopleRecipe");
    return illustration;
}

const LumoIllustration& LumoIllustration::recipe() {
    static const LumoIllustration illustration("Illustration/Recipe");
    return illustration;
}

const LumoIllustration& LumoIllustration::recipePlaceholder() {
    static const LumoIllustration illustration("Illustration/RecipePlaceholder");
    return illustration;
}

const LumoIllustration& LumoIllustration::saved() {
    static const LumoIllustration illustration("Illustration/Saved");
    return illustration;
}

const LumoIllustration& LumoIllustration::tips() {
    static const LumoIllustration illustration("Illustration/Tips");
    return illustration;
}

const std::vector<LumoIllustration>& LumoIllustration::allIllustrations() {
    // Written by hand in alphabetical order of the accessors. An illustration left out still works
    // through its accessor but is missed by callers that walk the list.
    static const std::vector<LumoIllustration> illustrations{
        activity(), camera(), collection(), cooksnap(), fail(), fruits(), globe(), ingredients(), location(),
        locationIngredient(), message(), noLocation(), noResults(), peopleRecipe(), recipe(), recipePlaceholder(),
        saved(), tips()
    };
    return illustrations;
}

} // namespace LumoCore
