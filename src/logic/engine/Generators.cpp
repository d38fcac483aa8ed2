/*
 * Draws the combinations of Pick 3, Pick 4, PowerBall, Keno, Pick 5 and Pick 6 and turns them into
 * single picks or multi-selection reports. Every number comes from the DrawSetting's draw
 * function. A position with a set constant takes the constant instead, and RedrawWhileTaken keeps
 * free numbers non-zero and apart from the earlier ones in the same combination. Single picks pair
 * a combination with SourceLine; reports begin with SelectionsReportHeader and add one line per
 * selection, each combination drawn just before it is written. GenerateSingle and GenerateMultiple
 * pick the game from ProgramState and give nullopt when no Pick 5 or Pick 6 variant is found.
 */
#include "engine/Generators.h"

#include "engine/Constants.h"
#include "engine/EngineTexts.h"
#include "engine/RandomPick.h"

#include <algorithm>

namespace {

// Each top is passed to the draw function, which yields 0..top; Pick 3/4 digits keep a drawn 0,
// while free PowerBall and Keno numbers are redrawn from 0, giving 1..45 and 1..80.
constexpr int DigitTop = 9;
constexpr int PowerTop = 45;
constexpr int KenoTop = 80;
constexpr int PowerMainNumbers = 5;
constexpr int KenoMaxSpots = 10;

// A negative count becomes 0, so the Keno loops run no times and give an empty combination.
int clampSpots(int spots)
{
    // The spots bar gives 1 to 10; more would outgrow the pieces of the
    // constants text and, far beyond, the range.
    return std::clamp(spots, 0, KenoMaxSpots);
}

// Pick 3 / Pick 4: one text per position; a free digit is one draw, as it comes.
template <size_t K>
QList<int> digitsCombination(const std::array<QString, K> &constants, const DrawFunction &draw)
{
    QList<int> numbers;
    numbers.reserve(qsizetype(K));
    for (const QString &text : constants) {
        const std::optional<int> constant = ConstantValue(text);
        // Only an unset position draws, so a constant uses up no draw and the draws follow the
        // positions in order; a set text is used as read, e.g. "12" as 12.
        numbers.append(constant ? *constant : draw(DigitTop));
    }
    return numbers;
}

// Pick 5, Pick 6 and the PowerBall's main numbers: K two-character fields.
QList<int> distinctCombination(int picks, int top, const QString &constants, const DrawFunction &draw)
{
    QList<int> numbers;
    numbers.reserve(picks);
    for (int k = 1; k <= picks; ++k) {
        // Field k is characters 2k-1 and 2k of the text: "0512" gives 5 at position 1 and 12 at
        // position 2; positions past the text's end are drawn.
        const std::optional<int> constant = ConstantField(constants, k);
        // A free position is compared only with the numbers before it, constants included; a
        // constant later in the list is not checked against earlier draws.
        numbers.append(constant ? *constant : DrawFreePosition(top, numbers, draw));
    }
    return numbers;
}

QList<int> powerCombination(const QString &powerConstants, const QString &powerBallConstant,
                            const DrawFunction &draw)
{
    // The PowerBall is appended after the five main numbers, at index 5, where powerLine reads it.
    QList<int> numbers = distinctCombination(PowerMainNumbers, PowerTop, powerConstants, draw);
    // The PowerBall is compared with nothing but 0.
    const std::optional<int> constant = ConstantField(powerBallConstant, 1);
    // With an empty earlier list only a 0 is redrawn, so the PowerBall may equal a main number.
    numbers.append(constant ? *constant : RedrawWhileTaken(draw(PowerTop), PowerTop, {}, draw));
    return numbers;
}

// The Keno batch finishes each spot (first draw, constant or redraws) before
// it draws the next. A constant spot still uses up its first draw.
QList<int> kenoBatchCombination(int spots, const QString &kenoConstants, const DrawFunction &draw)
{
    QList<int> numbers;
    numbers.reserve(spots);
    for (int j = 1; j <= spots; ++j) {
        const int first = draw(KenoTop);
        const std::optional<int> constant = ConstantField(kenoConstants, j);
        // The redraw compares with the spots already finished in this selection: with numbers {12}
        // and a first draw of 12, spot 2 is drawn again.
        numbers.append(constant ? *constant : RedrawWhileTaken(first, KenoTop, numbers, draw));
    }
    return numbers;
}

QString joined(const QList<int> &numbers, int places, const QString &separator)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (int n : numbers)
        parts.append(places > 0 ? ZeroPadded(n, places) : QString::number(n));
    return parts.join(separator);
}

