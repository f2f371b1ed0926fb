/*
 * Carries a value tagged as initial or update, held in a two-alternative variant. Values enter
 * through the two factories, since the constructor is private, and are read back through value(),
 * is() or as(). map() changes the payload's type but keeps the tag, which is how X's observers
 * turn stored objects into typed ones.
 */
#pragma once

#include "Platform/Base/Hash.hpp"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Keystash::UserDefaults {

// One delivery of a key observation: the value when the observation starts (initial) or a
// later value (update).
template <class T>
class Change {
public:
    struct Initial {
        T value;
        friend bool operator==(const Initial&, const Initial&) = default;
    };
    struct Update {
        T value;
        friend bool operator==(const Update&, const Update&) = default;
    };

    static Change initial(T value) { return Change(Initial{std::move(value)}); }
    static Change update(T value) { return Change(Update{std::move(value)}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    // The payload, whichever the case.
    const T& value() const {
        return std::visit([](const auto& change) -> const T& { return change.value; }, value_);
    }

    // The same case holding transform(value).
    template <class Transform>
    auto map(Transform&& transform) const {
        using Result = std::remove_cvref_t<std::invoke_result_t<Transform&, const T&>>;
        // Change<Result> has its own Initial and Update types, so the tag is carried over by
        // picking the matching factory. Doubling update(3) gives update(6), never initial(6).
        if (const Initial* change = std::get_if<Initial>(&value_)) return Change<Result>::initial(transform(change->value));
        return Change<Result>::update(transform(std::get<Update>(value_).value));
    }

    // 0 for initial, 1 for update.
    std::size_t index() const { return value_.index(); }

    friend bool operator==(const Change&, const Change&) = default;

private:
    explicit Change(std::variant<Initial, Update> value) : value_(std::move(value)) {}

    // The order of the alternatives fixes what index() returns, and the hash mixes that number in.
    std::variant<Initial, Update> value_;
};

} // namespace Keystash::UserDefaults

template <class T>
struct std::hash<Keystash::UserDefaults::Change<T>> {
    // The index is mixed in because initial(5) and update(5) compare unequal though their payloads
    // match. T must itself be hashable.
    std::size_t operator()(const Keystash::UserDefaults::Change<T>& change) const {
        std::size_t seed = 0;
        Base::hashCombine(seed, change.index());
        Base::hashCombine(seed, change.value());
        return seed;
    }
};
