/*
 * Holds the faces that fonts can use and picks one for a family and a weight. The system faces are
 * read from disk in the constructor and do not change afterwards, so they are searched without a
 * lock; the registered files and the test hook change at run time and are guarded by mutex_. face
 * searches the registered files and falls back to systemFace, and both rank their candidates
 * through Choice and weightRank. Faces are handed out as shared pointers, so a font keeps its face
 * after the file is unregistered.
 */
#include "Platform/UIKit/Fonts/Detail/FontRegistry.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/System/FileContents.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

namespace UIKit::detail {

namespace {

constexpr std::string_view systemFamily = "DejaVu Sans";

// Folds only A to Z, whatever the locale; other bytes, such as those of accented letters in UTF-8,
// must match exactly.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The whole file, or the errno of the failure (EIO when none is known).
std::shared_ptr<const std::vector<unsigned char>> readFile(const std::string& path, int& error) {
    auto contents = Foundation::contentsOfFile(path);
    if (contents.isFailure()) {
        const int posixError = contents.failureValue().posixError();
        error = posixError != 0 ? posixError : EIO;
        return nullptr;
    }
    error = 0;
    return std::make_shared<const std::vector<unsigned char>>(std::move(contents.successValue().mutableBytes()));
}
std::vector<std::shared_ptr<const FontFace>> findSystemFaces() {
    // DejaVu Sans as the Debian package installs it; the upright faces of normal width only.
    constexpr std::string_view directories[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                                "/usr/local/share/fonts/dejavu"};
    std::vector<std::string> paths;
    for (std::string_view directory : directories) {
        // With an error_code, a directory that cannot be opened gives an empty range instead of an
        // exception, and the next one is tried.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(directory), error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("DejaVuSans") && name.ends_with(".ttf")) paths.push_back(entry.path().string());
        }
        // The first directory with a match wins, so a second installation does not add the same
        // faces again.
        if (!paths.empty()) break;
    }
    // Directory order is unspecified. Sorting fixes which face comes first, and that settles ties
    // in Choice and the source of systemFamilyName_.
    std::sort(paths.begin(), paths.end());

    std::vector<std::shared_ptr<const FontFace>> faces;
    for (const std::string& path : paths) {
        int error = 0;
        auto bytes = readFile(path, error);
        if (!bytes) continue;
        // The file name is only a coarse filter: DejaVuSansMono.ttf passes it too, so the family,
        // width and slant read from the face decide.
        for (auto& face : FontFace::load(bytes))
            if (equalIgnoringCase(face->familyName(), systemFamily) && face->widthClass() == 5 && !face->isItalic())
                faces.push_back(std::move(face));
    }
    return faces;
}

} // namespace

// The first call scans the disk for the system font; initialization of a local static is
// thread-safe, so concurrent first callers wait for one registry.
FontRegistry& FontRegistry::shared() {
    // Never destroyed: fonts may outlive every other static.
    static FontRegistry* registry = new FontRegistry();
    return *registry;
}

FontRegistry::FontRegistry() : systemFaces_(findSystemFaces()) {
    // Both front() below and the dereference in systemFace need at least one face.
    if (systemFaces_.empty())
        Base::fatalError("The system font DejaVu Sans was not found in /usr/share/fonts/truetype/dejavu "
                         "(Debian package fonts-dejavu-core)");
    systemFamilyName_ = systemFaces_.front()->familyName();
}

// Returns nullopt on success. Paths are compared as plain strings, so two spellings of one file
// are separate entries.
std::optional<FontRegistry::Refusal> FontRegistry::registerFile(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        for (const File& file : files_)
            if (file.path == path) return Refusal::alreadyRegistered;
    }

    // Read and parse outside the lock: fonts keep resolving meanwhile.
    int error = 0;
    auto bytes = readFile(path, error);
    // Only the two permission errors are told apart; other read failures are reported as
    // fileNotFound.
    if (!bytes) return error == EACCES || error == EPERM ? Refusal::insufficientPermissions : Refusal::fileNotFound;
    auto faces = FontFace::load(bytes);
    if (faces.empty()) return Refusal::unrecognizedFormat;

    // The path is checked again because another thread may have registered it while the lock was
    // free.
    std::lock_guard lock(mutex_);
    for (const File& file : files_)
        if (file.path == path) return Refusal::alreadyRegistered;
    files_.push_back(File{path, std::move(faces)});
    return std::nullopt;
}