QString dashLine(const QList<int> &numbers, int places)
{
    return joined(numbers, places, QStringLiteral(" - "));
}

QString powerLine(const QList<int> &numbers)
{
    // Needs six numbers, as powerCombination gives: {3,17,22,40,45,9} -> "03 - 17 - 22 - 40 - 45
    // (09)".
    return dashLine(numbers.first(PowerMainNumbers), 2) + QStringLiteral("     (")
           + ZeroPadded(numbers.at(PowerMainNumbers), 2) + QLatin1Char(')');
}

QString countLine(int count)
{
    // The report's count line, e.g. 7 -> "7 selections"; Keno adds its spots to it.
    return QString::number(count) + QStringLiteral(" selections");
}

template <size_t K>
bool anySet(const std::array<QString, K> &texts)
{
    // Any non-empty text counts, even one of blanks only, which ConstantValue reads as unset.
    return std::any_of(texts.begin(), texts.end(), [](const QString &t) { return !t.isEmpty(); });
}

template <typename Combination, typename Line>
QString reportWith(QString report, int count, Combination combination, Line line)
{
    report += QLatin1Char('\n'); // line 10
    for (int i = 0; i < count; ++i)
        report += line(combination()) + QLatin1Char('\n');
    return report;
}

template <size_t K>
QString digitsReport(const char *gameName, int count, const std::array<QString, K> &constants,
                     const DrawSetting &setting, const QDateTime &stamp, const QLocale &locale)
{
    const QString header = SelectionsReportHeader(stamp, locale, anySet(constants), countLine(count),
                                                  QString::fromLatin1(gameName), setting.luckyMode,
                                                  setting.luckyNumber);
    return reportWith(
        header, count, [&] { return digitsCombination(constants, setting.draw); },
        [](const QList<int> &numbers) { return dashLine(numbers, 0); });
}

const QString *variantConstants(const GameVariant *variant, const QString *texts, size_t slotCount)
{
    // Null when no variant was found or its slot lies outside the texts, e.g. slot 10 of the ten
    // Pick 5 texts; the callers turn null into nullopt.
    if (!variant || variant->constantsSlot < 0 || size_t(variant->constantsSlot) >= slotCount)
        return nullptr;
    return &texts[variant->constantsSlot];
}

// The constants text of a variant: its own slot of the family's texts.
const QString &variantText(const ProgramState &state, const GameVariant &variant)
{
    const size_t slot = size_t(variant.constantsSlot);
    // A variant with 5 picks reads the Pick 5 texts; any other count reads the Pick 6 texts.
    return variant.picks == 5 ? state.Pick5Constants.at(slot) : state.Pick6Constants.at(slot);
}

} // namespace

int RedrawWhileTaken(int number, int top, const QList<int> &earlier, const DrawFunction &draw)
{
    // A non-zero number not among the earlier ones is kept without any further draw.
    if (number != 0 && !earlier.contains(number))
        return number;
    // Where 1..top holds no free value, drawing again could never end: keep
    // the number. The games' ranges always leave one.
    QList<int> barred;
    // Only earlier values inside 1..top bar a value, a repeated one counting once: with top 9,
    // earlier {1..9} bars all nine and the number is kept even when 0.
    for (int e : earlier)
        if (e >= 1 && e <= top && !barred.contains(e))
            barred.append(e);
    if (barred.size() >= top)
        return number;
    // Example: top 45, earlier {3, 7}, number 7: draws repeat until one is neither 0, 3 nor 7.
    while (number == 0 || earlier.contains(number))
        number = draw(top);
    return number;
}

