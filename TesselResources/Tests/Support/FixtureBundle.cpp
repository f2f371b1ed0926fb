/*
 * Builds a bundle folder on disk for the tests. The constructor writes the Info.plist, and table()
 * turns a map into .strings text; both hand their result to file(), the one place that writes. The
 * calls return the fixture itself so that they can be chained.
 */
#include "TesselResources/Tests/Support/FixtureBundle.hpp"

#include <fstream>
#include <stdexcept>

namespace TesselResources::Tests {

namespace fs = std::filesystem;

namespace {

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Quotes and backslashes would end or alter the quoted string, so a"b is written as
        // "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

FixtureBundle::FixtureBundle(std::optional<std::string> developmentLocalization) {
    fs::create_directories(root_);
    std::string info = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>";
    if (developmentLocalization)
        info += "<key>CFBundleDevelopmentRegion</key><string>" + *developmentLocalization + "</string>";
    info += "</dict></plist>";
    file("Info.plist", info);
}

FixtureBundle& FixtureBundle::table(std::string_view localization, const std::map<std::string, std::string>& texts,
                                    std::string_view tableName) {
    std::string contents;
    for (const auto& [key, text] : texts) contents += quotedText(key) + " = " + quotedText(text) + ";\n";
    // "pt" gives pt.lproj/Localizable.strings, and an empty localization gives Localizable.strings
    // at the root.
    const std::string folder = localization.empty() ? std::string() : std::string(localization) + ".lproj/";
    return file(folder + std::string(tableName) + ".strings", contents);
}

FixtureBundle& FixtureBundle::file(std::string_view relativePath, std::string_view contents) {
    const fs::path target = root_ / relativePath;
    if (!relativePath.empty() && relativePath.back() == '/') {
        fs::create_directories(target);
        return *this;
    }
    fs::create_directories(target.parent_path());
    // Truncating means that a second call with the same name replaces the file.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // A file that could not be opened also fails the write, so this one check catches it.
    if (!out) throw std::runtime_error("cannot write " + target.string());
    return *this;
}

std::shared_ptr<Foundation::Bundle> FixtureBundle::bundle() const { return Foundation::Bundle::fromPath(root_.string()); }

} // namespace TesselResources::Tests
