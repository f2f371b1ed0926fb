#include "Platform/UIKit/Layout/Solver/Detail/Tableau.hpp"

#include "Platform/UIKit/Layout/Solver/Detail/SolverEngine.hpp"

#include "Platform/UIKit/Layout/Solver/BadRequiredStrength.hpp"
#include "Platform/UIKit/Layout/Solver/DuplicateConstraint.hpp"
#include "Platform/UIKit/Layout/Solver/DuplicateEditVariable.hpp"
#include "Platform/UIKit/Layout/Solver/NonFiniteValue.hpp"
#include "Platform/UIKit/Layout/Solver/UnknownConstraint.hpp"
#include "Platform/UIKit/Layout/Solver/UnknownEditVariable.hpp"
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace UIKit::Layout::detail {

namespace {

// A sum within this much of the larger of its parts is cancellation: exactly zero.
template <typename Number>
constexpr double cancellation = 1e-12 * Precision<Number>::scale;
// A pivot element this small against its row is rounding noise.
template <typename Number>
constexpr double pivotTolerance = 1e-9 * Precision<Number>::scale;

template <typename Number>
bool cancels(const Number& sum, const Number& a, const Number& b) {
    return absolute(sum) <= cancellation<Number> * std::max<Number>(absolute(a), absolute(b));
}



constexpr Symbol noSymbol = std::numeric_limits<Symbol>::max();
// An external coefficient this small against its expanded row is rounding left by cancellation.
template <typename Number>
constexpr double residueThreshold = 1e-9 * Precision<Number>::scale;

// How far a sum of constants may drift from the exact sum, relative to its parts.
template <typename Number>
constexpr double driftTolerance = 1e-9 * Precision<Number>::scale;
// How far a required constraint may miss at the solution, relative to the size of its terms.
template <typename Number>
constexpr double residualTolerance = 1e-10 * Precision<Number>::scale;
// A pivot this small in an equation scaled to its largest coefficient: the basis is singular.
template <typename Number>
constexpr double singularTolerance = 1e-11 * Precision<Number>::scale;
// A basic column whose pivot is this small against its equation is taken out of the basis.
template <typename Number>
constexpr double keptPivotTolerance = 1e-9 * Precision<Number>::scale;
// A cost this small moves its level by less than rounding over any move the rows allow: zero, so
// that it neither drives a pivot nor hides the level below it.
template <typename Number>
constexpr double negligibleCost = 1e-12 * Precision<Number>::scale;
// A reduced cost this small with no row to limit its move is rounding noise.
template <typename Number>
constexpr double noiseCost = 1e-7 * Precision<Number>::scale;
// How far a required equality taken as redundant may miss at the values, relative to its terms.
template <typename Number>
constexpr double redundancyTolerance = 1e-7 * Precision<Number>::scale;
// How far a constraint the artificial pass took may miss at the values, relative to its terms, in
// any precision: a check for a miss far beyond rounding, as values read through large rows have.
constexpr double takenTolerance = 1e-7;
// A refusal that misses by less than this, relative to the system's scale, may be drift.
template <typename Number>
constexpr double refusalMargin = 1e-6 * Precision<Number>::scale;
// Constraints times symbols up to which the rows are computed again after any growth (a few
// milliseconds).
constexpr std::size_t cheapRefactor = std::size_t{1} << 17;
// A pivot that scales its row's numbers by more than this makes the rows worth checking.
constexpr double growthLimit = 8;

bool isPivotable(SymbolKind kind) { return kind == SymbolKind::slack || kind == SymbolKind::error; }

template <typename Number>
Number largestCell(const BasicRow<Number>& row) {
    Number largest = 0;
    for (const BasicCell<Number>& cell : row.cells) largest = std::max(largest, absolute(cell.coefficient));
    return largest;
}

// A usable pivot element: not noise against the rest of its row.
template <typename Number>
bool significant(Number coefficient, const BasicRow<Number>& row) {
    const Number size = absolute(coefficient);
    if (size >= 1e-6 * Precision<Number>::scale) return true;
    return size > pivotTolerance<Number> * largestCell(row);
}

void requireFinite(double value, const char* what) {
    if (!std::isfinite(value)) throw NonFiniteValue(what);
}

// Arrays indexed alike grow together, from a few dozen entries, instead of each doubling from one.
template <typename... Arrays>
void makeRoom(std::size_t size, Arrays&... arrays) {
    const std::size_t room = std::max<std::size_t>(32, 2 * size);
    (arrays.reserve(room), ...);
}

// A column rarely stays at one row: the first block takes a few, at the allocator's least size.
void addToColumn(std::vector<std::uint32_t>& column, std::uint32_t slot) {
    if (column.capacity() == 0) column.reserve(6);
    column.push_back(slot);
}

} // namespace

template <typename Number>
Tableau<Number>::Tableau() = default;

// MARK: - Symbols and rows

template <typename Number>
Symbol Tableau<Number>::newSymbol(SymbolKind kind) {
    Symbol symbol;
    if (!freeSymbols_.empty()) {
        symbol = freeSymbols_.back();
        freeSymbols_.pop_back();
    } else {
        symbol = static_cast<Symbol>(symbols_.size());
        if (symbols_.size() == symbols_.capacity()) {
            makeRoom(symbols_.size(), symbols_, objective_, work_, workScale_, workStamp_, values_, basisSaved_,
                     costsSaved_);
        }
        symbols_.emplace_back();
        objective_.emplace_back();
        work_.push_back(0.0);
        workScale_.push_back(0.0);
        workStamp_.push_back(0);
        values_.push_back(0.0);
        basisSaved_.push_back(0);
        costsSaved_.push_back(0);
    }
    SymbolInfo& info = symbols_[symbol];
    info.kind = kind;
    info.live = true;
    info.row = -1;
    info.column.clear();
    return symbol;
}

template <typename Number>
void Tableau<Number>::releaseSymbol(Symbol symbol) {
    SymbolInfo& info = symbols_[symbol];
    info.live = false;
    info.column.clear();
    objective_[symbol].clear();
    freeSymbols_.push_back(symbol);
}

template <typename Number>
bool Tableau<Number>::appearsAnywhere(Symbol symbol) {
    return isBasic(symbol) || !liveColumn(symbol).empty();
}

template <typename Number>
void Tableau<Number>::setBasic(Symbol symbol, std::int32_t slot) {
    touchBasis(symbol);
    symbols_[symbol].row = slot;
}

template <typename Number>
std::uint32_t Tableau<Number>::newRow(Symbol basic, bool unrestricted) {
    std::uint32_t slot;
    if (!freeRows_.empty()) {
        slot = freeRows_.back();
        freeRows_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(rows_.size());
        if (rows_.size() == rows_.capacity()) makeRoom(rows_.size(), rows_, slotStamp_, rowSaved_, constantSaved_);
        rows_.emplace_back();
        slotStamp_.push_back(0);
        rowSaved_.push_back(0);
        constantSaved_.push_back(0);
    }
    if (transacting_ && rowSaved_[slot] != transactionEpoch_) {
        rowSaved_[slot] = transactionEpoch_;
        createdRows_.push_back(slot);
    }
    Row& row = rows_[slot];
    row.basic = basic;
    row.active = true;
    row.unrestricted = unrestricted;
    row.rank = 0;
    row.constant = 0.0;
    row.size = 0.0;
    row.cells.clear();
    setBasic(basic, static_cast<std::int32_t>(slot));
    ++activeRows_;
    return slot;
}

template <typename Number>
void Tableau<Number>::dropRow(std::uint32_t slot) {
    touchRow(slot);
    Row& row = rows_[slot];
    setBasic(row.basic, -1);
    row.active = false;
    row.cells.clear();
    freeRows_.push_back(slot);
    --activeRows_;
}

// Drops stale and repeated slots, keeping the column short.
template <typename Number>
const std::vector<std::uint32_t>& Tableau<Number>::liveColumn(Symbol symbol) {
    std::vector<std::uint32_t>& column = symbols_[symbol].column;
    if (++slotEpoch_ == 0) {
        std::fill(slotStamp_.begin(), slotStamp_.end(), 0);
        slotEpoch_ = 1;
    }
    std::size_t kept = 0;
    for (std::uint32_t slot : column) {
        const Row& row = rows_[slot];
        if (!row.active || slotStamp_[slot] == slotEpoch_ || !row.find(symbol)) continue;
        slotStamp_[slot] = slotEpoch_;
        column[kept++] = slot;
    }
    column.resize(kept);
    return column;
}

template <typename Number>
void Tableau<Number>::setCells(std::uint32_t slot, std::vector<Cell>&& cells) {
    Row& row = rows_[slot];
    row.cells = std::move(cells);
    for (const Cell& cell : row.cells) addToColumn(symbols_[cell.symbol].column, slot);
}

template <typename Number>
void Tableau<Number>::addScaledInto(std::uint32_t slot, Number factor, const Row& source, Symbol removed) {
    addScaledInto(slot, factor, source.cells, source.constant, source.size, removed);
}

// row += factor * (cells + constant), with `removed` taken out of the row.
template <typename Number>
void Tableau<Number>::addScaledInto(std::uint32_t slot, Number factor, const std::vector<Cell>& cells, Number constant,
                                 Number size, Symbol removed) {
    touchRow(slot);
    Row& row = rows_[slot];
    mergeScaled(row, factor, cells, constant, size, removed, slot);
    if (!row.unrestricted) noteFeasibility(row);
}

// The merge behind addScaledInto; `slot` is the row's place for the columns, or none.
template <typename Number>
void Tableau<Number>::mergeScaled(Row& row, Number factor, const std::vector<Cell>& cells, Number constant, Number size,
                               Symbol removed, std::uint32_t slot) {
    const Number added = factor * constant;
    const Number sum = row.constant + added;
    row.size = std::max<Number>({row.size, absolute(factor) * size, absolute(added)});
    row.constant = cancels<Number>(sum, row.constant, added) ? 0.0 : sum;
    const bool tracked = slot != std::numeric_limits<std::uint32_t>::max();
    mergeBuffer_.clear();
    mergeBuffer_.reserve(row.cells.size() + cells.size());
    auto a = row.cells.begin();
    auto b = cells.begin();
    while (a != row.cells.end() || b != cells.end()) {
        if (b == cells.end() || (a != row.cells.end() && a->symbol < b->symbol)) {
            if (a->symbol != removed) mergeBuffer_.push_back(*a);
            ++a;
        } else if (a == row.cells.end() || b->symbol < a->symbol) {
            const Number coefficient = factor * b->coefficient;
            if (coefficient != 0.0 && b->symbol != removed) {
                mergeBuffer_.push_back({b->symbol, coefficient});
                if (tracked) addToColumn(symbols_[b->symbol].column, slot);
            }
            ++b;
        } else {
            const Number part = factor * b->coefficient;
            const Number coefficient = a->coefficient + part;
            if (a->symbol != removed && !cancels<Number>(coefficient, a->coefficient, part)) {
                mergeBuffer_.push_back({a->symbol, coefficient});
            }
            ++a;
            ++b;
        }
    }
    row.cells.swap(mergeBuffer_);
}

// A restricted row whose symbol is where it may not be: a slack or error below zero, a dummy off it.
template <typename Number>
bool Tableau<Number>::infeasible(const Row& row) const {
    if (negligible(row)) return false;
    return row.constant < 0.0 || symbols_[row.basic].kind == SymbolKind::dummy;
}

template <typename Number>
void Tableau<Number>::noteFeasibility(const Row& row) {
    if (infeasible(row)) infeasible_.push_back(row.basic);
}

// Constants are compared with zero relative to the largest value the system's numbers suggest.
template <typename Number>
void Tableau<Number>::noteMagnitude(const Expression& expression, Number constant) {
    // In the units of the stored row, whose largest coefficient is scaled into [1, 2).
    Number largest = 0;
    for (const Term& term : expression.terms()) largest = std::max(largest, Number(absolute(term.coefficient)));
    int exponent = 1;
    if (largest > 0.0) std::frexp(toDouble(largest), &exponent);
    const Number size = absolute(constant) * std::ldexp(1.0, 1 - exponent);
    if (std::isfinite(toDouble(size))) magnitude_ = std::max(magnitude_, size);
}

// MARK: - Transactions

template <typename Number>
void Tableau<Number>::begin() {
    transacting_ = true;
    if (++transactionEpoch_ == 0) {
        std::fill(rowSaved_.begin(), rowSaved_.end(), 0);
        std::fill(constantSaved_.begin(), constantSaved_.end(), 0);
        std::fill(basisSaved_.begin(), basisSaved_.end(), 0);
        std::fill(costsSaved_.begin(), costsSaved_.end(), 0);
        transactionEpoch_ = 1;
    }
    savedRows_.clear();
    savedConstants_.clear();
    createdRows_.clear();
    savedBasis_.clear();
    savedCosts_.clear();
}

template <typename Number>
void Tableau<Number>::commitTransaction() {
    transacting_ = false;
    savedRows_.clear();
    savedConstants_.clear();
    createdRows_.clear();
    savedBasis_.clear();
    savedCosts_.clear();
}

template <typename Number>
void Tableau<Number>::touchRow(std::uint32_t slot) {
    if (!transacting_ || rowSaved_[slot] == transactionEpoch_) return;
    rowSaved_[slot] = transactionEpoch_;
    savedRows_.emplace_back(slot, rows_[slot]);
}

// A change of the constant alone, the common case of an edit, saves only the constant.
template <typename Number>
void Tableau<Number>::touchConstant(std::uint32_t slot) {
    if (!transacting_ || rowSaved_[slot] == transactionEpoch_ || constantSaved_[slot] == transactionEpoch_) return;
    constantSaved_[slot] = transactionEpoch_;
    savedConstants_.emplace_back(slot, rows_[slot].constant);
}

template <typename Number>
void Tableau<Number>::touchBasis(Symbol symbol) {
    if (!transacting_ || basisSaved_[symbol] == transactionEpoch_) return;
    basisSaved_[symbol] = transactionEpoch_;
    savedBasis_.emplace_back(symbol, symbols_[symbol].row);
}

template <typename Number>
void Tableau<Number>::touchCosts(Symbol symbol) {
    if (!transacting_ || costsSaved_[symbol] == transactionEpoch_) return;
    costsSaved_[symbol] = transactionEpoch_;
    savedCosts_.emplace_back(symbol, objective_[symbol]);
}

// Every row, basis entry and cost as they were when the transaction began.
template <typename Number>
void Tableau<Number>::rollBack() {
    transacting_ = false;
    for (std::uint32_t slot : createdRows_) {
        Row& row = rows_[slot];
        if (!row.active) continue;
        row.active = false;
        row.cells.clear();
        freeRows_.push_back(slot);
        --activeRows_;
    }
    for (auto& [slot, saved] : savedRows_) {
        Row& row = rows_[slot];
        if (saved.active && !row.active) {
            freeRows_.erase(std::find(freeRows_.begin(), freeRows_.end(), slot));
            ++activeRows_;
        } else if (!saved.active && row.active) {
            freeRows_.push_back(slot);
            --activeRows_;
        }
        row = std::move(saved);
        // Columns may have let go of the slot meanwhile; repeats are dropped when read.
        for (const Cell& cell : row.cells) symbols_[cell.symbol].column.push_back(slot);
    }
    // A row saved whole after its constant moved holds the moved constant: the constant log wins.
    for (const auto& [slot, constant] : savedConstants_) rows_[slot].constant = constant;
    for (const auto& [symbol, slot] : savedBasis_) symbols_[symbol].row = slot;
    for (auto& [symbol, costs] : savedCosts_) objective_[symbol] = std::move(costs);
    infeasible_.clear();
    savedRows_.clear();
    savedConstants_.clear();
    createdRows_.clear();
    savedBasis_.clear();
    savedCosts_.clear();
    valuesDirty_ = true;
}

// MARK: - The working row

template <typename Number>
void Tableau<Number>::workClear() {
    if (++workEpoch_ == 0) {
        std::fill(workStamp_.begin(), workStamp_.end(), 0);
        workEpoch_ = 1;
    }
    workSymbols_.clear();
    workConstant_ = 0.0;
    workConstantScale_ = 0.0;
    rankHeap_.clear();
}

// `magnitude` bounds the rounding error the coefficient carries, relative to rounding.
template <typename Number>
void Tableau<Number>::workAdd(Symbol symbol, Number coefficient, Number magnitude) {
    if (workStamp_[symbol] != workEpoch_) {
        workStamp_[symbol] = workEpoch_;
        work_[symbol] = 0.0;
        workScale_[symbol] = 0.0;
        workSymbols_.push_back(symbol);
        if (isUnrestrictedBasic(symbol)) {
            rankHeap_.emplace_back(rowOf(symbol).rank, symbol);
            std::push_heap(rankHeap_.begin(), rankHeap_.end());
        }
    }
    work_[symbol] += coefficient;
    workScale_[symbol] = std::max(workScale_[symbol], magnitude);
}

template <typename Number>
bool Tableau<Number>::workNegligible(Symbol symbol) const {
    return absolute(work_[symbol]) <= cancellation<Number> * workScale_[symbol];
}

// Replaces every defined external by its definition, latest rank first, so that a chain cancels
// as soon as it can (a row's height defined from its top and bottom never reaches the rows above).
template <typename Number>
void Tableau<Number>::workExpandDefinitions() {
    while (!rankHeap_.empty()) {
        std::pop_heap(rankHeap_.begin(), rankHeap_.end());
        Symbol symbol = rankHeap_.back().second;
        rankHeap_.pop_back();
        const Number factor = work_[symbol];
        const Number size = workScale_[symbol];
        work_[symbol] = 0.0;
        if (absolute(factor) <= cancellation<Number> * size) continue;
        const Row& row = rowOf(symbol);
        workConstant_ += factor * row.constant;
        workConstantScale_ = std::max(workConstantScale_, absolute(factor * row.constant));
        for (const Cell& cell : row.cells) {
            workAdd(cell.symbol, factor * cell.coefficient, size * absolute(cell.coefficient));
        }
    }
}

template <typename Number>
void Tableau<Number>::workExpandRestricted() {
    for (std::size_t i = 0; i < workSymbols_.size(); ++i) {
        Symbol symbol = workSymbols_[i];
        const Number factor = work_[symbol];
        if (factor == 0.0 || !isRestrictedBasic(symbol)) continue;
        const Number size = workScale_[symbol];
        work_[symbol] = 0.0;
        if (absolute(factor) <= cancellation<Number> * size) continue;
        const Row& row = rowOf(symbol);
        workConstant_ += factor * row.constant;
        workConstantScale_ = std::max(workConstantScale_, absolute(factor * row.constant));
        for (const Cell& cell : row.cells) {
            workAdd(cell.symbol, factor * cell.coefficient, size * absolute(cell.coefficient));
        }
    }
}

template <typename Number>
Number Tableau<Number>::workNormalise() {
    const Number largest = workLargest();
    if (largest == 0.0) return 1.0;
    int exponent = 0;
    std::frexp(toDouble(largest), &exponent); // largest = m * 2^exponent, m in [0.5, 1)
    const Number scale = std::ldexp(1.0, 1 - exponent);
    if (!std::isfinite(toDouble(workConstant_ * scale))) return 1.0;
    for (Symbol symbol : workSymbols_) {
        work_[symbol] *= scale;
        workScale_[symbol] *= scale;
    }
    workConstant_ *= scale;
    workConstantScale_ *= scale;
    return scale;
}

template <typename Number>
Number Tableau<Number>::workLargest() const {
    Number largest = 0;
    for (Symbol symbol : workSymbols_) largest = std::max(largest, absolute(work_[symbol]));
    return largest;
}

// The external of largest coefficient in the working row (the first among equals), only among those
// no row mentions when `unmentioned`; noSymbol when there is none.
template <typename Number>
Symbol Tableau<Number>::workLargestExternal(bool unmentioned) {
    Symbol best = noSymbol;
    Number bestSize = 0;
    for (Symbol symbol : workSymbols_) {
        const Number size = absolute(work_[symbol]);
        if (symbols_[symbol].kind != SymbolKind::external || size <= bestSize || workNegligible(symbol)) continue;
        if (unmentioned && (isBasic(symbol) || !liveColumn(symbol).empty())) continue;
        best = symbol;
        bestSize = size;
    }
    return best;
}

template <typename Number>
auto Tableau<Number>::workCells(Number scale) -> std::vector<Cell> {
    std::vector<Cell> cells;
    cells.reserve(workSymbols_.size());
    for (Symbol symbol : workSymbols_) {
        if (work_[symbol] == 0.0 || workNegligible(symbol)) continue;
        cells.push_back({symbol, work_[symbol] * scale});
    }
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.symbol < b.symbol; });
    return cells;
}