int DrawFreePosition(int top, const QList<int> &earlier, const DrawFunction &draw)
{
    // One draw first, then the same redraw rule as for a number already in hand.
    return RedrawWhileTaken(draw(top), top, earlier, draw);
}

DrawSetting programDrawSetting(const ProgramState &state)
{
    // Mode and number are read once, so the draw function and the source line use the same values.
    const bool luckyMode = state.LuckyNumberMode;
    const float luckyNumber = state.LuckyNumber;
    return {RandomPickDraw(luckyMode, luckyNumber), luckyMode, luckyNumber};
}

// ---- single picks ----------------------------------------------------------

SinglePick GeneratePick3Single(const std::array<QString, 3> &pick3Constants, const DrawSetting &setting)
{
    return {digitsCombination(pick3Constants, setting.draw), SourceLine(setting.luckyMode, setting.luckyNumber)};
}

SinglePick GeneratePick4Single(const std::array<QString, 4> &pick4Constants, const DrawSetting &setting)
{
    return {digitsCombination(pick4Constants, setting.draw), SourceLine(setting.luckyMode, setting.luckyNumber)};
}

SinglePick GeneratePowerSingle(const QString &powerConstants, const QString &powerBallConstant,
                               const DrawSetting &setting)
{
    return {powerCombination(powerConstants, powerBallConstant, setting.draw),
            SourceLine(setting.luckyMode, setting.luckyNumber)};
}

SinglePick GenerateKenoSingle(int spots, const QString &kenoConstants, const DrawSetting &setting)
{
    spots = clampSpots(spots);
    // First pass: one draw per spot, kept as it comes.
    QList<int> numbers;
    numbers.reserve(spots);
    // Every spot draws before any constant is read, so a constant spot still uses up one draw and
    // the draw order does not depend on the constants.
    for (int k = 1; k <= spots; ++k)
        numbers.append(setting.draw(KenoTop));
    // Second pass: constants replace their spot's draw; the other spots are
    // drawn again while 0 or equal to an earlier spot.
    for (int k = 1; k <= spots; ++k) {
        const std::optional<int> constant = ConstantField(kenoConstants, k);
        // The earlier spots hold their final values here (constants or settled redraws): with spot
        // 1 set to 5 and spot 2 first drawn as 5, spot 2 is drawn again.
        const QList<int> earlier = numbers.first(k - 1);
        numbers[k - 1] = constant ? *constant : RedrawWhileTaken(numbers.at(k - 1), KenoTop, earlier, setting.draw);
    }
    return {numbers, SourceLine(setting.luckyMode, setting.luckyNumber)};
}

SinglePick GenerateVariantSingle(const GameVariant &variant, const QString &constants, const DrawSetting &setting)
{
    return {distinctCombination(variant.picks, variant.top, constants, setting.draw),
            SourceLine(setting.luckyMode, setting.luckyNumber)};
}

std::optional<SinglePick> GeneratePick5Single(int pick5Game, const std::array<QString, 10> &pick5Constants,
                                              const DrawSetting &setting)
{
    const GameVariant *variant = findPick5Variant(pick5Game);
    const QString *constants = variantConstants(variant, pick5Constants.data(), pick5Constants.size());
    // Nullopt when pick5Game names no variant or its slot is outside the ten texts.
    if (!constants)
        return std::nullopt;
    return GenerateVariantSingle(*variant, *constants, setting);
}

