#include "Platform/UIKit/Layout/Solver/Detail/SolverEngine.hpp"

#include "Platform/UIKit/Layout/Solver/BadRequiredStrength.hpp"
#include "Platform/UIKit/Layout/Solver/DuplicateConstraint.hpp"
#include "Platform/UIKit/Layout/Solver/DuplicateEditVariable.hpp"
#include "Platform/UIKit/Layout/Solver/UnknownConstraint.hpp"
#include "Platform/UIKit/Layout/Solver/UnknownEditVariable.hpp"
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace UIKit::Layout::detail {

namespace {

constexpr double epsilon = 1e-8;
// Below this a pivot element or an objective coefficient is taken for rounding noise: pivoting on
// it would blow the tableau up.
constexpr double pivotTolerance = 1e-7;

bool nearZero(double value) { return std::fabs(value) < epsilon; }

bool isPivotable(SymbolKind kind) { return kind == SymbolKind::slack || kind == SymbolKind::error; }

} // namespace

SolverEngine::SolverEngine() = default;

// MARK: - Symbols and rows

Symbol SolverEngine::newSymbol(SymbolKind kind) {
    Symbol symbol;
    if (!freeSymbols_.empty()) {
        symbol = freeSymbols_.back();
        freeSymbols_.pop_back();
    } else {
        symbol = static_cast<Symbol>(symbols_.size());
        symbols_.emplace_back();
        objective_.resize(symbols_.size() * levels_.size(), 0.0);
        work_.push_back(0.0);
        workStamp_.push_back(0);
        values_.push_back(0.0);
    }
    SymbolInfo& info = symbols_[symbol];
    info.kind = kind;
    info.live = true;
    info.row = -1;
    info.column.clear();
    return symbol;
}

void SolverEngine::releaseSymbol(Symbol symbol) {
    SymbolInfo& info = symbols_[symbol];
    info.live = false;
    info.column.clear();
    for (std::size_t level = 0; level < levels_.size(); ++level) objective(symbol, level) = 0.0;
    freeSymbols_.push_back(symbol);
}

bool SolverEngine::appearsAnywhere(Symbol symbol) {
    return isBasic(symbol) || !liveColumn(symbol).empty();
}

std::uint32_t SolverEngine::newRow(Symbol basic, bool unrestricted) {
    std::uint32_t slot;
    if (!freeRows_.empty()) {
        slot = freeRows_.back();
        freeRows_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(rows_.size());
        rows_.emplace_back();
        slotStamp_.push_back(0);
    }
    Row& row = rows_[slot];
    row.basic = basic;
    row.active = true;
    row.unrestricted = unrestricted;
    row.rank = 0;
    row.constant = 0.0;
    row.cells.clear();
    symbols_[basic].row = static_cast<std::int32_t>(slot);
    return slot;
}

void SolverEngine::dropRow(std::uint32_t slot) {
    Row& row = rows_[slot];
    symbols_[row.basic].row = -1;
    row.active = false;
    row.cells.clear();
    freeRows_.push_back(slot);
}

// Drops stale and repeated slots, keeping the column short.
const std::vector<std::uint32_t>& SolverEngine::liveColumn(Symbol symbol) {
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

void SolverEngine::setCells(std::uint32_t slot, std::vector<Cell>&& cells) {
    Row& row = rows_[slot];
    row.cells = std::move(cells);
    for (const Cell& cell : row.cells) symbols_[cell.symbol].column.push_back(slot);
}

void SolverEngine::addScaledInto(std::uint32_t slot, double factor, const Row& source, Symbol removed) {
    addScaledInto(slot, factor, source.cells, source.constant, removed);
}

// row += factor * (cells + constant), with `removed` taken out of the row.
void SolverEngine::addScaledInto(std::uint32_t slot, double factor, const std::vector<Cell>& cells, double constant,
                                 Symbol removed) {
    Row& row = rows_[slot];
    row.constant += factor * constant;
    mergeBuffer_.clear();
    mergeBuffer_.reserve(row.cells.size() + cells.size());
    auto a = row.cells.begin();
    auto b = cells.begin();
    while (a != row.cells.end() || b != cells.end()) {
        if (b == cells.end() || (a != row.cells.end() && a->symbol < b->symbol)) {
            if (a->symbol != removed) mergeBuffer_.push_back(*a);
            ++a;
        } else if (a == row.cells.end() || b->symbol < a->symbol) {
            double coefficient = factor * b->coefficient;
            if (!nearZero(coefficient)) {
                mergeBuffer_.push_back({b->symbol, coefficient});
                symbols_[b->symbol].column.push_back(slot);
            }
            ++b;
        } else {
            double coefficient = a->coefficient + factor * b->coefficient;
            if (a->symbol != removed && !nearZero(coefficient)) mergeBuffer_.push_back({a->symbol, coefficient});
            ++a;
            ++b;
        }
    }
    row.cells.swap(mergeBuffer_);
    if (!row.unrestricted) noteFeasibility(row);
}

void SolverEngine::noteFeasibility(const Row& row) {
    bool infeasible = symbols_[row.basic].kind == SymbolKind::dummy ? !nearZero(row.constant)
                                                                     : row.constant < -epsilon;
    if (infeasible) infeasible_.push_back(row.basic);
}

// MARK: - The working row

void SolverEngine::workClear() {
    if (++workEpoch_ == 0) {
        std::fill(workStamp_.begin(), workStamp_.end(), 0);
        workEpoch_ = 1;
    }
    workSymbols_.clear();
    workConstant_ = 0.0;
    rankHeap_.clear();
}

void SolverEngine::workAdd(Symbol symbol, double coefficient) {
    if (workStamp_[symbol] != workEpoch_) {
        workStamp_[symbol] = workEpoch_;
        work_[symbol] = 0.0;
        workSymbols_.push_back(symbol);
        if (isUnrestrictedBasic(symbol)) {
            rankHeap_.emplace_back(rowOf(symbol).rank, symbol);
            std::push_heap(rankHeap_.begin(), rankHeap_.end());
        }
    }
    work_[symbol] += coefficient;
}

// Replaces every defined external by its definition, latest rank first, so that a chain cancels
// as soon as it can (a row's height defined from its top and bottom never reaches the rows above).
void SolverEngine::workExpandDefinitions() {
    while (!rankHeap_.empty()) {
        std::pop_heap(rankHeap_.begin(), rankHeap_.end());
        Symbol symbol = rankHeap_.back().second;
        rankHeap_.pop_back();
        double factor = work_[symbol];
        work_[symbol] = 0.0;
        if (nearZero(factor)) continue;
        const Row& row = rowOf(symbol);
        workConstant_ += factor * row.constant;
        for (const Cell& cell : row.cells) workAdd(cell.symbol, factor * cell.coefficient);
    }
}

void SolverEngine::workExpandRestricted() {
    for (std::size_t i = 0; i < workSymbols_.size(); ++i) {
        Symbol symbol = workSymbols_[i];
        double factor = work_[symbol];
        if (factor == 0.0 || !isRestrictedBasic(symbol)) continue;
        work_[symbol] = 0.0;
        const Row& row = rowOf(symbol);
        workConstant_ += factor * row.constant;
        for (const Cell& cell : row.cells) workAdd(cell.symbol, factor * cell.coefficient);
    }
}

std::vector<Cell> SolverEngine::workCells(double scale) {
    std::vector<Cell> cells;
    cells.reserve(workSymbols_.size());
    for (Symbol symbol : workSymbols_) {
        double coefficient = work_[symbol] * scale;
        if (!nearZero(coefficient)) cells.push_back({symbol, coefficient});
    }
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.symbol < b.symbol; });
    return cells;
}

