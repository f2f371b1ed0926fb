/*
 * Keeps the process-wide current sink behind a mutex and hands out shared ownership of it, so a
 * caller can go on using a sink that another thread has just replaced.
 */
#include "Platform/Foundation/Logging/OSLogSink.hpp"

#include "Platform/Foundation/Logging/StderrLogSink.hpp"

#include <mutex>

namespace Foundation {
namespace {

struct CurrentSink {
    std::mutex mutex;
    std::shared_ptr<OSLogSink> sink = std::make_shared<StderrLogSink>();
};

CurrentSink& currentSink() {
    static CurrentSink current;
    return current;
}

} // namespace

OSLogSink::~OSLogSink() = default;

std::shared_ptr<OSLogSink> OSLogSink::current() {
    CurrentSink& current = currentSink();
    std::lock_guard lock(current.mutex);
    return current.sink;
}

std::shared_ptr<OSLogSink> OSLogSink::setCurrent(std::shared_ptr<OSLogSink> sink) {
    if (!sink) sink = std::make_shared<StderrLogSink>();
    CurrentSink& current = currentSink();
    std::lock_guard lock(current.mutex);
    // After the swap the parameter holds the replaced sink, which goes back to the caller instead
    // of being destroyed under the lock.
    current.sink.swap(sink);
    return sink;
}

} // namespace Foundation
