#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/Fonts/Detail/FontFace.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UIKit::detail {

// The process-wide set of font faces: the system font's files, found on first use, and the
// files registered through CoreText. Fonts resolve a family and weight against it.
class FontRegistry {
public:
    // Why a registration or removal was refused (the CoreText error codes).
    enum class Refusal : std::int64_t {
        fileNotFound = 101,
        insufficientPermissions = 102,
        unrecognizedFormat = 103,
        invalidFontData = 104,
        alreadyRegistered = 105,
        notRegistered = 201,
    };

    static FontRegistry& shared();

    // Registers every face of the file at path.
    std::optional<Refusal> registerFile(const std::string& path);
    std::optional<Refusal> unregisterFile(const std::string& path);

    // The face for a family (compared without letter case) nearest to the weight class; the
    // system family when no face has that family. Upright faces are preferred.
    std::shared_ptr<const FontFace> face(std::string_view family, int weightClass) const;
    std::shared_ptr<const FontFace> systemFace(int weightClass) const;
    const std::string& systemFamilyName() const { return systemFamilyName_; }

    // Test hook (CoreText::Testing::FontRegistrationRecorder): while installed, every register and
    // unregister call is recorded, and registering a failing URL is refused with invalidFontData
    // before the file is read.
    struct Hook {
        std::vector<Foundation::URL> failingURLs;
        std::vector<Foundation::URL> registerCalls;
        std::vector<Foundation::URL> unregisterCalls;
    };
    void setHook(std::optional<Hook> hook);
    std::optional<Hook> hook() const;
    void modifyHook(const std::function<void(Hook&)>& change);
    // Records the call; true when the hook makes this URL fail.
    bool recordRegisterCall(const Foundation::URL& url);
    void recordUnregisterCall(const Foundation::URL& url);

private:
    struct File {
        std::string path;
        std::vector<std::shared_ptr<const FontFace>> faces;
    };

    FontRegistry();

    // Written once, in the constructor.
    std::vector<std::shared_ptr<const FontFace>> systemFaces_;
    std::string systemFamilyName_;

    mutable std::mutex mutex_;
    std::vector<File> files_;
    std::optional<Hook> hook_;
};

} // namespace UIKit::detail