// MARK: - Objective

std::size_t SolverEngine::levelFor(double priority) {
    auto it = std::lower_bound(levels_.begin(), levels_.end(), priority, std::greater<double>());
    std::size_t index = static_cast<std::size_t>(it - levels_.begin());
    if (it != levels_.end() && *it == priority) return index;
    std::size_t oldCount = levels_.size();
    levels_.insert(it, priority);
    std::vector<double> relaid(symbols_.size() * levels_.size(), 0.0);
    for (std::size_t symbol = 0; symbol < symbols_.size(); ++symbol) {
        for (std::size_t level = 0; level < oldCount; ++level) {
            relaid[symbol * levels_.size() + level + (level >= index ? 1 : 0)] = objective_[symbol * oldCount + level];
        }
    }
    objective_.swap(relaid);
    return index;
}

int SolverEngine::objectiveSign(Symbol symbol) const {
    const std::size_t count = levels_.size();
    const double* coefficients = objective_.data() + symbol * count;
    for (std::size_t level = 0; level < count; ++level) {
        if (coefficients[level] < 0.0) return -1;
        if (coefficients[level] > 0.0) return 1;
    }
    return 0;
}

void SolverEngine::objectiveAdd(Symbol symbol, std::size_t level, double amount) {
    if (isBasic(symbol)) {
        const Row& row = rowOf(symbol);
        for (const Cell& cell : row.cells) {
            double& coefficient = objective(cell.symbol, level);
            coefficient += amount * cell.coefficient;
            if (nearZero(coefficient)) coefficient = 0.0;
            noteCandidate(cell.symbol);
        }
    } else {
        double& coefficient = objective(symbol, level);
        coefficient += amount;
        if (nearZero(coefficient)) coefficient = 0.0;
        noteCandidate(symbol);
    }
}

