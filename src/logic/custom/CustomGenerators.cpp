#include "custom/CustomGenerators.h"

#include "custom/CustomConstants.h"
#include "engine/EngineTexts.h"

#include <QStringBuilder>

const std::array<CustomMember, 8> CustomMembers = {{
    {0, true, false, CustomFreeRule::FreshDraw, "GenerateCustomFrom0Repeat",
     "GenerateCustomFrom0RepeatMultiple"},
    {0, true, true, CustomFreeRule::FreshDraw, "GenerateCustomFrom0RepeatExtra",
     "GenerateCustomFrom0RepeatExtraMultiple"},
    {0, false, false, CustomFreeRule::DistinctFrom0, "GenerateCustomFrom0NoRepeat",
     "GenerateCustomFrom0NoRepeatMultiple"},
    {0, false, true, CustomFreeRule::DistinctFrom0, "GenerateCustomFrom0NoRepeatExtra",
     "GenerateCustomFrom0NoRepeatExtraMultiple"},
    {1, true, false, CustomFreeRule::NonZeroRedraw, "GenerateCustomFrom1Repeat",
     "GenerateCustomFrom1RepeatMultiple"},
    {1, true, true, CustomFreeRule::NonZeroRedraw, "GenerateCustomFrom1RepeatExtra",
     "GenerateCustomFrom1RepeatExtraMultiple"},
    {1, false, false, CustomFreeRule::DistinctFrom1, "GenerateCustomFrom1NoRepeat",
     "GenerateCustomFrom1NoRepeatMultiple"},
    {1, false, true, CustomFreeRule::DistinctFrom1, "GenerateCustomFrom1NoRepeatExtra",
     "GenerateCustomFrom1NoRepeatExtraMultiple"},
}};

const CustomMember &CustomMemberFor(int lowerLimit, int repeatAllowed, int extraNumber)
{
    const int lower = lowerLimit != 0 ? 1 : 0;
    const bool repeat = repeatAllowed != 0;
    const bool extra = extraNumber != 0;
    for (const CustomMember &m : CustomMembers) {
        if (m.lowerLimit == lower && m.repeatAllowed == repeat && m.extraNumber == extra)
            return m;
    }
    Q_UNREACHABLE();
    return CustomMembers[0];
}

const CustomMember &CustomMemberFor(const ProgramState &state)
{
    return CustomMemberFor(state.CustomLowerLimit, state.CustomRepeatAllowed, state.CustomExtraNumber);
}

namespace {

using Row = std::array<int, 10>;

bool equalsEarlier(const Row &row, int k)
{
    for (int i = 0; i < k; ++i) {
        if (row[size_t(i)] == row[size_t(k)])
            return true;
    }
    return false;
}

// Whether every value from `lowest` to `top` is already held by an earlier
// position, so that no draw could pass. It never happens in a set-up the
// dialog accepts (9 or more numbers against at most 9 earlier ones); it keeps
// a record that was never set up from spinning for ever.
bool rangeExhausted(const Row &row, int k, int lowest, int top)
{
    for (int v = lowest; v <= top; ++v) {
        bool held = false;
        for (int i = 0; i < k && !held; ++i)
            held = row[size_t(i)] == v;
        if (!held)
            return false;
    }
    return true;
}

// The ten-position pass: every position takes its constant or the member's
// free-position rule, in order 1..10, also positions that are not shown.
void tenPositionPass(Row &row, const ProgramState &state, CustomFreeRule rule, int top,
                     const DrawFunction &draw)
{
    for (int k = 0; k < 10; ++k) {
        int &value = row[size_t(k)];
        if (const auto constant = CustomPositionConstant(state, k + 1)) {
            value = *constant;
            continue;
        }
        switch (rule) {
        case CustomFreeRule::FreshDraw:
            value = draw(top);
            break;
        case CustomFreeRule::NonZeroRedraw:
            while (value == 0 && top >= 1)
                value = draw(top);
            break;
        case CustomFreeRule::DistinctFrom0:
            while (k > 0 && equalsEarlier(row, k) && !rangeExhausted(row, k, 0, top))
                value = draw(top);
            break;
        case CustomFreeRule::DistinctFrom1:
            // Position 10 of a game from 1 to 9 may have no free number left:
            // it keeps what it holds (a shown tenth position is refused by the set-up).
            if (k == 9 && top < 10)
                break;
            while ((value == 0 || equalsEarlier(row, k)) && !rangeExhausted(row, k, 1, top))
                value = draw(top);
            break;
        }
    }
}

// The extra number: the first set extra constant, else a draw (drawn again
// while 0 in a game from 1).
int extraNumber(const ProgramState &state, const CustomMember &member, int top,
                const DrawFunction &draw)
{
    if (const auto constant = CustomExtraConstant(state))
        return *constant;
    int value = draw(top);
    while (member.lowerLimit == 1 && value == 0 && top >= 1)
        value = draw(top);
    return value;
}

int placesFor(int upperLimit)
{
    if (upperLimit >= 100)
        return 3;
    if (upperLimit >= 10)
        return 2;
    return 1;
}

} // namespace

