#pragma once

#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/Cost.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/IdMap.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/InlineCells.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/Number.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/RatioChoice.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/Row.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/SymbolKind.hpp"
#include "Platform/UIKit/Layout/Solver/Strength.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace UIKit::Layout::detail {

// The tableau behind SolverEngine, in doubles or in Quads: the incremental simplex of Badros,
// Borning and Stuckey (2001) with two changes.
//
// - The objective is lexicographic: each symbol has one coefficient per distinct optional priority
//   it meets (a short list, highest priority first), compared level by level, so no level can
//   outweigh a higher one and a level costs nothing where it does not appear.
// - Rows that define external variables (the paper's unrestricted part) are kept lazily: such a
//   row may refer to other defined variables instead of being fully substituted, because those
//   rows never take part in pivoting. A constraint whose expression brings a variable that no row
//   mentions yet is stored as that variable's definition as it stands, without touching the rest
//   of the tableau, so a chain of dependent views is built in linear time. Values are read by
//   evaluating the definitions in rank order.
//
// Restricted rows and the objective are fully expressed in restricted parametric symbols and are
// the only ones the simplex pivots; each symbol keeps the list of rows that mention it, so a pivot
// touches only those rows.
//
// Rounding: a sum or a cost that cancels to within rounding of its parts is taken as exactly zero,
// and a row's constant is compared with zero relative to the parts it was computed from, so the
// tolerances follow the system's own scale. A change that may be refused runs as a transaction:
// every row, basis entry and cost it touches is saved first and put back on refusal. Before
// refusing a near miss, the system is built once more from its constraints, and that build is taken
// if it holds. When values are read after changes, every constraint's stored equation is checked at
// the values and the rows must be feasible; where they are not (or, on a small system, after pivots
// that grew the numbers), every row and the objective are computed again from the constraints for
// the same basis (refactor), refined against them, and the simplex resumes from there.
template <typename Number>
class Tableau {
    using Cell = BasicCell<Number>;
    using Row = BasicRow<Number>;
    using Cost = BasicCost<Number>;
    using InlineCells = BasicInlineCells<Number>;
    using RatioChoice = BasicRatioChoice<Number>;
    template <typename>
    friend class Tableau;

public:
    Tableau();

    void addConstraint(const Constraint& constraint);
    void addConstraint(const Constraint& constraint, double constant);
    void removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const;
    void updateConstant(const Constraint& constraint, double constant);

    void addEditVariable(const Variable& variable, Strength strength);
    void removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    void suggestValue(const Variable& variable, double value);

    void updateVariables();
    double valueOf(const Variable& variable);
    void reset();

    // Whether the last read found rows it could not bring back to their constraints (or a
    // coefficient was dropped that was no rounding), or the last refusal missed by so little that
    // it may be rounding: a tableau of more precision may get them right.
    bool unsound() const { return unsound_ || doubtful_; }
    bool refusedNearly() const { return refusedNearly_; }
    // The same constraints, constants and edits, built again in `into` (empty) in the order they
    // came, each settled before the next. False when `into` refuses one.
    template <typename Other>
    bool copyInto(Tableau<Other>& into) const;

private:
    struct SymbolInfo {
        SymbolKind kind = SymbolKind::external;
        bool live = false;
        bool inCandidates = false;
        std::int32_t row = -1;             // slot of the row it is basic in, or -1
        std::vector<std::uint32_t> column; // slots of rows that mention it (may hold stale slots)
    };
    struct External {
        Variable variable;
        Symbol symbol;
        int references = 0;
    };
    struct Tag {
        Constraint constraint;
        Symbol marker;
        Symbol other;          // second error symbol of an optional constraint, else marker
        Number sign;           // -1 for <=, the expression is stored negated
        Number markerFactor;   // the marker's coefficient in the stored equation
        Number constant;       // the expression constant the tableau holds
        double priority;
        bool required;
        Symbol subject;        // the external it was stored as the definition of, if any
        std::uint64_t sequence; // the order of adds, for building the system again
        InlineCells terms;       // the expression's terms by external symbol, for checks against it
        Number scale = 1;        // the power of two the stored equation is multiplied by
        // An error symbol counts the violation in the scaled row's units: this brings it back.
        Number errorCost() const { return 1.0 / scale; }
    };
    struct Edit {
        Variable variable;
        Constraint constraint;
    };

