#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"

namespace Endpointry {

FeedItemPolymorphicDTO FeedItemPolymorphicDTO::decode(Foundation::Decoder& decoder) {
    auto type = decoder.container().decode<std::string>("type");
    if (type == "recipe") return recipe(decoder.singleValueContainer().decode<FeedRecipeDTO>());
    return other(std::move(type));
}

} // namespace Endpointry
