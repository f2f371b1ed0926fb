#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Values/AnyValue.hpp"

#include <optional>
#include <string>

namespace TesselAppBase {

// The host's crash reporter, adapted by the host app. The recorder uses record and log; the
// other two are for the host's own use of the same adapter. Owned by std::shared_ptr.
class CrashlyticsProtocol {
public:
    virtual ~CrashlyticsProtocol() = default;
    CrashlyticsProtocol(const CrashlyticsProtocol&) = delete;
    CrashlyticsProtocol& operator=(const CrashlyticsProtocol&) = delete;

    // Absent clears the user identifier.
    virtual void setUserID(std::optional<std::string> userID) = 0;
    virtual void setCustomValue(std::optional<Foundation::AnyValue> value, const std::string& key) = 0;
    // A non-fatal error for the crash report.
    virtual void record(Base::AnyError error) = 0;
    // A breadcrumb line.
    virtual void log(const std::string& line) = 0;

protected:
    CrashlyticsProtocol() = default;
};

} // namespace TesselAppBase
