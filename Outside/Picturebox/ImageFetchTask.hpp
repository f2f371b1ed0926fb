#pragma once

namespace Picturebox {

// The handle of one fetch. Dropping it changes nothing: the fetch goes on and still ends with
// one call of its handlers.
class ImageFetchTask {
public:
    virtual ~ImageFetchTask() = default;

    // Ends the fetch with the failure `cancelled`, unless it has already ended; a download that
    // no other fetch waits for is stopped. Calling it again does nothing.
    virtual void cancel() = 0;
};

} // namespace Picturebox
