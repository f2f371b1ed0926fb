/*
 * Carries either a success or a failure in a variant, where index 0 means success and index 1
 * failure. Values enter through the two named factories, since the constructors are private.
 * Callers then ask which side is held, read it as an optional, or turn a failure into a throw with
 * get(). The transforming methods touch one side and copy the other into the new result, so steps
 * can be chained without checking between them. The void form keeps the same indexes with an empty
 * placeholder for the success.
 */
#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Base {

// A success value or a failure. The two alternatives are held by position, so T and E may be the
// same type.
template <class T, class E>
class Result {
public:
    using Success = T;
    using Failure = E;

    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool isSuccess() const { return storage_.index() == 0; }
    bool isFailure() const { return storage_.index() == 1; }

    std::optional<T> value() const& {
        if (isSuccess()) return std::get<0>(storage_);
        return std::nullopt;
    }
    // Moves the value out on a temporary or moved result. The result still reports success
    // afterwards, but its value is in a moved-from state.
    std::optional<T> value() && {
        if (isSuccess()) return std::get<0>(std::move(storage_));
        return std::nullopt;
    }
    std::optional<E> error() const {
        if (isFailure()) return std::get<1>(storage_);
        return std::nullopt;
    }

    // Unchecked access; the caller has asked isSuccess()/isFailure() first.
    const T& successValue() const& { return std::get<0>(storage_); }
    // Lets the caller change the success in place; the result stays a success.
    T& successValue() & { return std::get<0>(storage_); }
    T successValue() && { return std::get<0>(std::move(storage_)); }
    const E& failureValue() const& { return std::get<1>(storage_); }
    E failureValue() && { return std::get<1>(std::move(storage_)); }

    // The success, or the failure thrown.
    const T& get() const& {
        // Throws a copy of E itself. If E is a shared pointer to an error, the catch clause must
        // name that pointer type, not the error it points to.
        if (isFailure()) throw std::get<1>(storage_);
        return std::get<0>(storage_);
    }
    // Returns by value, so calling get() on a temporary result leaves no dangling reference.
    T get() && {
        if (isFailure()) throw std::get<1>(std::move(storage_));
        return std::get<0>(std::move(storage_));
    }

    // Applies transform to a success and leaves a failure as it is, without calling transform. The
    // new success type is whatever transform returns.
    template <class F>
    auto map(F&& transform) const& -> Result<std::invoke_result_t<F, const T&>, E> {
        using U = std::invoke_result_t<F, const T&>;
        if (isSuccess()) {
            // A void transform has no value to pass to success(), so it is run for its effect and
            // the empty success is returned.
            if constexpr (std::is_void_v<U>) {
                std::forward<F>(transform)(std::get<0>(storage_));
                return Result<void, E>::success();
            } else {
                return Result<U, E>::success(std::forward<F>(transform)(std::get<0>(storage_)));
            }
        }
        return Result<U, E>::failure(std::get<1>(storage_));
    }

    // The mirror of map: only a failure reaches transform, and a success is copied across under
    // the new failure type.
    template <class F>
    auto mapError(F&& transform) const& -> Result<T, std::invoke_result_t<F, const E&>> {
        using G = std::invoke_result_t<F, const E&>;
        if (isSuccess()) return Result<T, G>::success(std::get<0>(storage_));
        return Result<T, G>::failure(std::forward<F>(transform)(std::get<1>(storage_)));
    }

    // Here transform returns a result of its own, which is passed on unwrapped, so the second step
    // may fail too. Its failure type must accept an E, because an earlier failure is rebuilt as
    // that type.
    template <class F>
    auto flatMap(F&& transform) const& -> std::invoke_result_t<F, const T&> {
        using R = std::invoke_result_t<F, const T&>;
        if (isSuccess()) return std::forward<F>(transform)(std::get<0>(storage_));
        return R::failure(std::get<1>(storage_));
    }

    // Offered only when both T and E can be compared. The variant compares the index before the
    // value, so with int on both sides success(1) and failure(1) differ.
    friend bool operator==(const Result& a, const Result& b)
        requires requires(const T& t, const E& e) { t == t; e == e; }
    {
        return a.storage_ == b.storage_;
    }

private:
    // The index, not the value's type, picks the alternative; with T and E both int, failure(5)
    // still lands at index 1.
    template <std::size_t I, class V>
    Result(std::in_place_index_t<I> index, V&& value) : storage_(index, std::forward<V>(value)) {}

    std::variant<T, E> storage_;
};

// A result whose success carries nothing.
template <class E>
class Result<void, E> {
public:
    using Success = void;
    using Failure = E;

    static Result success() { return Result(std::in_place_index<0>); }
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool isSuccess() const { return storage_.index() == 0; }
    bool isFailure() const { return storage_.index() == 1; }

    // The success as an optional: engaged (with nothing in it) on success.
    std::optional<std::monostate> value() const {
        if (isSuccess()) return std::monostate{};
        return std::nullopt;
    }
    std::optional<E> error() const {
        if (isFailure()) return std::get<1>(storage_);
        return std::nullopt;
    }
    const E& failureValue() const& { return std::get<1>(storage_); }

    // Returns quietly on success; its one effect is to throw a copy of the failure.
    void get() const {
        if (isFailure()) throw std::get<1>(storage_);
    }

    template <class F>
    auto mapError(F&& transform) const& -> Result<void, std::invoke_result_t<F, const E&>> {
        using G = std::invoke_result_t<F, const E&>;
        if (isSuccess()) return Result<void, G>::success();
        return Result<void, G>::failure(std::forward<F>(transform)(std::get<1>(storage_)));
    }

    friend bool operator==(const Result& a, const Result& b)
        requires requires(const E& e) { e == e; }
    {
        return a.storage_ == b.storage_;
    }

private:
    // The success side takes no value, so index 0 has its own constructor and the template below
    // serves failures alone.
    explicit Result(std::in_place_index_t<0>) : storage_(std::in_place_index<0>) {}
    template <class V>
    Result(std::in_place_index_t<1> index, V&& error) : storage_(index, std::forward<V>(error)) {}

    std::variant<std::monostate, E> storage_;
};

} // namespace Base
