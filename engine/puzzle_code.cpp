// SPDX-License-Identifier: MIT
#include "engine/puzzle_code.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/utf8.h"

namespace lumikado {

namespace {

// C(n, k) for n <= 64; C(64, 32) < 2^61.
using Binomials = std::array<std::array<std::uint64_t, squareCount + 1>, squareCount + 1>;
constexpr Binomials binomialTable()
{
    Binomials c{};
    for (int n = 0; n <= squareCount; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= n; ++k)
            c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
    }
    return c;
}
constexpr Binomials binomial = binomialTable();

// Bits that hold the numbers 0 to `count` - 1.
constexpr int widthFor(std::uint64_t count) { return count <= 1 ? 0 : std::bit_width(count - 1); }

constexpr int bitsPerCharacter = 5;    // 32 characters in the alphabet
constexpr int charactersPerGroup = 5;  // between the hyphens
constexpr int lookoutKinds = personCount + 1;  // nobody, or one of the people
constexpr int countBits = 7;  // 0 to 64 occupied squares
constexpr int kindsPerChunk = 5;  // 3^5 = 243 kinds of five squares in 8 bits
constexpr int lookoutsPerChunk = 8;  // 6^8 = 1679616 in 21 bits
constexpr std::uint64_t power(std::uint64_t base, int e) { return e == 0 ? 1 : base * power(base, e - 1); }
constexpr int lookoutChunkBits = widthFor(power(lookoutKinds, lookoutsPerChunk));

class BitWriter {
public:
    void put(std::uint64_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            m_bits.push_back((value >> i) & 1);
    }
    // Five bits to a character, the last padded with zeros.
    std::vector<int> characters() const
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < m_bits.size(); i += bitsPerCharacter) {
            int v = 0;
            for (std::size_t j = i; j < i + bitsPerCharacter; ++j)
                v = v * 2 + (j < m_bits.size() ? m_bits[j] : 0);
            out.push_back(v);
        }
        return out;
    }

private:
    std::vector<bool> m_bits;
};

class BitReader {
public:
    explicit BitReader(const std::vector<int> &characters)
    {
        for (int c : characters)
            for (int i = 4; i >= 0; --i)
                m_bits.push_back((c >> i) & 1);
    }
    // False past the end.
    bool get(int bits, std::uint64_t &value)
    {
        value = 0;
        if (m_next + static_cast<std::size_t>(bits) > m_bits.size())
            return false;
        for (int i = 0; i < bits; ++i)
            value = value * 2 + m_bits[m_next++];
        return true;
    }
    std::size_t left() const { return m_bits.size() - m_next; }
    bool restIsZero() const
    {
        for (std::size_t i = m_next; i < m_bits.size(); ++i)
            if (m_bits[i])
                return false;
        return true;
    }

private:
    std::vector<bool> m_bits;
    std::size_t m_next = 0;
};

// Arithmetic in GF(32), x^5 + x^2 + 1: a weighted sum there changes with
// any one character changed and with any two different neighbours swapped.
constexpr int timesX(int a) { return (a & 16) ? ((a << 1) ^ 0b100101) & 31 : a << 1; }
constexpr int multiply(int a, int b)
{
    int product = 0;
    for (; b; b >>= 1, a = timesX(a))
        if (b & 1)
            product ^= a;
    return product;
}
// x^n, whose powers repeat every 31.
constexpr int xPower(int n)
{
    int p = 1;
    for (int i = 0; i < n % 31; ++i)
        p = timesX(p);
    return p;
}

// Σ value_i x^(i+1) over the characters; the check c makes it, with c x^(n+1), zero.
int weightedSum(const std::vector<int> &values)
{
    int sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum ^= multiply(values[i], xPower(static_cast<int>(i) + 1));
    return sum;
}
int checkFor(const std::vector<int> &values)
{
    const int n = static_cast<int>(values.size()) + 1;
    return multiply(weightedSum(values), xPower(31 - n % 31));
}

