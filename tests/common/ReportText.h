#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Golden report lines are written with "{n}" standing for a run of n blanks, so
// that every run can be read off and checked against the layout by eye.
inline QString expandBlanks(QString text)
{
    static const QRegularExpression run(QStringLiteral("\\{(\\d+)\\}"));
    QRegularExpressionMatch m;
    while ((m = run.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QString(m.captured(1).toInt(), QLatin1Char(' ')));
    return text;
}

inline QString goldenText(const QStringList &lines)
{
    return expandBlanks(lines.join(QLatin1Char('\n')));
}
