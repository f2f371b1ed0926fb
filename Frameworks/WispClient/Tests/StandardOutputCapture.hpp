#pragma once

#include <cstdio>
#include <string>

namespace WispClient::Testing {

// Sends the process's standard output (file descriptor 1) to a temporary file until take()
// restores it and returns what was written.
class StandardOutputCapture {
public:
    StandardOutputCapture();
    ~StandardOutputCapture();
    StandardOutputCapture(const StandardOutputCapture&) = delete;
    StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;

    std::string take();

private:
    void restore();

    std::FILE* file_ = nullptr;
    int savedDescriptor_ = -1;
};

} // namespace WispClient::Testing