// MARK: - Objective

template <typename Number>
int Tableau<Number>::objectiveSign(Symbol symbol) const {
    const std::vector<Cost>& costs = objective_[symbol];
    if (costs.empty()) return 0;
    return costs.front().coefficient < 0.0 ? -1 : 1;
}

template <typename Number>
void Tableau<Number>::addCost(Symbol symbol, double priority, Number amount) {
    if (amount == 0.0) return;
    touchCosts(symbol);
    std::vector<Cost>& costs = objective_[symbol];
    auto it = std::lower_bound(costs.begin(), costs.end(), priority,
                               [](const Cost& cost, Number p) { return cost.priority > p; });
    if (it == costs.end() || it->priority != priority) {
        if (absolute(amount) > negligibleCost<Number>) costs.insert(it, {priority, amount, absolute(amount)});
        return;
    }
    const Number sum = it->coefficient + amount;
    const Number magnitude = std::max(it->magnitude, absolute(amount));
    // Exact zeros keep the level-by-level comparisons consistent across pivots: a residue left at
    // a higher level would hide a real cost below it.
    if (absolute(sum) <= std::max<Number>(cancellation<Number> * magnitude, negligibleCost<Number>)) {
        costs.erase(it);
    } else {
        it->coefficient = sum;
        it->magnitude = magnitude;
    }
}

