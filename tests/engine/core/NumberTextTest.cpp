/*
 * Covers both directions of NumberText: strict parsing into an optional, empty when the text is
 * refused, and formatting to the shortest text. A round trip over random floats ties the two
 * together, and the last test repeats both under a locale that writes a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/core/NumberText.h"

using eng::NumberText;

TEST(NumberText, ReadsOnlyAWholePlainNumber) {
    struct Case {
        const char* text;
        // An empty optional, written {} in the table, means the text must be refused.
        std::optional<double> wanted;
    } cases[] = {
        {"1.5", 1.5},   {"-2e3", -2000}, {"0", 0},       {".25", 0.25}, {"7.", 7},
        {"1E-2", 0.01}, {"", {}},        {"-", {}},      {" 1", {}},    {"1 ", {}},
        {"+1", {}},     {"--1", {}},     {"-+1", {}},    {"0x10", {}},  {"1.5abc", {}},
        {"1,5", {}},    {"1e999", {}},   {"1e-999", {}}, {"e5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::ToDouble(c.text), c.wanted);
        std::optional<float> f = NumberText::ToFloat(c.text);
        // Must stop the test on a mismatch, since wanted is dereferenced below whenever f holds a
        // value.
        ASSERT_EQ(f.has_value(), c.wanted.has_value());
        if (f) {
            EXPECT_FLOAT_EQ(*f, static_cast<float>(*c.wanted));
        }
    }
    EXPECT_TRUE(std::isinf(*NumberText::ToFloat("-inf")));
    // Checked apart from the table because NaN is unequal even to itself.
    EXPECT_TRUE(std::isnan(*NumberText::ToDouble("nan")));
    // The largest float is about 3.4e38, so this text is refused instead of becoming infinity,
    // though a double holds it.
    EXPECT_FALSE(NumberText::ToFloat("1e39")) << "beyond float's range";
    EXPECT_EQ(*NumberText::ToDouble("1e39"), 1e39);
    EXPECT_EQ(*NumberText::ToDouble("1e-310"), 1e-310) << "subnormals are in range";
}

TEST(NumberText, FormatsTheShortestTextPlainOrWithExponent) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.5f, "1.5"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {-0.25f, "-0.25"},
        {1e6f, "1e+06"},
        {1234567.0f, "1234567"},
        {1e-5f, "1e-05"},
        {0.001f, "0.001"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    // The shorter form wins: 1e+06 has 5 characters against 7 for 1000000. On a tie the plain form
    // is used, as 0.001 and 1e-03 both take 5.
    for (const Case& c : cases) EXPECT_EQ(NumberText::Format(c.value), c.text);
    EXPECT_EQ(NumberText::Format(0.1), "0.1");
    EXPECT_EQ(NumberText::Format(1.0 / 3.0), "0.3333333333333333");
}

TEST(NumberText, FormattedNumbersReadBackExactly) {
    // A fixed seed, so a failing value turns up again on the next run.
    std::mt19937 bits(5);
    for (int i = 0; i < 2000; ++i) {
        uint32_t raw = static_cast<uint32_t>(bits());
        float f;
        static_assert(sizeof f == sizeof raw);
        // Random bits taken as a float reach all magnitudes, subnormals included, which an even
        // spread over a range would hardly touch.
        std::memcpy(&f, &raw, sizeof f);
        if (!std::isfinite(f)) continue;
        std::string text = NumberText::Format(f);
        SCOPED_TRACE(text);
        std::optional<float> back = NumberText::ToFloat(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, f);
    }
}

TEST(NumberText, IgnoresTheProcessLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    std::optional<double> read = NumberText::ToDouble("2.5");
    std::string written = NumberText::Format(2.5f);
    // The locale belongs to the whole process, so it is put back before the checks, with both
    // results already stored.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(read, 2.5);
    EXPECT_EQ(written, "2.5");
}
