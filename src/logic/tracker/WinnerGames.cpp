/*
 * Builds the one table of tracked games and answers lookups into it by family, by variant code or
 * by winner list. The table holds three fixed rows (Pick 3, Pick 4, PowerBall), then a row for
 * each Pick 5 variant, then one for each Pick 6 variant. Each row's winnerList equals its index,
 * so a variant's winnerList is used directly as the row index. The table is built on first use and
 * kept until the program ends, so the references and pointers it hands out stay valid.
 */
#include "tracker/WinnerGames.h"

#include "state/GameVariants.h"
#include "state/TableLookup.h"

#include <vector>

namespace {

// Rows and listingLayout hand out pointers and references to these layouts, which last for the
// whole run. Each mask has one 0 per entry character: "0-0-0" has 3, matching entryLength 3.
constexpr ListingLayout Pick3Layout{.mask = "0-0-0", .entryLength = 3, .titleIndent = 28,
                                   .headBlanks = {21, 9, 8, 8, 8}, .rowLead = 22, .gaps = {13, 13, 13, 13}};
constexpr ListingLayout Pick4Layout{.mask = "0-0-0-0", .entryLength = 4, .titleIndent = 31,
                                   .headBlanks = {20, 10, 10, 10, 10}, .rowLead = 20, .gaps = {11, 12, 12, 12}};
// Five "00" pairs and "(00)" make 12 digit positions, matching entryLength 12.
constexpr ListingLayout PowerLayout{.mask = "00-00-00-00-00 (00)", .entryLength = 12, .titleIndent = 46,
                                   .headBlanks = {10, 25, 23, 23, 23}, .rowLead = 1, .gaps = {5, 5, 5, 5}};
constexpr ListingLayout Pick5Layout{.mask = "00-00-00-00-00", .entryLength = 10, .titleIndent = 28,
                                   .headBlanks = {7, 17, 16, 16, 16}, .rowLead = 1, .gaps = {5, 5, 5, 5}};
constexpr ListingLayout Pick6Layout{.mask = "00-00-00-00-00-00", .entryLength = 12, .titleIndent = 40,
                                   .headBlanks = {10, 22, 21, 21, 21}, .rowLead = 1, .gaps = {5, 5, 5, 5}};

// Every row's title is built from its label here, so a title always names the same game as its
// label.
QString titleFor(const QString &label)
{
    return QStringLiteral("These are the past ") + label + QStringLiteral(" Winners as of ");
}

// The code, winner list, picks, top and file name all come from the variant row. The row keeps a
// pointer to `v`, so `v` must outlive the table. For a variant named "5/26" the label is "Pick
// 5/26".
WinnerGame variantGame(WinnerFamily family, const GameVariant &v, const ListingLayout &layout)
{
    const QString label = QStringLiteral("Pick ") + QString::fromLatin1(v.name);
    return {.family = family, .code = v.code, .winnerList = v.winnerList, .picks = v.picks, .top = v.top,
            .label = label, .fileName = QString::fromLatin1(v.fileName), .titleText = titleFor(label),
            .layout = &layout, .variant = &v};
}

const std::vector<WinnerGame> &table()
{
    // A function-local static is built once, on the first call, and the language makes that
    // initialisation thread-safe; every later call returns the same vector.
    static const std::vector<WinnerGame> games = [] {
        const QString pick3 = QStringLiteral("Pick 3"), pick4 = QStringLiteral("Pick 4"),
                      power = QStringLiteral("PowerBall");
        std::vector<WinnerGame> g = {
            {.family = WinnerFamily::Pick3, .code = 0, .winnerList = Pick3WinnersIndex, .picks = 3, .top = 9,
             .label = pick3, .fileName = QStringLiteral("Pick3.vrn"), .titleText = titleFor(pick3),
             .layout = &Pick3Layout, .variant = nullptr},
            {.family = WinnerFamily::Pick4, .code = 0, .winnerList = Pick4WinnersIndex, .picks = 4, .top = 9,
             .label = pick4, .fileName = QStringLiteral("Pick4.vrn"), .titleText = titleFor(pick4),
             .layout = &Pick4Layout, .variant = nullptr},
            {.family = WinnerFamily::Power, .code = 0, .winnerList = PowerWinnersIndex, .picks = 5, .top = 45,
             .label = power, .fileName = QStringLiteral("Power.vrn"), .titleText = titleFor(power),
             .layout = &PowerLayout, .variant = nullptr},
        };
        // The variants' rows come from the one variant table.
        for (const GameVariant &v : pick5Variants())
            g.push_back(variantGame(WinnerFamily::Pick5, v, Pick5Layout));
        for (const GameVariant &v : pick6Variants())
            g.push_back(variantGame(WinnerFamily::Pick6, v, Pick6Layout));
        // Checked in debug builds only: the fixed rows sit at their winner-list constants, and the
        // variant tables' winnerList values continue in push order. A variant out of order would
        // make findPick5Game and findPick6Game return another game's row.
        for (size_t i = 0; i < g.size(); ++i)
            Q_ASSERT(g[i].winnerList == int(i));
        return g;
    }();
    return games;
}

} // namespace

const ListingLayout &listingLayout(WinnerFamily family)
{
    // Pick 3 and Keno leave the switch and get Pick3Layout.
    switch (family) {
    case WinnerFamily::Pick4: return Pick4Layout;
    case WinnerFamily::Power: return PowerLayout;
    case WinnerFamily::Pick5: return Pick5Layout;
    case WinnerFamily::Pick6: return Pick6Layout;
    case WinnerFamily::Pick3:
    case WinnerFamily::Keno: break;
    }
    return Pick3Layout;
}

std::span<const WinnerGame> winnerGames() { return table(); }

// These index straight by the winner-list constants, relying on the order that table() asserts.
const WinnerGame &pick3Game() { return table()[Pick3WinnersIndex]; }
const WinnerGame &pick4Game() { return table()[Pick4WinnersIndex]; }
const WinnerGame &powerGame() { return table()[PowerWinnersIndex]; }

const WinnerGame *findPick5Game(int code)
{
    const GameVariant *variant = findPick5Variant(code);
    // The row is reached through the variant's winnerList, not by searching the table.
    return variant ? &table()[size_t(variant->winnerList)] : nullptr;
}

const WinnerGame *findPick6Game(int code)
{
    const GameVariant *variant = findPick6Variant(code);
    return variant ? &table()[size_t(variant->winnerList)] : nullptr;
}

const WinnerGame *currentWinnerGame(const ProgramState &state, WinnerFamily family)
{
    // For Pick 5 and Pick 6 the row follows the variant the state currently selects.
    if (hasVariants(family)) {
        const GameVariant *variant = currentVariant(state, family);
        return variant ? &table()[size_t(variant->winnerList)] : nullptr;
    }
    // The fixed games have one row each (code 0); Keno has none.
    return findRow(table(), family, &WinnerGame::family);
}

WinnerList *winnerListOf(ProgramState &state, const WinnerGame &game)
{
    // The slot is empty until the game's tracker creates its list. The returned pointer points
    // into the state.
    auto &slot = state.WinnerLists[size_t(game.winnerList)];
    return slot ? &*slot : nullptr;
}

QString &savedTextOf(ProgramState &state, WinnerFamily family)
{
    // The one mapping of a game to its fields; every family has a saved text.
    QString *text = gameFields(state, family).savedText;
    // A family without a saved text stops a debug build. A release build falls back to
    // Pick6SavedText, so that a reference can still be returned.
    Q_ASSERT(text);
    return text ? *text : state.Pick6SavedText;
}
