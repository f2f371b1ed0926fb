/*
 * Swaps file descriptor 1 for a temporary file and puts it back once, in take() or, failing that,
 * in the destructor.
 */
#include "Frameworks/WispClient/Tests/StandardOutputCapture.hpp"

#include <unistd.h>

#include <cstdlib>

namespace WispClient::Testing {

StandardOutputCapture::StandardOutputCapture() {
    // Text buffered earlier has to reach the real output before the swap, or it would land in the
    // file.
    std::fflush(stdout);
    file_ = std::tmpfile();
    savedDescriptor_ = ::dup(STDOUT_FILENO);
    if (file_ == nullptr || savedDescriptor_ < 0 || ::dup2(::fileno(file_), STDOUT_FILENO) < 0) std::abort();
}

StandardOutputCapture::~StandardOutputCapture() {
    restore();
    if (file_ != nullptr) std::fclose(file_);
}

std::string StandardOutputCapture::take() {
    restore();
    std::string text;
    // The duplicated descriptor shares its file position with file_, so after the writes it stands
    // at the end.
    std::rewind(file_);
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, count);
    return text;
}

void StandardOutputCapture::restore() {
    // After take(), the destructor's call finds -1 and does nothing.
    if (savedDescriptor_ < 0) return;
    // Text still in the buffer belongs to the capture and must be written while descriptor 1 is
    // the file.
    std::fflush(stdout);
    ::dup2(savedDescriptor_, STDOUT_FILENO);
    ::close(savedDescriptor_);
    savedDescriptor_ = -1;
}

} // namespace WispClient::Testing
