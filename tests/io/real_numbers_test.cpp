// The stand-ins for the library's floating-point text forms, which the web build uses,
// must write and read exactly what the desktop's library does, or traces of the same run
// would differ between the builds.
#include "engine/portable/real_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using bt::numbers::standIn::parse;
using bt::numbers::standIn::shortest;

// Without a format argument std::to_chars writes the fewest digits that read back to the same
// Real, so 0.1f gives "0.1" here but a longer text once widened to double. It adds no terminating
// zero, so the returned end pointer bounds the string.
template <typename Real>
std::string library(Real value) {
    char out[64];
    return std::string(out, std::to_chars(out, out + sizeof out, value).ptr);
}

// shortest() is told where the buffer starts but not its size, so the caller has to supply enough
// room; a double needs at most 24 characters, as in "-2.2250738585072014e-308".
template <typename Real>
std::string standIn(Real value) {
    char out[64];
    return std::string(out, shortest(out, value));
}

// Copying the bytes avoids the undefined behaviour of reading one type through a pointer to
// another. Bits must be at least as wide as Real.
template <typename Real, typename Bits>
Real fromBits(Bits bits) {
    Real value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(RealNumbers, ShortestFormsOfChosenValuesMatchTheLibrary) {
    // Values at the edges of the algorithm: the smallest subnormal and normal and the largest
    // finite double, 2^70, and 2^53 + 1, which rounds to 2^53. The powers of ten cross the switch
    // of notation: 1e4 stays "10000" because "1e+04" is no shorter, while 1e5 becomes "1e+05".
    const std::vector<double> values = {
        0.0, -0.0, 1, -1, 0.1, 0.5, 2.5, 10, 100, 1e4, 1e5, 123456, 1e15, 1e16, 1e17, 1e20, 1e21, 1e22,
        1e23, 0.001, 1e-4, 1e-5, 1e-7, 1.5e-7, 3.0000001, 1.0 / 3, 2.0 / 3, 1180591620717411303424.0,
        9007199254740993.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 299792458, 0.016666666666666666,
        4.35, 1234.5678, 98765.4321e10, 5e22, 7.1e-10, 60.016667};
    for (double v : values) {
        EXPECT_EQ(standIn(v), library(v)) << "double " << library(v);
        const auto f = static_cast<float>(v);
        if (std::isfinite(f)) {
            EXPECT_EQ(standIn(f), library(f)) << "float " << library(f);
        }
    }
}

TEST(RealNumbers, ShortestFormsOfRandomBitPatternsMatchTheLibrary) {
    std::mt19937_64 random(12);
    int floats = 0, doubles = 0;
    for (int i = 0; i < 40000; ++i) {
        const auto f = fromBits<float>(static_cast<std::uint32_t>(random()));
        // The count goes up on a mismatch alone, and the first four are printed, so a broken
        // algorithm does not flood the log while the totals below still fail the test.
        if (std::isfinite(f) && standIn(f) != library(f) && ++floats < 5) ADD_FAILURE() << "float " << library(f) << " gives " << standIn(f);
        const auto d = fromBits<double>(random());
        if (std::isfinite(d) && standIn(d) != library(d) && ++doubles < 5) ADD_FAILURE() << "double " << library(d) << " gives " << standIn(d);
    }
    // Values of the size a game writes: positions, angles, colours and times.
    std::uniform_real_distribution<float> near(-50.f, 50.f);
    for (int i = 0; i < 40000; ++i) {
        const float f = near(random);
        if (standIn(f) != library(f) && ++floats < 5) ADD_FAILURE() << "float " << library(f) << " gives " << standIn(f);
        const double d = static_cast<double>(f) / 7;
        if (standIn(d) != library(d) && ++doubles < 5) ADD_FAILURE() << "double " << library(d) << " gives " << standIn(d);
    }
    EXPECT_EQ(floats, 0);
    EXPECT_EQ(doubles, 0);
}

TEST(RealNumbers, ParsingAcceptsAndRefusesWhatTheLibraryDoes) {
    const std::vector<std::string> texts = {
        "0", "-0", "1", "0.5", ".5", "5.", "-2.25", "1e3", "1E-3", "1e+3", "2.5e-1", "0.0166666666666667", "00012",
        "", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "e3", "1,5", "0x10", "inf", "-inf", "nan", "1e999", "--1", "1..2",
        "1.2.3", "١"};
    for (const std::string& text : texts) {
        double expected = -7;
        auto [last, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
        // from_chars may succeed on a part: "1e" reads as 1 and stops before the "e", so the end
        // is checked too. It also accepts "inf" and "nan", which the finite check turns into
        // refusals.
        const bool libraryTakes = !text.empty() && ec == std::errc{} && last == text.data() + text.size() &&
                                  std::isfinite(expected);
        double got = -7;
        EXPECT_EQ(parse(text, got), libraryTakes) << '"' << text << '"';
        if (libraryTakes) {
            EXPECT_EQ(got, expected) << '"' << text << '"';
        } else {
            // Compared with -7 and not with expected, since from_chars has already stored 1 there
            // for a text such as "1e".
            EXPECT_EQ(got, -7) << "a refused text leaves the value: \"" << text << '"';
        }
    }
}

TEST(RealNumbers, FixedFormIsTheLibrarysAndStaysInItsBuffer) {
    for (double v : {0.0, -0.0, 0.0005, 0.0015, 1.0 / 60, 59.9995, 240.0, 12345.678901}) {
        char ours[32], theirs[64];
        const std::string expected(theirs, std::to_chars(theirs, theirs + sizeof theirs, v, std::chars_format::fixed, 3).ptr);
        EXPECT_EQ(std::string(ours, bt::numbers::fixed(ours, sizeof ours, v, 3)), expected);
    }
    char small[8];
    volatile double large = 123456789.0;  // kept from the compiler, which would warn of the cut
    // "123456789.000" needs 13 characters, so the output is cut and the returned end is one short
    // of the size of 8.
    EXPECT_EQ(bt::numbers::fixed(small, sizeof small, large, 3), small + 7);
}

}  // namespace
