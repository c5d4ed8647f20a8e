// X-chains, XY-chains and alternating inference chains. A chain starts from a candidate A
// taken to be false and alternates strong links (one of two must hold: a cell with two
// candidates, a unit with two places for a digit) and weak links (two that cannot both
// hold: one cell, or one digit in cells that see each other), so that it ends on a
// candidate Z that must then hold: A or Z is true, and every candidate weakly linked to
// both is false. The search is breadth first, so each start's chains come shortest first.

#include <algorithm>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

enum class Links : int { SingleDigit = 0, Bivalue = 1, Any = 2 };

struct ChainSearch {
    const RaterGrid& grid;
    int n = grid.Size();
    std::vector<std::vector<int>> strongByCell;  // [node]: partners through a bivalue cell
    std::vector<std::vector<int>> strongByUnit;  // [node]: partners through a unit's two places

    explicit ChainSearch(const RaterGrid& g) : grid(g) {
        const std::size_t nodes = static_cast<std::size_t>(grid.CellCount() * n);
        strongByCell.assign(nodes, {});
        strongByUnit.assign(nodes, {});
        for (int cell = 0; cell < grid.CellCount(); ++cell) {
            if (grid.Number(cell) || grid.CandidateCount(cell) != 2) continue;
            const std::vector<int> digits = DigitsOf(grid.Candidates(cell));
            strongByCell[Node(cell, digits[0])].push_back(static_cast<int>(Node(cell, digits[1])));
            strongByCell[Node(cell, digits[1])].push_back(static_cast<int>(Node(cell, digits[0])));
        }
        for (int digit = 1; digit <= n; ++digit)
            for (const StrongLink& link : StrongLinks(grid, digit)) {
                auto& fromA = strongByUnit[Node(link.a, digit)];
                if (std::find(fromA.begin(), fromA.end(), Node(link.b, digit)) != fromA.end())
                    continue;
                fromA.push_back(static_cast<int>(Node(link.b, digit)));
                strongByUnit[Node(link.b, digit)].push_back(static_cast<int>(Node(link.a, digit)));
            }
    }

    std::size_t Node(int cell, int digit) const {
        return static_cast<std::size_t>(cell * n + digit - 1);
    }
    int CellOf(int node) const { return node / n; }
    int DigitOf(int node) const { return node % n + 1; }

    bool Weak(int x, int y) const {
        if (x == y) return false;
        if (CellOf(x) == CellOf(y)) return true;
        return DigitOf(x) == DigitOf(y) && grid.Sees(CellOf(x), CellOf(y));
    }

    template <typename F>
    void ForWeak(int node, Links links, F each) const {
        const int cell = CellOf(node);
        const int digit = DigitOf(node);
        if (links == Links::Any)
            for (int other : DigitsOf(grid.Candidates(cell) & ~DigitBit(digit)))
                each(static_cast<int>(Node(cell, other)));
        for (int unit : {grid.RowUnit(cell), grid.ColUnit(cell), grid.BoxUnit(cell)})
            for (int peer : grid.UnitCells(unit))
                if (peer != cell && grid.Has(peer, digit))
                    each(static_cast<int>(Node(peer, digit)));
    }

    // Candidates weakly linked to both ends.
    std::vector<CellDigit> Eliminations(int a, int z) const {
        std::vector<CellDigit> out;
        ForWeak(z, Links::Any, [&](int x) {
            if (x == a || !Weak(x, a)) return;
            const CellDigit e{CellOf(x), DigitOf(x)};
            if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
        });
        return out;
    }

