#pragma once

#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace TesselAppBase {

// A feed page's side-loaded objects with an index by identifier, built once per page so that
// each resolution costs a lookup rather than a walk of the array. It also keeps the chain of
// objects being resolved, so that a chain of references that comes back on itself or runs
// deeper than maximumDepth ends, and which objects were already followed for an author.
// Borrowed by the feed mappers for one mapping; not shared between threads.
class FeedSideLoadedData {
public:
    explicit FeedSideLoadedData(const std::vector<Endpointry::FeedItemPolymorphicDTO>& objects);

    FeedSideLoadedData(const FeedSideLoadedData&) = delete;
    FeedSideLoadedData& operator=(const FeedSideLoadedData&) = delete;

    const std::vector<Endpointry::FeedItemPolymorphicDTO>& objects() const { return objects_; }

    // The positions of the objects with this identifier, in array order.
    std::span<const std::uint32_t> positions(std::int64_t id) const;

    // The first object of the recipe kind in array order, or null.
    const Endpointry::FeedRecipeDTO* firstRecipe() const { return firstRecipe_; }

    // How many objects may be resolving at once, one inside the other. Real pages need two (a
    // cooks carousel, then the author of one of its recipes); a crafted chain of thousands of
    // references would otherwise take stack frames for each.
    static constexpr std::size_t maximumDepth = 32;

    // Marks the object at a position as being resolved for the guard's lifetime.
    class Resolving {
    public:
        Resolving(FeedSideLoadedData& data, std::uint32_t position) : data_(data), position_(position) {
            data_.resolving_[position] = 1;
            ++data_.depth_;
        }
        ~Resolving() {
            data_.resolving_[position_] = 0;
            --data_.depth_;
        }
        Resolving(const Resolving&) = delete;
        Resolving& operator=(const Resolving&) = delete;

    private:
        FeedSideLoadedData& data_;
        std::uint32_t position_;
    };

    bool isResolving(std::uint32_t position) const { return resolving_[position] != 0; }
    // Whether one more object may start resolving inside the ones on the chain.
    bool mayResolveDeeper() const { return depth_ < maximumDepth; }

    // An object that an author reference designates but that is not a user is mapped only for
    // what its mapping throws; once it has been mapped without a throw it need not be again.
    bool wasFollowedForAuthor(std::uint32_t position) const { return followed_[position] != 0; }
    void markFollowedForAuthor(std::uint32_t position) { followed_[position] = 1; }

private:
    const std::vector<Endpointry::FeedItemPolymorphicDTO>& objects_;
    // Sorted identifiers and, parallel to them, their objects' positions; equal identifiers
    // keep array order.
    std::vector<std::int64_t> ids_;
    std::vector<std::uint32_t> sortedPositions_;
    const Endpointry::FeedRecipeDTO* firstRecipe_ = nullptr;
    // Per position: on the chain being resolved; followed for an author already.
    std::vector<std::uint8_t> resolving_;
    std::vector<std::uint8_t> followed_;
    std::size_t depth_ = 0;
};

} // namespace TesselAppBase
