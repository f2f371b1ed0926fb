#pragma once

#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/RatioChoice.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/Row.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/SymbolKind.hpp"
#include "Platform/UIKit/Layout/Solver/Strength.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace UIKit::Layout::detail {

// The tableau behind Solver: the incremental simplex of Badros, Borning and Stuckey (2001) with
// two changes.
//
// - The objective is lexicographic: one coefficient per distinct optional priority (level 0 the
//   highest), compared level by level, so no level can outweigh a higher one.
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
class SolverEngine {
public:
    SolverEngine();

    void addConstraint(const Constraint& constraint);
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
        std::size_t listIndex = 0; // position in externalList_
    };
    struct Tag {
        Constraint constraint;
        Symbol marker;
        Symbol other;          // second error symbol of an optional constraint, else marker
        double sign;           // -1 for <=, the expression is stored negated
        double markerFactor;   // the marker's coefficient in the stored equation
        double constant;       // the expression constant the tableau holds
        double priority;       // 0 for required
        Symbol subject;        // the external it was stored as the definition of, if any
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
    void addScaledInto(std::uint32_t slot, double factor, const Row& source, Symbol removed);
    void addScaledInto(std::uint32_t slot, double factor, const std::vector<Cell>& cells, double constant,
                       Symbol removed);
    void noteFeasibility(const Row& row);

    // The working row (dense scratch).
    void workClear();
    void workAdd(Symbol symbol, double coefficient);
    void workExpandDefinitions();
    void workExpandRestricted();
    std::vector<Cell> workCells(double scale);

    // Objective.
    std::size_t levelFor(double priority);
    double& objective(Symbol symbol, std::size_t level) { return objective_[symbol * levels_.size() + level]; }
    int objectiveSign(Symbol symbol) const;
    void objectiveAdd(Symbol symbol, std::size_t level, double amount);
    void objectiveSubstitute(Symbol entering, const Row& row);
    void noteCandidate(Symbol symbol);

    // Simplex.
    void pivot(Symbol entering, Symbol leaving);
    RatioChoice limitingRow(Symbol entering);
    void optimize();
    bool optimizeArtificial(Row& objectiveRow);
    bool dualOptimize();
    void applyDelta(const Tag& tag, double delta);
    void eliminateBasic(Symbol symbol);
    void removeMarker(const Tag& tag);
    bool addWithArtificial(std::vector<Cell>&& cells, double constant);

    // Externals.
    Symbol externalSymbol(const Variable& variable, std::vector<Symbol>& created);
    void releaseExternals(const Expression& expression);
    void eraseExternal(std::unordered_map<std::uintptr_t, External>::iterator it);
    void computeValues();

    std::vector<SymbolInfo> symbols_;
    std::vector<Symbol> freeSymbols_;
    std::vector<Row> rows_;
    std::vector<std::uint32_t> freeRows_;

    std::vector<double> levels_;    // optional priorities in use, highest first
    std::vector<double> objective_; // symbol-major, one coefficient per level
    std::vector<Symbol> candidates_; // min-heap: parametric symbols that may improve the objective
    std::vector<Symbol> infeasible_; // restricted basics whose constant may have gone negative

    Row* artificialObjective_ = nullptr;
    bool journaling_ = false;
    std::vector<std::pair<Symbol, Symbol>> journal_;

    std::int64_t maxRank_ = 0;
    std::int64_t minRank_ = 0;
    std::vector<std::pair<std::int64_t, Symbol>> definitions_; // (rank, symbol), may hold stale ones
    bool definitionsSorted_ = true;

    std::vector<double> work_;
    std::vector<std::uint32_t> workStamp_;
    std::vector<Symbol> workSymbols_;
    std::uint32_t workEpoch_ = 1;
    double workConstant_ = 0;
    std::vector<std::uint32_t> slotStamp_;
    std::uint32_t slotEpoch_ = 1;
    std::vector<Cell> mergeBuffer_;
    std::vector<std::uint32_t> columnCopy_;
    std::vector<std::pair<std::int64_t, Symbol>> rankHeap_;

    std::vector<double> values_;
    bool valuesDirty_ = true;

    std::unordered_map<std::uintptr_t, External> externals_;
    std::vector<External*> externalList_; // the map's nodes, for a flat walk in updateVariables
    std::vector<Symbol> created_;
    std::unordered_map<std::uintptr_t, Tag> constraints_;
    std::unordered_map<std::uintptr_t, Edit> edits_;
};

} // namespace UIKit::Layout::detail
