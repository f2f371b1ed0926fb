#pragma once

#include "Outside/Endpointry/Request.hpp"
#include "Platform/Base/Result.hpp"

#include <atomic>
#include <functional>
#include <type_traits>
#include <utility>

namespace Endpointry {

// A request that a test double keeps for the test to complete: completing it calls exactly the
// completion it was made from, on the test's thread. cancel() only records that it came; the
// double never completes a request by itself. Owned by std::shared_ptr.
template <class Value, class Error>
class TestRequest final : public Request {
public:
    using Completion = std::function<void(Base::Result<Value, Error>)>;

    explicit TestRequest(Completion completion) : completion_(std::move(completion)) {}

    const Completion& completion() const { return completion_; }

    void complete(Base::Result<Value, Error> result) const {
        if (completion_) completion_(std::move(result));
    }
    template <class V = Value>
        requires(!std::is_void_v<V>)
    void succeed(V value) const {
        complete(Base::Result<Value, Error>::success(std::move(value)));
    }
    template <class V = Value>
        requires std::is_void_v<V>
    void succeed() const {
        complete(Base::Result<Value, Error>::success());
    }
    void fail(Error error) const { complete(Base::Result<Value, Error>::failure(std::move(error))); }

    void cancel() override { cancelled_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    Completion completion_;
    std::atomic<bool> cancelled_{false};
};

} // namespace Endpointry
