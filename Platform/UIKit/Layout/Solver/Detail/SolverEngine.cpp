#include "Platform/UIKit/Layout/Solver/Detail/SolverEngine.hpp"

#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"

namespace UIKit::Layout::detail {

template <typename Visit>
decltype(auto) SolverEngine::visit(const Visit& apply) {
    if (exact_) return apply(*exact_);
    if (precise_) return apply(*precise_);
    return apply(fast_);
}

template <typename Visit>
decltype(auto) SolverEngine::visit(const Visit& apply) const {
    if (exact_) return apply(std::as_const(*exact_));
    if (precise_) return apply(std::as_const(*precise_));
    return apply(fast_);
}

namespace {

// The system `from` holds, built again in a tableau of numbers `To`; none when that one refuses a
// constraint of it.
template <typename To, typename From>
std::unique_ptr<Tableau<To>> rebuilt(const From& from) {
    auto into = std::make_unique<Tableau<To>>();
    if (!from.copyInto(*into)) return nullptr;
    return into;
}

} // namespace

// A refusal by a near miss is decided again in a tableau of more precision built from the one that
// refused, which is kept only when it takes the change; otherwise the refusal stands and the
// tableau in use is as it was.
template <typename Change>
void SolverEngine::change(const Change& apply) {
    if (exact_) {
        apply(*exact_);
        return;
    }
    auto exactly = [&](const auto& from) {
        auto exact = rebuilt<Exact>(from);
        if (!exact) return false;
        apply(*exact);
        exact_ = std::move(exact);
        precise_.reset();
        fast_.reset();
        return true;
    };
    if (precise_) {
        try {
            apply(*precise_);
        } catch (const UnsatisfiableConstraint&) {
            if (!precise_->refusedNearly() || !exactly(*precise_)) throw;
        }
        return;
    }
    try {
        apply(fast_);
    } catch (const UnsatisfiableConstraint&) {
        if (!fast_.refusedNearly()) throw;
        auto precise = rebuilt<Quad>(fast_);
        if (!precise) throw;
        try {
            apply(*precise);
        } catch (const UnsatisfiableConstraint&) {
            if (!precise->refusedNearly() || !exactly(*precise)) throw;
            return;
        }
        precise_ = std::move(precise);
        fast_.reset();
    }
}

// After a read: rows a tableau could not bring back go to one of more precision.
bool SolverEngine::escalated() {
    if (!exact_ && !precise_ && fast_.unsound()) {
        if ((precise_ = rebuilt<Quad>(fast_))) {
            fast_.reset();
            return true;
        }
    }
    if (!exact_ && precise_ && precise_->unsound()) {
        if ((exact_ = rebuilt<Exact>(*precise_))) {
            precise_.reset();
            return true;
        }
    }
    return false;
}

void SolverEngine::addConstraint(const Constraint& constraint) {
    change([&](auto& tableau) { tableau.addConstraint(constraint); });
}

void SolverEngine::removeConstraint(const Constraint& constraint) {
    visit([&](auto& tableau) { tableau.removeConstraint(constraint); });
}

bool SolverEngine::hasConstraint(const Constraint& constraint) const {
    return visit([&](const auto& tableau) { return tableau.hasConstraint(constraint); });
}

void SolverEngine::updateConstant(const Constraint& constraint, double constant) {
    change([&](auto& tableau) { tableau.updateConstant(constraint, constant); });
}

void SolverEngine::addEditVariable(const Variable& variable, Strength strength) {
    visit([&](auto& tableau) { tableau.addEditVariable(variable, strength); });
}

void SolverEngine::removeEditVariable(const Variable& variable) {
    visit([&](auto& tableau) { tableau.removeEditVariable(variable); });
}

bool SolverEngine::hasEditVariable(const Variable& variable) const {
    return visit([&](const auto& tableau) { return tableau.hasEditVariable(variable); });
}

void SolverEngine::suggestValue(const Variable& variable, double value) {
    visit([&](auto& tableau) { tableau.suggestValue(variable, value); });
}

void SolverEngine::updateVariables() {
    do {
        visit([&](auto& tableau) { tableau.updateVariables(); });
    } while (escalated());
}

double SolverEngine::valueOf(const Variable& variable) {
    double value;
    do {
        value = visit([&](auto& tableau) { return tableau.valueOf(variable); });
    } while (escalated());
    return value;
}

void SolverEngine::reset() {
    exact_.reset();
    precise_.reset();
    fast_.reset();
}

} // namespace UIKit::Layout::detail
