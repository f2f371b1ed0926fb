// Builds the string and image catalogues of R from their data files.
//
//   CatalogueGenerator <strings.keys> <images.keys> <library output dir> <test output dir> <stamp>
//
// strings.keys: one row per key, TAB-separated "block key name shape"; "#" starts a comment line,
// blank lines are skipped. The name must be the one the naming rule gives for the key; a duplicate
// key or name, an unknown shape or a block out of order refuses the whole file.
// images.keys: one asset name per line, same comments.
//
// A file is written only when its text changes, so an edit rebuilds only what it touches.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int firstBlock = 17;
constexpr int lastBlock = 21;

struct Shape {
    std::string_view code;
    std::string_view templateArguments;
    std::string_view sampleArguments; // the integrity test's arguments, ahead of the languages
};

constexpr std::array<Shape, 6> shapes{{
    {"-", "", ""},
    {"S", "Text", "\"first\", "},
    {"SS", "Text, Text", "\"first\", \"second\", "},
    {"SSS", "Text, Text, Text", "\"first\", \"second\", \"third\", "},
    {"I", "Integer", "42, "},
    {"IS", "Integer, Text", "42, \"first\", "},
}};

constexpr std::array<std::string_view, 97> keywords{
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "final",
    "override", "import", "module", "NULL",
};

struct StringRow {
    int line;
    int block;
    int position; // within the block
    std::string key;
    std::string name;       // as the catalogue names it
    std::string identifier; // the C++ name (a keyword gets "_")
    const Shape* shape;
};

struct ImageRow {
    int line;
    std::string asset;
    std::vector<std::string> namespaces; // folder prefix, by the same rule
    std::string identifier;
};

std::vector<std::string> errors;

void fail(const std::string& file, int line, const std::string& message) {
    errors.push_back(file + ":" + std::to_string(line) + ": " + message);
}

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
char upper(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Every ".", "{", "}" and space goes; the first character after each removed run is upper-cased.
std::string stringKeyName(std::string_view key) {
    std::string name;
    bool capitalizeNext = false;
    for (char c : key) {
        if (c == '.' || c == '{' || c == '}' || c == ' ') {
            capitalizeNext = true;
            continue;
        }
        name += capitalizeNext ? upper(c) : c;
        capitalizeNext = false;
    }
    return name;
}

// Every "-" goes and the character after it is upper-cased; the first character is lower-cased.
std::string imageName(std::string_view segment) {
    std::string name;
    bool capitalizeNext = false;
    for (char c : segment) {
        if (c == '-') {
            capitalizeNext = true;
            continue;
        }
        name += capitalizeNext ? upper(c) : c;
        capitalizeNext = false;
    }
    if (!name.empty()) name[0] = lower(name[0]);
    return name;
}

bool isIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!(isLower(c) || isUpper(c) || (c >= '0' && c <= '9') || c == '_')) return false;
    // Reserved for the implementation.
    if (name.find("__") != std::string_view::npos) return false;
    if (name[0] == '_' && (name.size() == 1 || isUpper(name[1]))) return false;
    return true;
}

std::string cppName(const std::string& name) {
    return std::find(keywords.begin(), keywords.end(), name) != keywords.end() ? name + "_" : name;
}

std::string literal(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

// Lines that are neither blank nor comments, with their numbers.
std::vector<std::pair<int, std::string>> dataLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back(path + ": cannot be read");
        return {};
    }
    std::vector<std::pair<int, std::string>> lines;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.empty() || line[0] == '#') continue;
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        lines.emplace_back(number, line);
    }
    return lines;
}

