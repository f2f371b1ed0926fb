#include "Platform/UIKit/Tests/Layout/Solver/Support/SolverExercise.hpp"

#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Layout/Solver/Solver.hpp"
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/LexicographicOracle.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace UIKitTests {

using namespace UIKit::Layout;

namespace {

constexpr double holdTolerance = 1e-7;
constexpr double levelTolerance = 1e-6;

Constraint makeConstraint(const LinearSystem::Row& row, const std::vector<Variable>& variables) {
    std::vector<Term> terms;
    for (const LinearSystem::Term& term : row.terms) {
        terms.emplace_back(variables[static_cast<std::size_t>(term.variable)], term.coefficient);
    }
    return Constraint(Expression(std::move(terms), row.constant), row.relation, Strength(row.priority));
}

std::string describe(const LinearSystem::Step& step) {
    static constexpr const char* names[] = {"add", "remove", "updateConstant", "addEdit", "suggest", "removeEdit",
                                            "reset"};
    std::ostringstream text;
    text << names[step.kind] << "(" << step.index;
    if (step.kind == LinearSystem::Step::updateConstant || step.kind == LinearSystem::Step::suggest) {
        text << ", " << step.value;
    }
    text << ")";
    return text.str();
}

// What the solver holds, as rows: the constraints with their current constants and the edits as
// equalities at their strengths.
struct Live {
    std::map<int, double> rows; // row index -> constant in force
    struct EditState {
        double priority;
        double value;
    };
    std::map<int, EditState> edits;

    std::vector<LinearSystem::Row> asRows(const LinearSystem& system, bool requiredOnly) const {
        std::vector<LinearSystem::Row> result;
        for (const auto& [index, constant] : rows) {
            LinearSystem::Row row = system.rows[static_cast<std::size_t>(index)];
            if (requiredOnly && !row.isRequired()) continue;
            row.constant = constant;
            result.push_back(std::move(row));
        }
        if (requiredOnly) return result;
        for (const auto& [variable, edit] : edits) {
            result.push_back({{{1.0, variable}}, -edit.value, Relation::equal, edit.priority});
        }
        return result;
    }
};

bool satisfiable(int variableCount, const std::vector<LinearSystem::Row>& required) {
    return LexicographicOracle::solve(variableCount, required, true).feasible;
}

// Each level's sum at the solver's point against the oracle's optimum; a mismatch is looked at
// again in exact arithmetic before it counts.
std::optional<std::string> compareLevels(int variableCount, const std::vector<LinearSystem::Row>& rows,
                                         const std::vector<double>& values) {
    auto check = [&](const LexicographicOracle::Result& oracle) -> std::optional<std::string> {
        if (!oracle.feasible) return "the oracle finds the required rows unsatisfiable";
        for (std::size_t level = 0; level < oracle.priorities.size(); ++level) {
            double sum = 0;
            double scale = 1;
            for (const LinearSystem::Row& row : rows) {
                if (row.priority != oracle.priorities[level]) continue;
                sum += LexicographicOracle::violation(row, values);
                scale += LexicographicOracle::magnitude(row, values);
            }
            if (std::fabs(sum - oracle.optima[level]) > levelTolerance * scale) {
                std::ostringstream text;
                text.precision(17);
                text << "level " << oracle.priorities[level] << ": summed violation " << sum
                     << ", optimum " << oracle.optima[level];
                return text.str();
            }
        }
        return std::nullopt;
    };
    if (!check(LexicographicOracle::solve(variableCount, rows))) return std::nullopt;
    return check(LexicographicOracle::solve(variableCount, rows, true));
}

} // namespace

std::vector<std::string> SolverExercise::run() {
    std::vector<std::string> faults;
    const int variableCount = static_cast<int>(system_.variables.size());
    std::vector<Variable> variables;
    for (const std::string& name : system_.variables) variables.emplace_back(name);
    std::vector<std::optional<Constraint>> handles(system_.rows.size());
    auto handle = [&](int index) -> Constraint& {
        std::optional<Constraint>& slot = handles[static_cast<std::size_t>(index)];
        if (!slot) slot = makeConstraint(system_.rows[static_cast<std::size_t>(index)], variables);
        return *slot;
    };
    auto valuesOf = [&](const Solver& solver) {
        std::vector<double> values;
        for (const Variable& variable : variables) values.push_back(solver.valueOf(variable));
        return values;
    };

    Solver solver;
    Live live;
    const std::vector<LinearSystem::Step> steps = system_.effectiveSteps();
    for (std::size_t number = 0; number < steps.size() && faults.empty(); ++number) {
        const LinearSystem::Step& step = steps[number];
        const std::string where = "step " + std::to_string(number) + " " + describe(step) + ": ";
        const std::vector<double> before = valuesOf(solver);
        bool refusable = false; // a required change, which may be refused when it cannot hold
        std::optional<std::pair<int, double>> pending; // the row and constant held if the call succeeds
        auto requiredIfTaken = [&] {
            Live wanted = live;
            wanted.rows[pending->first] = pending->second;
            return wanted.asRows(system_, true);
        };
        try {
            switch (step.kind) {
            case LinearSystem::Step::add:
                if (live.rows.contains(step.index)) continue;
                refusable = system_.rows[static_cast<std::size_t>(step.index)].isRequired();
                pending.emplace(step.index, handle(step.index).expression().constant());
                solver.addConstraint(handle(step.index));
                break;
            case LinearSystem::Step::remove:
                if (!live.rows.contains(step.index)) continue;
                solver.removeConstraint(handle(step.index));
                live.rows.erase(step.index);
                break;
            case LinearSystem::Step::updateConstant:
                if (!live.rows.contains(step.index)) continue;
                refusable = system_.rows[static_cast<std::size_t>(step.index)].isRequired();
                pending.emplace(step.index, step.value);
                solver.updateConstant(handle(step.index), step.value);
                break;
            case LinearSystem::Step::addEdit: {
                const Variable& variable = variables[static_cast<std::size_t>(step.index)];
                if (live.edits.contains(step.index)) continue;
                const double value = solver.valueOf(variable);
                solver.addEditVariable(variable, Strength(step.priority));
                live.edits[step.index] = {step.priority, value};
                break;
            }
            case LinearSystem::Step::suggest:
                if (!live.edits.contains(step.index)) continue;
                solver.suggestValue(variables[static_cast<std::size_t>(step.index)], step.value);
                live.edits[step.index].value = step.value;
                break;
            case LinearSystem::Step::removeEdit:
                if (!live.edits.contains(step.index)) continue;
                solver.removeEditVariable(variables[static_cast<std::size_t>(step.index)]);
                live.edits.erase(step.index);
                break;
            case LinearSystem::Step::reset:
                solver.reset();
                live = Live();
                break;
            }
            if (pending) live.rows[pending->first] = pending->second;
        } catch (const UnsatisfiableConstraint&) {
            if (!refusable) {
                faults.push_back(where + "an optional change was refused");
            } else if (satisfiable(variableCount, requiredIfTaken())) {
                faults.push_back(where + "a satisfiable required constraint was refused");
            } else {
                const std::vector<double> after = valuesOf(solver);
                for (std::size_t i = 0; i < after.size(); ++i) {
                    if (std::fabs(after[i] - before[i]) > 1e-9 * (1 + std::fabs(before[i]))) {
                        faults.push_back(where + "the refused call moved " + system_.variables[i] + " from " +
                                         std::to_string(before[i]) + " to " + std::to_string(after[i]));
                        break;
                    }
                }
            }
        } catch (const Base::Error& error) {
            faults.push_back(where + "threw " + error.debugDescription());
        }
        const std::vector<double> values = valuesOf(solver);
        LinearSystem::Row row; // reused: the check runs after every step
        for (const auto& [index, constant] : live.rows) {
            if (!system_.rows[static_cast<std::size_t>(index)].isRequired()) continue;
            row = system_.rows[static_cast<std::size_t>(index)];
            row.constant = constant;
            const double violation = LexicographicOracle::violation(row, values);
            if (!(violation <= holdTolerance * (1 + LexicographicOracle::magnitude(row, values)))) {
                faults.push_back(where + "a required constraint is off by " + std::to_string(violation));
                break;
            }
        }
    }
    if (!faults.empty()) return faults;

    const std::vector<LinearSystem::Row> held = live.asRows(system_, false);
    if (auto fault = compareLevels(variableCount, held, valuesOf(solver))) {
        faults.push_back("after every step: " + *fault);
        return faults;
    }
    if (!system_.steps.empty()) {
        // The same system built at once must reach the same optimum.
        Solver fresh;
        try {
            for (const auto& [index, constant] : live.rows) {
                Constraint constraint = makeConstraint(system_.rows[static_cast<std::size_t>(index)], variables);
                fresh.addConstraint(Constraint(Expression(constraint.expression().terms(), constant),
                                               constraint.relation(), constraint.strength()));
            }
            for (const auto& [variable, edit] : live.edits) {
                fresh.addEditVariable(variables[static_cast<std::size_t>(variable)], Strength(edit.priority));
                fresh.suggestValue(variables[static_cast<std::size_t>(variable)], edit.value);
            }
        } catch (const Base::Error& error) {
            faults.push_back("built from scratch: threw " + error.debugDescription());
            return faults;
        }
        if (auto fault = compareLevels(variableCount, held, valuesOf(fresh))) {
            faults.push_back("built from scratch: " + *fault);
        }
    }
    return faults;
}

} // namespace UIKitTests
