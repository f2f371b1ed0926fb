/*
 * Checks the keychain calls end to end against a real Secret Service. One test plays two roles,
 * chosen by an environment variable. The outer run looks up the programs it needs, prepares a
 * scratch home and starts this same binary again inside a private bus session. The inner run adds,
 * reads, updates and deletes items there. The outer run then judges the inner one by its exit
 * status and its captured output.
 */
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/Security/SecItem.hpp"
#include "Platform/Security/SecItemConstants.hpp"
#include "Platform/Security/SecretServiceKeychain.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace Security {
namespace {

using Foundation::AnyDictionary;
using Foundation::AnyValue;
using Foundation::Data;

// Set only for the child process. Its mere presence selects the inner role; without it the child
// would start yet another session.
constexpr const char* childVariable = "TESSEL_SECRET_SERVICE_SESSION";

// Tries the PATH entries from left to right and returns the first executable match. For "/a:/b"
// the first pass tries "/a" and leaves "/b"; the next finds no colon, takes the whole remainder
// and empties `rest`, which ends the loop.
std::optional<std::string> findProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return std::nullopt;
}

// Without an account the query covers every item of the group under the test service, which the
// group-wide lookups and deletes below rely on.
AnyDictionary query(std::string group, std::optional<std::string> account = std::nullopt,
                    std::initializer_list<AnyDictionary::Entry> more = {}) {
    AnyDictionary made{{kSecClass, kSecClassGenericPassword}, {kSecAttrService, "tessel.tests.keychain"},
                       {kSecAttrAccessGroup, group}};
    if (account) made.set(kSecAttrAccount, *account);
    for (const auto& [key, value] : more) made.set(key, value);
    return made;
}

// Gives nullopt for a failed lookup, so a missing item stays distinct from a stored item with
// empty data.
std::optional<Data> readData(std::string group, std::string account) {
    AnyValue result;
    if (SecItemCopyMatching(query(group, account, {{kSecReturnData, true}}), &result) != errSecSuccess)
        return std::nullopt;
    const Data* data = result.data();
    return data != nullptr ? std::optional<Data>(*data) : std::nullopt;
}

// Runs inside the private session bus with its unlocked keyring.
void exerciseTheSecretService() {
    // Must come first: with another backend installed, the checks below would say nothing about
    // the Secret Service.
    ASSERT_NE(dynamic_cast<SecretServiceKeychain*>(KeychainBackend::current().get()), nullptr)
        << "without a replacement the calls reach the Secret Service";
    // 0xff and 0xfe never occur in UTF-8 and 0x00 ends a C string, so these bytes would not
    // survive being handled as text.
    const Data raw(std::vector<std::uint8_t>{0xff, 0x00, 0xfe});

    EXPECT_EQ(SecItemCopyMatching(query("group"), nullptr), errSecItemNotFound);
    ASSERT_EQ(SecItemAdd(query("group", "a", {{kSecValueData, Data::fromString("alpha")},
                                              {kSecAttrAccessible, kSecAttrAccessibleAfterFirstUnlock}}),
                         nullptr),
              errSecSuccess);
    // Same group and account with different data still counts as a duplicate, and the stored
    // "alpha" must stay, as the attribute check below confirms.
    EXPECT_EQ(SecItemAdd(query("group", "a", {{kSecValueData, Data::fromString("again")}}), nullptr),
              errSecDuplicateItem);
    ASSERT_EQ(SecItemAdd(query("group", "raw", {{kSecValueData, raw}}), nullptr), errSecSuccess);
    ASSERT_EQ(SecItemAdd(query("group", "empty", {{kSecValueData, Data()}}), nullptr), errSecSuccess);
    // The same account name in another group is a separate item, not a duplicate.
    ASSERT_EQ(SecItemAdd(query("other", "a", {{kSecValueData, Data::fromString("other group")}}), nullptr),
              errSecSuccess);

    AnyValue attributes;
    ASSERT_EQ(SecItemCopyMatching(query("group", "a", {{kSecMatchLimit, kSecMatchLimitOne},
                                                       {kSecReturnAttributes, true},
                                                       {kSecReturnData, true}}),
                                  &attributes),
              errSecSuccess);
    // Whole dictionaries are compared, so an extra or missing key fails the test too. The match
    // limit and the return flags must not come back.
    AnyDictionary expected = query("group", "a", {{kSecAttrAccessible, kSecAttrAccessibleAfterFirstUnlock},
                                                  {kSecValueData, Data::fromString("alpha")}});
    EXPECT_EQ(attributes, AnyValue(expected));
    EXPECT_EQ(readData("group", "raw"), raw) << "bytes that are not text survive";
    EXPECT_EQ(readData("group", "empty"), Data());
    EXPECT_EQ(readData("other", "a"), Data::fromString("other group"));

    EXPECT_EQ(SecItemUpdate(query("group", "a"), {{kSecValueData, Data::fromString("beta")}}), errSecSuccess);
    EXPECT_EQ(readData("group", "a"), Data::fromString("beta"));
    // Updating an item that does not exist reports it as missing and does not create it.
    EXPECT_EQ(SecItemUpdate(query("group", "missing"), {{kSecValueData, Data()}}), errSecItemNotFound);

    EXPECT_EQ(SecItemDelete(query("group", "a")), errSecSuccess);
    EXPECT_EQ(SecItemDelete(query("group", "a")), errSecItemNotFound);
    // No account is given, so this one call has to remove both remaining items, "raw" and "empty".
    EXPECT_EQ(SecItemDelete(query("group")), errSecSuccess);
    EXPECT_EQ(SecItemCopyMatching(query("group"), nullptr), errSecItemNotFound);
    EXPECT_EQ(readData("other", "a"), Data::fromString("other group")) << "another group keeps its items";
    EXPECT_EQ(SecItemDelete(query("other")), errSecSuccess);
}