// costs(symbol) += factor * source, one merge of the two lists (both run highest priority first),
// so a pivot costs the levels it meets rather than their square.
template <typename Number>
void Tableau<Number>::addCosts(Symbol symbol, const std::vector<Cost>& source, Number factor) {
    if (factor == 0.0 || source.empty()) return;
    touchCosts(symbol);
    std::vector<Cost>& costs = objective_[symbol];
    costBuffer_.clear();
    costBuffer_.reserve(costs.size() + source.size());
    auto a = costs.begin();
    auto b = source.begin();
    while (a != costs.end() || b != source.end()) {
        if (b == source.end() || (a != costs.end() && a->priority > b->priority)) {
            costBuffer_.push_back(*a++);
        } else if (a == costs.end() || b->priority > a->priority) {
            const Number amount = factor * b->coefficient;
            if (absolute(amount) > negligibleCost<Number>) {
                costBuffer_.push_back({b->priority, amount, absolute(factor) * b->magnitude});
            }
            ++b;
        } else {
            const Number part = factor * b->coefficient;
            const Number sum = a->coefficient + part;
            const Number magnitude = std::max<Number>(a->magnitude, absolute(factor) * b->magnitude);
            // Exact zeros keep the level-by-level comparisons consistent across pivots.
            if (absolute(sum) > std::max<Number>(cancellation<Number> * magnitude, negligibleCost<Number>)) {
                costBuffer_.push_back({a->priority, sum, magnitude});
            }
            ++a;
            ++b;
        }
    }
    costs.swap(costBuffer_);
}

template <typename Number>
void Tableau<Number>::objectiveAdd(Symbol symbol, double priority, Number amount) {
    if (isBasic(symbol)) {
        const Row& row = rowOf(symbol);
        for (const Cell& cell : row.cells) {
            addCost(cell.symbol, priority, amount * cell.coefficient);
            noteCandidate(cell.symbol);
        }
    } else {
        addCost(symbol, priority, amount);
        noteCandidate(symbol);
    }
}

template <typename Number>
void Tableau<Number>::objectiveSubstitute(Symbol entering, const Row& row) {
    if (objective_[entering].empty()) return;
    touchCosts(entering);
    std::vector<Cost> costs;
    costs.swap(objective_[entering]);
    for (const Cell& cell : row.cells) {
        addCosts(cell.symbol, costs, cell.coefficient);
        noteCandidate(cell.symbol);
    }
    // The emptied list serves the next merge rather than going back to the allocator.
    if (costs.capacity() > costBuffer_.capacity()) {
        costs.clear();
        costBuffer_.swap(costs);
    }
}

// Whether candidate's costs over its coefficient come lexicographically before best's.
template <typename Number>
bool Tableau<Number>::cheaperRatio(Symbol candidate, Number candidateCoefficient, Symbol best, Number bestCoefficient,
                                bool bland) const {
    const std::vector<Cost>& mine = objective_[candidate];
    const std::vector<Cost>& theirs = objective_[best];
    auto a = mine.begin();
    auto b = theirs.begin();
    while (a != mine.end() || b != theirs.end()) {
        double priority;
        if (b == theirs.end() || (a != mine.end() && a->priority > b->priority)) {
            priority = a->priority;
        } else {
            priority = b->priority;
        }
        const Number x = a != mine.end() && a->priority == priority ? Number((a++)->coefficient / candidateCoefficient) : Number(0);
        const Number y = b != theirs.end() && b->priority == priority ? Number((b++)->coefficient / bestCoefficient) : Number(0);
        if (cancels<Number>(x - y, x, y)) continue;
        return x < y;
    }
    // A tie goes to the larger element, which keeps the tableau's numbers small; Bland's rule takes
    // the lowest symbol instead, which cannot cycle.
    if (!bland && candidateCoefficient > bestCoefficient * (1 + 1e-9)) return true;
    if (!bland && bestCoefficient > candidateCoefficient * (1 + 1e-9)) return false;
    return candidate < best;
}

template <typename Number>
void Tableau<Number>::noteCandidate(Symbol symbol) {
    SymbolInfo& info = symbols_[symbol];
    if (info.inCandidates || !isPivotable(info.kind) || info.row >= 0 || objectiveSign(symbol) >= 0) return;
    info.inCandidates = true;
    candidates_.push_back(symbol);
    std::push_heap(candidates_.begin(), candidates_.end(), std::greater<Symbol>());
}

// MARK: - Simplex

template <typename Number>
void Tableau<Number>::pivot(Symbol entering, Symbol leaving) {
    valuesDirty_ = true; // a read's own settling pivots too
    const std::uint32_t slot = static_cast<std::uint32_t>(symbols_[leaving].row);
    touchRow(slot);
    Row& row = rows_[slot];
    const Number factor = row.coefficientOf(entering);
    // A pivot that multiplies the row's numbers by a large factor is where rounding grows.
    if (!suspect_) suspect_ = std::max(Number(1), largestCell(row)) > growthLimit * absolute(factor);
    // Solve `leaving = c + a*entering + rest` for entering.
    mergeBuffer_.clear();
    mergeBuffer_.reserve(row.cells.size());
    bool leavingPlaced = false;
    for (const Cell& cell : row.cells) {
        if (!leavingPlaced && leaving < cell.symbol) {
            mergeBuffer_.push_back({leaving, 1.0 / factor});
            leavingPlaced = true;
        }
        if (cell.symbol != entering) mergeBuffer_.push_back({cell.symbol, -cell.coefficient / factor});
    }
    if (!leavingPlaced) mergeBuffer_.push_back({leaving, 1.0 / factor});
    row.cells.swap(mergeBuffer_);
    row.constant = -row.constant / factor;
    row.size /= absolute(factor);
    row.basic = entering;
    setBasic(leaving, -1);
    setBasic(entering, static_cast<std::int32_t>(slot));
    symbols_[leaving].column.push_back(slot);

    columnCopy_ = liveColumn(entering);
    for (std::uint32_t other : columnCopy_) {
        if (other == slot || rows_[other].unrestricted) continue;
        addScaledInto(other, rows_[other].coefficientOf(entering), row, entering);
    }
    objectiveSubstitute(entering, row);
    if (artificialObjective_) {
        const Cell* cell = artificialObjective_->find(entering);
        if (cell) {
            mergeScaled(*artificialObjective_, cell->coefficient, row.cells, row.constant, row.size, entering,
                        std::numeric_limits<std::uint32_t>::max());
        }
    }
    noteCandidate(leaving);
}

