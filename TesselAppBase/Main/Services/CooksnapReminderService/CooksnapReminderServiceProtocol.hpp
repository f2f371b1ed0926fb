#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Entityset/CooksnapReminder.hpp"
#include "Outside/Entityset/CooksnapReminderDismissal.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Entityset/RecipeThumbnailTitleAndUser.hpp"
#include "Platform/Base/Result.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace TesselAppBase {

// Reads, records and dismisses the signed-in user's cooksnap reminders. No request can be
// cancelled; the writes' completions may be empty. Completions run on the main queue.
class CooksnapReminderServiceProtocol {
public:
    template <class T>
    using Completion = std::function<void(Base::Result<T, Endpointry::NetworkError>)>;

    virtual ~CooksnapReminderServiceProtocol() = default;

    virtual void getReminder(Completion<Entityset::CooksnapReminder> completionHandler) = 0;
    virtual void getPassiveReminder(Completion<std::vector<Entityset::RecipeThumbnailTitleAndUser>> completionHandler) = 0;
    virtual void recordReminder(std::int64_t recipeId, Completion<Entityset::CooksnapReminder> completionHandler = {}) = 0;
    virtual void recordPassiveReminder(std::int64_t recipeId, Completion<Entityset::Empty> completionHandler = {}) = 0;
    virtual void dismissReminder(const Entityset::CooksnapReminderDismissal& dismissal,
                                 Completion<Entityset::Empty> completionHandler = {}) = 0;
    virtual void dismissPassiveReminder(std::int64_t recipeId, Completion<Entityset::Empty> completionHandler = {}) = 0;
};

} // namespace TesselAppBase
