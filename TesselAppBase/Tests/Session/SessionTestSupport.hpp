#pragma once

#include "Frameworks/Core/Main/Session/SecureUserDataStore.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/NSError.hpp"
#include "TesselAppBase/Main/Errors/CrashlyticsProtocol.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TesselAppBase::SessionTests {

// A crash reporter that keeps the domain and message of every recorded error.
class RecordingCrashlytics final : public CrashlyticsProtocol {
public:
    struct Report {
        std::string domain;
        std::string message;
    };

    void setUserID(std::optional<std::string>) override {}
    void setCustomValue(std::optional<Foundation::AnyValue>, const std::string&) override {}
    void record(Base::AnyError error) override {
        Report report;
        if (const auto* nsError = dynamic_cast<const Foundation::NSError*>(error.get())) {
            report.domain = nsError->domain();
            if (const Foundation::AnyValue* message = nsError->userInfo().find("message"))
                if (const std::string* text = message->string()) report.message = *text;
        }
        reports.push_back(std::move(report));
    }
    void log(const std::string&) override {}

    std::vector<Report> reports;
};

// Installs a recording crash reporter and captures the debug-build assertion of each record.
struct RecordedErrors {
    RecordedErrors() { UnexpectedErrorRecorder::initialize(crashlytics); }

    const std::vector<RecordingCrashlytics::Report>& reports() const { return crashlytics->reports; }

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
        writes.push_back(accessToken);
        if (failsWrites) throw KeychainFailure();
        token = std::move(accessToken);
    }
    std::optional<std::string> getAccessToken() override {
        if (failsReads) throw KeychainFailure();
        return token;
    }

    std::optional<std::string> token;
    std::vector<std::optional<std::string>> writes;
    bool failsReads = false;
    bool failsWrites = false;
};

} // namespace TesselAppBase::SessionTests