std::vector<StringRow> readStrings(const std::string& path) {
    std::vector<StringRow> rows;
    std::map<std::string, int> keys, names;
    std::array<int, lastBlock - firstBlock + 1> counts{};
    int previousBlock = firstBlock;
    for (const auto& [number, line] : dataLines(path)) {
        const auto parts = splitTabs(line);
        if (parts.size() != 4) {
            fail(path, number, "expected 4 TAB-separated columns, found " + std::to_string(parts.size()));
            continue;
        }
        StringRow row{number, 0, 0, parts[1], parts[2], "", nullptr};
        char* end = nullptr;
        const long block = std::strtol(parts[0].c_str(), &end, 10);
        if (parts[0].empty() || *end != '\0' || block < firstBlock || block > lastBlock) {
            fail(path, number, "block \"" + parts[0] + "\" is not one of 17 to 21");
            continue;
        }
        row.block = static_cast<int>(block);
        if (row.block < previousBlock) fail(path, number, "block " + parts[0] + " after block " + std::to_string(previousBlock));
        previousBlock = std::max(previousBlock, row.block);
        for (const auto& shape : shapes)
            if (shape.code == parts[3]) row.shape = &shape;
        if (!row.shape) fail(path, number, "unknown shape \"" + parts[3] + "\"");
        if (row.key.empty()) fail(path, number, "empty key");
        if (row.key.find('%') != std::string::npos) fail(path, number, "key \"" + row.key + "\" holds a %");
        const std::string expected = stringKeyName(row.key);
        if (row.name != expected)
            fail(path, number, "name \"" + row.name + "\" of key \"" + row.key + "\" should be \"" + expected + "\"");
        if (!isIdentifier(row.name)) fail(path, number, "name \"" + row.name + "\" is no usable identifier");
        if (const auto [at, fresh] = keys.emplace(row.key, number); !fresh)
            fail(path, number, "key \"" + row.key + "\" already on line " + std::to_string(at->second));
        if (const auto [at, fresh] = names.emplace(row.name, number); !fresh)
            fail(path, number, "name \"" + row.name + "\" already on line " + std::to_string(at->second));
        row.identifier = cppName(row.name);
        row.position = counts[row.block - firstBlock]++;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ImageRow> readImages(const std::string& path) {
    std::vector<ImageRow> rows;
    std::map<std::string, int> assets, paths;
    for (const auto& [number, line] : dataLines(path)) {
        ImageRow row{number, line, {}, ""};
        if (line.find_first_of(" \t\"\\") != std::string::npos) {
            fail(path, number, "asset name \"" + line + "\" holds a space, tab, quote or backslash");
            continue;
        }
        std::string_view rest = line;
        while (true) {
            const std::size_t slash = rest.find('/');
            const std::string segment = imageName(rest.substr(0, slash));
            if (!isIdentifier(segment)) fail(path, number, "asset \"" + line + "\" gives the name \"" + segment + "\"");
            if (slash == std::string_view::npos) {
                row.identifier = cppName(segment);
                break;
            }
            row.namespaces.push_back(cppName(segment));
            rest.remove_prefix(slash + 1);
        }
        std::string qualified;
        for (const auto& space : row.namespaces) qualified += space + "::";
        qualified += row.identifier;
        if (const auto [at, fresh] = assets.emplace(row.asset, number); !fresh)
            fail(path, number, "asset \"" + row.asset + "\" already on line " + std::to_string(at->second));
        if (const auto [at, fresh] = paths.emplace(qualified, number); !fresh)
            fail(path, number, "name " + qualified + " already on line " + std::to_string(at->second));
        rows.push_back(std::move(row));
    }
    // A name that is both an image and a group would not compile.
    for (const auto& row : rows) {
        std::string prefix;
        for (const auto& space : row.namespaces) {
            prefix += space;
            if (paths.count(prefix)) fail(path, row.line, "group " + prefix + " is also an image name");
            prefix += "::";
        }
    }
    return rows;
}

const char* banner = "// Generated by TesselResources/Generator/CatalogueGenerator.cpp from TesselResources/Catalogue; do not edit.\n";

void writeIfChanged(const fs::path& path, const std::string& text) {
    {
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            std::ostringstream old;
            old << existing.rdbuf();
            if (old.str() == text) return;
        }
    }
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", temporary.c_str());
            std::exit(1);
        }
    }
    fs::rename(temporary, path);
}