std::optional<SinglePick> GeneratePick6Single(int pick6Game, const std::array<QString, 16> &pick6Constants,
                                              const DrawSetting &setting)
{
    const GameVariant *variant = findPick6Variant(pick6Game);
    const QString *constants = variantConstants(variant, pick6Constants.data(), pick6Constants.size());
    // Same as Pick 5, with the sixteen Pick 6 texts.
    if (!constants)
        return std::nullopt;
    return GenerateVariantSingle(*variant, *constants, setting);
}

// ---- multiple-selections reports -------------------------------------------

QString SelectionsReportHeader(const QDateTime &stamp, const QLocale &locale, bool constantsOn,
                               const QString &countLine, const QString &gameName, bool luckyMode,
                               float luckyNumber)
{
    QString header;
    header += QStringLiteral("Varnel 96\n");
    header += ReportDateText(stamp.date(), locale) + QStringLiteral("     ")
              + ReportTimeText(stamp.time(), locale) + QLatin1Char('\n');
    header += constantsOn ? QStringLiteral("Constants: On\n") : QStringLiteral("Constants: Off\n");
    header += countLine + QLatin1Char('\n');
    header += QLatin1Char('\n');
    // The game line, e.g. "PowerBall" or the variant's name.
    header += gameName + QLatin1Char('\n');
    header += QLatin1Char('\n');
    header += QStringLiteral("All of the below are based\n");
    header += luckyMode ? QStringLiteral("on the number ") + LuckyNumberText(luckyNumber) + QLatin1Char('\n')
                        : QStringLiteral("on random computer picks\n");
    return header;
}

QString GeneratePick3Multiple(int count, const std::array<QString, 3> &pick3Constants,
                              const DrawSetting &setting, const QDateTime &stamp, const QLocale &locale)
{
    return digitsReport("Pick 3", count, pick3Constants, setting, stamp, locale);
}

QString GeneratePick4Multiple(int count, const std::array<QString, 4> &pick4Constants,
                              const DrawSetting &setting, const QDateTime &stamp, const QLocale &locale)
{
    return digitsReport("Pick 4", count, pick4Constants, setting, stamp, locale);
}

QString GeneratePowerMultiple(int count, const QString &powerConstants, const QString &powerBallConstant,
                              const DrawSetting &setting, const QDateTime &stamp, const QLocale &locale)
{
    // On when either text is non-empty, whether or not a field in it is set.
    const bool constantsOn = !powerConstants.isEmpty() || !powerBallConstant.isEmpty();
    const QString header = SelectionsReportHeader(stamp, locale, constantsOn, countLine(count),
                                                  QStringLiteral("PowerBall"), setting.luckyMode,
                                                  setting.luckyNumber);
    return reportWith(
        header, count, [&] { return powerCombination(powerConstants, powerBallConstant, setting.draw); },
        powerLine);
}

QString GenerateKenoMultiple(int count, int spots, const QString &kenoConstants, const DrawSetting &setting,
                             const QDateTime &stamp, const QLocale &locale)
{
    spots = clampSpots(spots);
    // Count 12 with 7 spots gives "12 selections (7 spots)"; with 1 spot, "(1 spot)".
    const QString kenoCount = countLine(count) + QStringLiteral(" (") + QString::number(spots)
                              + (spots == 1 ? QStringLiteral(" spot)") : QStringLiteral(" spots)"));
    QString report = SelectionsReportHeader(stamp, locale, !kenoConstants.isEmpty(), kenoCount,
                                            QStringLiteral("Keno"), setting.luckyMode, setting.luckyNumber);
    // Each selection begins with a line feed (the first one ends the empty
    // line 10); each spot is followed by two blanks; no line feed at the end.
    for (int i = 0; i < count; ++i) {
        report += QLatin1Char('\n');
        // A fresh combination per selection, each spot zero-padded to two places: 5 -> "05  ".
        for (int n : kenoBatchCombination(spots, kenoConstants, setting.draw))
            report += ZeroPadded(n, 2) + QStringLiteral("  ");
    }
    return report;
}

