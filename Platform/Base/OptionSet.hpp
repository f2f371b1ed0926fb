#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>

namespace Base {

// A set of flags over an unsigned raw value. Tag keeps unrelated sets apart.
template <class Tag, std::unsigned_integral Raw = unsigned>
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

    constexpr OptionSet unionWith(OptionSet other) const { return OptionSet(rawValue | other.rawValue); }
    constexpr OptionSet intersection(OptionSet other) const { return OptionSet(rawValue & other.rawValue); }
    constexpr OptionSet symmetricDifference(OptionSet other) const { return OptionSet(rawValue ^ other.rawValue); }
    constexpr OptionSet subtracting(OptionSet other) const { return OptionSet(rawValue & ~other.rawValue); }

    constexpr void insert(OptionSet other) { rawValue |= other.rawValue; }
    constexpr void remove(OptionSet other) { rawValue &= static_cast<Raw>(~other.rawValue); }
    constexpr void formUnion(OptionSet other) { insert(other); }
    constexpr void formIntersection(OptionSet other) { rawValue &= other.rawValue; }

    friend constexpr OptionSet operator|(OptionSet a, OptionSet b) { return a.unionWith(b); }
    friend constexpr OptionSet operator&(OptionSet a, OptionSet b) { return a.intersection(b); }
    friend constexpr OptionSet operator^(OptionSet a, OptionSet b) { return a.symmetricDifference(b); }
    constexpr OptionSet& operator|=(OptionSet other) { insert(other); return *this; }
    constexpr OptionSet& operator&=(OptionSet other) { formIntersection(other); return *this; }
    friend constexpr bool operator==(OptionSet, OptionSet) = default;
};

} // namespace Base

template <class Tag, class Raw>
struct std::hash<Base::OptionSet<Tag, Raw>> {
    std::size_t operator()(Base::OptionSet<Tag, Raw> set) const noexcept { return std::hash<Raw>{}(set.rawValue); }
};