std::string blockHeader(int block, const std::vector<StringRow>& rows) {
    std::ostringstream out;
    out << "#pragma once\n\n" << banner << "\n#include \"TesselResources/Main/StringKey.hpp\"\n\n"
        << "namespace TesselResources::R::string::localizable {\n\n";
    for (const auto& row : rows) {
        if (row.block != block) continue;
        out << "inline constexpr StringKey<" << row.shape->templateArguments << "> " << row.identifier << "{"
            << literal(row.key) << ", " << block << ", " << row.position << "};\n";
    }
    out << "\n} // namespace TesselResources::R::string::localizable\n";
    return out.str();
}

std::string umbrellaHeader() {
    std::ostringstream out;
    out << "#pragma once\n\n" << banner << "\n";
    for (int block = firstBlock; block <= lastBlock; ++block)
        out << "#include \"TesselResources/Generated/LocalizableBlock" << block << ".hpp\"\n";
    return out.str();
}

std::string countsHeader(const std::vector<StringRow>& strings, const std::vector<ImageRow>& images) {
    std::array<std::size_t, lastBlock - firstBlock + 1> counts{};
    for (const auto& row : strings) ++counts[row.block - firstBlock];
    std::ostringstream out;
    out << "#pragma once\n\n" << banner << "\n#include <array>\n#include <cstddef>\n#include <cstdint>\n\n"
        << "namespace TesselResources::generated {\n\n"
        << "inline constexpr int firstStringKeyBlock = " << firstBlock << ";\n"
        << "inline constexpr std::array<std::size_t, " << counts.size() << "> stringKeyBlockCounts{";
    for (std::size_t i = 0; i < counts.size(); ++i) out << (i ? ", " : "") << counts[i];
    out << "};\n"
        << "inline constexpr std::size_t stringKeyCount = " << strings.size() << ";\n"
        << "inline constexpr std::size_t imageCount = " << images.size() << ";\n\n"
        << "constexpr bool isStringKeyPosition(std::uint8_t block, std::uint16_t position) {\n"
        << "    return block >= firstStringKeyBlock && block < firstStringKeyBlock + stringKeyBlockCounts.size() &&\n"
        << "           position < stringKeyBlockCounts[block - firstStringKeyBlock];\n}\n\n"
        << "// Where a block's records start in the table of all records.\n"
        << "constexpr std::size_t stringKeyOffset(std::uint8_t block) {\n"
        << "    std::size_t offset = 0;\n"
        << "    for (int b = firstStringKeyBlock; b < block && b < firstStringKeyBlock + int(stringKeyBlockCounts.size()); ++b)\n"
        << "        offset += stringKeyBlockCounts[b - firstStringKeyBlock];\n"
        << "    return offset;\n}\n\n"
        << "} // namespace TesselResources::generated\n";
    return out.str();
}

std::string imageHeader(const std::vector<ImageRow>& rows) {
    std::ostringstream out;
    out << "#pragma once\n\n" << banner << "\n#include \"TesselResources/Main/ImageKey.hpp\"\n\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string space = "TesselResources::R::image";
        for (const auto& part : rows[i].namespaces) space += "::" + part;
        out << "namespace " << space << " {\ninline constexpr ImageKey " << rows[i].identifier << "{"
            << literal(rows[i].asset) << ", " << i << "};\n}\n";
    }
    return out.str();
}

// The integrity test's view of the catalogue: every record and accessor reached by its C++ name.
std::string stringCases(int block, const std::vector<StringRow>& rows) {
    std::ostringstream out;
    out << banner << "\n#include \"TesselResources/Tests/Catalogue/CatalogueCase.hpp\"\n"
        << "#include \"TesselResources/Main/R.hpp\"\n\n"
        << "namespace TesselResources::Tests {\n\n"
        << "namespace localizable = R::string::localizable;\n\n"
        << "std::span<const StringCatalogueCase> stringCatalogueBlock" << block << "() {\n"
        << "    static const StringCatalogueCase cases[] = {\n";
    std::size_t count = 0;
    for (const auto& row : rows) {
        if (row.block != block) continue;
        ++count;
        out << "        {" << block << ", " << literal(row.key) << ", " << literal(row.name) << ", "
            << literal(row.shape->code) << ",\n"
            << "         [] () -> const ResourceRecords::StringKeyRecord& { return localizable::" << row.identifier
            << ".record(); },\n"
            << "         [](const PreferredLanguages& languages) { return localizable::" << row.identifier << "("
            << row.shape->sampleArguments << "languages); }},\n";
    }
    if (count == 0) out << "        {0, \"\", \"\", \"\", nullptr, nullptr},\n";
    out << "    };\n"
        << "    return std::span<const StringCatalogueCase>(cases, " << count << ");\n}\n\n"
        << "} // namespace TesselResources::Tests\n";
    return out.str();
}