std::optional<FontRegistry::Refusal> FontRegistry::unregisterFile(const std::string& path) {
    // Declared before the lock so that it is destroyed after the unlock; faces that no font uses
    // are then freed without holding up other threads.
    std::vector<std::shared_ptr<const FontFace>> released;
    std::lock_guard lock(mutex_);
    auto it = std::find_if(files_.begin(), files_.end(), [&](const File& file) { return file.path == path; });
    if (it == files_.end()) return Refusal::notRegistered;
    // Fonts made from these faces keep them alive; new fonts no longer find them.
    released = std::move(it->faces);
    files_.erase(it);
    return std::nullopt;
}

namespace {

// The font-matching order of CSS: 400 and 500 look up to 500 first, then down, then up; lighter
// weights look down first, heavier weights up first. Smaller ranks win.
std::pair<int, int> weightRank(int weight, int wanted) {
    const int distance = weight > wanted ? weight - wanted : wanted - weight;
    if (wanted >= 400 && wanted <= 500) {
        if (weight >= wanted && weight <= 500) return {0, distance};
        if (weight < wanted) return {1, distance};
        return {2, distance};
    }
    if (wanted < 400) return {weight <= wanted ? 0 : 1, distance};
    return {weight >= wanted ? 0 : 1, distance};
}

// Upright faces before italic ones, then the weight rank; the first of equals wins.
struct Choice {
    // Points at the shared_ptr inside the caller's container, which must stay unchanged until the
    // choice has been copied out.
    const std::shared_ptr<const FontFace>* face = nullptr;
    std::tuple<bool, int, int> rank;

    void consider(const std::shared_ptr<const FontFace>& candidate, int wanted) {
        auto [order, distance] = weightRank(candidate->weightClass(), wanted);
        // Tuples compare from left to right and false sorts before true, so slant outweighs
        // weight: for a wanted 400, an upright 900 with {false, 2, 500} beats an italic 400 with
        // {true, 0, 0}.
        std::tuple<bool, int, int> candidateRank{candidate->isItalic(), order, distance};
        if (face == nullptr || candidateRank < rank) {
            face = &candidate;
            rank = candidateRank;
        }
    }
};

} // namespace

std::shared_ptr<const FontFace> FontRegistry::face(std::string_view family, int weightClass) const {
    // The system family skips the registered files, so a registered font of the same name does not
    // replace it.
    if (!equalIgnoringCase(family, systemFamilyName_)) {
        Choice choice;
        std::lock_guard lock(mutex_);
        for (const File& file : files_)
            for (const auto& face : file.faces)
                if (equalIgnoringCase(face->familyName(), family)) choice.consider(face, weightClass);
        // The pointer leads into files_, so the copy is made while the lock is still held.
        if (choice.face != nullptr) return *choice.face;
    }
    return systemFace(weightClass);
}

std::shared_ptr<const FontFace> FontRegistry::systemFace(int weightClass) const {
    Choice choice;
    for (const auto& face : systemFaces_) choice.consider(face, weightClass);
    return *choice.face;
}

void FontRegistry::setHook(std::optional<Hook> hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

// Returns a copy, so calls recorded later do not show up in it.
std::optional<FontRegistry::Hook> FontRegistry::hook() const {
    std::lock_guard lock(mutex_);
    return hook_;
}

// The callback runs with mutex_ held, and the mutex is not recursive, so it must not call back
// into the registry's locking methods. Without a hook it is not called.
void FontRegistry::modifyHook(const std::function<void(Hook&)>& change) {
    std::lock_guard lock(mutex_);
    if (hook_) change(*hook_);
}

bool FontRegistry::recordRegisterCall(const Foundation::URL& url) {
    std::lock_guard lock(mutex_);
    if (!hook_) return false;
    // Recorded before the failing URLs are checked, so refused calls are listed as well.
    hook_->registerCalls.push_back(url);
    return std::find(hook_->failingURLs.begin(), hook_->failingURLs.end(), url) != hook_->failingURLs.end();
}

void FontRegistry::recordUnregisterCall(const Foundation::URL& url) {
    std::lock_guard lock(mutex_);
    if (hook_) hook_->unregisterCalls.push_back(url);
}

} // namespace UIKit::detail
