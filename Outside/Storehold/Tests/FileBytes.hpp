#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace StoreholdTests {

// The bytes of a database file as they are on disk, and a file written with exactly these bytes.
inline std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace StoreholdTests
