#include "tracker/WinnerGames.h"

#include "state/GameVariants.h"

#include <vector>

namespace {

constexpr ListingLayout Pick3Layout{"0-0-0", 3, 28, {21, 9, 8, 8, 8}, 22, {13, 13, 13, 13}};
constexpr ListingLayout Pick4Layout{"0-0-0-0", 4, 31, {20, 10, 10, 10, 10}, 20, {11, 12, 12, 12}};
constexpr ListingLayout PowerLayout{"00-00-00-00-00 (00)", 12, 46, {10, 25, 23, 23, 23}, 1, {5, 5, 5, 5}};
constexpr ListingLayout Pick5Layout{"00-00-00-00-00", 10, 28, {7, 17, 16, 16, 16}, 1, {5, 5, 5, 5}};
constexpr ListingLayout Pick6Layout{"00-00-00-00-00-00", 12, 40, {10, 22, 21, 21, 21}, 1, {5, 5, 5, 5}};

QString titleFor(const QString &label)
{
    return QStringLiteral("These are the past ") + label + QStringLiteral(" Winners as of ");
}

WinnerGame fixedGame(WinnerFamily family, int list, int picks, int top, const char *label,
                     const char *file, const ListingLayout &layout)
{
    const QString l = QString::fromLatin1(label);
    return {family, 0, list, picks, top, l, QString::fromLatin1(file), titleFor(l), &layout, nullptr};
}

WinnerGame variantGame(WinnerFamily family, const GameVariant &v, const ListingLayout &layout)
{
    const QString l = QStringLiteral("Pick ") + QString::fromLatin1(v.name);
    return {family, v.code, v.winnerList, v.picks, v.top, l, QString::fromLatin1(v.fileName),
            titleFor(l), &layout, &v};
}

const std::vector<WinnerGame> &table()
{
    static const std::vector<WinnerGame> games = [] {
        std::vector<WinnerGame> g;
        g.push_back(fixedGame(WinnerFamily::Pick3, Pick3WinnersIndex, 3, 9, "Pick 3", "Pick3.vrn", Pick3Layout));
        g.push_back(fixedGame(WinnerFamily::Pick4, Pick4WinnersIndex, 4, 9, "Pick 4", "Pick4.vrn", Pick4Layout));
        g.push_back(fixedGame(WinnerFamily::Power, PowerWinnersIndex, 5, 45, "PowerBall", "Power.vrn",
                              PowerLayout));
        for (const GameVariant &v : pick5Variants())
            g.push_back(variantGame(WinnerFamily::Pick5, v, Pick5Layout));
        for (const GameVariant &v : pick6Variants())
            g.push_back(variantGame(WinnerFamily::Pick6, v, Pick6Layout));
        for (size_t i = 0; i < g.size(); ++i)
            Q_ASSERT(g[i].winnerList == int(i));
        return g;
    }();
    return games;
}

const WinnerGame *findVariant(WinnerFamily family, int code)
{
    for (const WinnerGame &g : table())
        if (g.family == family && g.code == code)
            return &g;
    return nullptr;
}

} // namespace

std::span<const WinnerGame> winnerGames() { return table(); }

const WinnerGame &pick3Game() { return table()[Pick3WinnersIndex]; }
const WinnerGame &pick4Game() { return table()[Pick4WinnersIndex]; }
const WinnerGame &powerGame() { return table()[PowerWinnersIndex]; }

const WinnerGame *findPick5Game(int code) { return findVariant(WinnerFamily::Pick5, code); }
const WinnerGame *findPick6Game(int code) { return findVariant(WinnerFamily::Pick6, code); }

const WinnerGame *currentWinnerGame(const ProgramState &state, WinnerFamily family)
{
    switch (family) {
    case WinnerFamily::Pick3: return &pick3Game();
    case WinnerFamily::Pick4: return &pick4Game();
    case WinnerFamily::Power: return &powerGame();
    case WinnerFamily::Pick5: return findPick5Game(state.Pick5Game);
    case WinnerFamily::Pick6: return findPick6Game(state.Pick6Game);
    case WinnerFamily::Keno: break; // no winner lists
    }
    return nullptr;
}

WinnerList *winnerListOf(ProgramState &state, const WinnerGame &game)
{
    auto &slot = state.WinnerLists[size_t(game.winnerList)];
    return slot ? &*slot : nullptr;
}

QString &savedTextOf(ProgramState &state, WinnerFamily family)
{
    // The one mapping of a game to its fields; every family has a saved text.
    QString *text = gameFields(state, family).savedText;
    Q_ASSERT(text);
    return text ? *text : state.Pick6SavedText;
}