std::string imageCases(const std::vector<ImageRow>& rows) {
    std::ostringstream out;
    out << banner << "\n#include \"TesselResources/Tests/Catalogue/CatalogueCase.hpp\"\n"
        << "#include \"TesselResources/Main/R.hpp\"\n\n"
        << "namespace TesselResources::Tests {\n\n"
        << "std::span<const ImageCatalogueCase> imageCatalogue() {\n"
        << "    static const ImageCatalogueCase cases[] = {\n";
    for (const auto& row : rows) {
        std::string qualified = "R::image::";
        std::string path = "R.image.";
        for (const auto& space : row.namespaces) {
            qualified += space + "::";
            path += space + ".";
        }
        qualified += row.identifier;
        path += row.identifier;
        out << "        {" << literal(row.asset) << ", " << literal(path) << ",\n"
            << "         [] () -> const ResourceRecords::ImageAssetRecord& { return " << qualified << ".record(); },\n"
            << "         [] { return " << qualified << "(); }},\n";
    }
    if (rows.empty()) out << "        {\"\", \"\", nullptr, nullptr},\n";
    out << "    };\n"
        << "    return std::span<const ImageCatalogueCase>(cases, " << rows.size() << ");\n}\n\n"
        << "} // namespace TesselResources::Tests\n";
    return out.str();
}

std::string casesHeader() {
    std::ostringstream out;
    out << "#pragma once\n\n" << banner << "\n#include \"TesselResources/Tests/Catalogue/CatalogueCase.hpp\"\n\n"
        << "namespace TesselResources::Tests {\n\n";
    for (int block = firstBlock; block <= lastBlock; ++block)
        out << "std::span<const StringCatalogueCase> stringCatalogueBlock" << block << "();\n";
    out << "std::span<const ImageCatalogueCase> imageCatalogue();\n\n"
        << "inline std::vector<std::span<const StringCatalogueCase>> stringCatalogueBlocks() {\n    return {";
    for (int block = firstBlock; block <= lastBlock; ++block)
        out << (block == firstBlock ? "" : ", ") << "stringCatalogueBlock" << block << "()";
    out << "};\n}\n\n} // namespace TesselResources::Tests\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <strings.keys> <images.keys> <library dir> <test dir> <stamp>\n", argv[0]);
        return 2;
    }
    const auto strings = readStrings(argv[1]);
    const auto images = readImages(argv[2]);
    if (!errors.empty()) {
        for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(stderr, "%zu fault(s) in the catalogue; nothing generated\n", errors.size());
        return 1;
    }

    const fs::path library = fs::path(argv[3]) / "TesselResources" / "Generated";
    const fs::path tests = argv[4];
    for (int block = firstBlock; block <= lastBlock; ++block) {
        writeIfChanged(library / ("LocalizableBlock" + std::to_string(block) + ".hpp"), blockHeader(block, strings));
        writeIfChanged(tests / ("StringCatalogueBlock" + std::to_string(block) + ".cpp"), stringCases(block, strings));
    }
    writeIfChanged(library / "Localizable.hpp", umbrellaHeader());
    writeIfChanged(library / "CatalogueCounts.hpp", countsHeader(strings, images));
    writeIfChanged(library / "ImageCatalogue.hpp", imageHeader(images));
    writeIfChanged(tests / "ImageCatalogue.cpp", imageCases(images));
    writeIfChanged(tests / "CatalogueCases.hpp", casesHeader());

    std::ofstream(argv[5], std::ios::trunc) << strings.size() << " keys, " << images.size() << " images\n";
    return 0;
}
