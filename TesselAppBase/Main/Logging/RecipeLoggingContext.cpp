/*
 * Builds the analytics context in its different forms. Each form goes through the private
 * three-argument constructor for the find method, ref and via, then fills in only its own detail.
 * Whatever a form does not set stays absent, which also counts when two contexts are compared.
 */
#include "TesselAppBase/Main/Logging/RecipeLoggingContext.hpp"

#include <utility>

namespace TesselAppBase {

// A delegating constructor cannot initialise members as well, so position and keyword are assigned
// in the body.
RecipeLoggingContext::RecipeLoggingContext(Tracewire::FindMethod findMethod, std::optional<Tracewire::Ref> ref,
                                           std::optional<Tracewire::Via> via, std::optional<std::int64_t> position,
                                           std::optional<std::string> keyword)
    : RecipeLoggingContext(std::move(findMethod), std::move(ref), std::move(via)) {
    position_ = position;
    keyword_ = std::move(keyword);
}

// An absent id is accepted and gives the same context as one built with no detail at all.
RecipeLoggingContext RecipeLoggingContext::withResourceId(Tracewire::FindMethod findMethod,
                                                          std::optional<Tracewire::Ref> ref,
                                                          std::optional<Tracewire::Via> via,
                                                          std::optional<std::int64_t> resourceId) {
    RecipeLoggingContext context(std::move(findMethod), std::move(ref), std::move(via));
    context.resourceId_ = resourceId;
    return context;
}

RecipeLoggingContext RecipeLoggingContext::withCooksnapId(Tracewire::FindMethod findMethod,
                                                          std::optional<Tracewire::Ref> ref,
                                                          std::optional<Tracewire::Via> via,
                                                          std::optional<std::int64_t> cooksnapId) {
    RecipeLoggingContext context(std::move(findMethod), std::move(ref), std::move(via));
    context.cooksnapId_ = cooksnapId;
    return context;
}

// Unlike in the other forms, ref and via are required here, and the id cannot be absent.
RecipeLoggingContext RecipeLoggingContext::withContestId(Tracewire::Ref ref, Tracewire::Via via,
                                                         std::int64_t contestId) {
    RecipeLoggingContext context(Tracewire::FindMethod::null(), std::move(ref), std::move(via));
    context.contestId_ = contestId;
    return context;
}

// The via is passed as absent. A collection id of 7 does not equal a resource id of 7 in an
// otherwise equal context, because they sit in different fields.
RecipeLoggingContext RecipeLoggingContext::withCollectionId(Tracewire::FindMethod findMethod,
                                                            std::optional<Tracewire::Ref> ref,
                                                            std::optional<std::int64_t> collectionId) {
    RecipeLoggingContext context(std::move(findMethod), std::move(ref), std::nullopt);
    context.collectionId_ = collectionId;
    return context;
}

} // namespace TesselAppBase
