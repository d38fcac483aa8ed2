#include "LuckyNumberReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// 10^k for 0 <= k <= 22 is exact in a double.
double exactPowerOfTen(int k)
{
    double p = 1.0;
    for (int i = 0; i < k; ++i)
        p *= 10.0;
    return p;
}

} // namespace

double ReadLuckyNumber(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    // Mantissa: up to 19 significant digits are kept exactly; further digits
    // only move the decimal exponent.
    constexpr int keptDigits = 19;
    uint64_t mantissa = 0;
    int significant = 0;
    long long exponent = 0; // decimal exponent applied to the mantissa
    bool anyDigit = false;

    auto takeDigit = [&](QChar c, bool afterPoint) {
        const int d = c.unicode() - '0';
        anyDigit = true;
        if (mantissa == 0 && d == 0) {
            // Leading zeros are not significant.
            if (afterPoint)
                --exponent;
            return;
        }
        if (significant < keptDigits) {
            mantissa = mantissa * 10 + uint64_t(d);
            ++significant;
            if (afterPoint)
                --exponent;
        } else if (!afterPoint) {
            ++exponent;
        }
    };

    while (i < n && isAsciiDigit(text[i]))
        takeDigit(text[i++], false);
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(text[i]))
            takeDigit(text[i++], true);
    }
    if (!anyDigit)
        return 0.0;

    // Exponent: only when "e"/"E" is followed by digits (with an optional
    // sign); otherwise the reading stops before the letter.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            expNegative = text[j] == QLatin1Char('-');
            ++j;
        }
        if (j < n && isAsciiDigit(text[j])) {
            long long e = 0;
            while (j < n && isAsciiDigit(text[j])) {
                if (e < 100000) // far beyond any double; stop growing
                    e = e * 10 + (text[j].unicode() - '0');
                ++j;
            }
            exponent += expNegative ? -e : e;
        }
    }

    double value;
    if (mantissa == 0) {
        value = 0.0;
    } else if (exponent >= 0 && exponent <= 22) {
        value = double(mantissa) * exactPowerOfTen(int(exponent));
    } else if (exponent < 0 && exponent >= -22) {
        // Dividing by an exact power of ten rounds once: "0.1" is exactly 0.1.
        value = double(mantissa) / exactPowerOfTen(int(-exponent));
    } else if (exponent > 0) {
        value = exponent > 400 ? std::numeric_limits<double>::infinity()
                               : double(mantissa) * std::pow(10.0, double(exponent));
    } else {
        value = exponent < -400 ? 0.0 : double(mantissa) * std::pow(10.0, double(exponent));
    }
    return negative ? -value : value;
}
