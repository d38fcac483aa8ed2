// The lucky-number reader on any text. It never gives NaN, stops at the first
// character that does not fit (so one more such character changes nothing), is
// symmetric in its sign, and agrees with the C library on plain decimal notation
// to far more than the 7 digits shown. The agreement is checked from 1e-280 to
// 1e280: below that the reader scales by a subnormal power of ten and loses digits
// (1e-313: 11 digits left), which cannot matter for a lucky number, a
// single-precision number that is 0 there anyway.
//
// Input: the bytes as UTF-8, and the same bytes as Latin-1.

#include "FuzzCheck.h"
#include "engine/LuckyNumberReader.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks, sign, digits, point, digits, exponent, and nothing else; at least one
// mantissa digit; an exponent of at most three digits.
bool plainDecimal(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        int exponentDigits = 0;
        while (i < n && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0 || exponentDigits > 3)
            return false;
    }
    return i == n;
}

void check(const QString &text)
{
    const double value = ReadLuckyNumber(text);
    FUZZ_CHECK(!std::isnan(value));

    const double extended = ReadLuckyNumber(text + u'x');
    FUZZ_CHECK(extended == value);

    if (!text.isEmpty() && (isDigit(text[0]) || text[0] == u'.')) {
        FUZZ_CHECK(ReadLuckyNumber(u'-' + text) == -value);
        FUZZ_CHECK(ReadLuckyNumber(u'+' + text) == value);
    }

    if (plainDecimal(text)) {
        const double expected = std::strtod(text.toLatin1().constData(), nullptr);
        const double size = std::fabs(expected);
        if (size == 0.0)
            FUZZ_CHECK(value == 0.0);
        else if (size > 1e-280 && size < 1e280)
            FUZZ_CHECK(std::fabs(value - expected) <= size * 1e-12);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    check(QString::fromUtf8(bytes, qsizetype(size)));
    check(QString::fromLatin1(bytes, qsizetype(size)));
    return 0;
}
