#include "Platform/Base/Result.hpp"

#include <cstdio>
#include <string>

int main() {
    auto result = Base::Result<int, std::string>::success(41).map([](int v) { return v + 1; });
    if (result.value() != 42) {
        std::puts("consumer failed");
        return 1;
    }
    std::puts("consumer ok");
    return 0;
}
