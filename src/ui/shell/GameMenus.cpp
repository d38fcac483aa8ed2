#include "shell/GameMenus.h"

#include "platform/DialogKit.h"
#include "platform/Placement.h"
#include "platform/ProgramEvents.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "state/GameVariants.h"
#include "state/ProgramState.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString ExitHint = QStringLiteral("Ends the program");
const QString MainMenuHint = QStringLiteral("Takes you back to the main game menu");

// The menus' face: their options and buttons take it too.
constexpr Kit::Font MenuFont = Kit::regular(8);

} // namespace

// ---------------------------------------------------------------------------
// Main Menu
// ---------------------------------------------------------------------------

frmOpeningChoices::frmOpeningChoices(QWidget *parent) : QWidget(parent)
{
    setObjectName(WindowNames::OpeningChoices);
    setWindowTitle(QStringLiteral("Main Menu"));
    setFont(Kit::qfont(MenuFont));
    setClientSizeTwips(this, 1695, 3255);

    struct Row {
        QRadioButton **member;
        const char *name;
        const char *caption;
        int top;
        int width;
        const char *hint;
        const QString *target; // nullptr: the Custom game's set-up
    };
    const Row rows[] = {
        {&m_optChoicePick3, "optChoicePick3", "Pick 3", 120, 855,
         "Popular daily game with fairly good odds", &WindowNames::Pick3},
        {&m_optChoicePick4, "optChoicePick4", "Pick 4", 480, 855, "Another popular daily game",
         &WindowNames::Pick4},
        {&m_optChoicePick5, "optChoicePick5", "Pick 5", 840, 855,
         "This brings up a sub menu of various Pick 5 games", &WindowNames::Pick5Menu},
        {&m_optChoiceCash, "optChoiceCash", "Pick 6", 1200, 855,
         "This brings up a sub menu of various Pick 6 games", &WindowNames::Pick6Menu},
        {&m_optChoicePower, "optChoicePower", "PowerBall", 1560, 1155,
         "Super big payoffs but the odds are extremely high", &WindowNames::Power},
        {&m_optChoiceKeno, "optChoiceKeno", "Keno", 1920, 735, "Has some of the best winning odds",
         &WindowNames::Keno},
        {&m_optChoiceCustom, "optChoiceCustom", "Custom", 2280, 915,
         "Choose this to duplicate just about any other game not listed above", nullptr},
    };
    for (const Row &row : rows) {
        QRadioButton *b = Kit::option(this, QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                                      QRect(300, row.top, row.width, 315), MenuFont);
        *row.member = b;
        setHint(b, QString::fromLatin1(row.hint));
        // An option acts when it becomes checked, by a click, a key or an
        // accessibility action alike, and only then: once per choice.
        if (row.target) {
            const QString target = *row.target;
            connect(b, &QRadioButton::toggled, this, [this, target](bool checked) {
                if (checked)
                    choose(target);
            });
        } else {
            // The set-up dialog is modal: its event loop must not run inside
            // the button's own change of state (the menu it unloads, and the
            // button with it, could go while the button is still busy), so it
            // opens from a timer just after. (A timer rather than a posted
            // call: inside a loop entered from a posted call under the glib
            // event dispatcher, other timers were seen to stop firing.)
            connect(b, &QRadioButton::toggled, this, [this](bool checked) {
                if (checked)
                    QTimer::singleShot(1, this, &frmOpeningChoices::chooseCustom);
            });
        }
    }
    m_cmdChoiceQuit = Kit::button(this, QStringLiteral("cmdChoiceQuit"), QStringLiteral("Exit"),
                                  QRect(300, 2760, 1095, 435), MenuFont);
    setHint(m_cmdChoiceQuit, ExitHint);
    connect(m_cmdChoiceQuit, &QPushButton::clicked, this, [] { programEvents().requestExit(); });

    setHintClears(this);
    // Load: centred by the registry. The main window puts its caption back and
    // makes the menu items that start disabled usable when it hears of the load.
}

void frmOpeningChoices::choose(const QString &target)
{
    if (!registry().hasFactory(target))
        return; // no such window in this build: the menu stays
    unloadWindow(this);
    registry().show(target);
    clearStatus();
}

