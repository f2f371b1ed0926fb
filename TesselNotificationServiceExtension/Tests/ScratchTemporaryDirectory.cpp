#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The service and the session write their files (downloads, attachments) to the temporary
// directory, and the tests count what is left there. Each test process gets a temporary directory
// of its own, set before any thread starts and removed with everything in it at the end; the
// runner started by the tests inherits it.
class ScratchTemporaryDirectory final : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-notification-tests.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        path_ = pattern;
        ASSERT_EQ(::setenv("TMPDIR", path_.c_str(), 1), 0);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

[[maybe_unused]] ::testing::Environment* const scratchTemporaryDirectory =
    ::testing::AddGlobalTestEnvironment(new ScratchTemporaryDirectory);

} // namespace