// Harris's two-pass ratio test: the step is bounded by the rows allowed to go below zero by no
// more than rounding, and among the rows that bind within that bound the largest pivot element
// leaves, so that a tiny element is never pivoted on only because its row is first by a hair.
template <typename Number>
auto Tableau<Number>::limitingRow(Symbol entering, bool bland) -> RatioChoice {
    RatioChoice choice;
    choice.bland = bland;
    const std::vector<std::uint32_t>& column = liveColumn(entering);
    Number bound = 0;
    bool bounded = false;
    bool blocked = false;
    for (std::uint32_t slot : column) {
        const Row& row = rows_[slot];
        if (row.unrestricted) continue;
        const Number coefficient = row.coefficientOf(entering);
        if (symbols_[row.basic].kind == SymbolKind::dummy) {
            // A dummy row allows no move at all.
            choice.consider(row.basic, 0.0, coefficient);
            blocked = true;
        } else if (!blocked && coefficient < 0.0) {
            // A row whose element is too small to pivot on still bounds the step: a long step
            // would take its symbol far below zero.
            const Number room = std::max(Number(0), row.constant) + tolerance(row);
            const Number limit = room / -coefficient;
            if (!bounded || limit < bound) bound = limit;
            bounded = true;
        }
    }
    if (blocked || bland) {
        if (blocked) return choice;
        bound = 0; // Bland's rule wants the plain least ratio
    }
    RatioChoice small; // rows within the bound whose element is noise against the row
    small.bland = bland;
    for (std::uint32_t slot : column) {
        const Row& row = rows_[slot];
        if (row.unrestricted) continue;
        const Number coefficient = row.coefficientOf(entering);
        if (coefficient >= 0.0) continue;
        const Number ratio = std::max(Number(0), row.constant) / -coefficient;
        RatioChoice& into = significant(coefficient, row) ? choice : small;
        if (bland || !bounded || ratio <= bound) into.consider(row.basic, bland ? ratio : 0.0, coefficient);
    }
    // Only a small element binds: pivoting on it is better than leaving its row infeasible.
    return choice.found ? choice : small;
}

// Pivots allowed in one pass before the rule changes to one that cannot cycle, and before the
// pass gives up.
template <typename Number>
std::size_t Tableau<Number>::pivotBudget() const { return 64 + 4 * activeRows_; }

template <typename Number>
void Tableau<Number>::optimize() {
    const std::size_t budget = pivotBudget();
    std::size_t pivots = 0;
    int recoveries = 0;
    for (;;) {
        Symbol entering = 0;
        bool haveEntering = false;
        while (!candidates_.empty()) {
            std::pop_heap(candidates_.begin(), candidates_.end(), std::greater<Symbol>());
            Symbol symbol = candidates_.back();
            candidates_.pop_back();
            SymbolInfo& info = symbols_[symbol];
            info.inCandidates = false;
            if (info.live && isPivotable(info.kind) && info.row < 0 && objectiveSign(symbol) < 0) {
                entering = symbol;
                haveEntering = true;
                break;
            }
        }
        if (!haveEntering) return;
        const RatioChoice choice = limitingRow(entering, pivots > budget);
        if (!choice.found) {
            // The objective is bounded below (errors are >= 0): a direction nothing limits means
            // the objective has drifted from the rows. A small leading cost is rounding noise, and
            // only it goes (the levels below still count); a large one is computed again from the
            // rows, then from the constraints, once a pass each.
            if (absolute(objective_[entering].front().coefficient) > noiseCost<Number> && recoveries < 2) {
                suspect_ = true; // the rows may have drifted too: checked when values are read
                if (++recoveries == 1) {
                    reprice();
                    continue;
                }
                if (!transacting_ && refactor()) {
                    dualOptimize();
                    continue;
                }
            }
            touchCosts(entering);
            objective_[entering].erase(objective_[entering].begin());
            noteCandidate(entering);
            continue;
        }
        if (++pivots > 50 * budget) return;
        pivot(entering, choice.leaving);
    }
}

template <typename Number>
bool Tableau<Number>::optimizeArtificial(Row& objectiveRow) {
    const std::size_t budget = pivotBudget();
    for (std::size_t pivots = 0;; ++pivots) {
        // The lowest improving symbol (Bland's rule) once the pass runs long.
        Symbol entering = 0;
        bool haveEntering = false;
        Number best = 0;
        // Noise is judged against the symbols that may enter: a dummy's weight, however large, is
        // no measure of the others' rounding.
        Number largest = 0;
        for (const Cell& cell : objectiveRow.cells) {
            if (symbols_[cell.symbol].kind != SymbolKind::dummy) largest = std::max(largest, absolute(cell.coefficient));
        }
        for (const Cell& cell : objectiveRow.cells) {
            if (cell.coefficient >= 0.0 || symbols_[cell.symbol].kind == SymbolKind::dummy ||
                -cell.coefficient <= pivotTolerance<Number> * largest) {
                continue;
            }
            if (!haveEntering || (pivots <= budget && cell.coefficient < best)) {
                entering = cell.symbol;
                best = cell.coefficient;
                haveEntering = true;
            }
        }
        const bool satisfied = negligible(objectiveRow);
        if (!haveEntering || pivots > 50 * budget) return satisfied;
        const RatioChoice choice = limitingRow(entering, pivots > budget);
        if (!choice.found) return satisfied;
        pivot(entering, choice.leaving);
    }
}

template <typename Number>
bool Tableau<Number>::dualOptimize() {
    const std::size_t budget = pivotBudget();
    std::size_t pivots = 0;
    bool deduplicated = false;
    while (!infeasible_.empty()) {
        if (pivots > budget) {
            if (!deduplicated) {
                // The list holds repeats: dropped once, for the scans below.
                std::sort(infeasible_.begin(), infeasible_.end());
                infeasible_.erase(std::unique(infeasible_.begin(), infeasible_.end()), infeasible_.end());
                deduplicated = true;
            }
            // The lowest infeasible symbol first, as Bland's rule for the dual.
            auto lowest = std::min_element(infeasible_.begin(), infeasible_.end());
            std::iter_swap(lowest, infeasible_.end() - 1);
        }
        Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        if (!isRestrictedBasic(leaving)) continue;
        const Row& row = rowOf(leaving);
        if (negligible(row)) continue;
        // A dummy must come to zero from either side (a basis computed again from the constraints
        // can leave one basic off it); any other symbol only up to zero.
        const bool dummy = symbols_[leaving].kind == SymbolKind::dummy;
        if (!dummy && row.constant >= 0.0) continue;
        const Number direction = row.constant < 0.0 ? 1.0 : -1.0;
        if (++pivots > 50 * budget) return false;
        // Entering: the least lexicographic ratio objective / coefficient, which keeps the
        // objective optimal.
        Symbol entering = 0;
        Number enteringCoefficient = 0.0;
        bool found = false;
        for (const Cell& cell : row.cells) {
            const Number coefficient = direction * cell.coefficient;
            if (coefficient <= 0.0 || symbols_[cell.symbol].kind == SymbolKind::dummy ||
                !significant(cell.coefficient, row)) {
                continue;
            }
            if (!found || cheaperRatio(cell.symbol, coefficient, entering, enteringCoefficient, pivots > budget)) {
                entering = cell.symbol;
                enteringCoefficient = coefficient;
                found = true;
            }
        }
        if (!found) {
            infeasible_.push_back(leaving);
            return false;
        }
        pivot(entering, leaving);
    }
    return true;
}

// The constraint's constant moves by delta. Writing the marker m as m' + delta', with delta' chosen
// so that the stored equation with m' is the equation with the new constant, leaves every row in
// force with only constants changed; the dual simplex then restores feasibility.
template <typename Number>
void Tableau<Number>::applyDelta(const Tag& tag, Number delta) {
    const Number shift = tag.scale * tag.sign * delta / tag.markerFactor;
    const Symbol marker = tag.marker;
    valuesDirty_ = true;
    auto move = [&](std::uint32_t slot, Number amount) {
        // A row that multiplies the change by a large factor loses its digits to the product.
        if (absolute(amount) > growthLimit * absolute(shift)) unchecked_ = true;
        touchConstant(slot);
        Row& row = rows_[slot];
        const Number sum = row.constant + amount;
        row.constant = cancels<Number>(sum, row.constant, amount) ? 0.0 : sum;
        row.size = std::max(row.size, absolute(amount));
        if (!row.unrestricted) noteFeasibility(row);
    };
    if (isBasic(marker)) move(static_cast<std::uint32_t>(symbols_[marker].row), -shift);
    // Rows that mention the marker (definitions may, even while it is basic).
    for (std::uint32_t slot : liveColumn(marker)) move(slot, rows_[slot].coefficientOf(marker) * shift);
}

// Takes a basic symbol out of the system: its definition replaces it in every row that still
// refers to it, then its row goes.
template <typename Number>
void Tableau<Number>::eliminateBasic(Symbol symbol) {
    const std::uint32_t slot = static_cast<std::uint32_t>(symbols_[symbol].row);
    std::vector<std::uint32_t> referring = liveColumn(symbol);
    for (std::uint32_t other : referring) {
        addScaledInto(other, rows_[other].coefficientOf(symbol), rows_[slot], symbol);
    }
    dropRow(slot);
}

