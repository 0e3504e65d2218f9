/*
 * Converts numbers to text and back under a fixed "C" locale, so the user's decimal comma has no
 * effect. Parsing takes a text whole or returns nullopt. Formatting finds the fewest digits that
 * read back to the same value, then chooses between plain and exponent form. The parse function is
 * passed in, so float and double share the code while each is checked at its own precision.
 */
#include "engine/core/NumberText.h"

#include <locale.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// What strtod reads beyond a plain decimal number (spaces, '+', hex) is refused.
bool PlainDecimal(std::string_view text) {
    if (text.empty()) return false;
    // Looks past one minus sign; a lone "-" is kept and refused below.
    char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (first == '+' || first == '-' || std::isspace(static_cast<unsigned char>(first))) return false;
    // "inf" and "nan" pass, so Format's output for them can be read back.
    return text.find_first_of("xX") == std::string_view::npos;
}

template <typename T, typename Parse>
std::optional<T> ParseWhole(std::string_view text, Parse parse) {
    if (!PlainDecimal(text)) return std::nullopt;
    std::string copy(text);  // strtod wants a terminated string
    char* end = nullptr;
    // strtod sets errno only on failure, so an old value must be cleared.
    errno = 0;
    T value = parse(copy.c_str(), &end, CLocale());
    // "1.5abc" stops at the a and is refused.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // ERANGE also comes with subnormal results, which are kept.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

// Digits of the shortest round-tripping form as %e prints it, for example "1.25e+02".
template <typename T, typename Parse>
std::string ShortestExponent(T value, int maxDigits, Parse parse) {
    locale_t previous = uselocale(CLocale());  // snprintf has no _l form
    char text[40];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (parse(text, nullptr, CLocale()) == value) break;
    }
    // uselocale changes the whole thread, so the previous locale must come back.
    uselocale(previous);
    return text;
}

// Rewrites "d.ddde+XX" without the exponent when that is no longer.
std::string Shorter(const std::string& scientific) {
    size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    int exponent = std::atoi(scientific.c_str() + e + 1);
    bool negative = mantissa.front() == '-';
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') digits += c;
    std::string plain;
    // "1.25e+01" has digits 125 and point 2, giving "12.5"; "1.25e-03" has point -2, giving
    // "0.00125".
    int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        plain = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        plain = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        plain =
            digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    if (negative) plain = "-" + plain;
    // A tie goes to the plain form: "1e+04" becomes "10000", but "1e+05" stays.
    return plain.size() <= scientific.size() ? plain : scientific;
}

template <typename T, typename Parse>
std::string FormatShortest(T value, int maxDigits, Parse parse) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // -0 equals 0, so only the sign bit tells them apart.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    return Shorter(ShortestExponent(value, maxDigits, parse));
}

}  // namespace

std::optional<double> NumberText::ToDouble(std::string_view text) {
    return ParseWhole<double>(text, strtod_l);
}

std::optional<float> NumberText::ToFloat(std::string_view text) {
    return ParseWhole<float>(text, strtof_l);
}

std::string NumberText::Format(double value) {
    // 17 significant digits are enough to restore any double, as 9 are for a float.
    return FormatShortest(value, 17, strtod_l);
}

std::string NumberText::Format(float value) {
    return FormatShortest(value, 9, strtof_l);
}

}  // namespace eng
