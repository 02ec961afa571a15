// SPDX-License-Identifier: MIT
#include "engine/deduction.h"

#include <algorithm>
#include <bit>

namespace lumikado {

namespace {

// The 1 has the set's own type because n runs up to 63: shifting a plain int that far would be
// undefined.
constexpr SquareSet bitOf(int n) { return SquareSet{1} << n; }
// s & (s - 1) clears the lowest bit, so nothing is left only where one bit was set: 1000 & 0111 is
// 0, while 1010 & 1001 leaves 1000. The empty set needs its own test, as it would pass the second.
bool single(SquareSet s) { return s != 0 && (s & (s - 1)) == 0; }
Symbol personAt(int p) { return static_cast<Symbol>(symbol::personA + p); }
// For persons only: symbol::empty would give -1, so a symbol read from a lookout is tested with
// isPerson first.
int indexOf(Symbol person) { return person - symbol::personA; }

SquareSet everyone(const Candidates &known)
{
    SquareSet all = 0;
    for (const SquareSet s : known)
        all |= s;
    return all;
}

// A square holds one person: where one is known to stand, nobody else does.
Candidates oneToASquare(Candidates known)
{
    // One removal can pin another person, so passes repeat until nothing changes. With A {7, 9}, B
    // {3, 7} and C {3}, the first pass cuts B to {7} and the second cuts A to {9}. Sets only
    // shrink, so this ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int p = 0; p < personCount; ++p)
            if (single(known[p]))
                for (int q = 0; q < personCount; ++q)
                    if (q != p && (known[q] & known[p])) {
                        // If two persons are pinned to the same square, the first keeps it and the
                        // other's set becomes empty, which contradicts() then reports.
                        known[q] &= ~known[p];
                        changed = true;
                    }
    }
    return known;
}

}  // namespace

std::vector<Cell> squaresOf(SquareSet set)
{
    std::vector<Cell> out;
    // Takes the lowest bit each time, so the cells come in order of square number; an empty set
    // gives an empty vector.
    for (; set; set &= set - 1)
        out.push_back(squareAt(std::countr_zero(set)));
    return out;
}

Deduction::Deduction(const Grid &squares, const LookoutsSeen &seen) : m_squares(squares), m_seen(seen)
{
    // A square with any symbol on it, mirror or finish mark alike, stays out of m_free, so start()
    // offers it to nobody.
    for (int n = 0; n < squareCount; ++n)
        if (!isOccupied(squares[squareAt(n)]))
            m_free |= bitOf(n);
    for (int e = 0; e < lookoutCount; ++e)
        m_lines[e] = lineSquares(squares, lookouts[e]);
}

Candidates Deduction::start() const
{
    Candidates all;
    all.fill(m_free);
    return all;
}

// The complement also has the bits of occupied squares; finish() masks them off with m_free.
SquareSet Deduction::nobodyAt(const Candidates &known) const { return ~everyone(known); }

// False does not promise an answer. Until everybody is placed, only an empty set or two persons
// fixed on one square count as a contradiction; the lookouts are compared once each set is a
// single square.
bool Deduction::contradicts(const Candidates &known) const
{
    SquareSet placed = 0;
    bool everybody = true;
    for (const SquareSet s : known) {
        if (s == 0)
            return true;
        if (single(s)) {
            if (placed & s)
                return true;
            placed |= s;
        } else {
            everybody = false;
        }
    }
    if (!everybody)
        return false;
    // Everybody placed: each lookout must see whom it shows.
    for (int e = 0; e < lookoutCount; ++e) {
        Symbol first = symbol::empty;
        for (const int n : m_lines[e].squares) {
            // Each set is one square here, so equality tells who stands on n. If the line runs out
            // with nobody found, first stays empty, which fits only a lookout that shows nobody.
            for (int p = 0; p < personCount && first == symbol::empty; ++p)
                if (known[p] == bitOf(n))
                    first = personAt(p);
            if (first != symbol::empty)
                break;
        }
        if (first != m_seen[e])
            return true;
    }
    return false;
}

