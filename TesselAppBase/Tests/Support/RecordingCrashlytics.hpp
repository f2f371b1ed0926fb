#pragma once

#include "Platform/Foundation/Errors/NSError.hpp"
#include "TesselAppBase/Main/Errors/CrashlyticsProtocol.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TesselAppBaseTests {

// Keeps what the error recorder hands the crash reporter.
class RecordingCrashlytics final : public TesselAppBase::CrashlyticsProtocol {
public:
    // The domain and "message" of one recorded NSError (empty for an error of another type).
    struct Report {
        std::string domain;
        std::string message;
    };

    void setUserID(std::optional<std::string>) override {}
    void setCustomValue(std::optional<Foundation::AnyValue>, const std::string&) override {}
    void record(Base::AnyError error) override { errors.push_back(std::move(error)); }
    void log(const std::string& line) override { lines.push_back(line); }

    // The recorded errors as NSErrors (null where one is of another type).
    std::vector<const Foundation::NSError*> nsErrors() const {
        std::vector<const Foundation::NSError*> result;
        for (const auto& error : errors) result.push_back(dynamic_cast<const Foundation::NSError*>(error.get()));
        return result;
    }

    std::vector<Report> reports() const {
        std::vector<Report> result;
        for (const Foundation::NSError* error : nsErrors()) {
            Report report;
            if (error) {
                report.domain = error->domain();
                if (const Foundation::AnyValue* message = error->userInfo().find("message"))
                    if (const std::string* text = message->string()) report.message = *text;
            }
            result.push_back(std::move(report));
        }
        return result;
    }

    std::vector<Base::AnyError> errors;
    std::vector<std::string> lines;
};

} // namespace TesselAppBaseTests