template <typename Number>
void Tableau<Number>::removeMarker(const Tag& tag) {
    const Symbol marker = tag.marker;
    if (isBasic(marker)) {
        eliminateBasic(marker);
        return;
    }
    // Make the marker basic in the restricted row that keeps the others feasible, then drop it.
    RatioChoice shrinking;
    RatioChoice growing;
    std::uint32_t definitionSlot = std::numeric_limits<std::uint32_t>::max();
    std::size_t definitionCount = 0;
    for (std::uint32_t slot : liveColumn(marker)) {
        const Row& row = rows_[slot];
        Number coefficient = row.coefficientOf(marker);
        if (row.unrestricted) {
            ++definitionCount;
            if (definitionSlot == std::numeric_limits<std::uint32_t>::max() || row.basic == tag.subject) {
                definitionSlot = slot;
            }
        } else if (symbols_[row.basic].kind == SymbolKind::dummy) {
            shrinking.consider(row.basic, 0.0, coefficient);
        } else if (coefficient < 0.0) {
            shrinking.consider(row.basic, -row.constant / coefficient, coefficient);
        } else {
            growing.consider(row.basic, row.constant / coefficient, coefficient);
        }
    }
    if (shrinking.found || growing.found) {
        pivot(marker, shrinking.found ? shrinking.leaving : growing.leaving);
        eliminateBasic(marker);
        return;
    }
    if (definitionCount == 0) return;
    if (definitionCount == 1) {
        // Only one definition uses the constraint: that external becomes free.
        dropRow(definitionSlot);
        return;
    }
    // Several definitions use it: solve one of them for the marker, fully expanded so that no
    // definition comes to refer to a later one, and put that into the others.
    std::vector<std::uint32_t> referring = liveColumn(marker);
    std::stable_partition(referring.begin(), referring.end(),
                          [&](std::uint32_t slot) { return slot == definitionSlot; });
    for (std::uint32_t chosen : referring) {
        const Row& definition = rows_[chosen];
        // x = K + k*m + rest, so m = (x - K - rest) / k; rest may lead back to m itself.
        const Number factor = definition.coefficientOf(marker);
        const Number size = 1.0 / absolute(factor);
        workClear();
        workConstant_ = -definition.constant / factor;
        for (const Cell& cell : definition.cells) {
            if (cell.symbol != marker) workAdd(cell.symbol, -cell.coefficient / factor, size * absolute(cell.coefficient));
        }
        workExpandDefinitions();
        const Number selfFactor = workStamp_[marker] == workEpoch_ ? work_[marker] : 0.0;
        if (cancels<Number>(1 - selfFactor, Number(1), selfFactor)) continue;
        if (workStamp_[marker] == workEpoch_) work_[marker] = 0.0;
        const Symbol freed = definition.basic;
        dropRow(chosen);
        workAdd(freed, 1.0 / factor, size);
        const Number scale = 1.0 / (1.0 - selfFactor);
        std::vector<Cell> replacement = workCells(scale);
        const Number replacementConstant = workConstant_ * scale;
        for (std::uint32_t slot : referring) {
            if (slot == chosen) continue;
            addScaledInto(slot, rows_[slot].coefficientOf(marker), replacement, replacementConstant,
                          absolute(workConstantScale_ * scale), marker);
        }
        return;
    }
}

// Runs inside the caller's transaction, which undoes it on failure.
template <typename Number>
bool Tableau<Number>::addWithArtificial(std::vector<Cell>&& cells, Number constant, Number constantSize,
                                     Number& shortfall) {
    const Symbol artificial = newSymbol(SymbolKind::artificial);
    Row objectiveRow;
    objectiveRow.cells = cells;
    objectiveRow.constant = constant;
    objectiveRow.size = constantSize;
    const std::uint32_t slot = newRow(artificial, false);
    rows_[slot].constant = constant;
    rows_[slot].size = constantSize;
    setCells(slot, std::move(cells));

    artificialObjective_ = &objectiveRow;
    const bool satisfied = optimizeArtificial(objectiveRow);
    artificialObjective_ = nullptr;

    if (!satisfied) {
        shortfall = objectiveRow.constant;
        releaseSymbol(artificial);
        return false;
    }
    if (isBasic(artificial)) {
        const Row& row = rowOf(artificial);
        if (row.cells.empty()) {
            dropRow(static_cast<std::uint32_t>(symbols_[artificial].row));
        } else {
            // Out of the basis on the largest pivotable element, or any if none is pivotable.
            Symbol entering = row.cells.front().symbol;
            Number best = -1;
            for (const Cell& cell : row.cells) {
                const Number size = absolute(cell.coefficient);
                if (isPivotable(symbols_[cell.symbol].kind) && size > best) {
                    entering = cell.symbol;
                    best = size;
                }
            }
            pivot(entering, artificial);
        }
    }
    // The artificial symbol is now parametric at zero: take it out of every row.
    for (std::uint32_t other : liveColumn(artificial)) {
        touchRow(other);
        Row& row = rows_[other];
        row.cells.erase(std::find_if(row.cells.begin(), row.cells.end(),
                                     [&](const Cell& cell) { return cell.symbol == artificial; }));
    }
    releaseSymbol(artificial);
    return true;
}

// MARK: - Externals and values

template <typename Number>
Symbol Tableau<Number>::externalSymbol(const Variable& variable, std::vector<Symbol>& created) {
    // Built in place, and only when new: a variable already known costs one lookup.
    auto [it, inserted] = externals_.try_emplace(variable.id(), variable, 0, 0);
    if (inserted) {
        it->second.symbol = newSymbol(SymbolKind::external);
        created.push_back(it->second.symbol);
    }
    return it->second.symbol;
}

template <typename Number>
void Tableau<Number>::eraseExternal(IdMap<External>::iterator it) {
    externals_.erase(it);
}

template <typename Number>
void Tableau<Number>::releaseExternals(const Expression& expression) {
    for (const Term& term : expression.terms()) {
        auto it = externals_.find(term.variable.id());
        if (it == externals_.end() || --it->second.references > 0) continue;
        const Symbol symbol = it->second.symbol;
        if (isUnrestrictedBasic(symbol)) eliminateBasic(symbol);
        if (appearsAnywhere(symbol)) continue;
        releaseSymbol(symbol);
        eraseExternal(it);
    }
}

template <typename Number>
void Tableau<Number>::computeValues() {
    std::fill(values_.begin(), values_.end(), 0.0);
    for (const Row& row : rows_) {
        if (row.active && !row.unrestricted) values_[row.basic] = row.constant;
    }
    if (!definitionsSorted_) {
        std::sort(definitions_.begin(), definitions_.end());
        definitionsSorted_ = true;
    }
    std::size_t kept = 0;
    for (const auto& [rank, symbol] : definitions_) {
        if (!isUnrestrictedBasic(symbol) || rowOf(symbol).rank != rank) continue;
        const Row& row = rowOf(symbol);
        Number value = row.constant;
        for (const Cell& cell : row.cells) value += cell.coefficient * values_[cell.symbol];
        values_[symbol] = value;
        definitions_[kept++] = {rank, symbol};
    }
    definitions_.resize(kept);
    valuesDirty_ = false;
}

template <typename Number>
void Tableau<Number>::updateVariables() {
    settle();
    if (valuesDirty_) computeValues();
    for (auto& [id, external] : externals_) external.variable.setValue(toDouble(values_[external.symbol]));
}

template <typename Number>
double Tableau<Number>::valueOf(const Variable& variable) {
    // Looked up after settling, which may change which rows exist but never the variables known.
    settle();
    auto it = externals_.find(variable.id());
    if (it == externals_.end()) return 0.0;
    if (valuesDirty_) computeValues();
    return toDouble(values_[it->second.symbol]);
}

// MARK: - Refactorisation

// Whether every constraint's equation, as it was stored, holds at the current values of its
// variables and of its slack and error symbols, against its own terms rather than the rows pivots
// made of it, and every required one holds without its slack or dummy's help. An optional one has
// the violation its errors count, so the objective is priced on what the variables show.
template <typename Number>
bool Tableau<Number>::rowsHold() {
    if (valuesDirty_) computeValues();
    for (const auto& [id, tag] : constraints_) {
        Number size = 0;
        const Number miss = storedMiss(tag, size);
        const Number allowed = residualTolerance<Number> * (1 + size);
        if (!(absolute(miss) <= allowed)) return false;
        // A required constraint holds by its own terms, not only with its slack or dummy: a slack a
        // hair below zero in rows grown large can stand for a miss far past rounding of the terms.
        if (tag.required) {
            const Number own = miss - tag.markerFactor * values_[tag.marker];
            const bool equality = tag.constraint.relation() == Relation::equal;
            if (equality ? !(absolute(own) <= allowed) : !(own >= -allowed)) return false;
        }
    }
    return true;
}

// How far the constraint's equation as it was stored misses at the current values of its
// variables and of its slack and error symbols, summed in extended precision; `size` is the sum
// of the parts' magnitudes.
template <typename Number>
Number Tableau<Number>::storedMiss(const Tag& tag, Number& size) const {
    const Number factor = tag.scale * tag.sign;
    Number sum = static_cast<Number>(factor) * tag.constant;
    size = absolute(factor * tag.constant);
    auto add = [&](Number part) {
        sum += part;
        size += absolute(static_cast<Number>(part));
    };
    for (const Cell& term : tag.terms) add(static_cast<Number>(factor * term.coefficient) * values_[term.symbol]);
    add(static_cast<Number>(tag.markerFactor) * values_[tag.marker]);
    if (tag.other != tag.marker) add(values_[tag.other]);
    return static_cast<Number>(sum);
}

// Whether a constraint the artificial pass took holds at the values its rows give, against its own
// terms. A pass that ends within rounding of rows grown large can take a real shortfall for
// cancellation.
template <typename Number>
bool Tableau<Number>::holdsAtValues(const Tag& tag) {
    computeValues();
    valuesDirty_ = true;
    Number size = 0;
    return absolute(storedMiss(tag, size)) <= takenTolerance * (1 + size);
}