// The value of an alphabet character, its look-alikes read as it; -1 if none.
int valueOf(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    if (c == 'I' || c == 'L')
        c = '1';
    const std::size_t at = codeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The squares with a mirror or finish mark, the kinds, the lookouts.
std::vector<int> payloadOf(const PuzzleFace &face)
{
    std::vector<int> occupied;
    std::vector<int> kinds;  // 0 slash, 1 backslash, 2 finish mark
    for (int n = 0; n < squareCount; ++n) {
        const Symbol c = face.squares[squareAt(n)];
        if (isMirrorOrFinish(c)) {
            occupied.push_back(n);
            kinds.push_back(c == symbol::slash ? 0 : c == symbol::backslash ? 1 : 2);
        }
    }
    const int k = static_cast<int>(occupied.size());
    BitWriter bits;
    bits.put(static_cast<std::uint64_t>(k), countBits);
    // The set of squares by its rank among all sets of k squares.
    std::uint64_t rank = 0;
    for (int i = 0; i < k; ++i)
        rank += binomial[occupied[i]][i + 1];
    bits.put(rank, widthFor(binomial[squareCount][k]));
    const bool finishMarks = std::find(kinds.begin(), kinds.end(), 2) != kinds.end();
    bits.put(finishMarks, 1);
    if (!finishMarks) {
        for (int kind : kinds)
            bits.put(static_cast<std::uint64_t>(kind), 1);
    } else {
        for (int i = 0; i < k; i += kindsPerChunk) {
            const int digits = std::min(kindsPerChunk, k - i);
            std::uint64_t chunk = 0;
            for (int j = i + digits - 1; j >= i; --j)
                chunk = chunk * 3 + static_cast<std::uint64_t>(kinds[static_cast<std::size_t>(j)]);
            bits.put(chunk, widthFor(power(3, digits)));
        }
    }
    for (int i = 0; i < lookoutCount; i += lookoutsPerChunk) {
        std::uint64_t chunk = 0;
        for (int j = i + lookoutsPerChunk - 1; j >= i; --j)
            chunk = chunk * lookoutKinds + static_cast<std::uint64_t>(face.seen[j]);
        bits.put(chunk, lookoutChunkBits);
    }
    return bits.characters();
}

// The face a payload holds, or nothing where it is not one the writer makes.
std::optional<PuzzleFace> faceOf(const std::vector<int> &payload)
{
    BitReader bits(payload);
    std::uint64_t k = 0, rank = 0, finishMarks = 0;
    if (!bits.get(countBits, k) || k > squareCount)
        return std::nullopt;
    const int count = static_cast<int>(k);
    if (!bits.get(widthFor(binomial[squareCount][count]), rank) || rank >= binomial[squareCount][count])
        return std::nullopt;
    std::vector<int> occupied(static_cast<std::size_t>(count));
    for (int i = count - 1, n = squareCount - 1; i >= 0; --i) {
        while (binomial[n][i + 1] > rank)
            --n;
        occupied[static_cast<std::size_t>(i)] = n;
        rank -= binomial[n][i + 1];
        --n;
    }
    if (!bits.get(1, finishMarks))
        return std::nullopt;
    std::vector<int> kinds;
    if (!finishMarks) {
        for (int i = 0; i < count; ++i) {
            std::uint64_t kind = 0;
            if (!bits.get(1, kind))
                return std::nullopt;
            kinds.push_back(static_cast<int>(kind));
        }
    } else {
        for (int i = 0; i < count; i += kindsPerChunk) {
            const int digits = std::min(kindsPerChunk, count - i);
            std::uint64_t chunk = 0;
            if (!bits.get(widthFor(power(3, digits)), chunk) || chunk >= power(3, digits))
                return std::nullopt;
            for (int j = 0; j < digits; ++j, chunk /= 3)
                kinds.push_back(static_cast<int>(chunk % 3));
        }
        // Written so only where there is one: one puzzle, one code.
        if (std::find(kinds.begin(), kinds.end(), 2) == kinds.end())
            return std::nullopt;
    }
    PuzzleFace face;
    for (int i = 0; i < count; ++i)
        face.squares[squareAt(occupied[static_cast<std::size_t>(i)])] =
            kinds[static_cast<std::size_t>(i)] == 0   ? symbol::slash
            : kinds[static_cast<std::size_t>(i)] == 1 ? symbol::backslash
                                                      : symbol::finish;
    for (int i = 0; i < lookoutCount; i += lookoutsPerChunk) {
        std::uint64_t chunk = 0;
        if (!bits.get(lookoutChunkBits, chunk) || chunk >= power(lookoutKinds, lookoutsPerChunk))
            return std::nullopt;
        for (int j = i; j < i + lookoutsPerChunk; ++j, chunk /= lookoutKinds)
            face.seen[static_cast<std::size_t>(j)] = static_cast<Symbol>(chunk % lookoutKinds);
    }
    // Padding only, never a whole character more.
    if (bits.left() >= bitsPerCharacter || !bits.restIsZero())
        return std::nullopt;
    return face;
}

// The bits of the kinds of `count` squares, written with finish marks.
constexpr int kindBits(int count)
{
    return (count / kindsPerChunk) * widthFor(power(3, kindsPerChunk)) +
           widthFor(power(3, count % kindsPerChunk));
}
constexpr int payloadCharacters(int bits) { return (bits + bitsPerCharacter - 1) / bitsPerCharacter; }

// The length of a payload that takes `count` squares (0 where there are
// more than 64), with finish marks or without.
constexpr int payloadFor(int count, bool finishMarks)
{
    if (count < 0 || count > squareCount)
        return 0;
    return payloadCharacters(countBits + widthFor(binomial[squareCount][count]) + 1 +
                             (finishMarks ? kindBits(count) : count) + 4 * lookoutChunkBits);
}

// The length the start of a payload gives, its count of squares and
// whether there are finish marks; 0 where it gives none.
int expectedPayload(const std::vector<int> &payload)
{
    BitReader bits(payload);
    std::uint64_t count = 0, rank = 0, finishMarks = 0;
    if (!bits.get(countBits, count) || count > squareCount ||
        !bits.get(widthFor(binomial[squareCount][count]), rank) || !bits.get(1, finishMarks))
        return 0;
    return payloadFor(static_cast<int>(count), finishMarks != 0);
}

// The shortest payload takes no square; the longest, about half of them,
// where the rank of their set is longest.
constexpr int shortestPayload = payloadFor(0, false);
constexpr int longestPayload = [] {
    int longest = 0;
    for (int count = 0; count <= squareCount; ++count)
        longest = std::max(longest, payloadFor(count, true));
    return longest;
}();

// One code point of UTF-8 text, from `at`, which moves past it; a byte
// that is not UTF-8 reads as U+FFFD, never part of a code.
char32_t nextCodePoint(std::string_view text, std::size_t &at)
{
    const CodePoint c = codePointAt(text, at);
    at += c.length > 0 ? c.length : 1;
    return c.length > 0 ? c.value : 0xFFFD;
}

}  // namespace

