/*
 * Checks ReadLuckyNumber against a table of texts and expected values. reads_data lists each text
 * with the value it must give. reads fetches one row at a time, requires a finite result, and
 * compares it with the expected value. hugeExponentIsInfiniteNotNaN covers the overflow and
 * underflow results that reads would reject as not finite.
 */
#include <QtTest>

#include "engine/LuckyNumberReader.h"

#include <cmath>

// The lucky-number window reads the leading number of its box with our own
// reader; notations a library conversion would accept must give 0 here.
class TestLuckyNumberReader : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void hugeExponentIsInfiniteNotNaN();
};

// Each expected value is the longest leading number that fits. For example, "1.2.3" stops at the
// second point and gives 1.2, and "5ex" drops the dangling e and gives 5.
void TestLuckyNumberReader::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Plain numbers.
    QTest::newRow("whole") << "1234" << 1234.0;
    QTest::newRow("six nines") << "999999" << 999999.0;
    QTest::newRow("decimal") << "1.5" << 1.5;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("trailing point") << "7." << 7.0;
    QTest::newRow("tenth exactly") << "0.1" << 0.1;
    QTest::newRow("leading zeros") << "000123" << 123.0;
    QTest::newRow("zero") << "0" << 0.0;

    // Signs and blanks.
    QTest::newRow("plus") << "+42" << 42.0;
    QTest::newRow("minus") << "-3" << -3.0;
    QTest::newRow("leading blanks") << "   12" << 12.0;
    QTest::newRow("leading tab") << "\t9" << 9.0;
    // The blank after the sign ends reading before any digit has come, so nothing is readable and
    // the result is 0.
    QTest::newRow("blank after sign stops") << "- 3" << 0.0;

    // Exponents.
    QTest::newRow("exponent") << "1e7" << 1e7;
    QTest::newRow("capital exponent") << "2E3" << 2000.0;
    QTest::newRow("signed exponent") << "25e-1" << 2.5;
    QTest::newRow("plus exponent") << "1e+2" << 100.0;
    QTest::newRow("point then exponent") << "1.e2" << 100.0;
    // An e with no exponent digits after it is not part of the number, so the mantissa read so far
    // stands.
    QTest::newRow("bare e stops") << "1e" << 1.0;
    QTest::newRow("e and sign stop") << "1e-" << 1.0;
    QTest::newRow("e then letter stops") << "5ex" << 5.0;

    // Reading stops at the first character that does not fit.
    QTest::newRow("digits then letters") << "7abc" << 7.0;
    QTest::newRow("12ab") << "12ab" << 12.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("inner blank stops") << "12 34" << 12.0;
    // Reading takes the 0 and stops at the x, so hexadecimal is never recognised.
    QTest::newRow("hex reads its leading zero") << "0x10" << 0.0;
    QTest::newRow("comma stops") << "1,5" << 1.0;

    // Nothing readable gives 0.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("NaN") << "NaN" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("infinity signed") << "-infinity" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "+" << 0.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    QTest::newRow("point and exponent") << ".e5" << 0.0;
    // Only ASCII digits count. Other scripts' digits read as nothing, and an ASCII digit followed
    // by one stops after the ASCII digit.
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663\u0664") << 0.0;
    QTest::newRow("fullwidth digit") << QString::fromUtf8("\uFF17") << 0.0;
    QTest::newRow("ascii then arabic-indic") << QString::fromUtf8("5\u0663") << 5.0;

    // Long digit runs keep their magnitude.
    QTest::newRow("many digits") << "123456789012345678901234" << 1.23456789012345678901234e23;
    QTest::newRow("many decimals") << "0.000000000000000000000000123" << 1.23e-25;
}

void TestLuckyNumberReader::reads()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double got = ReadLuckyNumber(text);
    // Rejecting infinity and NaN here means every table row must come out finite.
    QVERIFY2(std::isfinite(got), qPrintable(QString::number(got)));
    // Zero rows take an exact comparison because the relative bound shrinks to nothing at zero.
    if (value == 0.0)
        QCOMPARE(got, 0.0);
    else
        QVERIFY2(std::abs(got - value) <= std::abs(value) * 1e-15,
                 qPrintable(QStringLiteral("%1 read as %2").arg(text).arg(got, 0, 'g', 17)));
}

void TestLuckyNumberReader::hugeExponentIsInfiniteNotNaN()
{
    // An exponent too large for a double gives infinity with the mantissa's sign. One too small
    // gives 0, and a zero mantissa stays 0 whatever the exponent.
    QCOMPARE(ReadLuckyNumber(QStringLiteral("1e99999999999")), std::numeric_limits<double>::infinity());
    QCOMPARE(ReadLuckyNumber(QStringLiteral("-1e500")), -std::numeric_limits<double>::infinity());
    QCOMPARE(ReadLuckyNumber(QStringLiteral("1e-99999")), 0.0);
    QCOMPARE(ReadLuckyNumber(QStringLiteral("0e999")), 0.0);
}

QTEST_GUILESS_MAIN(TestLuckyNumberReader)
#include "tst_luckynumberreader.moc"
