#pragma once

namespace TesselAppBase {

// Stands in for the platform's accessibility type: the service reads isVoiceOverRunning() of the
// type. The flag is class-level, shared by every use, and keeps what a test last set (false until
// then), so a test that sets it sets it back.
class MockAccessibility final {
public:
    MockAccessibility() = default;

    static bool isVoiceOverRunning();
    static void setIsVoiceOverRunning(bool running);
};

} // namespace TesselAppBase