std::string puzzleCode(const PuzzleFace &face)
{
    std::vector<int> values{valueOf(codeVersion)};
    const std::vector<int> payload = payloadOf(face);
    values.insert(values.end(), payload.begin(), payload.end());
    values.push_back(checkFor(values));
    std::string code(codePrefix);
    code += codeVersion;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if ((i - 1) % charactersPerGroup == 0)
            code += '-';
        code += codeAlphabet[static_cast<std::size_t>(values[i])];
    }
    return code;
}

namespace {

// What a sentence puts round a code it quotes, once full-width forms are
// read as the plain ones: "Copied: LK1-….", 「LK1-…」, (LK1-…).
bool surrounds(char32_t c)
{
    switch (c) {
    case ' ': case '\t': case '\n': case '\r': case 0x3000:
    case '.': case ',': case 0x3002: case 0x3001:         // . , 。 、
    case '"': case '\'': case 0x201C: case 0x201D:       // " ' “ ”
    case 0x2018: case 0x2019:                              // ‘ ’
    case 0x300C: case 0x300D: case 0x300E: case 0x300F:  // 「 」 『 』
    case '(': case ')':
        return true;
    default:
        return false;
    }
}

char32_t plainForm(char32_t c) { return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c; }

// `text` without what surrounds the code in it; inside, every character counts.
std::string_view withoutSurroundings(std::string_view text)
{
    std::size_t begin = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!surrounds(plainForm(nextCodePoint(text, at))))
            break;
        begin = at;
    }
    std::size_t end = begin;
    for (std::size_t at = begin; at < text.size();)
        if (!surrounds(plainForm(nextCodePoint(text, at))))
            end = at;
    return text.substr(begin, end - begin);
}

}  // namespace

ReadCode readPuzzleCode(std::string_view typed)
{
    ReadCode read;
    const std::string_view text = withoutSurroundings(typed);
    // As typed: spaces and hyphens left out, full-width forms (as a Japanese
    // input method gives them) read as the plain ones.
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = plainForm(nextCodePoint(text, at));
        if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000 || c == 0x30FC ||
            (c >= 0x2010 && c <= 0x2015) || c == 0x2212)
            continue;
        const bool prefix = plain.size() < codePrefix.size();
        if (c >= 0x80 || (!prefix && valueOf(static_cast<char>(c)) < 0) ||
            (prefix && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))) {
            if (prefix)
                return read;  // notACode
            read.error = CodeError::badCharacter;
            read.character = std::string(text.substr(start, at - start));
            return read;
        }
        plain += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    }
    if (plain.size() < codePrefix.size() || std::string_view(plain).substr(0, codePrefix.size()) != codePrefix)
        return read;  // notACode
    if (plain.size() == codePrefix.size()) {
        read.error = CodeError::tooShort;
        return read;
    }
    std::vector<int> values;
    for (std::size_t i = codePrefix.size(); i < plain.size(); ++i)
        values.push_back(valueOf(plain[i]));
    if (values.front() != valueOf(codeVersion)) {
        read.error = CodeError::unknownVersion;
        return read;
    }
    const int payload = static_cast<int>(values.size()) - 2;
    if (payload < shortestPayload) {
        read.error = CodeError::tooShort;
        return read;
    }
    if (payload > longestPayload) {
        read.error = CodeError::tooLong;
        return read;
    }
    const int check = values.back();
    values.pop_back();
    if (checkFor(values) != check) {
        // Characters left out or added show in the length its count of
        // mirrors gives; else one was typed wrong.
        const int expected = expectedPayload(std::vector<int>(values.begin() + 1, values.end()));
        read.error = expected == 0            ? CodeError::mistyped
                     : payload < expected ? CodeError::tooShort
                     : payload > expected ? CodeError::tooLong
                                          : CodeError::mistyped;
        return read;
    }
    const std::vector<int> payloadValues(values.begin() + 1, values.end());
    read.face = faceOf(payloadValues);
    if (!read.face) {
        // Its check matches, by chance, what is not a puzzle: its length
        // does not fit its count of mirrors, or it was never written so.
        read.error = CodeError::mistyped;
    }
    return read;
}

}  // namespace lumikado
