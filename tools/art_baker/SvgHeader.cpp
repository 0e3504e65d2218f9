/*
 * Finds the root <svg> start tag without a full XML parser, splits it into attributes and turns
 * the data-* ones into an SvgHeader. Control runs from RootAttributes through ParseAttributes to
 * ParsePivot and ParseSlice, and nothing after the start tag is looked at. The pieces passed along
 * are views into the caller's text, so it must outlive the parse. Every problem is thrown as a
 * runtime_error, so no half-filled header gets out.
 */
#include "tools/art_baker/SvgHeader.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace artbaker {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::runtime_error Fail(const std::string& what) {
    return std::runtime_error(what);
}

// Returns the position just after the terminator, ready for the next search; `what` only names the
// construct in the error.
std::size_t SkipPast(std::string_view text, std::size_t from, std::string_view terminator, const char* what) {
    const std::size_t end = text.find(terminator, from);
    if (end == std::string_view::npos) throw Fail(std::string("unterminated ") + what);
    return end + terminator.size();
}

// The text of the root element's start tag, from just after "<svg" to its '>'.
std::string_view RootAttributes(std::string_view text) {
    // Steps over a UTF-8 byte order mark, which would otherwise count as text before the root.
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        pos = text.find_first_not_of(kSpace, pos);
        if (pos == std::string_view::npos) throw Fail("no root element");
        if (text[pos] != '<') throw Fail("text before the root element");
        if (text.substr(pos).starts_with("<!--")) {
            pos = SkipPast(text, pos + 4, "-->", "comment");
        } else if (text.substr(pos).starts_with("<?")) {
            pos = SkipPast(text, pos + 2, "?>", "processing instruction");
        } else if (text.substr(pos).starts_with("<!")) {
            const std::size_t close = text.find('>', pos);
            const std::size_t subset = text.find('[', pos);
            // A doctype with an internal subset has '>' inside its brackets, so it ends at "]>"
            // and not at the first '>'. With no '[' at all, `subset` is npos, the largest value,
            // and the plain branch is taken.
            pos = subset < close ? SkipPast(text, subset, "]>", "doctype")
                                 : SkipPast(text, pos, ">", "doctype");
        } else {
            break;
        }
    }
    const std::size_t nameEnd = text.find_first_of(" \t\r\n/>", pos + 1);
    if (nameEnd == std::string_view::npos) throw Fail("unterminated root element");
    if (text.substr(pos + 1, nameEnd - pos - 1) != "svg") throw Fail("the root element is not <svg>");

    // A '>' inside a quoted value does not end the tag, so the scan remembers which quote
    // character is open; the other kind counts as plain text until then.
    char quote = 0;
    for (std::size_t i = nameEnd; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return text.substr(nameEnd, i - nameEnd);
        }
    }
    throw Fail("unterminated <svg> start tag");
}

struct Attribute {
    std::string_view name;
    std::string_view value;
};

std::vector<Attribute> ParseAttributes(std::string_view tag) {
    std::vector<Attribute> attributes;
    std::size_t pos = 0;
    for (;;) {
        pos = tag.find_first_not_of(kSpace, pos);
        // A '/' where a name should begin is the end of a self-closing tag.
        if (pos == std::string_view::npos || tag[pos] == '/') return attributes;
        const std::size_t nameEnd = tag.find_first_of(" \t\r\n=", pos);
        if (nameEnd == std::string_view::npos) throw Fail("attribute without a value in <svg>");
        const std::string_view name = tag.substr(pos, nameEnd - pos);
        const std::size_t eq = tag.find_first_not_of(kSpace, nameEnd);
        if (eq == std::string_view::npos || tag[eq] != '=')
            throw Fail("attribute " + std::string(name) + " has no value");
        const std::size_t open = tag.find_first_not_of(kSpace, eq + 1);
        if (open == std::string_view::npos || (tag[open] != '"' && tag[open] != '\''))
            throw Fail("attribute " + std::string(name) + " has an unquoted value");
        // Searches for the same quote character that opened the value, so "it's" is read whole.
        const std::size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos)
            throw Fail("attribute " + std::string(name) + " is unterminated");
        attributes.push_back({name, tag.substr(open + 1, close - open - 1)});
        pos = close + 1;
    }
}

// Any run of spaces and commas is one separator: "0.5, 1" and "0.5 1" both give two tokens, and an
// empty value gives none.
std::vector<std::string_view> Tokens(std::string_view value) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    for (;;) {
        pos = value.find_first_not_of(" \t\r\n,", pos);
        if (pos == std::string_view::npos) return tokens;
        const std::size_t end = std::min(value.find_first_of(" \t\r\n,", pos), value.size());
        tokens.push_back(value.substr(pos, end - pos));
        pos = end;
    }
}

template <typename T>
bool ParseNumber(std::string_view token, T& out) {
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), out);
    // The whole token has to be used up: for an int, "12px" stops at 'p' and "1.5" at '.', so both
    // are refused. Numbers too large for T fail through `error`.
    return error == std::errc() && end == token.data() + token.size();
}

void ParsePivot(std::string_view value, SvgHeader& header) {
    const std::vector<std::string_view> tokens = Tokens(value);
    double xy[2] = {0, 0};
    bool ok = tokens.size() == 2;
    // from_chars also accepts "inf" and "nan", hence the finite check beside the range.
    for (std::size_t i = 0; ok && i < 2; ++i)
        ok = ParseNumber(tokens[i], xy[i]) && std::isfinite(xy[i]) && xy[i] >= 0.0 && xy[i] <= 1.0;
    if (!ok) throw Fail("data-pivot \"" + std::string(value) + "\" is not two numbers in 0..1");
    header.pivotX = xy[0];
    header.pivotY = xy[1];
}

void ParseSlice(std::string_view value, SvgHeader& header) {
    const std::vector<std::string_view> tokens = Tokens(value);
    std::array<int, 4> borders{};
    bool ok = tokens.size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) ok = ParseNumber(tokens[i], borders[i]) && borders[i] >= 0;
    if (!ok)
        throw Fail("data-slice \"" + std::string(value) +
                   "\" is not four whole pixel borders (left top right bottom)");
    header.slice = borders;
}

}  // namespace

SvgHeader SvgHeader::Parse(std::string_view svgText) {
    SvgHeader header;
    // Attributes without the data- prefix are passed over, though their syntax has still been
    // checked. If a known one is repeated, the last wins.
    for (const Attribute& a : ParseAttributes(RootAttributes(svgText))) {
        if (a.name == "data-pivot") {
            ParsePivot(a.value, header);
        } else if (a.name == "data-slice") {
            ParseSlice(a.value, header);
        } else if (a.name.starts_with("data-")) {
            throw Fail("unknown metadata attribute " + std::string(a.name) +
                       " (known: data-pivot, data-slice)");
        }
    }
    return header;
}

}  // namespace artbaker
