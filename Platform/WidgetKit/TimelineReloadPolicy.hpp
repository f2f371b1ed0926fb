#pragma once

#include "Platform/Foundation/Values/Date.hpp"

#include <variant>

namespace WidgetKit {

// When the widget system should ask for the next timeline: after a date, or never (until the app
// asks for a reload).
class TimelineReloadPolicy {
public:
    struct After {
        Foundation::Date date;
        friend bool operator==(const After&, const After&) = default;
    };
    struct Never {
        friend bool operator==(const Never&, const Never&) = default;
    };

    static TimelineReloadPolicy after(Foundation::Date date) { return TimelineReloadPolicy(After{date}); }
    static TimelineReloadPolicy never() { return TimelineReloadPolicy(Never{}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    friend bool operator==(const TimelineReloadPolicy&, const TimelineReloadPolicy&) = default;

private:
    explicit TimelineReloadPolicy(std::variant<After, Never> value) : value_(value) {}

    std::variant<After, Never> value_;
};

} // namespace WidgetKit
