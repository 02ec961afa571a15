// SPDX-License-Identifier: MIT
#include "engine/solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace lumikado {

namespace {


constexpr SquareSet bit(int n) { return SquareSet{1} << n; }

using Line = LineSquares;

constexpr std::array<int, personCount> unplaced()
{
    std::array<int, personCount> at{};
    at.fill(-1);
    return at;
}

class Search {
public:
    Search(const Grid &squares, const LookoutsSeen &seen, int limit,
           const std::function<void(const PersonSquares &)> &each, const std::optional<Candidates> &within,
           LookoutSet heeded)
        : m_seen(seen), m_limit(limit), m_each(each)
    {
        for (int e = 0; e < lookoutCount; ++e)
            if (heeded & lookoutBit(e))
                m_heeded.push_back(e);
        for (int n = 0; n < squareCount; ++n)
            if (!isOccupied(squares[squareAt(n)]))
                m_free |= bit(n);
        SquareSet watched = 0;  // squares a lookout that sees nobody looks over
        for (const int e : m_heeded) {
            m_lines[e] = lineSquares(squares, lookouts[e]);
            if (seen[e] == symbol::empty)
                watched |= m_lines[e].all;
        }
        // A person on a line that sees nobody would be seen; a person seen
        // by a lookout stands on its line.
        m_free &= ~watched;
        for (int p = 0; p < personCount; ++p) {
            m_candidates[p] = within ? m_free & (*within)[p] : m_free;
            for (const int e : m_heeded)
                if (seen[e] == symbol::personA + p) {
                    m_candidates[p] &= m_lines[e].all;
                    m_shown[p] = true;
                }
        }
        // Those seen first: their few squares narrow down where the others
        // may be. Within each group the fewest squares first, so that a
        // search with no answer ends early.
        for (int p = 0; p < personCount; ++p)
            m_order.push_back(p);
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            if (m_shown[a] != m_shown[b])
                return m_shown[a];
            return std::popcount(m_candidates[a]) < std::popcount(m_candidates[b]);
        });
    }

    Answers run()
    {
        place(0, 0);
        return m_answers;
    }

private:
    // Whether person p may stand on square s with those placed so far: no
    // lookout sees another person than the one it shows.
    bool fits(int p, int s) const
    {
        for (const int e : m_heeded) {
            const Line &line = m_lines[e];
            const int at = line.index[s];
            if (at < 0)
                continue;
            const Symbol shown = m_seen[e];
            if (shown == symbol::empty)
                return false;
            if (shown == symbol::personA + p) {
                // Nobody placed stands before it on this line.
                for (int q : m_order)
                    if (m_at[q] >= 0 && line.index[m_at[q]] >= 0 && line.index[m_at[q]] < at)
                        return false;
                continue;
            }
            const int q = shown - symbol::personA;
            if (m_at[q] >= 0) {
                if (line.index[m_at[q]] < 0 || line.index[m_at[q]] > at)
                    return false;
            } else if (!m_shown[p]) {
                // The ones seen are placed before any unseen one: q will not come.
                return false;
            }
        }
        return true;
    }

    void place(std::size_t k, SquareSet taken)
    {
        if (m_answers.moreThanLimit)
            return;
        if (k == m_order.size()) {
            found();
            return;
        }
        const int p = m_order[k];
        for (SquareSet left = m_candidates[p] & ~taken; left; left &= left - 1) {
            const int s = std::countr_zero(left);
            if (!fits(p, s))
                continue;
            m_at[p] = s;
            place(k + 1, taken | bit(s));
            m_at[p] = -1;
            if (m_answers.moreThanLimit)
                return;
        }
    }

    void found()
    {
        // Every line again, whole: the checks on the way see only the
        // persons placed before each.
        for (const int e : m_heeded) {
            Symbol first = symbol::empty;
            for (int s : m_lines[e].squares)
                if (const int q = personOn(s); q >= 0) {
                    first = static_cast<Symbol>(symbol::personA + q);
                    break;
                }
            if (first != m_seen[e])
                return;
        }
        if (m_answers.count == m_limit) {
            m_answers.moreThanLimit = true;
            return;
        }
        PersonSquares placement{};
        for (int p = 0; p < personCount; ++p)
            placement[p] = squareAt(m_at[p]);
        if (++m_answers.count == 1)
            m_answers.first = placement;
        if (m_each)
            m_each(placement);
    }

    int personOn(int s) const
    {
        for (int p = 0; p < personCount; ++p)
            if (m_at[p] == s)
                return p;
        return -1;
    }

    const LookoutsSeen &m_seen;
    const int m_limit;
    const std::function<void(const PersonSquares &)> &m_each;
    std::vector<int> m_heeded;
    std::array<Line, lookoutCount> m_lines;
    SquareSet m_free = 0;
    std::array<SquareSet, personCount> m_candidates{};
    std::array<bool, personCount> m_shown{};
    std::vector<int> m_order;
    std::array<int, personCount> m_at = unplaced();
    Answers m_answers;
};

}  // namespace

Answers solve(const Grid &squares, const LookoutsSeen &seen, int limit,
              const std::function<void(const PersonSquares &)> &each, const std::optional<Candidates> &within,
              LookoutSet heeded)
{
    for (const Symbol c : seen)
        if (c != symbol::empty && !isPerson(c))
            return {};
    return Search(squares, seen, limit < 0 ? 0 : limit, each, within, heeded).run();
}

}  // namespace lumikado