CustomPick GenerateCustom(const ProgramState &state, const DrawSetting &setting)
{
    const DrawFunction &draw = setting.draw;
    const CustomMember &member = CustomMemberFor(state);
    const int top = state.CustomUpperLimit;
    const int picks = qBound(0, int(state.CustomNumOfPicks), 10);

    Row row{};
    for (int i = 0; i < picks; ++i)
        row[size_t(i)] = draw(top);
    tenPositionPass(row, state, member.rule, top, draw);

    CustomPick pick;
    for (int i = 0; i < picks; ++i)
        pick.numbers.append(row[size_t(i)]);
    if (member.extraNumber)
        pick.extra = extraNumber(state, member, top, draw);
    pick.sourceLine = SourceLine(setting.luckyMode, setting.luckyNumber);
    return pick;
}

CustomSelectionsWidths CustomSelectionsWidthsFor(int upperLimit, bool extraNumber)
{
    if (upperLimit >= 100)
        return extraNumber ? CustomSelectionsWidths{4800, 4600} : CustomSelectionsWidths{4100, 3900};
    if (upperLimit >= 10)
        return extraNumber ? CustomSelectionsWidths{3800, 3600} : CustomSelectionsWidths{3200, 3000};
    return extraNumber ? CustomSelectionsWidths{2800, 2600} : CustomSelectionsWidths{2500, 2300};
}

QString CustomReportNumber(int number, int upperLimit)
{
    return ZeroPadded(number, placesFor(upperLimit));
}

CustomBatch GenerateCustomMultiple(const ProgramState &state, int count, const DrawSetting &setting,
                                   const QDateTime &stamp, const QLocale &locale)
{
    const DrawFunction &draw = setting.draw;
    const CustomMember &member = CustomMemberFor(state);
    const int top = state.CustomUpperLimit;
    const QString yes = QStringLiteral("Yes");
    const QString no = QStringLiteral("No");

    CustomBatch batch;
    batch.widths = CustomSelectionsWidthsFor(top, member.extraNumber);

    QString &text = batch.text;
    text = QStringLiteral("Varnel 96\n");
    text += locale.toString(stamp.date(), QLocale::ShortFormat) % QStringLiteral("     ")
            % ReportTimeText(stamp.time(), locale) % u'\n';
    text += AnyCustomConstantSet(state) ? QStringLiteral("Constants: On\n")
                                        : QStringLiteral("Constants: Off\n");
    text += QStringLiteral("Number of selections: ") % QString::number(count) % u'\n';
    text += u'\n';
    text += QStringLiteral("Number range: ") % QString::number(state.CustomLowerLimit)
            % QStringLiteral(" - ") % QString::number(top) % u'\n';
    text += QStringLiteral("Number of picks: ") % QString::number(state.CustomNumOfPicks) % u'\n';
    text += QStringLiteral("Numbers repeat: ") % (member.repeatAllowed ? yes : no) % u'\n';
    text += QStringLiteral("Extra number: ") % (member.extraNumber ? yes : no) % u'\n';
    text += u'\n';
    text += QStringLiteral("All of the below are based\n");
    text += setting.luckyMode ? QStringLiteral("on the number ") % LuckyNumberText(setting.luckyNumber) % u'\n'
                      : QStringLiteral("on random computer picks\n");
    if (member.extraNumber)
        text += u'\n';

    // The row is carried from one selection to the next; each written position
    // runs the whole ten-position pass (and, with an extra number, works the
    // extra out again), so only the draws differ, never the rules.
    Row row{};
    for (int selection = 0; selection < count; ++selection) {
        const int picks = qBound(0, int(state.CustomNumOfPicks), 10);
        if (!member.extraNumber)
            text += u'\n';
        int extra = 0;
        for (int j = 0; j < picks; ++j) {
            row[size_t(j)] = draw(top);
            tenPositionPass(row, state, member.rule, top, draw);
            if (member.extraNumber)
                extra = extraNumber(state, member, top, draw);
            text += CustomReportNumber(row[size_t(j)], top) % QStringLiteral("  ");
        }
        if (member.extraNumber)
            text += QStringLiteral("     (") % CustomReportNumber(extra, top) % QStringLiteral(")\n");
    }
    return batch;
}
