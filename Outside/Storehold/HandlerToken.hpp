#pragma once

namespace Storehold {

// The handle of one observation. invalidate() ends it and may be called any number of times.
// The tokens that stores and observable values hand out (AnyHandlerToken) also end their
// observation when the last reference to them goes, so a holder keeps the token for as long as it
// wants to hear. Owned by std::shared_ptr.
class HandlerToken {
public:
    virtual ~HandlerToken() = default;
    HandlerToken(const HandlerToken&) = delete;
    HandlerToken& operator=(const HandlerToken&) = delete;

    virtual void invalidate() = 0;

protected:
    HandlerToken() = default;
};

} // namespace Storehold
