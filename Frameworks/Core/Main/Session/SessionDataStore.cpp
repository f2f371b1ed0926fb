/*
 * Reads and writes the session's environment and region as property-list values in one
 * user-defaults suite. Reads decode in steps (is a value there, has it a usable type, does it name
 * a known case) and fall to a default at the first step that fails, without writing that default
 * back. The region also goes through a one-word cache checked against the suite's change
 * generation.
 */
#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"

#include "Frameworks/Core/Main/Configurations/AppGroup.hpp"
#include "Frameworks/Core/Main/Session/UserDefaultsKey.hpp"
#include "Frameworks/Core/Main/Utilities/UserDefaultsTypedKeys.hpp"
#include "Platform/Base/Assertions.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Core {

namespace {

// Accepts both integer forms a property list may hold. An unsigned value above the signed maximum
// gives nullopt instead of wrapping to a negative number.
std::optional<std::int64_t> integerValue(const Foundation::PropertyListValue& value) {
    if (const auto* signedValue = value.as<std::int64_t>()) return *signedValue;
    if (const auto* unsignedValue = value.as<std::uint64_t>()) {
        if (*unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(*unsignedValue);
    }
    return std::nullopt;
}

} // namespace

SessionDataStore::SessionDataStore(std::shared_ptr<Foundation::UserDefaults> store, BuildType buildType)
    : store_(std::move(store)), buildType_(buildType) {
    Base::precondition(store_ != nullptr, "SessionDataStore needs a user-defaults suite");
}

const std::shared_ptr<SessionDataStore>& SessionDataStore::shared() {
    static const std::shared_ptr<SessionDataStore> value = [] {
        const auto& suite = AppGroup::main::userDefaults();
        // Checked before the store is made, so the message can name the app group; the
        // constructor's own precondition couldn't.
        if (!suite)
            Base::fatalError("app group identifier=" + AppGroup::main::identifier() + " has no user defaults suite");
        return std::make_shared<SessionDataStore>(suite, BuildType::current());
    }();
    return value;
}

// The App Store check comes first, so a value left in the suite by another build type can't move a
// release build off production.
EnvironmentOption SessionDataStore::environment() const {
    if (buildType_.isForAppStore()) return EnvironmentOption::production;
    if (const auto stored = object(*store_, UserDefaults::Key::environment())) {
        if (const auto raw = integerValue(*stored)) {
            if (const auto option = EnvironmentOption::fromRawValue(*raw)) return *option;
        }
    }
    return buildType_ == BuildType::deploygateRC ? EnvironmentOption::production : EnvironmentOption::staging;
}

void SessionDataStore::setEnvironment(EnvironmentOption environment) {
    set(*store_, Foundation::PropertyListValue(environment.rawValue()), UserDefaults::Key::environment());
}

Region SessionDataStore::region() const {
    // The generation is taken before the value, so a value kept is never older than its generation.
    const std::uint64_t generation = store_->changeGeneration();
    const std::uint64_t kept = keptRegion_.load(std::memory_order_relaxed);
    // The word packs both parts: generation 5 with region case 2 is kept as 5 * 256 + 2 = 1282,
    // and 1282 >> 8 gives 5 again while the low byte gives 2. The cases of Region must therefore
    // fit in eight bits.
    if (kept >> 8 == generation) return static_cast<Region::Case>(kept & 0xFF);
    const Region region = storedRegion();
    // Relaxed order is enough because generation and region travel in one atomic word, so a reader
    // can't pair one with the wrong other. Threads that miss together each decode and store for
    // themselves.
    keptRegion_.store(generation << 8 | static_cast<std::uint8_t>(static_cast<Region::Case>(region)),
                      std::memory_order_relaxed);
    return region;
}

Region SessionDataStore::storedRegion() const {
    if (const auto stored = string(*store_, UserDefaults::Key::region())) {
        if (const auto known = Region::fromRawValue(*stored)) return *known;
    }
    return Region::default_();
}

// Leaves keptRegion_ alone; the next region() finds out from the suite's generation whether to
// decode again.
void SessionDataStore::setRegion(Region region) {
    set(*store_, Foundation::PropertyListValue(region.rawValue()), UserDefaults::Key::region());
}

} // namespace Core