// Completes a step whose rule has already narrowed step.after: spreads the one-to-a-square
// consequences, then works out what is new against `before`. The order matters, since the
// spreading may itself empty squares or place somebody.
void Deduction::finish(Step &step, const Candidates &before) const
{
    step.after = oneToASquare(step.after);
    step.nobody = nobodyAt(step.after) & ~nobodyAt(before) & m_free;
    // The step's own person first, if it is placed now; else the first who is.
    const auto placedNow = [&](int p) { return single(step.after[p]) && !single(before[p]); };
    std::optional<int> shown;
    if (step.person && placedNow(indexOf(*step.person)))
        shown = indexOf(*step.person);
    for (int p = 0; p < personCount && !shown; ++p)
        if (placedNow(p))
            shown = p;
    if (shown) {
        step.placedPerson = personAt(*shown);
        step.placed = squareAt(std::countr_zero(step.after[*shown]));
    }
}

std::optional<Deduction::Step> Deduction::simpleStep(const Candidates &known, Rule rule) const
{
    const auto changed = [&](Step step) -> std::optional<Step> {
        // Compared before finish() runs, so a step is returned only if the rule itself removed a
        // candidate. Callers that loop on steps rely on this to come to an end.
        if (step.after == known)
            return std::nullopt;
        finish(step, known);
        return step;
    };
    switch (rule) {
    case Rule::nobodySeen:
        for (int e = 0; e < lookoutCount; ++e) {
            // A line already cleared of candidates is passed over, or the first blank lookout
            // would hide the ones after it.
            if (m_seen[e] != symbol::empty || !(everyone(known) & m_lines[e].all))
                continue;
            Step step{.rule = rule, .lookouts = {e}, .looked = m_lines[e].all & m_free, .after = known};
            for (SquareSet &s : step.after)
                s &= ~m_lines[e].all;
            return changed(step);
        }
        break;
    case Rule::crossing:
        for (int p = 0; p < personCount; ++p) {
            Step step{.rule = rule, .person = personAt(p), .after = known};
            // Whoever a lookout shows stands somewhere on its line, so the person must be on all
            // the lines that show them. Lines holding {4, 12, 20} and {12, 13} leave only 12. An
            // empty result is kept as a step, for contradicts() to find.
            SquareSet on = m_free;
            for (int e = 0; e < lookoutCount; ++e)
                if (m_seen[e] == personAt(p)) {
                    step.lookouts.push_back(e);
                    on &= m_lines[e].all;
                }
            if (step.lookouts.empty())
                continue;
            step.after[p] &= on;
            step.looked = step.after[p];
            if (std::optional<Step> taken = changed(step))
                return taken;
        }
        break;
    case Rule::firstOnLine:
    case Rule::unseenPerson: {
        // Who stands before square n on line e, for whom a lookout shows q:
        // q, on a square of its own, before n.
        const auto qBefore = [&](int e, int q, int n) {
            const LineSquares &line = m_lines[static_cast<std::size_t>(e)];
            for (SquareSet c = known[q] & line.all; c; c &= c - 1) {
                const int t = std::countr_zero(c);
                // Only squares strictly nearer the lookout count: q standing on n itself would not
                // hide another person there.
                if (t != n && line.index[t] < line.index[n])
                    return true;
            }
            return false;
        };
        std::array<bool, personCount> seenBySomeone{};
        // A person shown by no lookout is left to Rule::unseenPerson, except on squares that are
        // barred to everybody.
        for (const Symbol s : m_seen)
            if (isPerson(s))
                seenBySomeone[indexOf(s)] = true;
        if (rule == Rule::firstOnLine) {
            for (int e = 0; e < lookoutCount; ++e) {
                if (!isPerson(m_seen[e]))
                    continue;
                const int q = indexOf(m_seen[e]);
                const LineSquares &line = m_lines[e];
                Step step{.rule = rule, .lookouts = {e}, .person = m_seen[e], .after = known};
                // Anyone else seen somewhere stands beyond the first square q may stand on.
                for (const int n : line.squares) {
                    const SquareSet b = bitOf(n);
                    const bool qFirst = !qBefore(e, q, n);
                    // From here on q may already stand nearer, so somebody on n could be hidden.
                    // If the line runs s0, s1, s2, s3 and q may be on s1 or s3, then s0 is cleared
                    // for everybody, s1 for the other seen persons, and the walk stops at s2.
                    if (!qFirst)
                        break;
                    step.looked |= b;
                    for (int p = 0; p < personCount; ++p)
                        if (p != q && seenBySomeone[p])
                            step.after[p] &= ~b;
                    // Between the lookout and q's first square nobody stands at all.
                    if (!(known[q] & b))
                        for (int p = 0; p < personCount; ++p)
                            step.after[p] &= ~b;
                }
                if (std::optional<Step> taken = changed(step))
                    return taken;
            }
        } else {
            for (int p = 0; p < personCount; ++p) {
                if (seenBySomeone[p])
                    continue;
                Step step{.rule = rule, .person = personAt(p), .after = known};
                for (SquareSet c = known[p]; c; c &= c - 1) {
                    const int n = std::countr_zero(c);
                    for (int e = 0; e < lookoutCount; ++e) {
                        // Index below 0 means that n is not on this line. Lookouts showing nobody
                        // are skipped too, as Rule::nobodySeen clears their lines.
                        if (m_lines[e].index[n] < 0 || !isPerson(m_seen[e]))
                            continue;
                        // With q unable to stand nearer, a person on n would block q from view, so
                        // the lookout could not show q. One such lookout is enough to rule out n.
                        if (!qBefore(e, indexOf(m_seen[e]), n)) {
                            step.after[p] &= ~bitOf(n);
                            step.looked |= bitOf(n);
                            if (std::find(step.lookouts.begin(), step.lookouts.end(), e) == step.lookouts.end())
                                step.lookouts.push_back(e);
                            break;
                        }
                    }
                }
                if (std::optional<Step> taken = changed(step))
                    return taken;
            }
        }
        break;
    }
    default: break;
    }
    return std::nullopt;
}