    // The shortest chain from start with at most maxLinks strong links that proves
    // something, as its nodes; empty when none.
    std::vector<int> FromStart(int start, Links links, int maxLinks,
                               std::vector<CellDigit>& eliminations) const {
        const std::size_t states = static_cast<std::size_t>(grid.CellCount() * n * 2);
        std::vector<int> parent(states, -2);
        std::vector<int> frontier = {start * 2};  // state = node * 2 + (1 when the node holds)
        parent[static_cast<std::size_t>(start * 2)] = -1;
        const int startDigit = DigitOf(start);
        for (int depth = 1; depth <= maxLinks && !frontier.empty(); ++depth) {
            std::vector<int> reached;  // true states at this depth
            for (int state : frontier) {
                const int node = state / 2;
                auto follow = [&](int next) {
                    if (links == Links::SingleDigit && DigitOf(next) != startDigit) return;
                    const std::size_t s = static_cast<std::size_t>(next * 2 + 1);
                    if (parent[s] != -2) return;
                    parent[s] = state;
                    reached.push_back(next * 2 + 1);
                };
                if (links != Links::SingleDigit)
                    for (int next : strongByCell[static_cast<std::size_t>(node)]) follow(next);
                if (links != Links::Bivalue)
                    for (int next : strongByUnit[static_cast<std::size_t>(node)]) follow(next);
            }
            for (int state : reached) {
                const int z = state / 2;
                if (z == start || depth < 2) continue;
                eliminations = Eliminations(start, z);
                if (eliminations.empty()) continue;
                std::vector<int> nodes;
                for (int s = state; s != -1; s = parent[static_cast<std::size_t>(s)])
                    nodes.push_back(s / 2);
                std::reverse(nodes.begin(), nodes.end());
                return nodes;
            }
            frontier.clear();
            for (int state : reached)
                ForWeak(state / 2, links == Links::Any ? Links::Any : Links::SingleDigit,
                        [&](int next) {
                            if (links == Links::SingleDigit && DigitOf(next) != startDigit) return;
                            const std::size_t s = static_cast<std::size_t>(next * 2);
                            if (parent[s] != -2) return;
                            parent[s] = state;
                            frontier.push_back(next * 2);
                        });
        }
        return {};
    }
};

// X-chain when every node has one digit; xy-chain when every strong link lies in a cell
// and every weak one joins two cells on one digit.
Technique Kind(const ChainSearch& search, const std::vector<int>& nodes) {
    bool oneDigit = true;
    bool bivalue = true;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const bool sameCell = search.CellOf(nodes[i]) == search.CellOf(nodes[i + 1]);
        const bool sameDigit = search.DigitOf(nodes[i]) == search.DigitOf(nodes[i + 1]);
        oneDigit = oneDigit && sameDigit;
        bivalue = bivalue && (i % 2 == 0 ? sameCell : sameDigit && !sameCell);
    }
    return oneDigit ? Technique::XChain : bivalue ? Technique::XYChain : Technique::Aic;
}

}  // namespace

Found FindChain(const RaterGrid& grid, double maxWeight) {
    const ChainSearch search(grid);
    constexpr int kMaxLinks = 8;
    Found best;
    double bestWeight = maxWeight;
    for (Links links : {Links::SingleDigit, Links::Bivalue, Links::Any}) {
        for (int start = 0; start < grid.CellCount() * grid.Size(); ++start) {
            if (!grid.Has(search.CellOf(start), search.DigitOf(start))) continue;
            // The most strong links that can still beat the best so far.
            RaterStep probe;
            probe.technique = links == Links::SingleDigit ? Technique::XChain
                              : links == Links::Bivalue   ? Technique::XYChain
                                                          : Technique::Aic;
            int maxLinks = 0;
            for (int l = 2; l <= kMaxLinks; ++l) {
                probe.length = l;
                if (StepWeight(probe) < bestWeight) maxLinks = l;
            }
            if (maxLinks < 2) continue;
            std::vector<CellDigit> eliminations;
            const std::vector<int> nodes = search.FromStart(start, links, maxLinks, eliminations);
            if (nodes.empty()) continue;
            RaterStep step;
            step.technique = Kind(search, nodes);
            step.length = static_cast<int>(nodes.size()) / 2;
            const double weight = StepWeight(step);
            if (weight >= bestWeight) continue;
            NumberMask digits = 0;
            for (int node : nodes) {
                step.chain.push_back({search.CellOf(node), search.DigitOf(node)});
                if (std::find(step.cells.begin(), step.cells.end(), search.CellOf(node)) ==
                    step.cells.end())
                    step.cells.push_back(search.CellOf(node));
                digits |= DigitBit(search.DigitOf(node));
            }
            step.digits = DigitsOf(digits);
            step.eliminations = std::move(eliminations);
            bestWeight = weight;
            best = std::move(step);
        }
    }
    return best;
}

}  // namespace Fenwold::Sudoku