// Iterative refinement of the rows' constants for the basis as it stands: each constraint's miss
// at the values the rows give, summed in extended precision, is put back through the rows as a
// change of its constant would be (applyDelta), which is a solve with the rows' own inverse of the
// basis. A basis whose numbers lost digits to rounding gets them back in a pass or two. True when
// every constraint then holds.
template <typename Number>
bool Tableau<Number>::refine() {
    for (int pass = 0; pass < 3; ++pass) {
        if (valuesDirty_) computeValues();
        corrections_.clear();
        bool missed = false;
        for (const auto& [id, tag] : constraints_) {
            Number size = 0;
            const Number miss = storedMiss(tag, size);
            if (!(absolute(miss) <= residualTolerance<Number> * (1 + size))) missed = true;
            if (miss != 0.0) corrections_.emplace_back(&tag, miss / (tag.scale * tag.sign));
        }
        if (!missed) return true;
        for (const auto& [tag, delta] : corrections_) applyDelta(*tag, delta);
        valuesDirty_ = true;
    }
    return rowsHold();
}

// Whether every restricted row's symbol is where it may be.
template <typename Number>
bool Tableau<Number>::feasible() const {
    return std::none_of(rows_.begin(), rows_.end(),
                        [&](const Row& row) { return row.active && !row.unrestricted && infeasible(row); });
}

// Every constraint, in the order it was added.
template <typename Number>
auto Tableau<Number>::tagsInOrder() const -> std::vector<const Tag*> {
    std::vector<const Tag*> tags;
    tags.reserve(constraints_.size());
    for (const auto& entry : constraints_) tags.push_back(&entry.second);
    std::sort(tags.begin(), tags.end(), [](const Tag* a, const Tag* b) { return a->sequence < b->sequence; });
    return tags;
}

// Every row and the objective computed again from the constraints for the basis as it stands, so
// that numbers pivots let drift or grow are replaced by ones within rounding of the input. False,
// with nothing changed, when the basis does not solve the constraints.
template <typename Number>
bool Tableau<Number>::refactor() {
    const std::vector<const Tag*> tags = tagsInOrder();

    std::vector<std::int32_t> columnOf(symbols_.size(), -1);
    std::vector<Symbol> columns;
    auto column = [&](Symbol symbol) {
        if (columnOf[symbol] < 0) {
            columnOf[symbol] = static_cast<std::int32_t>(columns.size());
            columns.push_back(symbol);
        }
        return static_cast<std::size_t>(columnOf[symbol]);
    };
    for (const Tag* tag : tags) {
        for (const Cell& term : tag->terms) column(term.symbol);
        column(tag->marker);
        column(tag->other);
    }
    const std::size_t width = columns.size() + 1; // the last entry is the constant
    const std::size_t height = tags.size();
    std::vector<Number> matrix(height * width, 0.0);
    auto at = [&](std::size_t row, std::size_t col) -> Number& { return matrix[row * width + col]; };
    std::vector<Number> constantSize(height, 0.0); // the largest part behind each equation's constant
    for (std::size_t i = 0; i < height; ++i) {
        const Tag& tag = *tags[i];
        for (const Cell& term : tag.terms) at(i, column(term.symbol)) += tag.scale * tag.sign * term.coefficient;
        at(i, column(tag.marker)) += tag.markerFactor;
        if (tag.other != tag.marker) at(i, column(tag.other)) += 1.0;
        at(i, width - 1) = tag.scale * tag.sign * tag.constant;
        // Each equation scaled to its largest coefficient, so pivots compare like with like.
        Number largest = 0;
        for (std::size_t j = 0; j + 1 < width; ++j) largest = std::max(largest, absolute(at(i, j)));
        if (largest > 0) {
            for (std::size_t j = 0; j < width; ++j) at(i, j) /= largest;
        }
        constantSize[i] = absolute(at(i, width - 1));
    }

    std::vector<char> wasBasic(columns.size(), 0);
    for (const Row& row : rows_) {
        if (!row.active) continue;
        if (row.basic >= columnOf.size() || columnOf[row.basic] < 0) return false;
        wasBasic[static_cast<std::size_t>(columnOf[row.basic])] = 1;
    }

    // Gauss-Jordan. The basis is kept where it is sound and repaired where pivots on rounding
    // noise made it singular: a basic column without a clear pivot leaves, and the equations it
    // leaves behind take the largest entry they have instead.
    std::vector<char> used(height, 0);
    std::vector<char> pivoted(columns.size(), 0);
    std::vector<std::pair<std::size_t, std::size_t>> pivots; // (equation, column)
    std::vector<std::size_t> nonzero; // the pivot equation's entries, for eliminating with it alone
    nonzero.reserve(width);
    auto eliminate = [&](std::size_t best, std::size_t col) {
        used[best] = 1;
        pivoted[col] = 1;
        pivots.emplace_back(best, col);
        const Number inverse = 1.0 / at(best, col);
        nonzero.clear();
        for (std::size_t j = 0; j < width; ++j) {
            if (at(best, j) == 0.0) continue;
            at(best, j) *= inverse;
            nonzero.push_back(j);
        }
        at(best, col) = 1.0;
        constantSize[best] *= absolute(inverse);
        for (std::size_t i = 0; i < height; ++i) {
            if (i == best) continue;
            const Number factor = at(i, col);
            if (factor == 0.0) continue;
            constantSize[i] = std::max<Number>(constantSize[i], absolute(factor) * constantSize[best]);
            for (std::size_t j : nonzero) at(i, j) -= factor * at(best, j);
            at(i, col) = 0.0;
        }
    };
    auto isExternal = [&](std::size_t col) { return symbols_[columns[col]].kind == SymbolKind::external; };
    // The largest entry over the equations left and the columns `admit` takes.
    std::vector<std::size_t> admitted;
    admitted.reserve(width);
    auto largestLeft = [&](auto admit, std::size_t& bestRow, std::size_t& bestCol) {
        admitted.clear();
        for (std::size_t j = 0; j + 1 < width; ++j) {
            if (!pivoted[j] && admit(j)) admitted.push_back(j);
        }
        Number bestSize = 0;
        for (std::size_t i = 0; i < height; ++i) {
            if (used[i]) continue;
            for (std::size_t j : admitted) {
                if (absolute(at(i, j)) <= bestSize) continue;
                bestSize = absolute(at(i, j));
                bestRow = i;
                bestCol = j;
            }
        }
        return bestSize;
    };
    // Externals first, each where it is largest, so that no restricted row is left referring to
    // one; which externals are basic does not change the restricted rows.
    // Among pivots within a factor of two of the largest, the equation of least constant: a value
    // defined from it is not the difference of large numbers that an optional constraint far off its
    // target brings into another equation.
    for (;;) {
        std::size_t bestRow = 0;
        std::size_t bestCol = 0;
        const Number largest = largestLeft(isExternal, bestRow, bestCol);
        if (largest <= singularTolerance<Number>) break;
        Number leastConstant = absolute(at(bestRow, width - 1) / at(bestRow, bestCol));
        for (std::size_t i = 0; i < height; ++i) {
            if (used[i]) continue;
            for (std::size_t j : admitted) {
                const Number entry = absolute(at(i, j));
                if (entry < 0.5 * largest) continue;
                const Number constant = absolute(at(i, width - 1)) / entry;
                if (constant < leastConstant) {
                    leastConstant = constant;
                    bestRow = i;
                    bestCol = j;
                }
            }
        }
        eliminate(bestRow, bestCol);
    }
    // Then the restricted basis as it stands, where its pivots are clear.
    for (std::size_t col = 0; col + 1 < width; ++col) {
        if (!wasBasic[col] || isExternal(col) || pivoted[col]) continue;
        std::size_t best = height;
        Number bestSize = keptPivotTolerance<Number>;
        for (std::size_t i = 0; i < height; ++i) {
            if (!used[i] && absolute(at(i, col)) > bestSize) {
                best = i;
                bestSize = absolute(at(i, col));
            }
        }
        if (best != height) eliminate(best, col);
    }
    // Equations still unsolved take a slack or error symbol, or a dummy when they have no other.
    for (;;) {
        std::size_t bestRow = 0;
        std::size_t bestCol = 0;
        auto pivotable = [&](std::size_t col) { return isPivotable(symbols_[columns[col]].kind); };
        auto dummy = [&](std::size_t col) { return symbols_[columns[col]].kind == SymbolKind::dummy; };
        if (largestLeft(pivotable, bestRow, bestCol) <= singularTolerance<Number> &&
            largestLeft(dummy, bestRow, bestCol) <= singularTolerance<Number>) {
            break;
        }
        eliminate(bestRow, bestCol);
    }
    // The equations left over are combinations of the others: they must have cancelled.
    for (std::size_t i = 0; i < height; ++i) {
        if (used[i]) continue;
        for (std::size_t j = 0; j < width; ++j) {
            if (absolute(at(i, j)) > residualTolerance<Number> * 1e3) return false;
        }
    }

    // basic = -constant - sum(entry * parametric); a restricted row takes only restricted symbols.
    std::vector<std::vector<Cell>> made(pivots.size());
    for (std::size_t b = 0; b < pivots.size(); ++b) {
        const std::size_t i = pivots[b].first;
        const bool restricted = !isExternal(pivots[b].second);
        Number largest = 0;
        for (std::size_t j = 0; j + 1 < width; ++j) {
            if (!pivoted[j]) largest = std::max(largest, absolute(at(i, j)));
        }
        for (std::size_t j = 0; j + 1 < width; ++j) {
            const Number entry = at(i, j);
            if (pivoted[j] || absolute(entry) <= cancellation<Number> * largest) continue;
            if (restricted && isExternal(j)) {
                if (absolute(entry) > residualTolerance<Number> * 1e3 * std::max(Number(1), largest)) return false;
                continue;
            }
            made[b].push_back({columns[j], -entry});
        }
        std::sort(made[b].begin(), made[b].end(), [](const Cell& x, const Cell& y) { return x.symbol < y.symbol; });
    }

    valuesDirty_ = true;
    for (std::uint32_t slot = 0; slot < rows_.size(); ++slot) {
        if (rows_[slot].active) dropRow(slot);
    }
    definitions_.clear();
    definitionsSorted_ = true;
    for (std::size_t b = 0; b < pivots.size(); ++b) {
        const Symbol basic = columns[pivots[b].second];
        const bool external = isExternal(pivots[b].second);
        const std::uint32_t slot = newRow(basic, external);
        rows_[slot].constant = -at(pivots[b].first, width - 1);
        rows_[slot].size = constantSize[pivots[b].first];
        setCells(slot, std::move(made[b]));
        if (external) {
            rows_[slot].rank = ++maxRank_;
            definitions_.emplace_back(maxRank_, basic);
        }
    }
    reprice();
    infeasible_.clear();
    for (const Row& row : rows_) {
        if (row.active && !row.unrestricted) noteFeasibility(row);
    }
    return true;
}

