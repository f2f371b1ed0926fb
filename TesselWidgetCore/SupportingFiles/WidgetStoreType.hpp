#pragma once

#include "Outside/Storehold/PrivateUserDataReadable.hpp"
#include "TesselWidgetCore/SupportingFiles/RecentlySavedRecipesDataStoreType.hpp"

#include <memory>

namespace TesselWidgetCore {

// The widget's view of the app's database: the stored private users (the first is the signed-in
// user) and the recently saved recipes. Held by std::shared_ptr; read on the widget system's
// thread.
class WidgetStoreType {
public:
    virtual ~WidgetStoreType() = default;
    WidgetStoreType(const WidgetStoreType&) = delete;
    WidgetStoreType& operator=(const WidgetStoreType&) = delete;

    // Never null.
    virtual std::shared_ptr<Storehold::PrivateUserDataReadable> privateUserDataStore() const = 0;
    // Never null.
    virtual std::shared_ptr<RecentlySavedRecipesDataStoreType> recentlySavedRecipesDataStore() const = 0;

protected:
    WidgetStoreType() = default;
};

} // namespace TesselWidgetCore
