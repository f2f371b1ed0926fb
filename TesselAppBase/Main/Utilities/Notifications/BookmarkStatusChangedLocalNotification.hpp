#pragma once

#include "Platform/Foundation/Coding/CodingAccess.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "TesselAppBase/Main/Utilities/EncodableUserNotification.hpp"

#include <string>

namespace TesselAppBase {

// Confirms that a recipe was saved or removed from the saved recipes. The text is fixed when the
// value is made. Its JSON form is {"body": <text>}; decoding needs "body" as text.
class BookmarkStatusChangedLocalNotification final
    : public EncodableUserNotification<BookmarkStatusChangedLocalNotification> {
public:
    // The text of "saved_notification_addedToSaved" when saved, else of
    // "saved_alertAction_removeFromSaved", in the language of this moment.
    explicit BookmarkStatusChangedLocalNotification(bool isBookmarked);

    // "bookmarkStatusChanged"
    std::string identifier() const override;
    std::string body() const override { return body_; }
    bool shouldShowInForeground() const override { return true; }
    bool shouldRemainInNotificationCenter() const override { return false; }

private:
    friend struct Foundation::CodingAccess;
    BookmarkStatusChangedLocalNotification() = default;

    std::string body_;

public:
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("body", &BookmarkStatusChangedLocalNotification::body_));
};

} // namespace TesselAppBase
