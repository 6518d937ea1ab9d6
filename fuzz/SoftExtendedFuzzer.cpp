// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Fuzzes SoftExtended against the x87 unit's long double: every operation the program
// applies to an Extended, on the same operands, must give the same bits (any NaN matches
// any other), the same truth values and the same text.
//
// The input is a series of operations, each a byte that picks it and its operands as
// ExtendedOperands.h reads them, until the bytes run out. How many operations were
// compared is printed at exit.

#include "ExtendedOperands.h"
#include "SoftExtended.h"

#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

// Turns the input bytes into operands and has a Compare function work out each result twice, once
// on long double and once on SoftExtended, then passes both to the ExpectSame overload for their
// type. Operands travel as Bits80, so both sides start from the same sign, exponent and
// significand bits. A difference ends in Mismatch, which prints the operands and both results and
// aborts, and libFuzzer then reports the input that led there. Within a run the first operand of
// one operation is handed to ReadOperand for the next, while comparedOperations counts across
// runs.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference is the x87 unit's long double");

namespace {

std::uint64_t comparedOperations = 0;

// Printed when the fuzzer exits, however it ends its run.
struct CountReport {
    ~CountReport()
    {
        std::fprintf(stderr, "soft_extended_fuzzer: %llu operations compared\n",
                     static_cast<unsigned long long>(comparedOperations));
    }
} countReport;

SoftExtended ToSoft(const Bits80& value)
{
    return SoftExtended::fromBits(value.signAndExponent, value.significand);
}

Bits80 BitsOf(SoftExtended value)
{
    return {value.signAndExponent(), value.significand()};
}

void PrintValue(const char* name, const Bits80& value)
{
    std::fprintf(stderr, "  %s = %04X %016llX (%La)\n", name, value.signAndExponent,
                 static_cast<unsigned long long>(value.significand), ToLongDouble(value));
}

// Callers with one operand pass null for b. Some pass a b that is no operand but a parameter
// packed into Bits80, such as the exponent of ldexp, so the operation's name tells how to read it.
[[noreturn]] void Mismatch(const char* operation, const Bits80& a, const Bits80* b,
                           const std::string& expected, const std::string& actual)
{
    std::fprintf(stderr, "soft_extended_fuzzer: %s differs\n", operation);
    PrintValue("a", a);
    if (b != nullptr)
        PrintValue("b", *b);
    std::fprintf(stderr, "  long double: %s\n  SoftExtended: %s\n", expected.c_str(),
                 actual.c_str());
    std::abort();
}

std::string Text(const Bits80& value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04X %016llX", value.signAndExponent,
                  static_cast<unsigned long long>(value.significand));
    return text;
}

std::string Text(double value)
{
    char text[64];
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::snprintf(text, sizeof text, "%016llX (%a)", static_cast<unsigned long long>(bits), value);
    return text;
}

void ExpectSame(const char* operation, const Bits80& a, const Bits80* b, long double expected,
                SoftExtended actual)
{
    ++comparedOperations;
    const Bits80 want = BitsOf(expected);
    const Bits80 got = BitsOf(actual);
    // Must precede the bit comparison: two NaNs with different signs or payloads count as the same
    // result, but a NaN against a number falls through and is reported.
    if (IsNotANumber(want) && IsNotANumber(got))
        return;
    if (!(want == got))
        Mismatch(operation, a, b, Text(want), Text(got));
}

void ExpectSame(const char* operation, const Bits80& a, double expected, double actual)
{
    ++comparedOperations;
    if (std::isnan(expected) && std::isnan(actual))
        return;
    // Compares bytes because == would take 0.0 and -0.0 as equal; here 0000000000000000 against
    // 8000000000000000 is a mismatch.
    if (std::memcmp(&expected, &actual, sizeof expected) != 0)
        Mismatch(operation, a, nullptr, Text(expected), Text(actual));
}

void ExpectSame(const char* operation, const Bits80& a, const Bits80* b, bool expected, bool actual)
{
    ++comparedOperations;
    if (expected != actual)
        Mismatch(operation, a, b, expected ? "true" : "false", actual ? "true" : "false");
}