    // Symbols and rows.
    Symbol newSymbol(SymbolKind kind);
    void releaseSymbol(Symbol symbol);
    bool appearsAnywhere(Symbol symbol);
    std::uint32_t newRow(Symbol basic, bool unrestricted);
    void setBasic(Symbol symbol, std::int32_t slot);
    void dropRow(std::uint32_t slot);
    bool isBasic(Symbol symbol) const { return symbols_[symbol].row >= 0; }
    Row& rowOf(Symbol symbol) { return rows_[static_cast<std::uint32_t>(symbols_[symbol].row)]; }
    bool isRestrictedBasic(Symbol symbol) const {
        return symbols_[symbol].row >= 0 && !rows_[static_cast<std::uint32_t>(symbols_[symbol].row)].unrestricted;
    }
    bool isUnrestrictedBasic(Symbol symbol) const {
        return symbols_[symbol].row >= 0 && rows_[static_cast<std::uint32_t>(symbols_[symbol].row)].unrestricted;
    }
    const std::vector<std::uint32_t>& liveColumn(Symbol symbol);
    void setCells(std::uint32_t slot, std::vector<Cell>&& cells);
    void addScaledInto(std::uint32_t slot, Number factor, const Row& source, Symbol removed);
    void addScaledInto(std::uint32_t slot, Number factor, const std::vector<Cell>& cells, Number constant,
                       Number size, Symbol removed);
    void mergeScaled(Row& row, Number factor, const std::vector<Cell>& cells, Number constant, Number size,
                     Symbol removed, std::uint32_t slot);
    // Rounding allowance for a constant, from the size of the numbers it was computed from, so that
    // one large constant elsewhere does not make a small row's miss look like rounding; never more
    // than the system's own numbers allow, however large the parts that pivots made.
    Number tolerance(Number size) const { return feasibilityTolerance_ * std::clamp(size, Number(1), magnitude_); }
    Number tolerance(const Row& row) const { return tolerance(row.size); }
    bool negligible(const Row& row) const { return absolute(row.constant) <= tolerance(row); }
    void noteMagnitude(const Expression& expression, Number constant);
    void noteFeasibility(const Row& row);

    // Transactions.
    void begin();
    void commitTransaction();
    void rollBack();
    void touchRow(std::uint32_t slot);
    void touchConstant(std::uint32_t slot);
    void touchBasis(Symbol symbol);
    void touchCosts(Symbol symbol);
    bool mayBeDrift(Number shortfall) const;
    bool retryFromScratch(const Constraint* adding, const Tag* updating, Number constant);
    std::vector<const Tag*> tagsInOrder() const;
    bool refactor();
    bool refactorIsCheap() const;
    bool refine();
    bool feasible() const;
    bool infeasible(const Row& row) const;
    Number storedMiss(const Tag& tag, Number& size) const;
    bool holdsAtValues(const Tag& tag);
    void reprice();
    bool rowsHold();
    void settle();
    std::size_t pivotBudget() const;

    // The working row (dense scratch).
    void workClear();
    void workAdd(Symbol symbol, Number coefficient, Number magnitude);
    bool workNegligible(Symbol symbol) const;
    void workExpandDefinitions();
    void workExpandRestricted();
    Number workLargest() const;
    Number workNormalise();
    Symbol workLargestExternal(bool unmentioned);
    std::vector<Cell> workCells(Number scale);

    // Objective.
    int objectiveSign(Symbol symbol) const;
    void addCost(Symbol symbol, double priority, Number amount);
    void addCosts(Symbol symbol, const std::vector<Cost>& source, Number factor);
    void objectiveAdd(Symbol symbol, double priority, Number amount);
    bool cheaperRatio(Symbol candidate, Number candidateCoefficient, Symbol best, Number bestCoefficient,
                      bool bland) const;
    void objectiveSubstitute(Symbol entering, const Row& row);
    void noteCandidate(Symbol symbol);