void SolverEngine::objectiveSubstitute(Symbol entering, const Row& row) {
    bool changed = false;
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        double factor = objective(entering, level);
        if (factor == 0.0) continue;
        objective(entering, level) = 0.0;
        changed = true;
        for (const Cell& cell : row.cells) {
            double& coefficient = objective(cell.symbol, level);
            coefficient += factor * cell.coefficient;
            // Exact zeros keep the level-by-level comparisons consistent across pivots.
            if (nearZero(coefficient)) coefficient = 0.0;
        }
    }
    if (changed) {
        for (const Cell& cell : row.cells) noteCandidate(cell.symbol);
    }
}

void SolverEngine::noteCandidate(Symbol symbol) {
    SymbolInfo& info = symbols_[symbol];
    if (info.inCandidates || !isPivotable(info.kind) || info.row >= 0 || objectiveSign(symbol) >= 0) return;
    info.inCandidates = true;
    candidates_.push_back(symbol);
    std::push_heap(candidates_.begin(), candidates_.end(), std::greater<Symbol>());
}

// MARK: - Simplex

void SolverEngine::pivot(Symbol entering, Symbol leaving) {
    const std::uint32_t slot = static_cast<std::uint32_t>(symbols_[leaving].row);
    Row& row = rows_[slot];
    const double factor = row.coefficientOf(entering);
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
    row.basic = entering;
    symbols_[leaving].row = -1;
    symbols_[entering].row = static_cast<std::int32_t>(slot);
    symbols_[leaving].column.push_back(slot);
    if (journaling_) journal_.emplace_back(entering, leaving);

    columnCopy_ = liveColumn(entering);
    for (std::uint32_t other : columnCopy_) {
        if (other == slot || rows_[other].unrestricted) continue;
        addScaledInto(other, rows_[other].coefficientOf(entering), row, entering);
    }
    objectiveSubstitute(entering, row);
    if (artificialObjective_) {
        const Cell* cell = artificialObjective_->find(entering);
        if (cell) {
            double factorInObjective = cell->coefficient;
            Row& objectiveRow = *artificialObjective_;
            objectiveRow.constant += factorInObjective * row.constant;
            mergeBuffer_.clear();
            auto a = objectiveRow.cells.begin();
            auto b = row.cells.begin();
            while (a != objectiveRow.cells.end() || b != row.cells.end()) {
                if (b == row.cells.end() || (a != objectiveRow.cells.end() && a->symbol < b->symbol)) {
                    if (a->symbol != entering) mergeBuffer_.push_back(*a);
                    ++a;
                } else if (a == objectiveRow.cells.end() || b->symbol < a->symbol) {
                    double coefficient = factorInObjective * b->coefficient;
                    if (!nearZero(coefficient)) mergeBuffer_.push_back({b->symbol, coefficient});
                    ++b;
                } else {
                    double coefficient = a->coefficient + factorInObjective * b->coefficient;
                    if (!nearZero(coefficient)) mergeBuffer_.push_back({a->symbol, coefficient});
                    ++a;
                    ++b;
                }
            }
            objectiveRow.cells.swap(mergeBuffer_);
        }
    }
    noteCandidate(leaving);
}