// Applies the simple rules until none finds anything, going back to the first rule after each
// step. On a contradiction it returns the contradictory sets instead of the last sound ones, so
// the caller must test the result.
Candidates Deduction::settled(Candidates known, Rule hardest) const
{
    for (;;) {
        std::optional<Step> step;
        for (int r = 0; r <= static_cast<int>(hardest) && r <= static_cast<int>(Rule::unseenPerson) && !step; ++r)
            step = simpleStep(known, Rule(r));
        if (!step || contradicts(step->after))
            return step ? step->after : known;
        known = step->after;
    }
}

// Supposes a person on one candidate square and follows the simple rules from there; if that
// contradicts, the square is struck out. Suppositions are never nested, and a candidate that
// survives proves nothing.
std::optional<Deduction::Step> Deduction::ifThenStep(const Candidates &known) const
{
    for (int p = 0; p < personCount; ++p) {
        if (single(known[p]))
            continue;
        for (SquareSet c = known[p]; c; c &= c - 1) {
            const int n = std::countr_zero(c);
            Candidates supposed = known;
            supposed[p] = bitOf(n);
            supposed = oneToASquare(supposed);
            if (!contradicts(settled(supposed, Rule::unseenPerson)))
                continue;
            Step step{.rule = Rule::ifThen, .person = personAt(p), .supposed = squareAt(n),
                      .looked = bitOf(n), .after = known};
            step.after[p] &= ~bitOf(n);
            finish(step, known);
            return step;
        }
    }
    return std::nullopt;
}

std::optional<Deduction::Step> Deduction::next(const Candidates &known, Rule hardest) const
{
    std::optional<Step> step = uncited(known, hardest);
    // A free choice is not forced by the lookouts, so there is no set of them to cite for it.
    if (step && step->rule != Rule::freeChoice)
        cite(*step, known);
    return step;
}

bool Deduction::follows(const Step &step, const Candidates &known, LookoutSet heeded) const
{
    // Nobody stands where the step says they cannot, in any placement that
    // fits what was known and the heeded lookouts.
    for (int p = 0; p < personCount; ++p) {
        // If A could be on {3, 9} and the step leaves {3}, the solver is asked for a placement
        // with A on 9. Finding one means the heeded lookouts do not justify the step.
        const SquareSet ruledOut = known[p] & ~step.after[p];
        if (!ruledOut)
            continue;
        Candidates there = known;
        there[p] = ruledOut;
        if (solve(m_squares, m_seen, 1, {}, there, heeded).count > 0)
            return false;
    }
    return true;
}