QString GenerateVariantMultiple(const GameVariant &variant, int count, const QString &constants,
                                const DrawSetting &setting, const QDateTime &stamp, const QLocale &locale)
{
    // Constants are on when the variant's own text is non-empty; other variants' texts are not
    // consulted.
    const QString header = SelectionsReportHeader(stamp, locale, !constants.isEmpty(), countLine(count),
                                                  QString::fromLatin1(variant.name), setting.luckyMode,
                                                  setting.luckyNumber);
    return reportWith(
        header, count,
        [&] { return distinctCombination(variant.picks, variant.top, constants, setting.draw); },
        [](const QList<int> &numbers) { return dashLine(numbers, 2); });
}

std::optional<QString> GeneratePick5Multiple(int pick5Game, int count,
                                             const std::array<QString, 10> &pick5Constants,
                                             const DrawSetting &setting, const QDateTime &stamp,
                                             const QLocale &locale)
{
    const GameVariant *variant = findPick5Variant(pick5Game);
    const QString *constants = variantConstants(variant, pick5Constants.data(), pick5Constants.size());
    // Nullopt when the game names no variant or its slot is outside the ten texts; otherwise the
    // whole report.
    if (!constants)
        return std::nullopt;
    return GenerateVariantMultiple(*variant, count, *constants, setting, stamp, locale);
}

std::optional<QString> GeneratePick6Multiple(int pick6Game, int count,
                                             const std::array<QString, 16> &pick6Constants,
                                             const DrawSetting &setting, const QDateTime &stamp,
                                             const QLocale &locale)
{
    const GameVariant *variant = findPick6Variant(pick6Game);
    const QString *constants = variantConstants(variant, pick6Constants.data(), pick6Constants.size());
    if (!constants)
        return std::nullopt;
    return GenerateVariantMultiple(*variant, count, *constants, setting, stamp, locale);
}

// ---- a game by its enum -----------------------------------------------------

std::optional<SinglePick> GenerateSingle(Game game, const ProgramState &state, int spots,
                                         const DrawSetting &setting)
{
    switch (game) {
    case Game::Pick3: return GeneratePick3Single(state.Pick3Constants, setting);
    case Game::Pick4: return GeneratePick4Single(state.Pick4Constants, setting);
    case Game::Power: return GeneratePowerSingle(state.PowerConstants, state.PowerBallConstant, setting);
    case Game::Pick5:
    case Game::Pick6:
        // Pick 5 and Pick 6 take the variant currently chosen in the state and its constants text;
        // without one there is no pick.
        if (const GameVariant *variant = currentVariant(state, game))
            return GenerateVariantSingle(*variant, variantText(state, *variant), setting);
        return std::nullopt;
    case Game::Keno: return GenerateKenoSingle(spots, state.KenoConstants, setting);
    }
    // Reached only for a Game value outside the listed cases.
    return std::nullopt;
}

std::optional<QString> GenerateMultiple(Game game, const ProgramState &state, int count, int spots,
                                        const DrawSetting &setting, const QDateTime &stamp,
                                        const QLocale &locale)
{
    // The spots argument is used only by Keno; count goes to every game.
    switch (game) {
    case Game::Pick3: return GeneratePick3Multiple(count, state.Pick3Constants, setting, stamp, locale);
    case Game::Pick4: return GeneratePick4Multiple(count, state.Pick4Constants, setting, stamp, locale);
    case Game::Power:
        return GeneratePowerMultiple(count, state.PowerConstants, state.PowerBallConstant, setting, stamp, locale);
    case Game::Pick5:
    case Game::Pick6:
        if (const GameVariant *variant = currentVariant(state, game))
            return GenerateVariantMultiple(*variant, count, variantText(state, *variant), setting, stamp, locale);
        return std::nullopt;
    case Game::Keno: return GenerateKenoMultiple(count, spots, state.KenoConstants, setting, stamp, locale);
    }
    return std::nullopt;
}
