/*
 * Gives the session tests a secure store that fails on demand and a recorder for the errors that
 * result. The store throws KeychainFailure, whose description is the text the tests look for in
 * the recorded reports.
 */
#pragma once

#include "Frameworks/Core/Main/Session/SecureUserDataStore.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/Errors/NSError.hpp"
#include "TesselAppBase/Main/Errors/CrashlyticsProtocol.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"
#include "TesselAppBase/Tests/Support/RecordingCrashlytics.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TesselAppBase::SessionTests {

using TesselAppBaseTests::RecordingCrashlytics;

// Installs a recording crash reporter and captures the debug-build assertion of each record.
struct RecordedErrors {
    // Member initialisers run before this body, so the reporter already exists here although it is
    // declared further down.
    RecordedErrors() { UnexpectedErrorRecorder::initialize(crashlytics); }

    std::vector<RecordingCrashlytics::Report> reports() const { return crashlytics->reports(); }

    std::shared_ptr<RecordingCrashlytics> crashlytics = std::make_shared<RecordingCrashlytics>();
    Base::Testing::AssertionRecorder assertions;
};

struct KeychainFailure final : Base::ErrorBase<KeychainFailure> {
    std::string debugDescription() const override { return "KeychainFailure.locked"; }
};

// A secure store whose reads and writes can be made to throw; it counts the writes it receives.
class SwitchableSecureUserDataStore final : public Core::SecureUserDataStore {
public:
    void setAccessToken(std::optional<std::string> accessToken) override {
        // The attempt is noted before the failure check, so a failed write still counts while the
        // token keeps its old value. With "first" stored, a failing write of "second" adds
        // "second" here and leaves "first" readable.
        writes.push_back(accessToken);
        if (failsWrites) throw KeychainFailure();
        token = std::move(accessToken);
    }
    std::optional<std::string> getAccessToken() override {
        if (failsReads) throw KeychainFailure();
        return token;
    }

    // Public so that a test can set up a stored token without adding to the writes.
    std::optional<std::string> token;
    std::vector<std::optional<std::string>> writes;
    bool failsReads = false;
    bool failsWrites = false;
};

} // namespace TesselAppBase::SessionTests
