#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

namespace {

// The service and the session write their files (downloads, attachments) to the temporary
// directory, and the tests count what is left there. Each test process gets a temporary directory
// of its own, set before any thread starts and removed with everything in it at the end; the
// runner started by the tests inherits it.
class ScratchTemporaryDirectory final : public ::testing::Environment {
public:
    void SetUp() override {
        directory_ = std::make_unique<Foundation::Testing::TemporaryDirectory>("tessel-notification-tests");
        ASSERT_EQ(::setenv("TMPDIR", directory_->path().c_str(), 1), 0);
    }
    void TearDown() override { directory_.reset(); }

private:
    std::unique_ptr<Foundation::Testing::TemporaryDirectory> directory_;
};

[[maybe_unused]] ::testing::Environment* const scratchTemporaryDirectory =
    ::testing::AddGlobalTestEnvironment(new ScratchTemporaryDirectory);

} // namespace