// The refactorisation works on a dense matrix of every constraint by every symbol.
template <typename Number>
bool Tableau<Number>::refactorIsCheap() const {
    return constraints_.size() * (symbols_.size() - freeSymbols_.size()) <= cheapRefactor;
}

// The objective computed again from the rows, in the order the constraints came.
template <typename Number>
void Tableau<Number>::reprice() {
    for (Symbol symbol = 0; symbol < objective_.size(); ++symbol) {
        if (objective_[symbol].empty()) continue;
        touchCosts(symbol);
        objective_[symbol].clear();
    }
    for (const Tag* tag : tagsInOrder()) {
        if (tag->required) continue;
        if (tag->constraint.relation() == Relation::equal) objectiveAdd(tag->marker, tag->priority, tag->errorCost());
        objectiveAdd(tag->other, tag->priority, tag->errorCost());
    }
}

// Before values are read, after changes whose pivots grew the numbers: when the required
// constraints no longer hold at the values the rows give, the rows are computed again from the
// constraints and the solution is restored from there. The check costs as much as reading every
// value, so it runs once per read rather than once per change: a batch of adds checks once.
template <typename Number>
void Tableau<Number>::settle() {
    // Exact rows cannot drift.
    if constexpr (Precision<Number>::scale == 0) {
        suspect_ = unchecked_ = false;
        return;
    }
    if (!suspect_ && !unchecked_) return;
    const bool drifted = suspect_;
    suspect_ = false;
    unchecked_ = false;
    bool held = rowsHold() && feasible();
    // Rows that grew hold their constraints only to within what their digits allow, and the
    // objective drifts with them: computed again from the constraints where that is cheap, priced
    // again from the rows where it is not, the simplex resumes where a level is not yet at its
    // optimum. Rows that no longer solve their constraints are computed again at any size.
    if (held && drifted) {
        if (refactorIsCheap() && refactor()) {
            refine();
        } else {
            reprice();
        }
        held = dualOptimize();
        optimize();
        held = held && (!suspect_ || (rowsHold() && feasible()));
    }
    // A pass from the fresh rows may pivot into drift again; a few rounds settle it. (Building the
    // system again where a basis cannot be brought back was tried: the same adds drift the same
    // way, and on a large ill-conditioned system the rebuild's own passes take minutes.)
    for (int round = 0; round < 3 && !held; ++round) {
        if (!(refactor() && refine() && dualOptimize())) break;
        optimize();
        held = rowsHold() && feasible();
    }
    unsound_ = !held;
    if (!held) return;
    // Rows found sound need no check until they change: reads between changes see one solution.
    if (held && (suspect_ || unchecked_) && rowsHold() && feasible()) {
        suspect_ = false;
        unchecked_ = false;
    }
}

// MARK: - Constraints

template <typename Number>
void Tableau<Number>::addConstraint(const Constraint& constraint) {
    addConstraint(constraint, constraint.expression().constant());
}

template <typename Number>
void Tableau<Number>::addConstraint(const Constraint& constraint, double constant) {
    if (constraints_.contains(constraint.id())) throw DuplicateConstraint(constraint);
    const Expression& expression = constraint.expression();
    const Strength strength = constraint.strength();
    requireFinite(constant, "the constant of a constraint");
    for (const Term& term : expression.terms()) requireFinite(term.coefficient, "a coefficient of a constraint");
    if (std::isnan(strength.priority())) throw NonFiniteValue("the priority of a constraint");
    valuesDirty_ = true;
    noteMagnitude(expression, constant);
    const bool required = strength.isRequired();
    const Number sign = constraint.relation() == Relation::lessThanOrEqual ? -1.0 : 1.0;
    const double priority = strength.priority();

    std::vector<Symbol>& created = created_;
    created.clear();
    workClear();
    workConstant_ = sign * constant;
    workConstantScale_ = absolute(constant);
    InlineCells terms;
    for (const Term& term : expression.terms()) {
        terms.push_back({externalSymbol(term.variable, created), term.coefficient});
        workAdd(terms.back().symbol, sign * term.coefficient, absolute(term.coefficient));
    }

    // The row scaled by a power of two (exact) to a largest coefficient in [1, 2), so that pivots
    // compare rows of like size whatever units each constraint was written in.
    const Number scale = workNormalise();
    Tag tag{constraint, 0, 0, sign, 1.0, constant, priority, required, std::numeric_limits<Symbol>::max(),
            sequence_++, std::move(terms), scale};
    if (constraint.relation() == Relation::equal) {
        if (required) {
            tag.marker = tag.other = newSymbol(SymbolKind::dummy);
            workAdd(tag.marker, 1.0, 1.0);
            tag.markerFactor = 1.0;
        } else {
            tag.marker = newSymbol(SymbolKind::error);
            tag.other = newSymbol(SymbolKind::error);
            workAdd(tag.marker, -1.0, 1.0);
            workAdd(tag.other, 1.0, 1.0);
            tag.markerFactor = -1.0;
            objectiveAdd(tag.marker, priority, tag.errorCost());
            objectiveAdd(tag.other, priority, tag.errorCost());
        }
    } else {
        tag.marker = tag.other = newSymbol(SymbolKind::slack);
        workAdd(tag.marker, -1.0, 1.0);
        tag.markerFactor = -1.0;
        if (!required) {
            tag.other = newSymbol(SymbolKind::error);
            workAdd(tag.other, 1.0, 1.0);
            objectiveAdd(tag.other, priority, tag.errorCost());
        }
    }

    auto commit = [&] {
        for (const Term& term : expression.terms()) ++externals_.find(term.variable.id())->second.references;
        constraints_.emplace(constraint.id(), std::move(tag));
    };
    auto defineExternal = [&](Symbol subject, std::int64_t rank) {
        const Number factor = work_[subject];
        // Solving for a small coefficient grows the numbers as a pivot does.
        if (!suspect_) suspect_ = workLargest() > growthLimit * absolute(factor);
        work_[subject] = 0.0;
        const std::uint32_t slot = newRow(subject, true);
        rows_[slot].rank = rank;
        rows_[slot].constant = -workConstant_ / factor;
        setCells(slot, workCells(-1.0 / factor));
        definitions_.emplace_back(rank, subject);
        tag.subject = subject;
    };

    // A variable no row mentions yet: the constraint becomes its definition as it stands. Solving
    // for a small coefficient among large ones scales the whole definition up, so the largest
    // eligible one is taken, as partial pivoting does.
    if (Symbol fresh = workLargestExternal(true); fresh != noSymbol) {
        defineExternal(fresh, ++maxRank_);
        commit();
        return;
    }
    // A free variable once the definitions are expanded: it is defined by the constraint.
    workExpandDefinitions();
    if (Symbol free = workLargestExternal(false); free != noSymbol) {
        // A coefficient this small against the rest of the expanded row is what the expansion's
        // cancellations left behind: solving for it would set the variable from rounding alone.
        if (absolute(work_[free]) > residueThreshold<Number> * workLargest()) {
            definitionsSorted_ = false;
            defineExternal(free, --minRank_);
            commit();
            // Its coefficient may be what is left of a cancellation in rows that drifted.
            unchecked_ = true;
            return;
        }
        // Unless its own parts were as small: then it is a real coefficient these numbers cannot
        // carry, and a tableau of more precision should decide.
        if (absolute(work_[free]) > residueThreshold<Number> * workScale_[free]) doubtful_ = true;
        for (Symbol symbol : workSymbols_) {
            if (symbols_[symbol].kind == SymbolKind::external) work_[symbol] = 0.0;
        }
    }
    // Only restricted symbols: a row of the simplex.
    workExpandRestricted();
    std::vector<Cell> cells = workCells(1.0);
    // Drift in the rows it was expanded from is relative to the parts that cancelled.
    Number rowConstant =
        absolute(workConstant_) <= tolerance(workConstantScale_) ||
                absolute(workConstant_) <= driftTolerance<Number> * workConstantScale_
            ? 0.0
            : workConstant_;
    // A constant taken as drift may be a real one lost in rows that grew large: checked at read.
    if (rowConstant == 0.0 && absolute(workConstant_) > tolerance(workConstantScale_)) suspect_ = true;
    const Number rowSize = std::max(workConstantScale_, absolute(rowConstant));
    auto release = [&] {
        releaseSymbol(tag.marker);
        if (tag.other != tag.marker) releaseSymbol(tag.other);
        for (Symbol symbol : created) {
            for (auto it = externals_.begin(); it != externals_.end(); ++it) {
                if (it->second.symbol == symbol) {
                    eraseExternal(it);
                    break;
                }
            }
            releaseSymbol(symbol);
        }
    };
    auto fail = [&](Number shortfall) {
        release();
        // Drift may be what stands in the way of a near miss: the same system built afresh decides.
        const bool nearly = mayBeDrift(shortfall);
        if (nearly && retryFromScratch(&constraint, nullptr, constant)) return;
        refusedNearly_ = nearly;
        throw UnsatisfiableConstraint(constraint);
    };
    const bool allDummies = std::all_of(cells.begin(), cells.end(), [&](const Cell& cell) {
        return symbols_[cell.symbol].kind == SymbolKind::dummy;
    });
    if (allDummies && rowConstant != 0.0) {
        // A combination of required equalities misses by its constant over the weights it gives
        // them, and solving definitions for small coefficients makes those weights large: a miss
        // that the weights spread to within rounding of each equality is redundancy, not conflict.
        Number weight = 0;
        for (const Cell& cell : cells) weight = std::max(weight, absolute(cell.coefficient));
        if (!(absolute(rowConstant) <= tolerance(magnitude_) * weight)) return fail(rowConstant);
        rowConstant = 0.0;
        suspect_ = true;
    }
    // Redundant only if it holds at the values, against its own terms: parts that cancel from
    // large definitions can pass a real conflict off as drift, and no row would be left to show it.
    if (allDummies && absolute(workConstant_) > tolerance(workConstantScale_)) {
        computeValues();
        valuesDirty_ = true;
        Number sum = tag.constant;
        Number size = absolute(tag.constant);
        for (const Cell& term : tag.terms) {
            sum += term.coefficient * values_[term.symbol];
            size += absolute(term.coefficient * values_[term.symbol]);
        }
        if (!(absolute(sum) <= redundancyTolerance<Number> * (1 + size))) return fail(workConstant_);
    }
    if (rowConstant < 0.0) {
        rowConstant = -rowConstant;
        for (Cell& cell : cells) cell.coefficient = -cell.coefficient;
    }
    Symbol subject = std::numeric_limits<Symbol>::max();
    auto coefficientIn = [&](Symbol symbol) {
        for (const Cell& cell : cells) {
            if (cell.symbol == symbol) return cell.coefficient;
        }
        return Number(0);
    };
    if (allDummies) {
        subject = tag.marker; // redundant with the required equalities already held
    } else if (isPivotable(symbols_[tag.marker].kind) && coefficientIn(tag.marker) < 0.0) {
        subject = tag.marker;
    } else if (tag.other != tag.marker && coefficientIn(tag.other) < 0.0) {
        subject = tag.other;
    }
    if (subject != std::numeric_limits<Symbol>::max()) {
        const Number factor = coefficientIn(subject);
        // Solved for the subject in place: the row's own cells become the definition.
        std::erase_if(cells, [&](const Cell& cell) { return cell.symbol == subject; });
        for (Cell& cell : cells) cell.coefficient = -cell.coefficient / factor;
        const std::uint32_t slot = newRow(subject, false);
        rows_[slot].constant = -rowConstant / factor;
        rows_[slot].size = rowSize / absolute(factor);
        setCells(slot, std::move(cells));
        objectiveSubstitute(subject, rows_[slot]);
    } else {
        begin();
        Number shortfall = 0;
        if (!addWithArtificial(std::move(cells), rowConstant, rowSize, shortfall)) {
            rollBack();
            return fail(shortfall);
        }
        // The pass and the values disagree: rounding decides, so it counts as a near miss.
        if (!holdsAtValues(tag)) {
            rollBack();
            return fail(0.0);
        }
        commitTransaction();
    }
    commit();
    // A row of the simplex is made from rows that may have drifted: checked when values are read.
    unchecked_ = true;
    optimize();
}