void frmOpeningChoices::chooseCustom()
{
    // Opened a moment after the choice: only while it still stands. Another
    // option chosen meanwhile (by a screen reader's action, say) has taken the
    // choice and the menu with it, and the menu may have been unloaded.
    if (!registry().isOpen(this) || !m_optChoiceCustom->isChecked())
        return;
    const QString target = WindowNames::CustomEnter;
    if (!registry().hasFactory(target))
        return;
    unloadWindow(this);
    registry().showModal(target); // waits until the set-up has closed
    clearStatus();
}

// ---------------------------------------------------------------------------
// Pick 5 and Pick 6 sub menus
// ---------------------------------------------------------------------------

GameSubMenu::GameSubMenu(Game game, QWidget *parent) : QWidget(parent), m_game(game)
{
    const bool pick5 = game == Game::Pick5;
    setObjectName(pick5 ? WindowNames::Pick5Menu : WindowNames::Pick6Menu);
    setWindowTitle(pick5 ? QStringLiteral("Pick 5 Sub Menu") : QStringLiteral("Pick 6 Sub Menu"));
    setFont(Kit::qfont(MenuFont));
    if (pick5)
        setClientSizeTwips(this, 2895, 2535);
    else
        setClientSizeTwips(this, 4815, 2175);

    // Options in columns, top to bottom, in code order.
    const std::span<const GameVariant> variants = pick5 ? pick5Variants() : pick6Variants();
    const QList<int> lefts = pick5 ? QList<int>{360, 1860} : QList<int>{180, 1380, 2640, 3900};
    const int perColumn = pick5 ? 5 : 4;
    int i = 0;
    for (const GameVariant &v : variants) {
        const int left = lefts.at(i / perColumn);
        const int top = 120 + 360 * (i % perColumn);
        QRadioButton *b = Kit::option(this, QString::fromLatin1(v.optionName), QString::fromLatin1(v.name),
                                      QRect(left, top, 735, 315), MenuFont);
        const int code = v.code;
        connect(b, &QRadioButton::toggled, this, [this, code](bool checked) {
            if (checked)
                optionChosen(code);
        });
        m_options << b;
        ++i;
    }

    if (pick5) {
        m_mainMenu = Kit::button(this, QStringLiteral("cmdPick5toMainMenu"), QStringLiteral("Main Menu"),
                                 QRect(120, 2040, 1215, 435), MenuFont);
        m_quit = Kit::button(this, QStringLiteral("cmdPick5Quit"), QStringLiteral("Exit"), QRect(1560, 2040, 1215, 435),
                             MenuFont);
    } else {
        m_mainMenu = Kit::button(this, QStringLiteral("cmdPick6toMainMenu"), QStringLiteral("Main Menu"),
                                 QRect(780, 1680, 1275, 435), MenuFont);
        m_quit = Kit::button(this, QStringLiteral("cmdPick6Quit"), QStringLiteral("Exit"), QRect(2700, 1680, 1275, 435),
                             MenuFont);
    }
    setHint(m_mainMenu, MainMenuHint);
    setHint(m_quit, ExitHint);
    connect(m_mainMenu, &QPushButton::clicked, this, [this] { toMainMenu(); });
    connect(m_quit, &QPushButton::clicked, this, [] { programEvents().requestExit(); });

    setHintClears(this);
    // Load: centred by the registry; the main window puts its caption back.
}

void GameSubMenu::optionChosen(int code)
{
    ProgramState &state = ProgramState::instance();
    const bool pick5 = m_game == Game::Pick5;
    if (pick5)
        state.Pick5Game = int16_t(code);
    else
        state.Pick6Game = int16_t(code);
    const QString target = pick5 ? WindowNames::Pick5 : WindowNames::Pick6;
    if (registry().hasFactory(target)) {
        unloadWindow(this);
        registry().show(target);
    }
    clearStatus();
}

void GameSubMenu::toMainMenu()
{
    unloadWindow(this);
    registry().show(WindowNames::OpeningChoices);
}
