#pragma once
// Floating-point numbers to and from text, as std::to_chars and std::from_chars give them,
// also where the standard library has only their integer forms (the web build's). A trace
// of a run must read the same whichever build wrote it, so the stand-ins below produce
// the same characters: they are compiled everywhere and checked against the library.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace bt::numbers {

namespace standIn {

// The shortest text that reads back as value, in fixed or scientific form, whichever is
// shorter (fixed on a tie): what std::to_chars(first, last, value) writes. Needs 32 chars.
template <typename Real>
char* shortest(char* out, Real value) {
    static_assert(std::is_floating_point_v<Real>);
    char* p = out;
    if (std::signbit(value)) *p++ = '-';
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude == 0) {
        *p++ = '0';
        return p;
    }
    // printf rounds correctly, so the first precision that reads back is the shortest form.
    constexpr int mostDigits = std::is_same_v<Real, float> ? 9 : 17;
    char sci[40];
    int digits = 1;
    for (; digits < mostDigits; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, magnitude);
        const Real back = std::is_same_v<Real, float> ? static_cast<Real>(std::strtof(sci, nullptr))
                                                      : static_cast<Real>(std::strtod(sci, nullptr));
        if (back == static_cast<Real>(magnitude)) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, magnitude);
    const char* e = std::strchr(sci, 'e');
    const int exponent = std::atoi(e + 1);
    char mantissa[20];
    int count = 0;
    for (const char* c = sci; c < e; ++c)
        if (*c != '.') mantissa[count++] = *c;

    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    const int sciLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedLength = exponent >= 0 ? (count > exponent + 1 ? count + 1 : exponent + 1) : count + 1 - exponent;
    if (sciLength < fixedLength) {
        const std::size_t length = static_cast<std::size_t>(e - sci);
        std::memcpy(p, sci, length);
        p += length;
        p += std::snprintf(p, 8, "e%c%0*d", exponent < 0 ? '-' : '+', exponentDigits, std::abs(exponent));
        return p;
    }
    if (exponent >= count - 1) {
        // A whole number: its exact digits, as the library writes them.
        return p + std::snprintf(p, 32, "%.0f", magnitude);
    }
    if (exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = -1; i > exponent; --i) *p++ = '0';
        std::memcpy(p, mantissa, static_cast<std::size_t>(count));
        return p + count;
    }
    std::memcpy(p, mantissa, static_cast<std::size_t>(exponent + 1));
    p += exponent + 1;
    *p++ = '.';
    std::memcpy(p, mantissa + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
    return p + count - exponent - 1;
}

// Reads the whole of text as a finite decimal number (an optional '-', digits with an
// optional point, an optional exponent; no '+', spaces, hexadecimal, inf or nan), as
// std::from_chars does. False, and value untouched, for anything else or out of range.
inline bool parse(std::string_view text, double& value) {
    std::size_t i = 0;
    auto digitsFrom = [&](std::size_t at) {
        std::size_t n = at;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
        return n - at;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t whole = digitsFrom(i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = digitsFrom(i + 1);
        i += 1 + fraction;
    }
    if (whole + fraction == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t at = i + 1;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        std::size_t power = digitsFrom(at);
        if (power == 0) return false;
        i = at + power;
    }
    if (i != text.size()) return false;
    const std::string copy(text);
    errno = 0;
    const double read = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(read)) return false;
    value = read;
    return true;
}

}  // namespace standIn

template <typename Real>
char* shortest(char* out, Real value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(out, out + 32, value).ptr;
#else
    return standIn::shortest(out, value);
#endif
}

// value with exactly decimals digits after the point, as printf's "%.*f" and
// std::to_chars(..., std::chars_format::fixed, decimals); cut short at size - 1 chars.
inline char* fixed(char* out, std::size_t size, double value, int decimals) {
    const int n = std::snprintf(out, size, "%.*f", decimals, value);
    return out + (n < 0 ? 0 : std::min(static_cast<std::size_t>(n), size - 1));
}

inline bool parse(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
    double read = 0;
    auto [last, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (text.empty() || ec != std::errc{} || last != text.data() + text.size() || !std::isfinite(read)) return false;
    value = read;
    return true;
#else
    return standIn::parse(text, value);
#endif
}

}  // namespace bt::numbers
