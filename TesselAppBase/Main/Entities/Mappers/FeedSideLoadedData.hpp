#pragma once

#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace TesselAppBase {

// A feed page's side-loaded objects with an index by identifier, built once per page so that
// each resolution costs a lookup rather than a walk of the array. It also remembers which
// objects are being resolved, so that a chain of references that comes back on itself ends.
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

    // Marks the object at a position as being resolved for the guard's lifetime.
    class Resolving {
    public:
        Resolving(FeedSideLoadedData& data, std::uint32_t position) : data_(data) { data_.chain_.push_back(position); }
        ~Resolving() { data_.chain_.pop_back(); }
        Resolving(const Resolving&) = delete;
        Resolving& operator=(const Resolving&) = delete;

    private:
        FeedSideLoadedData& data_;
    };

    bool isResolving(std::uint32_t position) const;

private:
    const std::vector<Endpointry::FeedItemPolymorphicDTO>& objects_;
    // Sorted identifiers and, parallel to them, their objects' positions; equal identifiers
    // keep array order.
    std::vector<std::int64_t> ids_;
    std::vector<std::uint32_t> sortedPositions_;
    const Endpointry::FeedRecipeDTO* firstRecipe_ = nullptr;
    std::vector<std::uint32_t> chain_;
};

} // namespace TesselAppBase
