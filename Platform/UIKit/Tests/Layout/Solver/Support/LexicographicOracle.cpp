#include "Platform/UIKit/Tests/Layout/Solver/Support/LexicographicOracle.hpp"

#include <glpk.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace UIKitTests {

using UIKit::Layout::Relation;

namespace {

struct ProblemDeleter {
    void operator()(glp_prob* problem) const { glp_delete_prob(problem); }
};

// Terms on one variable summed, zeros dropped: GLPK takes each column once per row.
std::map<int, double> mergedTerms(const LinearSystem::Row& row) {
    std::map<int, double> merged;
    for (const LinearSystem::Term& term : row.terms) merged[term.variable] += term.coefficient;
    std::erase_if(merged, [](const auto& entry) { return entry.second == 0.0; });
    return merged;
}

void setRow(glp_prob* problem, int index, const std::vector<int>& columns, const std::vector<double>& values) {
    // GLPK's arrays are 1-based.
    std::vector<int> ind{0};
    std::vector<double> val{0};
    ind.insert(ind.end(), columns.begin(), columns.end());
    val.insert(val.end(), values.begin(), values.end());
    glp_set_mat_row(problem, index, static_cast<int>(columns.size()), ind.data(), val.data());
}

// The power of two that makes every one of a row's numbers an integer, or 1 when one is not dyadic
// within a double's range. glp_exact reads each number as a nearby fraction of small denominator
// rather than its exact value (380.5 and 93983.5 do not come out as x == -247 for both), so the
// exact pass holds only for rows whose numbers are integers; the power of two scales exactly.
double integralScale(const std::vector<double>& values, double bound) {
    int exponent = 0;
    auto need = [&](double value) {
        int k = 0;
        while (k < 1074 && std::ldexp(value, k) != std::trunc(std::ldexp(value, k))) ++k;
        exponent = std::max(exponent, k);
    };
    for (double value : values) need(value);
    need(bound);
    for (double value : values) {
        if (!std::isfinite(std::ldexp(value, exponent))) return 1.0;
    }
    return std::isfinite(std::ldexp(bound, exponent)) ? std::ldexp(1.0, exponent) : 1.0;
}

bool solveLevel(glp_prob* problem, bool exact) {
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    parameters.presolve = GLP_OFF;
    // The floating-point pass can cycle from the exact pass's degenerate basis: bounded, it starts
    // over from a fresh basis, and the exact pass settles the optimum from wherever it stopped.
    parameters.it_lim = 20 * (glp_get_num_rows(problem) + glp_get_num_cols(problem)) + 1000;
    int code = glp_simplex(problem, &parameters);
    if (code != 0 || glp_get_status(problem) != GLP_OPT) {
        // A stale basis can stall the floating-point pass: start over from a fresh one.
        glp_adv_basis(problem, 0);
        code = glp_simplex(problem, &parameters);
    }
    if (exact) {
        parameters.it_lim = INT_MAX;
        code = glp_exact(problem, &parameters);
        return code == 0 && glp_get_status(problem) == GLP_OPT;
    }
    return code == 0 && glp_get_status(problem) == GLP_OPT;
}

// Keeps the levels below on the optimal face of the level just solved exactly: every column and
// row with a nonzero reduced cost stays at the bound it rests on. A bound on the level's sum
// would have to be its optimum rounded to a double, which lets a level slip by the rounding, and
// a badly scaled level below can gain far more than that from the slip.
void holdOptimalFace(glp_prob* problem) {
    for (int column = 1; column <= glp_get_num_cols(problem); ++column) {
        const int status = glp_get_col_stat(problem, column);
        if (glp_get_col_dual(problem, column) == 0.0 || (status != GLP_NL && status != GLP_NU)) continue;
        const double bound = status == GLP_NL ? glp_get_col_lb(problem, column) : glp_get_col_ub(problem, column);
        glp_set_col_bnds(problem, column, GLP_FX, bound, bound);
    }
    for (int row = 1; row <= glp_get_num_rows(problem); ++row) {
        const int status = glp_get_row_stat(problem, row);
        if (glp_get_row_dual(problem, row) == 0.0 || (status != GLP_NL && status != GLP_NU)) continue;
        const double bound = status == GLP_NL ? glp_get_row_lb(problem, row) : glp_get_row_ub(problem, row);
        glp_set_row_bnds(problem, row, GLP_FX, bound, bound);
    }
}

// Keeps a level's summed violation at no more than `bound` for the levels below, in a row scaled to
// integers as every other.
void holdAtMost(glp_prob* problem, const std::vector<int>& columns, double bound) {
    std::vector<double> values(columns.size(), 1.0);
    const double scale = integralScale(values, bound);
    for (double& value : values) value *= scale;
    const int index = glp_add_rows(problem, 1);
    glp_set_row_bnds(problem, index, GLP_UP, 0, bound * scale);
    setRow(problem, index, columns, values);
}

} // namespace