void CompareArithmetic(std::uint8_t which, const Bits80& a, const Bits80& b)
{
    const long double x = ToLongDouble(a);
    const long double y = ToLongDouble(b);
    const SoftExtended p = ToSoft(a);
    const SoftExtended q = ToSoft(b);
    // The caller passes the whole operation byte. As 4 divides 16, the values 0 to 7 that lead
    // here split evenly: byte 37 gives 37 % 16 = 5, hence arithmetic, and 37 % 4 = 1, hence a - b.
    switch (which % 4) {
    case 0:
        ExpectSame("a + b", a, &b, x + y, p + q);
        break;
    case 1:
        ExpectSame("a - b", a, &b, x - y, p - q);
        break;
    case 2:
        ExpectSame("a * b", a, &b, x * y, p * q);
        break;
    default:
        ExpectSame("a / b", a, &b, x / y, p / q);
        break;
    }
}

void CompareOrder(const Bits80& a, const Bits80& b)
{
    const long double x = ToLongDouble(a);
    const long double y = ToLongDouble(b);
    const SoftExtended p = ToSoft(a);
    const SoftExtended q = ToSoft(b);
    ExpectSame("a == b", a, &b, x == y, p == q);
    ExpectSame("a != b", a, &b, x != y, p != q);
    ExpectSame("a < b", a, &b, x < y, p < q);
    ExpectSame("a <= b", a, &b, x <= y, p <= q);
    ExpectSame("a > b", a, &b, x > y, p > q);
    ExpectSame("a >= b", a, &b, x >= y, p >= q);
    ExpectSame("a <=> b is unordered", a, &b, (x <=> y) == std::partial_ordering::unordered,
               (p <=> q) == std::partial_ordering::unordered);
}

void CompareClasses(const Bits80& a)
{
    const long double x = ToLongDouble(a);
    const SoftExtended p = ToSoft(a);
    ExpectSame("isnan(a)", a, nullptr, std::isnan(x), isnan(p));
    ExpectSame("isinf(a)", a, nullptr, std::isinf(x), isinf(p));
    ExpectSame("isfinite(a)", a, nullptr, std::isfinite(x), isfinite(p));
    ExpectSame("signbit(a)", a, nullptr, std::signbit(x), signbit(p));
    // These two give numbers, so they go to the overload that compares bits: -a must turn 0 into
    // -0. For a NaN they check no sign, since any NaN matches; signbit above does.
    ExpectSame("fabs(a)", a, nullptr, std::fabs(x), fabs(p));
    ExpectSame("-a", a, nullptr, -x, -p);
}

// Takes a choosing byte, then eight bytes for the double if that byte is even, then eight for the
// integer, so the order of these reads decides what a stored input means.
void CompareConversions(FuzzBytes& bytes, const Bits80& a)
{
    const long double x = ToLongDouble(a);
    ExpectSame("double(a)", a, static_cast<double>(x), static_cast<double>(ToSoft(a)));

    // A double from its bits, or one near a: a's own rounding lies next to a.
    double d = 0;
    if (bytes.byte() % 2 == 0) {
        const std::uint64_t bits = bytes.bits(8);
        std::memcpy(&d, &bits, sizeof d);
    } else {
        d = static_cast<double>(x);
    }
    const Bits80 fromDouble = BitsOf(static_cast<long double>(d));
    ExpectSame("Extended(double)", fromDouble, nullptr, static_cast<long double>(d),
               SoftExtended(d));

    // One draw serves all three integer types. With 0x00000000FFFFFFFF the int32 is -1, while the
    // int64 and the uint64 are both 4294967295.
    const std::uint64_t integer = bytes.bits(8);
    const auto int32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(integer));
    const auto int64 = static_cast<std::int64_t>(integer);
    // Holds the raw integer in the significand only so that a report can print it; it is not the
    // encoding of the converted value.
    const Bits80 asBits = {0, integer};
    ExpectSame("Extended(int32)", asBits, nullptr, static_cast<long double>(int32),
               SoftExtended(int32));
    ExpectSame("Extended(int64)", asBits, nullptr, static_cast<long double>(int64),
               SoftExtended(int64));
    ExpectSame("Extended(uint64)", asBits, nullptr, static_cast<long double>(integer),
               SoftExtended(integer));
}

