// SPDX-License-Identifier: MIT
#include "game/kept/saved_text.h"

#include <array>
#include <charconv>

namespace lumikado {

namespace {

constexpr std::string_view fileName = "lumikado";
// Compared with the text's final line only. Anywhere between the heading and that line, "end" is
// read as an ordinary key.
constexpr std::string_view lastLine = "end";

}  // namespace

// Gives, for example, "lumikado state 2". `read` expects exactly three words here, so a `kind`
// with a space in it could not be read back.
std::string savedHeading(std::string_view kind, int version)
{
    return std::string(fileName) + " " + std::string(kind) + " " + std::to_string(version);
}

// Splits the text into lines, checks the heading, the version and the last line, and only then
// stores the fields. Any failure leaves `m_problem` set, which also keeps `whole` false. Unknown
// keys are not refused here: they stay in `m_values` until `whole` finds them left over.
SavedFields SavedFields::read(std::string_view text, std::string_view kind, int version, int oldest)
{
    // Without an `oldest`, only files of exactly `version` are read.
    if (oldest == 0)
        oldest = version;
    SavedFields fields;
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Every line ends in a newline: one that does not was cut short.
        if (end == std::string_view::npos) {
            fields.m_problem = SavedProblem::damaged;
            return fields;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // An empty text has no first line. The empty heading then fails the size check below, which
    // also makes the later `lines.back()` valid.
    const std::vector<std::string_view> heading = lines.empty() ? std::vector<std::string_view>{} : wordsOf(lines.front());
    if (heading.size() != 3 || heading[0] != fileName || heading[1] != kind) {
        fields.m_problem = SavedProblem::damaged;
        return fields;
    }
    const std::optional<std::int64_t> written = readNumber(heading[2], 1, 9999);
    if (!written) {
        fields.m_problem = SavedProblem::damaged;
    } else if (*written > version) {
        // Tested before the last line is looked at, so a file with a higher version is reported as
        // newer even if it does not finish with "end".
        fields.m_problem = SavedProblem::newer;
    } else if (*written < oldest || lines.back() != lastLine) {
        fields.m_problem = SavedProblem::damaged;
    } else {
        fields.m_version = static_cast<int>(*written);
    }
    if (fields.m_problem)
        return fields;
    // Skips the heading and the last line. Only the first space splits a line: "a b c" is key "a"
    // with value "b c", and a line with no space is a key with an empty value. A blank line or a
    // repeated key is damage.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (key.empty() || !fields.m_values.emplace(std::string(key), std::string(value)).second) {
            fields.m_problem = SavedProblem::damaged;
            return fields;
        }
    }
    return fields;
}

// A missing key gives an empty view and sets `m_bad`, so a caller can take all its fields first
// and ask `whole` once at the end. Taking the same key twice counts as missing.
std::string_view SavedFields::take(const std::string &key)
{
    // The value stays alive in `m_taken` for as long as the fields do.
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        m_bad = true;
        return {};
    }
    // A deque does not move its elements when it grows at the end, so views handed out earlier
    // stay valid. In a vector, short strings would move and leave those views dangling.
    m_taken.push_back(std::move(found->second));
    m_values.erase(found);
    return m_taken.back();
}

std::optional<std::string_view> SavedFields::takeIfThere(const std::string &key)
{
    // Asking first keeps `take` from setting `m_bad` for a field that may be absent.
    if (!m_values.contains(key))
        return std::nullopt;
    return take(key);
}

std::vector<std::pair<std::string, std::string_view>> SavedFields::takeEach(std::string_view prefix)
{
    std::vector<std::pair<std::string, std::string_view>> taken;
    // The map is sorted, so keys sharing a prefix stand together from here on. Their order is that
    // of text: "p10" comes before "p2". Finding none is not damage.
    auto at = m_values.lower_bound(prefix);
    while (at != m_values.end() && std::string_view(at->first).starts_with(prefix)) {
        m_taken.push_back(std::move(at->second));
        // The rest of the key is copied out because the erase below destroys the key itself.
        taken.emplace_back(at->first.substr(prefix.size()), m_taken.back());
        at = m_values.erase(at);
    }
    return taken;
}

// Never returns an empty list: an empty text gives one empty word. Two spaces in a row give an
// empty word between them, so a doubled space changes the count.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    while (true) {
        const std::size_t space = text.find(' ');
        words.push_back(text.substr(0, space));
        if (space == std::string_view::npos)
            return words;
        text.remove_prefix(space + 1);
    }
}

