// Started by the launch-argument round trip test with the presets' encoded arguments as its
// command line. Reads every preset back through the standard suite's argument domain and prints
// "ok <key>" or "MISMATCH <key>: ..." per preset; exits 1 on any mismatch.

#include "Keystash/Sources/Keystash/Detail/FragmentWriting.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/X.hpp"
#include "Keystash/TestHelper/LaunchPresets.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using Keystash::UserDefaultOverride;
using Keystash::UserDefaults::CodingStrategy;
using Keystash::UserDefaults::X;

// Both report and main add to this count, and main turns it into the exit status, so one wrong
// preset does not keep the later ones from being checked.
int failures = 0;

void report(const X& x, const std::string& key, bool matches) {
    if (matches) {
        std::printf("ok %s\n", key.c_str());
        return;
    }
    ++failures;
    // Shows the raw object under the key, so that a value of another type can be told from a
    // missing one; the text stays "(nothing)" when the suite has no object.
    std::string stored = "(nothing)";
    if (auto object = x.base()->object(key)) {
        stored.clear();
        Keystash::detail::appendPropertyListValue(stored, *object);
    }
    std::printf("MISMATCH %s: the suite holds %s\n", key.c_str(), stored.c_str());
}

template <class T>
void check(const X& x, const UserDefaultOverride<T>& preset) {
    // An optional preset is read by its inner type and compared as an optional. The preset `unset`
    // wraps nullopt and puts nothing on the command line, so it matches when nothing is read, and
    // a value found there is a mismatch.
    if constexpr (Keystash::detail::isOptional<T>) {
        report(x, preset.key().rawValue, x.object<typename T::value_type>(preset.key()) == preset.wrappedValue());
    } else {
        report(x, preset.key().rawValue, x.object<T>(preset.key()) == preset.wrappedValue());
    }
}

template <class T>
void checkCoded(const X& x, const UserDefaultOverride<T>& preset, CodingStrategy strategy) {
    if constexpr (Keystash::detail::isOptional<T>) {
        report(x, preset.key().rawValue,
               x.object<typename T::value_type>(preset.key(), strategy) == preset.wrappedValue());
    } else {
        report(x, preset.key().rawValue, x.object<T>(preset.key(), strategy) == preset.wrappedValue());
    }
}

} // namespace

int main(int argc, char** argv) {
    // Suites of a throwaway folder, so that no file of the user's is read.
    const Foundation::Testing::TemporaryDirectory folder("keystash-launch");
    // Has to come before standard() below, so that the suite is opened with the throwaway folder
    // in place.
    Foundation::UserDefaults::setPersistenceRoot(folder.path().string());

    // Built here for the keys and the expected values; what they are compared with comes from the
    // command line.
    const KeystashLaunchPresets::Presets presets;
    const X x = Keystash::x(Foundation::UserDefaults::standard());
    check(x, presets.onboarded);
    check(x, presets.muted);
    check(x, presets.smallest);
    check(x, presets.lowest);
    check(x, presets.largest);
    check(x, presets.tenth);
    check(x, presets.subnormal);
    check(x, presets.below);
    check(x, presets.single);
    check(x, presets.text);
    check(x, presets.emptyText);
    check(x, presets.bytes);
    check(x, presets.date);
    check(x, presets.nested);
    check(x, presets.counts);
    check(x, presets.noFlags);
    check(x, presets.flavour);
    check(x, presets.texture);
    check(x, presets.unset);
    checkCoded(x, presets.jsonRecipe, CodingStrategy::json);
    checkCoded(x, presets.plistRecipe, CodingStrategy::plist);

    // The additional argument follows the encoded pairs, so it is looked for at the end. With no
    // arguments argv[argc - 1] would be the program name, hence the argc test.
    const bool uiTesting = argc > 1 && std::string_view(argv[argc - 1]) == "UI-Testing";
    std::printf("%s UI-Testing\n", uiTesting ? "ok" : "MISMATCH");
    if (!uiTesting) ++failures;

    return failures == 0 ? 0 : 1;
}