void CompareLdexp(FuzzBytes& bytes, const Bits80& a)
{
    constexpr std::array<int, 8> extremes{std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(),
                                          -16445,
                                          16445,
                                          -32768,
                                          32767,
                                          -16510,
                                          16510};
    const std::uint8_t how = bytes.byte();
    // A quarter of the byte values pick from the table: 20 has 20 % 4 = 0 and 20 >> 2 = 5, so
    // 32767. The others read two more bytes as a signed 16-bit exponent, so only the table reaches
    // the ends of int.
    const int exponent = how % 4 == 0 ? extremes[(how >> 2U) % extremes.size()]
                                      : static_cast<std::int16_t>(bytes.bits(2));
    const Bits80 asBits = {static_cast<std::uint16_t>(exponent), 0};
    ExpectSame("ldexp(a, b)", a, &asBits, std::ldexp(ToLongDouble(a), exponent),
               ldexp(ToSoft(a), exponent));
}

// Only for numbers as arithmetic writes them: the C library steps through other
// encodings bit by bit, which no program value ever is.
void CompareNextafter(const Bits80& a, const Bits80& b)
{
    if (!IsCanonical(a) || !IsCanonical(b))
        return;
    ExpectSame("nextafter(a, b)", a, &b, std::nextafter(ToLongDouble(a), ToLongDouble(b)),
               nextafter(ToSoft(a), ToSoft(b)));
}

// Digits of numbers as arithmetic writes them: how the C library spells a NaN is no text
// of the program's, and it reads a pseudo-denormal as half the value the x87 unit gives it.
void CompareDigits(FuzzBytes& bytes, const Bits80& a)
{
    if (IsNotANumber(a) || !IsCanonical(a))
        return;
    // Ranges from -1 to 39: byte 0 gives -1, which printf's rules treat as no precision given, and
    // byte 40 gives 39.
    const int precision = static_cast<int>(bytes.byte() % 41) - 1;
    std::array<char, 128> expected{};
    std::array<char, 128> actual{};
    // Sometimes a field too short, which both must refuse alike.
    const std::size_t room = bytes.byte() % 8 == 0 ? bytes.byte() % 32 : expected.size();
    const auto want = std::to_chars(expected.data(), expected.data() + room, ToLongDouble(a),
                                    std::chars_format::scientific, precision);
    const auto got = to_chars(actual.data(), actual.data() + room, ToSoft(a),
                              std::chars_format::scientific, precision);
    ++comparedOperations;
    // After a failure the buffer's contents are not compared, only the error code; the word
    // "error" keeps that text from equalling a number's.
    const std::string wantText = want.ec == std::errc{}
        ? std::string(expected.data(), want.ptr)
        : "error " + std::to_string(static_cast<int>(want.ec));
    const std::string gotText = got.ec == std::errc{}
        ? std::string(actual.data(), got.ptr)
        : "error " + std::to_string(static_cast<int>(got.ec));
    if (wantText != gotText) {
        const Bits80 asBits = {static_cast<std::uint16_t>(precision), room};
        Mismatch("to_chars(a, scientific, precision b, room b's significand)", a, &asBits, wantText,
                 gotText);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes bytes(data, size);
    // Exponent field 16383 is the format's bias and the top significand bit its explicit integer
    // bit, so the first operand is read with 1.0 as its predecessor.
    Bits80 previous = {16383, 1ULL << 63U};
    while (!bytes.empty()) {
        const std::uint8_t operation = bytes.byte();
        const Bits80 a = ReadOperand(bytes, previous);
        // Half of the 16 values go to arithmetic, two to ordering, two (14 and 15, by default) to
        // digits and one to each of the rest.
        switch (operation % 16) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            CompareArithmetic(operation, a, ReadOperand(bytes, a));
            break;
        case 8:
        case 9:
            CompareOrder(a, ReadOperand(bytes, a));
            break;
        case 10:
            CompareClasses(a);
            break;
        case 11:
            CompareConversions(bytes, a);
            break;
        case 12:
            CompareLdexp(bytes, a);
            break;
        case 13:
            CompareNextafter(a, ReadOperand(bytes, a));
            break;
        default:
            CompareDigits(bytes, a);
            break;
        }
        previous = a;
    }
    return 0;
}
