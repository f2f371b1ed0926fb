#pragma once

#include "Outside/Tracewire/FindMethod.hpp"
#include "Outside/Tracewire/Ref.hpp"
#include "Outside/Tracewire/Via.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace TesselAppBase {

// The analytics context of a recipe: how it was found, on which screen and through which
// element, with at most one kind of extra detail. Fields a form does not take stay absent.
//
// The forms that take the same argument types are named factories:
//   RecipeLoggingContext(findMethod, ref, via, position, keyword)
//   RecipeLoggingContext::withResourceId(findMethod, ref, via, resourceId)
//   RecipeLoggingContext::withCooksnapId(findMethod, ref, via, cooksnapId)
//   RecipeLoggingContext::withContestId(ref, via, contestId)       find method Tracewire::FindMethod::null()
//   RecipeLoggingContext::withCollectionId(findMethod, ref, collectionId)   no interface element
class RecipeLoggingContext {
public:
    RecipeLoggingContext(Tracewire::FindMethod findMethod, std::optional<Tracewire::Ref> ref,
                         std::optional<Tracewire::Via> via, std::optional<std::int64_t> position,
                         std::optional<std::string> keyword);

    static RecipeLoggingContext withResourceId(Tracewire::FindMethod findMethod, std::optional<Tracewire::Ref> ref,
                                               std::optional<Tracewire::Via> via,
                                               std::optional<std::int64_t> resourceId);
    static RecipeLoggingContext withCooksnapId(Tracewire::FindMethod findMethod, std::optional<Tracewire::Ref> ref,
                                               std::optional<Tracewire::Via> via,
                                               std::optional<std::int64_t> cooksnapId);
    static RecipeLoggingContext withContestId(Tracewire::Ref ref, Tracewire::Via via, std::int64_t contestId);
    static RecipeLoggingContext withCollectionId(Tracewire::FindMethod findMethod, std::optional<Tracewire::Ref> ref,
                                                 std::optional<std::int64_t> collectionId);

    const Tracewire::FindMethod& findMethod() const { return findMethod_; }
    const std::optional<Tracewire::Ref>& ref() const { return ref_; }
    const std::optional<Tracewire::Via>& via() const { return via_; }
    std::optional<std::int64_t> position() const { return position_; }
    const std::optional<std::string>& keyword() const { return keyword_; }
    std::optional<std::int64_t> resourceId() const { return resourceId_; }
    std::optional<std::int64_t> cooksnapId() const { return cooksnapId_; }
    std::optional<std::int64_t> contestId() const { return contestId_; }
    std::optional<std::int64_t> collectionId() const { return collectionId_; }

    // All nine fields, in declaration order; absent equals only absent.
    friend bool operator==(const RecipeLoggingContext&, const RecipeLoggingContext&) = default;

private:
    explicit RecipeLoggingContext(Tracewire::FindMethod findMethod, std::optional<Tracewire::Ref> ref,
                                  std::optional<Tracewire::Via> via)
        : findMethod_(std::move(findMethod)), ref_(std::move(ref)), via_(std::move(via)) {}

    Tracewire::FindMethod findMethod_;
    std::optional<Tracewire::Ref> ref_;
    std::optional<Tracewire::Via> via_;
    std::optional<std::int64_t> position_;
    std::optional<std::string> keyword_;
    std::optional<std::int64_t> resourceId_;
    std::optional<std::int64_t> cooksnapId_;
    std::optional<std::int64_t> contestId_;
    std::optional<std::int64_t> collectionId_;
};

} // namespace TesselAppBase
