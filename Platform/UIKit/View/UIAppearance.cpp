/*
 * Keeps the proxy values in one process-wide list and, for a given view, picks one winner per
 * property and runs its setter. Recording adds an entry or replaces its equal; applying filters by
 * class and containment, ranks the matches, drops properties the view set itself and runs the rest
 * with a flag raised that isApplying() reports. The shared state has no lock, so calls must not
 * overlap between threads.
 */
#include "Platform/UIKit/View/UIAppearance.hpp"

#include "Platform/UIKit/View/AppearanceSemanticContentAttribute.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace UIKit {

namespace detail {

namespace {

struct Entry {
    UIAppearanceClass viewClass;
    std::vector<UIAppearanceClass> containers;
    std::string property;
    std::function<void(UIView&)> apply;
    uint64_t order = 0;
};

struct Registry {
    std::vector<Entry> entries;
    uint64_t nextOrder = 0;
    bool applying = false;
    // Whether the first class derives from the second, asked once per pair.
    std::map<std::pair<std::type_index, std::type_index>, bool> derives;

    // Strict: a class is not its own subclass, so entries for the same class fall through to the
    // order. The answer comes from throwing and catching a pointer, hence the cache, whose key is
    // directional.
    bool isSubclass(const UIAppearanceClass& sub, const UIAppearanceClass& base) {
        if (sub.type == base.type) return false;
        const auto key = std::make_pair(sub.type, base.type);
        if (auto found = derives.find(key); found != derives.end()) return found->second;
        const bool result = base.catchesPointer(sub.throwPointer);
        derives.emplace(key, result);
        return result;
    }

    // Whether a beats b for a view both match.
    bool moreSpecific(const Entry& a, const Entry& b) {
        // Containment outranks class: an entry for a base class with two containers beats one for
        // a subclass with one.
        if (a.containers.size() != b.containers.size()) return a.containers.size() > b.containers.size();
        if (isSubclass(a.viewClass, b.viewClass)) return true;
        if (isSubclass(b.viewClass, a.viewClass)) return false;
        return a.order > b.order;
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

// The order of the containers counts, and lists of different lengths are unequal.
bool sameClasses(const std::vector<UIAppearanceClass>& a, const std::vector<UIAppearanceClass>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const UIAppearanceClass& x, const UIAppearanceClass& y) { return x.type == y.type; });
}

// Each container is an ancestor further out than the previous one.
bool containedIn(const UIView& view, const std::vector<UIAppearanceClass>& containers) {
    // Starts at the superview, so a view is never its own container.
    std::shared_ptr<UIView> cursor = view.superview();
    for (const UIAppearanceClass& container : containers) {
        while (cursor && !container.matches(*cursor)) cursor = cursor->superview();
        if (!cursor) return false;
        // Steps past the match, so one ancestor cannot stand for two containers in the list.
        cursor = cursor->superview();
    }
    return true;
}

} // namespace

void AppearanceRegistry::record(const UIAppearanceClass& viewClass, const std::vector<UIAppearanceClass>& containers,
                                std::string property, std::function<void(UIView&)> apply) {
    Registry& r = registry();
    for (Entry& entry : r.entries) {
        if (entry.viewClass.type == viewClass.type && entry.property == property && sameClasses(entry.containers, containers)) {
            entry.apply = std::move(apply);
            // A replaced value counts as the latest again in ties.
            entry.order = r.nextOrder++;
            return;
        }
    }
    r.entries.push_back({viewClass, containers, std::move(property), std::move(apply), r.nextOrder++});
}

void AppearanceRegistry::apply(UIView& view) {
    Registry& r = registry();
    if (r.entries.empty()) return;
    // These point into the entries, so nothing may be recorded until the setters are copied out
    // below.
    std::vector<const Entry*> winners;
    for (const Entry& entry : r.entries) {
        if (!entry.viewClass.matches(view) || !containedIn(view, entry.containers)) continue;
        auto same = std::find_if(winners.begin(), winners.end(), [&](const Entry* w) { return w->property == entry.property; });
        if (same == winners.end()) {
            winners.push_back(&entry);
        } else if (r.moreSpecific(entry, **same)) {
            *same = &entry;
        }
    }
    // Copies: a setter may record new proxy values.
    std::vector<std::pair<std::string, std::function<void(UIView&)>>> toApply;
    for (const Entry* winner : winners) {
        // Checked after ranking: an explicit value silences the property altogether, with no
        // fallback to a weaker entry.
        if (!view.hasExplicitValue(winner->property)) toApply.emplace_back(winner->property, winner->apply);
    }
    for (auto& [property, apply] : toApply) {
        // Puts back the previous value rather than false, so a nested apply leaves the outer one's
        // flag raised.
        const bool wasApplying = std::exchange(r.applying, true);
        apply(view);
        r.applying = wasApplying;
    }
}

bool AppearanceRegistry::isApplying() { return registry().applying; }

void AppearanceRegistry::removeAll() {
    Registry& r = registry();
    r.entries.clear();
    r.derives.clear();
    // This value lives outside the registry, so it is reset separately.
    appearanceSemanticContentAttributeValue() = UISemanticContentAttribute::unspecified;
}

} // namespace detail

// Entries for UIView match every view, but lose to a subclass's entry with as many containers.
UIAppearance<UIView> UIView::appearance() { return UIKit::appearance<UIView>(); }

UIAppearance<UIView> UIView::appearance(std::initializer_list<UIAppearanceClass> whenContainedInInstancesOf) {
    return UIKit::appearance<UIView>(whenContainedInInstancesOf);
}

} // namespace UIKit
