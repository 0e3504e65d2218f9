#pragma once
// Floating-point numbers to and from text, always in the C locale's format
// ("-1.5", "2.5e-07"). Not std::from_chars/to_chars: libc++ (the browser and
// Android toolchains) has no floating-point forms of them.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class NumberText {
public:
    // The whole text must be the number: no spaces, no leading '+', no hex;
    // "inf" and "nan" are read. Out of range is nullopt.
    static std::optional<double> ToDouble(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);

    // The shortest text that reads back to the same value, plain or with an
    // exponent, whichever is shorter.
    static std::string Format(double value);
    static std::string Format(float value);
};

}  // namespace eng
