#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>

namespace Base {

// A set of flags over an integer raw value, kept as given: bits that name no member, and a
// negative raw value, survive every operation. Tag keeps unrelated sets apart.
template <class Tag, std::integral Raw = unsigned>
struct OptionSet {
    Raw rawValue = 0;

    constexpr OptionSet() = default;
    constexpr explicit OptionSet(Raw raw) : rawValue(raw) {}
    constexpr OptionSet(std::initializer_list<OptionSet> members) {
        for (OptionSet member : members) rawValue |= member.rawValue;
    }

    static constexpr OptionSet fromRawValue(Raw raw) { return OptionSet(raw); }
    // The member with only bit `index` set.
    static constexpr OptionSet bit(unsigned index) { return OptionSet(static_cast<Raw>(Raw{1} << index)); }

    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr bool contains(OptionSet other) const { return (rawValue & other.rawValue) == other.rawValue; }
    constexpr bool intersects(OptionSet other) const { return (rawValue & other.rawValue) != 0; }
    constexpr bool isDisjoint(OptionSet other) const { return !intersects(other); }
    constexpr bool isSubset(OptionSet other) const { return other.contains(*this); }
    constexpr bool isSuperset(OptionSet other) const { return contains(other); }
    constexpr bool isStrictSubset(OptionSet other) const { return isSubset(other) && *this != other; }
    constexpr bool isStrictSuperset(OptionSet other) const { return other.isStrictSubset(*this); }

    constexpr OptionSet unionWith(OptionSet other) const { return OptionSet(rawValue | other.rawValue); }
    constexpr OptionSet intersection(OptionSet other) const { return OptionSet(rawValue & other.rawValue); }
    constexpr OptionSet symmetricDifference(OptionSet other) const { return OptionSet(rawValue ^ other.rawValue); }
    constexpr OptionSet subtracting(OptionSet other) const { return OptionSet(rawValue & ~other.rawValue); }

    constexpr void formUnion(OptionSet other) { rawValue |= other.rawValue; }
    constexpr void formIntersection(OptionSet other) { rawValue &= other.rawValue; }
    constexpr void formSymmetricDifference(OptionSet other) { rawValue ^= other.rawValue; }
    constexpr void subtract(OptionSet other) { rawValue &= static_cast<Raw>(~other.rawValue); }
    // True when the member was not all there before.
    constexpr bool insert(OptionSet member) {
        const bool inserted = !contains(member);
        formUnion(member);
        return inserted;
    }
    // The part of the member that was there, or nothing (and no change) when none of it was.
    constexpr std::optional<OptionSet> remove(OptionSet member) {
        const OptionSet removed = intersection(member);
        if (removed.isEmpty()) return std::nullopt;
        subtract(member);
        return removed;
    }
    // The part of the member that was there before, or nothing when none of it was.
    constexpr std::optional<OptionSet> update(OptionSet member) {
        const OptionSet previous = intersection(member);
        formUnion(member);
        if (previous.isEmpty()) return std::nullopt;
        return previous;
    }

    friend constexpr OptionSet operator|(OptionSet a, OptionSet b) { return a.unionWith(b); }
    friend constexpr OptionSet operator&(OptionSet a, OptionSet b) { return a.intersection(b); }
    friend constexpr OptionSet operator^(OptionSet a, OptionSet b) { return a.symmetricDifference(b); }
    constexpr OptionSet& operator|=(OptionSet other) { formUnion(other); return *this; }
    constexpr OptionSet& operator&=(OptionSet other) { formIntersection(other); return *this; }
    friend constexpr bool operator==(OptionSet, OptionSet) = default;
};

} // namespace Base

template <class Tag, class Raw>
struct std::hash<Base::OptionSet<Tag, Raw>> {
    std::size_t operator()(Base::OptionSet<Tag, Raw> set) const noexcept { return std::hash<Raw>{}(set.rawValue); }
};