template <typename Number>
void Tableau<Number>::removeConstraint(const Constraint& constraint) {
    auto it = constraints_.find(constraint.id());
    if (it == constraints_.end()) throw UnknownConstraint(constraint);
    valuesDirty_ = true;
    const Tag tag = std::move(it->second);
    constraints_.erase(it);
    if (!tag.required) {
        if (tag.constraint.relation() == Relation::equal) objectiveAdd(tag.marker, tag.priority, -tag.errorCost());
        objectiveAdd(tag.other, tag.priority, -tag.errorCost());
    }
    removeMarker(tag);
    if (tag.other != tag.marker && isBasic(tag.other)) eliminateBasic(tag.other);
    if (!appearsAnywhere(tag.marker)) releaseSymbol(tag.marker);
    if (tag.other != tag.marker && !appearsAnywhere(tag.other)) releaseSymbol(tag.other);
    releaseExternals(tag.constraint.expression());
    unchecked_ = true;
    optimize();
}

template <typename Number>
bool Tableau<Number>::hasConstraint(const Constraint& constraint) const {
    return constraints_.contains(constraint.id());
}

template <typename Number>
void Tableau<Number>::updateConstant(const Constraint& constraint, double constant) {
    auto it = constraints_.find(constraint.id());
    if (it == constraints_.end()) throw UnknownConstraint(constraint);
    requireFinite(constant, "the new constant of a constraint");
    Tag& tag = it->second;
    const Number old = tag.constant;
    if (constant == old) return;
    valuesDirty_ = true;
    noteMagnitude(constraint.expression(), constant);
    const bool required = tag.required;
    // Only a required change can be refused and must be undone; an optional one (every edit) that
    // fails its dual pass is rebuilt from the constraints below, so it saves nothing.
    if (required) begin();
    applyDelta(tag, constant - old);
    if (dualOptimize()) {
        if (required) commitTransaction();
        tag.constant = constant;
        SolverEngine::setConstant(constraint, constant);
        // Cells the dual pass left with negative costs are improved as usual.
        optimize();
        return;
    }
    // The row the dual pass could not make feasible, by how much.
    const bool measured = !infeasible_.empty() && isRestrictedBasic(infeasible_.back());
    const Number shortfall = measured ? rowOf(infeasible_.back()).constant : Number(0);
    if (required) rollBack();
    // Drift may be what refuses a near miss, so the same system built afresh decides. An optional
    // constant can always be met.
    // The rebuild replaces the edit that `constraint` may refer to: hold the handle across it.
    const Constraint held = constraint;
    const bool nearly = measured && mayBeDrift(shortfall);
    if ((!required || nearly) && retryFromScratch(nullptr, &tag, constant)) {
        SolverEngine::setConstant(held, constant);
        return;
    }
    if (required) {
        refusedNearly_ = nearly;
        throw UnsatisfiableConstraint(held);
    }
    // Only rounding can fail an optional change: the tableau the dual pass left is not kept.
    retryFromScratch(nullptr, nullptr, 0.0);
}

// Whether a refusal by this much could be rounding: a plain conflict misses by far more, and
// building the whole system again for it would cost as much as the first build.
template <typename Number>
bool Tableau<Number>::mayBeDrift(Number shortfall) const {
    return !(absolute(shortfall) > refusalMargin<Number> * magnitude_);
}

template <typename Number>
bool Tableau<Number>::retryFromScratch(const Constraint* adding, const Tag* updating, Number constant) {
    if (rebuilding_) return false;
    const std::vector<const Tag*> tags = tagsInOrder();
    Tableau fresh;
    fresh.rebuilding_ = true;
    try {
        for (const Tag* tag : tags) fresh.addConstraint(tag->constraint, tag == updating ? toDouble(constant) : toDouble(tag->constant));
        if (adding) fresh.addConstraint(*adding, toDouble(constant));
    } catch (const UnsatisfiableConstraint&) {
        return false;
    }
    fresh.edits_ = edits_;
    fresh.rebuilding_ = false;
    *this = std::move(fresh);
    return true;
}

template <typename Number>
template <typename Other>
bool Tableau<Number>::copyInto(Tableau<Other>& into) const {
    const std::vector<const Tag*> tags = tagsInOrder();
    into.rebuilding_ = true;
    try {
        // Each add settled before the next, as a layout pass reads between changes: a drift is
        // caught where it starts, not after the whole system has been built on it.
        for (const Tag* tag : tags) {
            into.addConstraint(tag->constraint, toDouble(tag->constant));
            into.settle();
        }
    } catch (const UnsatisfiableConstraint&) {
        return false;
    }
    into.rebuilding_ = false;
    for (const auto& [id, edit] : edits_) {
        into.edits_.emplace(id, typename Tableau<Other>::Edit{edit.variable, edit.constraint});
    }
    return true;
}

// MARK: - Edits

template <typename Number>
void Tableau<Number>::addEditVariable(const Variable& variable, Strength strength) {
    if (edits_.contains(variable.id())) throw DuplicateEditVariable(variable);
    if (std::isnan(strength.priority())) throw NonFiniteValue("the strength of an edit");
    if (strength.isRequired()) throw BadRequiredStrength(variable);
    Constraint constraint(Expression({Term(variable)}, -valueOf(variable)), Relation::equal, strength);
    addConstraint(constraint);
    edits_.emplace(variable.id(), Edit{variable, std::move(constraint)});
}

template <typename Number>
void Tableau<Number>::removeEditVariable(const Variable& variable) {
    auto it = edits_.find(variable.id());
    if (it == edits_.end()) throw UnknownEditVariable(variable);
    Constraint constraint = std::move(it->second.constraint);
    edits_.erase(it);
    removeConstraint(constraint);
}

template <typename Number>
bool Tableau<Number>::hasEditVariable(const Variable& variable) const {
    return edits_.contains(variable.id());
}

template <typename Number>
void Tableau<Number>::suggestValue(const Variable& variable, double value) {
    auto it = edits_.find(variable.id());
    if (it == edits_.end()) throw UnknownEditVariable(variable);
    requireFinite(value, "a suggested value");
    updateConstant(it->second.constraint, -value);
}

template <typename Number>
void Tableau<Number>::reset() {
    *this = Tableau();
}

template class Tableau<double>;
template class Tableau<Quad>;
template class Tableau<Exact>;
template bool Tableau<Quad>::copyInto(Tableau<Exact>&) const;
template bool Tableau<double>::copyInto(Tableau<Quad>&) const;

} // namespace UIKit::Layout::detail
