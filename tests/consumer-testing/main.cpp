/*
 * Checks that a TemporaryDirectory exists while its object lives and is gone once the inner scope
 * ends, exiting with 1 otherwise.
 */
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

int main() {
    std::string path;
    {
        const Foundation::Testing::TemporaryDirectory folder("tessel-consumer");
        // Copied out because folder is destroyed before the second check.
        path = folder.path().string();
        if (!std::filesystem::is_directory(path)) {
            std::puts("testing consumer failed: no folder");
            return 1;
        }
    }
    if (std::filesystem::exists(path)) {
        std::puts("testing consumer failed: folder left");
        return 1;
    }
    std::puts("testing consumer ok");
    return 0;
}
