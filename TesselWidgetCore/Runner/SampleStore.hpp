#pragma once

#include <filesystem>

namespace WidgetRunner {

// The small sample built into the runner: a signed-in cook with 12 saved recipes, five of which
// are listed (one without a picture), their pictures on the API host.
struct SampleStore {
    SampleStore() = delete;

    // Lays the sample out in the folder (made when missing) as FolderWidgetStore reads it.
    // Throws what the database or the file system throws.
    static void write(const std::filesystem::path& folder);
};

} // namespace WidgetRunner