RatioChoice SolverEngine::limitingRow(Symbol entering) {
    RatioChoice choice;
    for (std::uint32_t slot : liveColumn(entering)) {
        const Row& row = rows_[slot];
        if (row.unrestricted) continue;
        double coefficient = row.coefficientOf(entering);
        if (symbols_[row.basic].kind == SymbolKind::dummy) {
            choice.consider(row.basic, 0.0, coefficient);
        } else if (coefficient < -pivotTolerance) {
            choice.consider(row.basic, std::max(0.0, -row.constant / coefficient), coefficient);
        }
    }
    return choice;
}

void SolverEngine::optimize() {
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
        const RatioChoice choice = limitingRow(entering);
        if (!choice.found) {
            // The objective is bounded below (errors are >= 0): a direction nothing limits means
            // the cost is rounding noise.
            for (std::size_t level = 0; level < levels_.size(); ++level) objective(entering, level) = 0.0;
            continue;
        }
        pivot(entering, choice.leaving);
    }
}

bool SolverEngine::optimizeArtificial(Row& objectiveRow) {
    for (;;) {
        Symbol entering = 0;
        bool haveEntering = false;
        for (const Cell& cell : objectiveRow.cells) {
            if (cell.coefficient < -pivotTolerance && symbols_[cell.symbol].kind != SymbolKind::dummy) {
                entering = cell.symbol;
                haveEntering = true;
                break;
            }
        }
        if (!haveEntering) return nearZero(objectiveRow.constant);
        const RatioChoice choice = limitingRow(entering);
        if (!choice.found) return nearZero(objectiveRow.constant);
        pivot(entering, choice.leaving);
    }
}

