#pragma once

#include "TesselAppBase/Main/Errors/CrashlyticsProtocol.hpp"
#include "TesselAppBase/Main/Errors/GenericAppError.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedError.hpp"

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace TesselAppBase {

// The one channel for non-fatal internal failures: each record raises an assertion failure in
// debug builds (through Base::assertionFailure, which tests can capture), hands the crash
// reporter an error (the domain, code 0, user info {"message": text}) and returns a displayable
// GenericAppError whose description is the text. Callers may drop the result.
//
// The host installs its adapter once at launch with initialize(). Recording or logging before
// that is a programming error that stops the process.
class UnexpectedErrorRecorder {
public:
    UnexpectedErrorRecorder() = delete;

    // Installs the adapter, releasing any installed before.
    static void initialize(std::shared_ptr<CrashlyticsProtocol> crashlytics);

    // The domain is "<file name> line <line> <function>()" of the caller's position.
    static GenericAppError record(const UnexpectedError& error,
                                  std::source_location location = std::source_location::current());
    static GenericAppError record(std::string_view message,
                                  std::source_location location = std::source_location::current());
    // The same with a position the caller spells out: the file's last path component,
    // " line ", the line and " " joined to the function text as given.
    static GenericAppError record(const UnexpectedError& error, std::string_view file, std::uint64_t line,
                                  std::string_view function);
    static GenericAppError record(std::string_view message, std::string_view file, std::uint64_t line,
                                  std::string_view function);
    // With a domain of the caller's choice.
    static GenericAppError record(const UnexpectedError& error, std::string_view domain);
    static GenericAppError record(std::string_view message, std::string_view domain);

    // Passes the line unchanged to the adapter's log.
    static void log(std::string_view line);

    // The steps of the domain text, for callers that build their own.
    // "<last path component of file> line <line> <function>".
    static std::string domain(std::string_view file, std::uint64_t line, std::string_view function);
    // The bare name in a compiler's function signature followed by "()": "load()" for
    // "void Core::SessionStore::load(int) const", "main()" for "int main()".
    static std::string functionText(std::string_view signature);

private:
    static GenericAppError report(const std::string& text, std::string_view domain,
                                  const std::source_location& location);
};

} // namespace TesselAppBase