void Deduction::cite(Step &step, const Candidates &known) const
{
    LookoutSet heeded = 0;
    for (const int e : step.lookouts)
        heeded |= lookoutBit(e);
    // A supposition may lean on any lookout: start from all of them.
    if (!follows(step, known, heeded))
        heeded = allLookouts;
    // Leaving one out where the rest still do makes the set smaller and
    // never lets back one left out before: what stays is needed.
    for (int e = 0; e < lookoutCount; ++e)
        if ((heeded & lookoutBit(e)) && follows(step, known, heeded & ~lookoutBit(e)))
            heeded &= ~lookoutBit(e);
    // The rule's own first: the first rung names it.
    std::vector<int> cited;
    for (const int e : step.lookouts)
        if (heeded & lookoutBit(e))
            cited.push_back(e);
    // Lookouts the rule did not name follow in index order, as when a supposition had to start
    // from all of them.
    for (int e = 0; e < lookoutCount; ++e)
        if ((heeded & lookoutBit(e)) && std::find(cited.begin(), cited.end(), e) == cited.end())
            cited.push_back(e);
    step.lookouts = std::move(cited);
}

// Tries the rules in order up to `hardest` and returns the first step found. Nothing is returned
// for a finished or contradictory position as well as when the rules are exhausted, so callers
// must check which it was.
std::optional<Deduction::Step> Deduction::uncited(const Candidates &known, Rule hardest) const
{
    if (contradicts(known) || std::all_of(known.begin(), known.end(), single))
        return std::nullopt;
    for (int r = 0; r <= static_cast<int>(hardest) && r <= static_cast<int>(Rule::unseenPerson); ++r)
        if (std::optional<Step> step = simpleStep(known, Rule(r)))
            return step;
    if (hardest >= Rule::ifThen)
        if (std::optional<Step> step = ifThenStep(known))
            return step;
    if (hardest >= Rule::freeChoice)
        return freeChoiceStep(known);
    return std::nullopt;
}

std::optional<Deduction::Step> Deduction::freeChoiceStep(const Candidates &known) const
{
    // Where each person stands in some answer that fits what is known.
    Candidates somewhere{};
    std::optional<PersonSquares> first;
    solve(m_squares, m_seen, 64, [&](const PersonSquares &answer) {
        if (!first)
            first = answer;
        // Gathers the squares each person takes over the answers visited. Two different answers
        // are enough to leave some person with more than one square, and that person is offered as
        // the choice.
        for (int p = 0; p < personCount; ++p)
            somewhere[p] |= squareBit(answer[p]);
    }, known);
    if (!first)
        return std::nullopt;
    for (int p = 0; p < personCount; ++p) {
        if (single(somewhere[p]))
            continue;
        Step step{.rule = Rule::freeChoice, .person = personAt(p), .looked = somewhere[p], .after = known};
        step.after[p] = squareBit((*first)[p]);
        finish(step, known);
        return step;
    }
    // Every answer the same: only the rules have not found it.
    Step step{.rule = Rule::freeChoice, .after = known};
    // Places everybody in one step, since no person had a second square.
    for (int p = 0; p < personCount; ++p)
        step.after[p] = squareBit((*first)[p]);
    finish(step, known);
    return step;
}

std::vector<Deduction::Step> Deduction::explanation() const
{
    std::vector<Step> steps;
    Candidates known = start();
    while (std::optional<Step> step = next(known)) {
        steps.push_back(*step);
        // Several answers part here: which to take is the player's.
        if (step->rule == Rule::freeChoice)
            break;
        // Each step starts from the result of the one before, so steps make sense only in this
        // order.
        known = step->after;
    }
    return steps;
}

// The grade is the hardest rule used along the way, however often easier ones helped. Free choice
// is not allowed, so a puzzle that the rules up to Rule::ifThen cannot finish gets no grade.
std::optional<Rule> Deduction::grade() const
{
    Candidates known = start();
    Rule hardest = Rule::nobodySeen;
    while (std::optional<Step> step = uncited(known, Rule::ifThen)) {
        hardest = std::max(hardest, step->rule);
        known = step->after;
    }
    // The loop also stops on a contradiction, and a full placement may still disagree with a
    // lookout, so both are tested.
    if (!std::all_of(known.begin(), known.end(), single) || contradicts(known))
        return std::nullopt;
    return hardest;
}

}  // namespace lumikado
