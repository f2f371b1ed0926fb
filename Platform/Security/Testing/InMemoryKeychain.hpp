#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Security/KeychainBackend.hpp"

#include <mutex>
#include <optional>
#include <vector>

namespace Security::Testing {

// A keychain in memory with the same rules as the real one (items in insertion order), that a
// test fills, reads back and makes fail: a forced status per operation, a forced result of
// SecItemCopyMatching, and items put in as they stand (bytes that are not UTF-8 included).
// Install it with ScopedKeychain. Thread-safe.
class InMemoryKeychain final : public KeychainBackend {
public:
    enum class Operation { copyMatching, add, update, delete_ };

    struct Call {
        Operation operation;
        Foundation::AnyDictionary query;                  // the query, or the added attributes
        std::optional<Foundation::AnyDictionary> changes; // SecItemUpdate's attributes to change
        friend bool operator==(const Call&, const Call&) = default;
    };

    InMemoryKeychain() = default;

    // Every later call of the operation answers the status and changes nothing; absent makes the
    // operation work again.
    void setStatus(Operation operation, std::optional<OSStatus> status);
    // Every later SecItemCopyMatching answers success with this result, whatever it is (null:
    // success without a result); absent makes it search again. A forced status goes first.
    void setCopyMatchingResult(std::optional<Foundation::AnyValue> result);
    // Stores the item as given, replacing one of its identity.
    void putItem(KeychainItem item);

    std::vector<KeychainItem> items() const;
    // Every SecItem call that reached this store, in order (forced ones included).
    std::vector<Call> calls() const;
    void clearCalls();

    OSStatus copyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result) override;
    OSStatus add(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result) override;
    OSStatus update(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& changes) override;
    OSStatus remove(const Foundation::AnyDictionary& query) override;

protected:
    OSStatus fetch(const KeychainQuery& query, std::vector<KeychainItem>& matches) override;
    OSStatus insert(const KeychainItem& item) override;
    OSStatus replace(const KeychainItem& old, const KeychainItem& updated) override;
    OSStatus erase(const KeychainItem& item) override;

private:
    std::optional<OSStatus> forced(Operation operation) const;

    mutable std::mutex mutex_;
    std::vector<KeychainItem> items_;
    std::vector<Call> calls_;
    std::optional<OSStatus> statuses_[4];
    std::optional<Foundation::AnyValue> copyMatchingResult_;
};

} // namespace Security::Testing