    // Simplex.
    void pivot(Symbol entering, Symbol leaving);
    RatioChoice limitingRow(Symbol entering, bool bland);
    void optimize();
    bool optimizeArtificial(Row& objectiveRow);
    bool dualOptimize();
    void applyDelta(const Tag& tag, Number delta);
    void eliminateBasic(Symbol symbol);
    void removeMarker(const Tag& tag);
    // False, with `shortfall` the least the row can miss by, when it cannot hold.
    bool addWithArtificial(std::vector<Cell>&& cells, Number constant, Number constantSize, Number& shortfall);

    // Externals.
    Symbol externalSymbol(const Variable& variable, std::vector<Symbol>& created);
    void releaseExternals(const Expression& expression);
    void eraseExternal(IdMap<External>::iterator it);
    void computeValues();

    std::vector<SymbolInfo> symbols_;
    std::vector<Symbol> freeSymbols_;
    std::vector<Row> rows_;
    std::vector<std::uint32_t> freeRows_;

    std::vector<std::vector<Cost>> objective_; // per symbol, highest priority first, no zeros
    std::vector<Symbol> candidates_; // min-heap: parametric symbols that may improve the objective
    std::vector<Symbol> infeasible_; // restricted basics whose constant may have gone negative

    Row* artificialObjective_ = nullptr;

    bool transacting_ = false;
    std::uint32_t transactionEpoch_ = 0;
    std::vector<std::uint32_t> rowSaved_;   // per slot: the transaction that saved it
    std::vector<std::pair<std::uint32_t, Row>> savedRows_;
    std::vector<std::uint32_t> constantSaved_; // per slot
    std::vector<std::pair<std::uint32_t, Number>> savedConstants_;
    std::vector<std::uint32_t> createdRows_;
    std::vector<std::uint32_t> basisSaved_; // per symbol
    std::vector<std::pair<Symbol, std::int32_t>> savedBasis_;
    std::vector<std::uint32_t> costsSaved_; // per symbol
    std::vector<std::pair<Symbol, std::vector<Cost>>> savedCosts_;
    bool rebuilding_ = false;
    bool unsound_ = false;
    bool doubtful_ = false; // a real coefficient was dropped as too small to carry
    bool refusedNearly_ = false;
    bool suspect_ = false; // a pivot since the last check grew the numbers
    bool unchecked_ = false; // a row was made or dropped since the last check
    std::uint64_t sequence_ = 0;
    std::size_t activeRows_ = 0;

    std::int64_t maxRank_ = 0;
    std::int64_t minRank_ = 0;
    std::vector<std::pair<std::int64_t, Symbol>> definitions_; // (rank, symbol), may hold stale ones
    bool definitionsSorted_ = true;

    std::vector<Number> work_;
    std::vector<Number> workScale_; // the largest magnitude added into each work_ entry
    std::vector<std::uint32_t> workStamp_;
    std::vector<Symbol> workSymbols_;
    std::uint32_t workEpoch_ = 1;
    Number workConstant_ = 0;
    Number workConstantScale_ = 0; // the largest part added into workConstant_
    static constexpr double feasibilityTolerance_ = 1e-11 * Precision<Number>::scale;
    Number magnitude_ = 1; // the largest constant seen, in its stored row's units: the scale of a near miss
    std::vector<std::uint32_t> slotStamp_;
    std::uint32_t slotEpoch_ = 1;
    std::vector<Cell> mergeBuffer_;
    std::vector<std::pair<const Tag*, Number>> corrections_;
    std::vector<Cost> costBuffer_;
    std::vector<std::uint32_t> columnCopy_;
    std::vector<std::pair<std::int64_t, Symbol>> rankHeap_;

    std::vector<Number> values_;
    bool valuesDirty_ = true;

    IdMap<External> externals_;
    std::vector<Symbol> created_;
    IdMap<Tag> constraints_;
    IdMap<Edit> edits_;
};

extern template class Tableau<double>;
extern template class Tableau<Quad>;
extern template class Tableau<Exact>;

} // namespace UIKit::Layout::detail
