#pragma once

namespace Storehold {

// Notices that keep the stored user's counters in step with what the user does between two
// refreshes from the server. They cannot fail: a notice that cannot be recorded is logged.
class PrivateUserDataStoreWritable {
public:
    virtual ~PrivateUserDataStoreWritable() = default;
    PrivateUserDataStoreWritable(const PrivateUserDataStoreWritable&) = delete;
    PrivateUserDataStoreWritable& operator=(const PrivateUserDataStoreWritable&) = delete;

    // The signed-in user saved one more recipe.
    virtual void userDidSaveRecipe() = 0;
    // The signed-in user removed one saved recipe.
    virtual void userDidRemoveSavedRecipe() = 0;

protected:
    PrivateUserDataStoreWritable() = default;
};

} // namespace Storehold