LexicographicOracle::Result LexicographicOracle::solve(int variableCount, const std::vector<LinearSystem::Row>& rows,
                                                       bool exact, const std::map<double, double>* reached) {
    glp_term_out(GLP_OFF);
    std::unique_ptr<glp_prob, ProblemDeleter> owned(glp_create_prob());
    glp_prob* problem = owned.get();
    glp_set_obj_dir(problem, GLP_MIN);
    if (variableCount > 0) glp_add_cols(problem, variableCount);
    for (int column = 1; column <= variableCount; ++column) glp_set_col_bnds(problem, column, GLP_FR, 0, 0);

    Result result;
    std::map<double, std::vector<int>, std::greater<>> levelColumns; // priority -> its error columns
    auto errorColumn = [&](double priority) {
        const int column = glp_add_cols(problem, 1);
        glp_set_col_bnds(problem, column, GLP_LO, 0, 0);
        levelColumns[priority].push_back(column);
        return column;
    };
    for (const LinearSystem::Row& row : rows) {
        std::vector<int> columns;
        std::vector<double> values;
        for (const auto& [variable, coefficient] : mergedTerms(row)) {
            columns.push_back(variable + 1);
            values.push_back(coefficient);
        }
        if (!row.isRequired()) {
            // expression + under - over == 0 for an equality; one error on the violated side otherwise.
            if (row.relation != Relation::lessThanOrEqual) {
                columns.push_back(errorColumn(row.priority));
                values.push_back(1.0);
            }
            if (row.relation != Relation::greaterThanOrEqual) {
                columns.push_back(errorColumn(row.priority));
                values.push_back(-1.0);
            }
        }
        const int index = glp_add_rows(problem, 1);
        const double scale = integralScale(values, row.constant);
        for (double& value : values) value *= scale;
        const double bound = -row.constant * scale;
        switch (row.relation) {
        case Relation::equal: glp_set_row_bnds(problem, index, GLP_FX, bound, bound); break;
        case Relation::lessThanOrEqual: glp_set_row_bnds(problem, index, GLP_UP, 0, bound); break;
        case Relation::greaterThanOrEqual: glp_set_row_bnds(problem, index, GLP_LO, bound, 0); break;
        }
        setRow(problem, index, columns, values);
    }
    glp_scale_prob(problem, GLP_SF_AUTO);
    glp_adv_basis(problem, 0);

    if (levelColumns.empty()) {
        result.feasible = solveLevel(problem, exact);
        return result;
    }
    for (const auto& [priority, columns] : levelColumns) {
        for (int column = 1; column <= glp_get_num_cols(problem); ++column) glp_set_obj_coef(problem, column, 0);
        for (int column : columns) glp_set_obj_coef(problem, column, 1);
        if (!solveLevel(problem, exact)) return result;
        const double optimum = std::max(0.0, glp_get_obj_val(problem));
        result.priorities.push_back(priority);
        result.optima.push_back(optimum);
        double held = optimum;
        if (reached) {
            if (auto it = reached->find(priority); it != reached->end()) held = std::max(held, it->second);
        }
        if (exact) {
            if (held > optimum) {
                holdAtMost(problem, columns, held);
            } else {
                holdOptimalFace(problem);
            }
            continue;
        }
        // Held at its optimum (or what the point reached) for the levels below, with the room
        // rounding needs.
        const int index = glp_add_rows(problem, 1);
        const double room = 1e-9 * (1 + held);
        glp_set_row_bnds(problem, index, GLP_UP, 0, held + room);
        setRow(problem, index, columns, std::vector<double>(columns.size(), 1.0));
    }
    result.feasible = true;
    return result;
}

void LexicographicOracle::endThread() {
    glp_free_env();
}

double LexicographicOracle::violation(const LinearSystem::Row& row, double constant, const std::vector<double>& values) {
    double value = constant;
    for (const LinearSystem::Term& term : row.terms) value += term.coefficient * values[static_cast<std::size_t>(term.variable)];
    switch (row.relation) {
    case Relation::equal: return std::fabs(value);
    case Relation::lessThanOrEqual: return std::max(0.0, value);
    case Relation::greaterThanOrEqual: return std::max(0.0, -value);
    }
    return 0;
}

double LexicographicOracle::magnitude(const LinearSystem::Row& row, double constant, const std::vector<double>& values) {
    double size = std::fabs(constant);
    for (const LinearSystem::Term& term : row.terms) {
        size += std::fabs(term.coefficient * values[static_cast<std::size_t>(term.variable)]);
    }
    return size;
}

} // namespace UIKitTests