// The backend against a real Secret Service: a private session bus (dbus-run-session) with a
// gnome-keyring daemon whose login keyring is created and unlocked with a throwaway password, in a
// scratch home, so that no keyring of the machine is touched. The test re-runs itself inside
// that session.
TEST(SecretServiceKeychain, KeepsItemsInAnUnlockedKeyringOnAPrivateSessionBus) {
    if (std::getenv(childVariable) != nullptr) {
        exerciseTheSecretService();
        return;
    }
    std::optional<std::string> session = findProgram("dbus-run-session");
    std::optional<std::string> keyring = findProgram("gnome-keyring-daemon");
    if (!session || !keyring) {
        GTEST_SKIP() << "skipped: the Secret Service test needs dbus-run-session and gnome-keyring-daemon"
                     << (session ? "" : " (dbus-run-session missing)")
                     << (keyring ? "" : " (gnome-keyring-daemon missing)");
    }

    // Stays in scope until the child has ended, since the child's home, data and runtime
    // directories all lie in it.
    const Foundation::Testing::TemporaryDirectory home("tessel-keyring");
    const std::string scratch = home.path().string();
    std::filesystem::create_directories(scratch + "/run");
    // An XDG runtime directory must be accessible to its owner only, mode 0700.
    std::filesystem::permissions(scratch + "/run", std::filesystem::perms::owner_all);
    // Resolved here because inside the child's shell the same link would name the shell.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = std::string("--gtest_filter=") + ::testing::UnitTest::GetInstance()->current_test_suite()->name() +
                         "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();

    // LSAN_OPTIONS matters only to a sanitizer build of this binary.
    std::string command = "env HOME='" + scratch + "' XDG_DATA_HOME='" + scratch + "/data' XDG_CONFIG_HOME='" +
                          scratch + "/config' XDG_RUNTIME_DIR='" + scratch + "/run' LSAN_OPTIONS='suppressions=" +
                          TESSEL_SOURCE_DIR "/Platform/Security/Tests/SecretService.lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0' " +
                          childVariable +
                          "=1 timeout 120 '" + *session + "' -- sh -c 'printf tessel | \"$0\" --unlock --components=secrets " +
                          ">/dev/null && exec \"$1\" \"$2\"' '" + *keyring + "' '" + self + "' '" + filter + "' 2>&1";
    // In the command above the shell receives the daemon as $0, this binary as $1 and the filter
    // as $2. The && starts the test only once the daemon command has succeeded, and exec makes the
    // test's exit status the shell's own. Error output is merged in, so a failure below can show
    // the child's whole log.
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    while (std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), count);
    // Yields a wait status rather than an exit code, hence the macros below. The pipe is read to
    // its end first, so the child cannot block on a full pipe.
    int status = ::pclose(pipe);

    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    // A filter that matches no test also exits with 0, so the summary must show that one test
    // really ran.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace
} // namespace Security
