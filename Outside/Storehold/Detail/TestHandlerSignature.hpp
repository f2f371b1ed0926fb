#pragma once

namespace Storehold::detail {

// The action's signature of a TestHandlerToken<Value, Return>: Return(Value), Return() for a
// Value of void, and the signature itself when Value is a function type (void(A, B)).
template <class Value, class Return>
struct TestHandlerSignature {
    using type = Return(Value);
};

template <class Return>
struct TestHandlerSignature<void, Return> {
    using type = Return();
};

template <class R, class... Arguments, class Return>
struct TestHandlerSignature<R(Arguments...), Return> {
    using type = R(Arguments...);
};

} // namespace Storehold::detail
