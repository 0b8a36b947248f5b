#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace airline {

/// An exact decimal number: a 96-bit whole number, lowest word first, divided by ten to the power `scale`.
struct Decimal {
    std::array<std::uint32_t, 3> magnitude{};
    std::uint8_t scale = 0;
    bool isNegative = false;

    bool operator==(const Decimal&) const = default;
};

/// Carries a Decimal through a record as four words: the magnitude, then the sign and the scale.
struct SerializableDecimal {
    Decimal value;
    std::vector<std::int32_t> data;

    void OnBeforeSerialize() {
        data.assign(value.magnitude.begin(), value.magnitude.end());
        data.push_back(
            static_cast<std::int32_t>((value.isNegative ? kSignBit : 0) | value.scale << kScaleShift));
    }

    void OnAfterDeserialize() {
        if (data.size() != value.magnitude.size() + 1) return;
        std::copy_n(data.begin(), value.magnitude.size(), value.magnitude.begin());
        value.scale = static_cast<std::uint8_t>(data.back() >> kScaleShift);
        value.isNegative = data.back() < 0;
    }

    void Fields(auto& field) { field("data", data); }

private:
    static constexpr std::uint32_t kSignBit = 0x80000000;
    static constexpr int kScaleShift = 16;
};

}  // namespace airline
