/*
 * Writes numbers as text by working on strings of decimal digits. Parse turns a pattern into digit
 * counts, the Format functions turn a value into Digits, and Print rounds those to the pattern's
 * decimals and adds sign, commas and point. Reals take a detour through PrintReal, which first
 * rounds them to the digits their type can be relied on for.
 */
#include "app/text/NumberFormat.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/io/Text.h"

namespace airline {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
/// Enough to tell a true half from a value that only comes close to one.
constexpr int kExactDigits = 40;
constexpr int kGroupSize = 3;

struct Pattern {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

/// A number as decimal digits, of which the first `point` stand before the decimal point.
struct Digits {
    bool isNegative = false;
    std::string digits;
    int point = 0;

    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Keeps `count` digits from the front. 9.99 to one decimal is "999" with point 1 and count 2:
    // the nines are dropped, nothing is left, and "1" with point 2 reads as 10. A negative count
    // gives no digits, which At reads as zero.
    void RoundTo(int count) {
        const bool up = At(count) >= '5';
        digits.resize(std::max(count, 0), '0');
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

Pattern Parse(std::string_view pattern) {
    if (pattern.starts_with('F') || pattern.starts_with('N')) {
        const int decimals = engine::ParseNumber<int>(pattern.substr(1)).value_or(2);
        return {1, decimals, decimals, pattern.front() == 'N'};
    }
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // The minimum keeps substr within range when the pattern has no point. "0.##" gives one whole
    // digit, no required decimals and at most two.
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(decimals), static_cast<int>(decimals.size()), engine::Contains(whole, ",")};
}

std::string Print(Digits number, const Pattern& pattern) {
    number.RoundTo(number.point + pattern.mostDecimals);
    // Tested after rounding, so that -0.004 under "F2" becomes "0.00" without a sign.
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;

    std::string text = number.isNegative && !isZero ? "-" : "";
    for (int left = std::max(isZero ? 0 : number.point, pattern.wholeDigits); left > 0; --left) {
        text += number.At(number.point - left);
        // `left` counts the digits still to come, this one included: 1234567 gets its commas at 7
        // and 4.
        if (pattern.grouped && left > 1 && left % kGroupSize == 1) text += ',';
    }

    int decimals = pattern.mostDecimals;
    while (decimals > pattern.leastDecimals && number.At(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
    return text;
}

std::string PrintReal(double value, int significantDigits, const Pattern& pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), kExactDigits);
    const std::size_t exponentAt = scientific.find('e');
    // 1234.5 prints as "1.2345...e+03", which becomes the digits "12345..." with point 4.
    Digits number{value < 0, scientific.front() + scientific.substr(2, kExactDigits),
                  std::stoi(scientific.substr(exponentAt + 1)) + 1};
    number.RoundTo(significantDigits);
    return Print(std::move(number), pattern);
}

}  // namespace

std::string Format(std::int64_t value, std::string_view pattern) {
    // Cutting the sign off the text, instead of negating the value, also works for the smallest
    // int64.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return Print({value < 0, digits, static_cast<int>(digits.size())}, Parse(pattern));
}

std::string Format(float value, std::string_view pattern) {
    return PrintReal(value, kFloatDigits, Parse(pattern));
}

std::string Format(double value, std::string_view pattern) {
    return PrintReal(value, kDoubleDigits, Parse(pattern));
}

std::string Format(float value) {
    return PrintReal(value, kFloatDigits, {.mostDecimals = kDoubleDigits});
}

}  // namespace airline
