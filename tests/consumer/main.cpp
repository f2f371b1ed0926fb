#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <cstdio>
#include <string>

int main() {
    auto result = Base::Result<int, std::string>::success(41).map([](int v) { return v + 1; });
    if (result.value() != 42) {
        std::puts("consumer failed");
        return 1;
    }

    int ran = 0;
    Dispatch::DispatchQueue::main().async([&ran] { ++ran; });
    if (Dispatch::MainQueue::drain() != 1 || ran != 1) {
        std::puts("consumer failed: main queue");
        return 1;
    }
    std::puts("consumer ok");
    return 0;
}
