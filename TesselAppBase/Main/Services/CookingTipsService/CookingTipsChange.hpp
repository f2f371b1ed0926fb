/*
 * Holds exactly one of four kinds of tip change in a variant, made through the named factories and
 * read back by asking for a kind. Created and updated carry the whole tip, while removed and
 * reported carry just its id.
 */
#pragma once

#include "Outside/Entityset/Tip.hpp"

#include <cstdint>
#include <utility>
#include <variant>

namespace TesselAppBase {

// One successful change of a tip, as the cooking-tips service broadcasts it.
class CookingTipsChange {
public:
    struct Created {
        Entityset::Tip tip;
        friend bool operator==(const Created&, const Created&) = default;
    };
    struct Updated {
        Entityset::Tip tip;
        friend bool operator==(const Updated&, const Updated&) = default;
    };
    // The id alone, so an observer must find its own copy of the tip by it.
    struct Removed {
        std::int64_t tipId;
        friend bool operator==(const Removed&, const Removed&) = default;
    };
    // Same shape as Removed yet a type of its own, so removed(7) and reported(7) are not equal.
    struct Reported {
        std::int64_t tipId;
        friend bool operator==(const Reported&, const Reported&) = default;
    };

    static CookingTipsChange created(Entityset::Tip tip) { return CookingTipsChange(Created{std::move(tip)}); }
    static CookingTipsChange updated(Entityset::Tip tip) { return CookingTipsChange(Updated{std::move(tip)}); }
    static CookingTipsChange removed(std::int64_t tipId) { return CookingTipsChange(Removed{tipId}); }
    static CookingTipsChange reported(std::int64_t tipId) { return CookingTipsChange(Reported{tipId}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    // Gives nullptr when the change is of another kind. The pointer goes into this object and must
    // not outlive it.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    friend bool operator==(const CookingTipsChange&, const CookingTipsChange&) = default;

private:
    // Private, so that changes are made through the factories above.
    template <class Case>
    explicit CookingTipsChange(Case value) : value_(std::move(value)) {}

    std::variant<Created, Updated, Removed, Reported> value_;
};

} // namespace TesselAppBase
