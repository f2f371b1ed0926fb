#pragma once

#include "Outside/Endpointry/DTOs/FeedRecipeDTO.hpp"
#include "Platform/Foundation/Decoder.hpp"

#include <string>
#include <variant>

namespace Endpointry {

// One side-loaded object of a feed page, told apart by its "type" text: {"type": "recipe", ...}.
// Kinds the app does not read yet are kept as `Other` with their type text, so a page with them
// still decodes; each kind the app reads gets its case before `Other`.
class FeedItemPolymorphicDTO {
public:
    struct Other {
        std::string type{};
        friend bool operator==(const Other&, const Other&) = default;
    };

    static FeedItemPolymorphicDTO recipe(FeedRecipeDTO recipe) { return FeedItemPolymorphicDTO(std::move(recipe)); }
    static FeedItemPolymorphicDTO other(std::string type) { return FeedItemPolymorphicDTO(Other{std::move(type)}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    static FeedItemPolymorphicDTO decode(Foundation::Decoder& decoder);

    friend bool operator==(const FeedItemPolymorphicDTO&, const FeedItemPolymorphicDTO&) = default;

private:
    using Storage = std::variant<FeedRecipeDTO, Other>;
    explicit FeedItemPolymorphicDTO(Storage value) : value_(std::move(value)) {}

    Storage value_;
};

} // namespace Endpointry