std::string savedNumber(std::int64_t n) { return std::to_string(n); }

std::optional<std::int64_t> readNumber(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be the number: "12x", " 12" and "+12" are refused, as is one too large
    // for 64 bits. Leading zeros pass, and both bounds are included.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || n < lowest || n > highest)
        return std::nullopt;
    return n;
}

std::string savedDate(std::chrono::year_month_day date)
{
    const auto digits = [](int n, std::size_t width) {
        std::string text = std::to_string(n);
        // The comparison comes before the subtraction because the sizes are unsigned and would
        // wrap round for a number wider than `width`.
        return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
    };
    return digits(static_cast<int>(date.year()), 4) + "-" + digits(static_cast<int>(static_cast<unsigned>(date.month())), 2) +
           "-" + digits(static_cast<int>(static_cast<unsigned>(date.day())), 2);
}

std::optional<std::chrono::year_month_day> readDate(std::string_view text)
{
    // Exactly as written: four figures, two and two.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<std::int64_t> y = readNumber(text.substr(0, 4), 1, 9999);
    const std::optional<std::int64_t> m = readNumber(text.substr(5, 2), 1, 12);
    const std::optional<std::int64_t> d = readNumber(text.substr(8, 2), 1, 31);
    if (!y || !m || !d)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*y)},
                                           std::chrono::month{static_cast<unsigned>(*m)},
                                           std::chrono::day{static_cast<unsigned>(*d)}};
    // The ranges above let through days a month lacks, such as 2027-02-30; this refuses them.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string savedBool(bool b) { return b ? "yes" : "no"; }

std::optional<bool> readBool(std::string_view text)
{
    if (text == "yes")
        return true;
    if (text == "no")
        return false;
    return std::nullopt;
}


std::optional<Level> readLevel(std::string_view text)
{
    // Compares with the same `levelWord` for each level, so the accepted words are not listed a
    // second time here.
    for (int i = 0; i < levelCount; ++i)
        if (text == levelWord(static_cast<Level>(i)))
            return static_cast<Level>(i);
    return std::nullopt;
}

std::string savedCell(std::optional<Cell> cell)
{
    return cell ? std::to_string(cell->x) + "," + std::to_string(cell->y) : "-";
}

// The result tells whether the text was valid, not whether there is a cell: "-" returns true with
// `out` empty. On failure `out` is empty too, never its earlier value.
bool readCell(std::string_view text, std::optional<Cell> &out, bool anyCell)
{
    out.reset();
    if (text == "-")
        return true;
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return false;
    const std::optional<std::int64_t> x = readNumber(text.substr(0, comma), 0, gridSize - 1);
    // Everything after the first comma must be one number, so "3,4,5" fails here.
    const std::optional<std::int64_t> y = readNumber(text.substr(comma + 1), 0, gridSize - 1);
    if (!x || !y)
        return false;
    const Cell cell{static_cast<int>(*x), static_cast<int>(*y)};
    if (anyCell ? isCorner(cell.x, cell.y) : !isInterior(cell.x, cell.y))
        return false;
    out = cell;
    return true;
}

std::string savedSet(SquareSet set)
{
    std::array<char, 16> digits{};
    // The highest four bits come first: the shift runs from 60 down to 0. A set with bits 0 and 5
    // is 0x21 and ends in "21" after fourteen zeros.
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = "0123456789abcdef"[(set >> (60 - 4 * i)) & 0xf];
    return {digits.begin(), digits.end()};
}

std::optional<SquareSet> readSet(std::string_view text)
{
    // `savedSet` writes all sixteen digits, zeros included, so any other length is refused.
    // Capital letters are refused below as well.
    if (text.size() != 16)
        return std::nullopt;
    SquareSet set = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        // Each digit pushes the earlier ones four bits up: "2" then "1" gives 2, then 2 * 16 + 1 =
        // 33.
        set = set << 4 | static_cast<SquareSet>(digit);
    }
    return set;
}

// `wordsOf` splits the result back into the same words, provided none is empty or holds a space.
void addWord(std::string &text, std::string_view word)
{
    // Appended in two steps: a `const char *` + std::string here makes GCC 12
    // warn, at -O3, inside the standard library.
    if (!text.empty())
        text += ' ';
    text += word;
}

}  // namespace lumikado