bool SolverEngine::dualOptimize() {
    const std::size_t levelCount = levels_.size();
    while (!infeasible_.empty()) {
        Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        if (!isRestrictedBasic(leaving)) continue;
        const Row& row = rowOf(leaving);
        if (symbols_[leaving].kind == SymbolKind::dummy) {
            if (nearZero(row.constant)) continue;
            infeasible_.push_back(leaving);
            return false;
        }
        if (row.constant >= -epsilon) continue;
        // Entering: the least lexicographic ratio objective / coefficient, which keeps the
        // objective optimal.
        Symbol entering = 0;
        double enteringCoefficient = 0.0;
        bool found = false;
        for (const Cell& cell : row.cells) {
            if (cell.coefficient <= pivotTolerance || symbols_[cell.symbol].kind == SymbolKind::dummy) continue;
            bool better = !found;
            if (found) {
                const double* mine = objective_.data() + cell.symbol * levelCount;
                const double* best = objective_.data() + entering * levelCount;
                better = cell.symbol < entering;
                for (std::size_t level = 0; level < levelCount; ++level) {
                    double difference = mine[level] / cell.coefficient - best[level] / enteringCoefficient;
                    if (difference < -epsilon) { better = true; break; }
                    if (difference > epsilon) { better = false; break; }
                }
            }
            if (better) {
                entering = cell.symbol;
                enteringCoefficient = cell.coefficient;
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
void SolverEngine::applyDelta(const Tag& tag, double delta) {
    const double shift = tag.sign * delta / tag.markerFactor;
    const Symbol marker = tag.marker;
    if (isBasic(marker)) {
        Row& row = rowOf(marker);
        row.constant -= shift;
        noteFeasibility(row);
    }
    // Rows that mention the marker (definitions may, even while it is basic).
    for (std::uint32_t slot : liveColumn(marker)) {
        Row& row = rows_[slot];
        row.constant += row.coefficientOf(marker) * shift;
        if (!row.unrestricted) noteFeasibility(row);
    }
}

// Takes a basic symbol out of the system: its definition replaces it in every row that still
// refers to it, then its row goes.
void SolverEngine::eliminateBasic(Symbol symbol) {
    const std::uint32_t slot = static_cast<std::uint32_t>(symbols_[symbol].row);
    std::vector<std::uint32_t> referring = liveColumn(symbol);
    for (std::uint32_t other : referring) {
        addScaledInto(other, rows_[other].coefficientOf(symbol), rows_[slot], symbol);
    }
    dropRow(slot);
}

void SolverEngine::removeMarker(const Tag& tag) {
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
        double coefficient = row.coefficientOf(marker);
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
        const double factor = definition.coefficientOf(marker);
        workClear();
        workConstant_ = -definition.constant / factor;
        for (const Cell& cell : definition.cells) {
            if (cell.symbol != marker) workAdd(cell.symbol, -cell.coefficient / factor);
        }
        workExpandDefinitions();
        const double selfFactor = workStamp_[marker] == workEpoch_ ? work_[marker] : 0.0;
        if (nearZero(1.0 - selfFactor)) continue;
        if (workStamp_[marker] == workEpoch_) work_[marker] = 0.0;
        const Symbol freed = definition.basic;
        dropRow(chosen);
        workAdd(freed, 1.0 / factor);
        const double scale = 1.0 / (1.0 - selfFactor);
        std::vector<Cell> replacement = workCells(scale);
        const double replacementConstant = workConstant_ * scale;
        for (std::uint32_t slot : referring) {
            if (slot == chosen) continue;
            addScaledInto(slot, rows_[slot].coefficientOf(marker), replacement, replacementConstant, marker);
        }
        return;
    }
}

bool SolverEngine::addWithArtificial(std::vector<Cell>&& cells, double constant) {
    const Symbol artificial = newSymbol(SymbolKind::artificial);
    Row objectiveRow;
    objectiveRow.cells = cells;
    objectiveRow.constant = constant;
    const std::uint32_t slot = newRow(artificial, false);
    rows_[slot].constant = constant;
    setCells(slot, std::move(cells));

    artificialObjective_ = &objectiveRow;
    journaling_ = true;
    journal_.clear();
    const bool satisfied = optimizeArtificial(objectiveRow);
    artificialObjective_ = nullptr;
    journaling_ = false;

    if (!satisfied) {
        // Back to the basis we started from, which gives back the same tableau.
        if (isBasic(artificial)) dropRow(static_cast<std::uint32_t>(symbols_[artificial].row));
        for (auto it = journal_.rbegin(); it != journal_.rend(); ++it) pivot(it->second, it->first);
        journal_.clear();
        releaseSymbol(artificial);
        return false;
    }
    journal_.clear();
    if (isBasic(artificial)) {
        const Row& row = rowOf(artificial);
        if (row.cells.empty()) {
            dropRow(static_cast<std::uint32_t>(symbols_[artificial].row));
        } else {
            Symbol entering = row.cells.front().symbol;
            for (const Cell& cell : row.cells) {
                if (isPivotable(symbols_[cell.symbol].kind)) {
                    entering = cell.symbol;
                    break;
                }
            }
            pivot(entering, artificial);
        }
    }
    // The artificial symbol is now parametric at zero: take it out of every row.
    for (std::uint32_t other : liveColumn(artificial)) {
        Row& row = rows_[other];
        row.cells.erase(std::find_if(row.cells.begin(), row.cells.end(),
                                     [&](const Cell& cell) { return cell.symbol == artificial; }));
    }
    releaseSymbol(artificial);
    return true;
}

// MARK: - Externals and values

Symbol SolverEngine::externalSymbol(const Variable& variable, std::vector<Symbol>& created) {
    auto [it, inserted] = externals_.try_emplace(variable.id(), External{variable, 0, 0, externalList_.size()});
    if (inserted) {
        it->second.symbol = newSymbol(SymbolKind::external);
        externalList_.push_back(&it->second);
        created.push_back(it->second.symbol);
    }
    return it->second.symbol;
}

void SolverEngine::eraseExternal(std::unordered_map<std::uintptr_t, External>::iterator it) {
    const std::size_t index = it->second.listIndex;
    externalList_[index] = externalList_.back();
    externalList_[index]->listIndex = index;
    externalList_.pop_back();
    externals_.erase(it);
}

void SolverEngine::releaseExternals(const Expression& expression) {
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

void SolverEngine::computeValues() {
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
        double value = row.constant;
        for (const Cell& cell : row.cells) value += cell.coefficient * values_[cell.symbol];
        values_[symbol] = value;
        definitions_[kept++] = {rank, symbol};
    }
    definitions_.resize(kept);
    valuesDirty_ = false;
}

void SolverEngine::updateVariables() {
    if (valuesDirty_) computeValues();
    for (External* external : externalList_) external->variable.setValue(values_[external->symbol]);
}

double SolverEngine::valueOf(const Variable& variable) {
    auto it = externals_.find(variable.id());
    if (it == externals_.end()) return 0.0;
    if (valuesDirty_) computeValues();
    return values_[it->second.symbol];
}

// MARK: - Constraints

void SolverEngine::addConstraint(const Constraint& constraint) {
    if (constraints_.contains(constraint.id())) throw DuplicateConstraint(constraint);
    valuesDirty_ = true;
    const Expression& expression = constraint.expression();
    const Strength strength = constraint.strength();
    const bool required = strength.isRequired();
    const double sign = constraint.relation() == Relation::lessThanOrEqual ? -1.0 : 1.0;
    const std::size_t level = required ? 0 : levelFor(strength.priority());

    std::vector<Symbol>& created = created_;
    created.clear();
    workClear();
    workConstant_ = sign * expression.constant();
    for (const Term& term : expression.terms()) {
        workAdd(externalSymbol(term.variable, created), sign * term.coefficient);
    }

    Tag tag{constraint, 0, 0, sign, 1.0, expression.constant(), required ? 0.0 : strength.priority(),
            std::numeric_limits<Symbol>::max()};
    if (constraint.relation() == Relation::equal) {
        if (required) {
            tag.marker = tag.other = newSymbol(SymbolKind::dummy);
            workAdd(tag.marker, 1.0);
            tag.markerFactor = 1.0;
        } else {
            tag.marker = newSymbol(SymbolKind::error);
            tag.other = newSymbol(SymbolKind::error);
            workAdd(tag.marker, -1.0);
            workAdd(tag.other, 1.0);
            tag.markerFactor = -1.0;
            objectiveAdd(tag.marker, level, 1.0);
            objectiveAdd(tag.other, level, 1.0);
        }
    } else {
        tag.marker = tag.other = newSymbol(SymbolKind::slack);
        workAdd(tag.marker, -1.0);
        tag.markerFactor = -1.0;
        if (!required) {
            tag.other = newSymbol(SymbolKind::error);
            workAdd(tag.other, 1.0);
            objectiveAdd(tag.other, level, 1.0);
        }
    }

    auto commit = [&] {
        for (const Term& term : expression.terms()) ++externals_.find(term.variable.id())->second.references;
        constraints_.emplace(constraint.id(), std::move(tag));
    };
    auto defineExternal = [&](Symbol subject, std::int64_t rank) {
        const double factor = work_[subject];
        work_[subject] = 0.0;
        const std::uint32_t slot = newRow(subject, true);
        rows_[slot].rank = rank;
        rows_[slot].constant = -workConstant_ / factor;
        setCells(slot, workCells(-1.0 / factor));
        definitions_.emplace_back(rank, subject);
        tag.subject = subject;
    };

    // A variable no row mentions yet: the constraint becomes its definition as it stands.
    for (Symbol symbol : workSymbols_) {
        if (symbols_[symbol].kind != SymbolKind::external || nearZero(work_[symbol]) || isBasic(symbol) ||
            !liveColumn(symbol).empty()) {
            continue;
        }
        defineExternal(symbol, ++maxRank_);
        commit();
        return;
    }
    // A free variable once the definitions are expanded: it is defined by the constraint.
    workExpandDefinitions();
    for (Symbol symbol : workSymbols_) {
        if (symbols_[symbol].kind != SymbolKind::external || nearZero(work_[symbol])) continue;
        definitionsSorted_ = false;
        defineExternal(symbol, --minRank_);
        commit();
        return;
    }
    // Only restricted symbols: a row of the simplex.
    workExpandRestricted();
    std::vector<Cell> cells = workCells(1.0);
    double constant = workConstant_;
    auto fail = [&] {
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
        throw UnsatisfiableConstraint(constraint);
    };
    const bool allDummies = std::all_of(cells.begin(), cells.end(), [&](const Cell& cell) {
        return symbols_[cell.symbol].kind == SymbolKind::dummy;
    });
    if (allDummies && !nearZero(constant)) fail();
    if (constant < 0.0) {
        constant = -constant;
        for (Cell& cell : cells) cell.coefficient = -cell.coefficient;
    }
    Symbol subject = std::numeric_limits<Symbol>::max();
    auto coefficientIn = [&](Symbol symbol) {
        for (const Cell& cell : cells) {
            if (cell.symbol == symbol) return cell.coefficient;
        }
        return 0.0;
    };
    if (allDummies) {
        subject = tag.marker; // redundant with the required equalities already held
    } else if (isPivotable(symbols_[tag.marker].kind) && coefficientIn(tag.marker) < 0.0) {
        subject = tag.marker;
    } else if (tag.other != tag.marker && coefficientIn(tag.other) < 0.0) {
        subject = tag.other;
    }
    if (subject != std::numeric_limits<Symbol>::max()) {
        const double factor = coefficientIn(subject);
        std::vector<Cell> solved;
        solved.reserve(cells.size());
        for (const Cell& cell : cells) {
            if (cell.symbol != subject) solved.push_back({cell.symbol, -cell.coefficient / factor});
        }
        const std::uint32_t slot = newRow(subject, false);
        rows_[slot].constant = -constant / factor;
        setCells(slot, std::move(solved));
        objectiveSubstitute(subject, rows_[slot]);
    } else if (!addWithArtificial(std::move(cells), constant)) {
        fail();
    }
    commit();
    optimize();
}

void SolverEngine::removeConstraint(const Constraint& constraint) {
    auto it = constraints_.find(constraint.id());
    if (it == constraints_.end()) throw UnknownConstraint(constraint);
    valuesDirty_ = true;
    const Tag tag = std::move(it->second);
    constraints_.erase(it);
    if (tag.priority != 0.0) {
        const std::size_t level = levelFor(tag.priority);
        if (tag.constraint.relation() == Relation::equal) objectiveAdd(tag.marker, level, -1.0);
        objectiveAdd(tag.other, level, -1.0);
    }
    removeMarker(tag);
    if (tag.other != tag.marker && isBasic(tag.other)) eliminateBasic(tag.other);
    if (!appearsAnywhere(tag.marker)) releaseSymbol(tag.marker);
    if (tag.other != tag.marker && !appearsAnywhere(tag.other)) releaseSymbol(tag.other);
    releaseExternals(tag.constraint.expression());
    optimize();
}

bool SolverEngine::hasConstraint(const Constraint& constraint) const {
    return constraints_.contains(constraint.id());
}

void SolverEngine::updateConstant(const Constraint& constraint, double constant) {
    auto it = constraints_.find(constraint.id());
    if (it == constraints_.end()) throw UnknownConstraint(constraint);
    Tag& tag = it->second;
    const double old = tag.constant;
    if (constant == old) return;
    valuesDirty_ = true;
    applyDelta(tag, constant - old);
    tag.constant = constant;
    constraint.data_->expression.setConstant(constant);
    if (dualOptimize()) return;
    // The system with the old constant is feasible, so the dual simplex finds its way back.
    applyDelta(tag, old - constant);
    tag.constant = old;
    constraint.data_->expression.setConstant(old);
    dualOptimize();
    throw UnsatisfiableConstraint(constraint);
}

// MARK: - Edits

void SolverEngine::addEditVariable(const Variable& variable, Strength strength) {
    if (edits_.contains(variable.id())) throw DuplicateEditVariable(variable);
    if (strength.isRequired()) throw BadRequiredStrength(variable);
    Constraint constraint(Expression({Term(variable)}, -valueOf(variable)), Relation::equal, strength);
    addConstraint(constraint);
    edits_.emplace(variable.id(), Edit{variable, std::move(constraint)});
}

void SolverEngine::removeEditVariable(const Variable& variable) {
    auto it = edits_.find(variable.id());
    if (it == edits_.end()) throw UnknownEditVariable(variable);
    Constraint constraint = std::move(it->second.constraint);
    edits_.erase(it);
    removeConstraint(constraint);
}

bool SolverEngine::hasEditVariable(const Variable& variable) const {
    return edits_.contains(variable.id());
}

void SolverEngine::suggestValue(const Variable& variable, double value) {
    auto it = edits_.find(variable.id());
    if (it == edits_.end()) throw UnknownEditVariable(variable);
    updateConstant(it->second.constraint, -value);
}


void SolverEngine::reset() {
    *this = SolverEngine();
}

} // namespace UIKit::Layout::detail
