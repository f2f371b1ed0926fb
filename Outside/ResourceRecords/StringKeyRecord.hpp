#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Foundation {
class Bundle;
}

namespace ResourceRecords {

// The description of one localized-string key: where its text lives. Immutable; copies share the
// bundle.
class StringKeyRecord {
public:
    StringKeyRecord(std::string key, std::string tableName, std::shared_ptr<Foundation::Bundle> bundle,
                    std::vector<std::string> locales, std::optional<std::string> comment)
        : key_(std::move(key)), tableName_(std::move(tableName)), bundle_(std::move(bundle)),
          locales_(std::move(locales)), comment_(std::move(comment)) {}

    // The key exactly as the tables store it.
    const std::string& key() const { return key_; }
    const std::string& tableName() const { return tableName_; }
    // The bundle whose localization folders hold the table.
    const std::shared_ptr<Foundation::Bundle>& bundle() const { return bundle_; }
    // Localization names declared for the key.
    const std::vector<std::string>& locales() const { return locales_; }
    const std::optional<std::string>& comment() const { return comment_; }

private:
    std::string key_;
    std::string tableName_;
    std::shared_ptr<Foundation::Bundle> bundle_;
    std::vector<std::string> locales_;
    std::optional<std::string> comment_;
};

} // namespace ResourceRecords
