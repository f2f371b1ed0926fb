#pragma once

#include "Platform/Foundation/Coding/PathLink.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Foundation::detail {

// What a format's writer offers to hand-written encode functions, behind one virtual interface,
// plus the bookkeeping that lets their containers stream: a container at some level may be
// written to as long as it is still open; writing to it closes the containers opened inside it
// since, and a container that was closed (its parent moved on) refuses further writes.
class EncodingBackend {
public:
    virtual ~EncodingBackend() = default;

    virtual std::string_view formatName() const = 0;
    virtual void writeNil() = 0;
    virtual void writeBool(bool value) = 0;
    virtual void writeInt64(std::int64_t value) = 0;
    virtual void writeUInt64(std::uint64_t value) = 0;
    // false when the format cannot hold the value (a non-finite number, text that is not UTF-8).
    virtual bool writeFloat(float value) = 0;
    virtual bool writeDouble(double value) = 0;
    virtual bool writeText(std::string_view value) = 0;
    virtual void writeData(const Data& value) = 0;
    virtual bool writeDate(Date value) = 0;
    virtual void beginObject() = 0;
    virtual bool writeKey(std::string_view key) = 0;
    virtual void endObject() = 0;
    virtual void beginArray() = 0;
    virtual void endArray() = 0;

    // The number of containers open.
    std::size_t level() const { return count_; }
    // Begins a container at the current level; returns its identity.
    std::uint32_t open(bool isObject, const PathLink* path);
    // Closes every container above level.
    void closeDownTo(std::size_t level);
    // Makes the container (level, id) the innermost one again; throws EncodingError if it was
    // closed.
    void resume(std::size_t level, std::uint32_t id, const PathLink* path);

    // Runs one container operation. The output of a failed operation is cut short, so after an
    // error (even one the encode function catches) every further operation throws.
    template <class Operation>
    void guarded(const PathLink* path, Operation&& operation) {
        if (failed_) throwAfterFailure(path);
        try {
            operation();
        } catch (...) {
            failed_ = true;
            throw;
        }
    }

private:
    [[noreturn]] static void throwAfterFailure(const PathLink* path);

    struct Frame {
        std::uint32_t id = 0;
        bool isObject = false;
    };
    std::array<Frame, maximumDepth + 1> frames_{};
    std::size_t count_ = 0;
    std::uint32_t nextId_ = 0;
    bool failed_ = false;
};

} // namespace Foundation::detail
