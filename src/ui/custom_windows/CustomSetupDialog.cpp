/*
 * Builds the modal Custom Setup dialog and carries its choices into the program state. The
 * constructor lays out three buttons and five frames, each frame holding either a pair of options
 * or a scroll bar whose value a panel echoes, and it starts from the default set-up. setSetup and
 * setup() convert between a CustomSetup and the controls. OK stores the set-up through
 * ApplyCustomSetup, signals the Custom window to refill, and then either shows the refusal message
 * or closes and shows that window. Main Menu closes this dialog and the Custom windows and returns
 * to the opening choices.
 */
#include "custom_windows/CustomWindows.h"

#include "platform/DialogKit.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "platform/TitleBars.h"
#include "platform/WindowRegistry.h"
#include "state/ProgramState.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

const QString frmCustomEnter::RefusalTitle = QStringLiteral("Oops!");
const QString frmCustomEnter::RefusalMessage = QStringLiteral(
    "Choosing not to have the numbers repeat has created the following situation: The number of "
    "picks exceeds the number range (i.e. only a total of 9 numbers to fill 10 picks). Either "
    "decrease the number of picks (to 9 or less) or increase the number range (0-9 instead of 1-9).");

namespace {

// Places inside the dialog, twips. Two frames side by side per row, the
// picks frame centred under them, the buttons in one row at the bottom.
constexpr int FrameWidth = 2100;
constexpr int FrameHeight = 855;
constexpr int LeftColumn = 120;
constexpr int RightColumn = 2415;
// The rows are 960 apart, which leaves a 105 gap under each 855-high frame. The left frame ends at
// 2220 and the right one starts at 2415.
constexpr int Row1 = 60, Row2 = 1020, Row3 = 1980;
constexpr int ButtonTop = 3060;

QGroupBox *frame(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    return Kit::frame(parent, QString::fromLatin1(name), QString::fromLatin1(caption),
                      QRect(left, top, FrameWidth, FrameHeight), Kit::regular(9.75));
}

// A pair of options in a frame: the first on the left, the second on the right.
std::pair<QRadioButton *, QRadioButton *> optionPair(QGroupBox *frame, const char *leftName,
                                                     const char *leftCaption, const char *rightName,
                                                     const char *rightCaption)
{
    // Both options share top 375 and size 735×315. The left starts at 300 and ends at 1035, so
    // there is a 165 gap before the right option at 1200.
    auto make = [frame](const char *name, const char *caption, int left) {
        return Kit::option(frame, QString::fromLatin1(name), QString::fromLatin1(caption),
                           QRect(left, 375, 735, 315), Kit::regular(8.25));
    };
    return {make(leftName, leftCaption, 300), make(rightName, rightCaption, 1200)};
}

// A value panel on the left of its bar.
std::pair<QLabel *, QScrollBar *> barWithPanel(QGroupBox *frame, const char *panelName,
                                               const char *barName, int min, int max, int pageStep)
{
    // The panel starts empty; setSetup and the bar's signals below fill it.
    QLabel *panel = Kit::panel(frame, QString::fromLatin1(panelName), QString(), QRect(150, 345, 555, 375),
                               Kit::bold(8.25));
    QScrollBar *bar = Kit::bar(frame, QString::fromLatin1(barName), QRect(840, 405, 1110, 255), min, max,
                               pageStep);
    // The bar has no caption of its own, so it takes its frame's caption as its accessible name.
    bar->setAccessibleName(frame->title());
    // On every change of value and while the thumb is dragged.
    auto follow = [panel](int value) { panel->setText(QString::number(value)); };
    // valueChanged fires during a drag only when the bar tracks. Connecting sliderMoved as well
    // keeps the panel following the thumb even with tracking off.
    QObject::connect(bar, &QScrollBar::valueChanged, panel, follow);
    QObject::connect(bar, &QScrollBar::sliderMoved, panel, follow);
    return {panel, bar};
}

// Enter clicks the focused button, as Space does (ButtonsOnlyDialog); no
// button is the default.
QPushButton *button(QWidget *parent, const char *name, const char *caption, int left)
{
    return Kit::button(parent, QString::fromLatin1(name), QString::fromLatin1(caption),
                       QRect(left, ButtonTop, 1215, 435));
}

} // namespace

frmCustomEnter::frmCustomEnter(QWidget *parent)
    : ButtonsOnlyDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) // its title bar is drawn (below)
{
    setObjectName(WindowNames::CustomEnter);
    setWindowTitle(QStringLiteral("Custom Setup"));
    setModal(true);
    setFont(sansFont(8.25, true));
    setClientSizeTwips(this, 4635, 3750);
    setHintClears(this);

    // The buttons come first in the tab order, so OK has the focus at opening.
    m_cmdCustomOK = button(this, "cmdCustomOK", "OK", 240);
    m_cmdCustEntryNewGame = button(this, "cmdCustEntryNewGame", "Main Menu", 1710);
    m_cmdCustomDefault = button(this, "cmdCustomDefault", "Default", 3180);
    setHint(m_cmdCustomOK, QStringLiteral("Options will go into effect and the Custom Display Window is brought up"));
    setHint(m_cmdCustEntryNewGame, QStringLiteral("Closes the Custom Setup and displays the game menu"));
    setHint(m_cmdCustomDefault, QStringLiteral("Reverts all options to their original default values"));

    m_Frame3D1 = frame(this, "Frame3D1", "Lower Limit", LeftColumn, Row1);
    std::tie(m_optCustomLower0, m_optCustomLower1) =
        optionPair(m_Frame3D1, "optCustomLower0", "0", "optCustomLower1", "1");
    m_Frame3D2 = frame(this, "Frame3D2", "Upper Limit", RightColumn, Row1);
    std::tie(m_pnlCustomDisplay, m_hsbCustomUpperLimit) =
        barWithPanel(m_Frame3D2, "pnlCustomDisplay", "hsbCustomUpperLimit", 9, 500, 10);
    m_Frame3D3 = frame(this, "Frame3D3", "Numbers Repeat", LeftColumn, Row2);
    std::tie(m_optCustomRepeatYes, m_optCustomRepeatNo) =
        optionPair(m_Frame3D3, "optCustomRepeatYes", "Yes", "optCustomRepeatNo", "No");
    m_Frame3D6 = frame(this, "Frame3D6", "Extra Number", RightColumn, Row2);
    std::tie(m_optCustomExtraYes, m_optCustomExtraNo) =
        optionPair(m_Frame3D6, "optCustomExtraYes", "Yes", "optCustomExtraNo", "No");
    // (4635 − 2100) / 2 = 1267, which centres this frame in the 4635-wide client area.
    m_Frame3D5 = frame(this, "Frame3D5", "Number of Picks", (4635 - FrameWidth) / 2, Row3);
    std::tie(m_pnlCustomNumofPicks, m_hsbCustomNumofPicks) =
        barWithPanel(m_Frame3D5, "pnlCustomNumofPicks", "hsbCustomNumofPicks", 1, 10, 1);

    setHint(m_Frame3D1, QStringLiteral("Choose 0 or 1 as the base number (i.e. 0 to 10, 1 to 10, etc.)"));
    setHint(m_Frame3D2, QStringLiteral("Upper numbers range from 9 to 500 (i.e. 0 to 9, 1 to 100, etc.)"));
    setHint(m_Frame3D3, QStringLiteral("Allow/prohibit numbers to duplicate within a single combination"));
    setHint(m_Frame3D6, QStringLiteral(
        "Choose yes for PowerBall like games. The lower and upper limits determine the number range"));
    setHint(m_Frame3D5, QStringLiteral(
        "Range is one to ten picks (not including the extra number if it's checked)"));

    setTabOrder(m_cmdCustomOK, m_cmdCustEntryNewGame);
    setTabOrder(m_cmdCustEntryNewGame, m_cmdCustomDefault);
    // The chain continues from the last button into the first frame's options.
    setTabOrder(m_cmdCustomDefault, m_optCustomLower0);

    onClick(m_cmdCustomOK, [this] { okClicked(); });
    onClick(m_cmdCustEntryNewGame, [this] { mainMenuClicked(); });
    // Default only resets the controls; nothing is stored until OK.
    onClick(m_cmdCustomDefault, [this] { setSetup(CustomSetup{}); });

    // The initial state is the default set-up.
    setSetup(CustomSetup{});
    m_cmdCustomOK->setFocus();

    // A caption and no control box: no window manager's buttons.
    drawOwnTitleBar(this, TitleBarKind::Caption);
}

void frmCustomEnter::setSetup(const CustomSetup &setup)
{
    (setup.lowerLimit == 0 ? m_optCustomLower0 : m_optCustomLower1)->setChecked(true);
    m_hsbCustomUpperLimit->setValue(setup.upperLimit);
    // The panel shows the bar's value after clamping, so an upperLimit of 600 shows 500. It is
    // written here because valueChanged does not fire when the value is unchanged.
    m_pnlCustomDisplay->setText(QString::number(m_hsbCustomUpperLimit->value()));
    (setup.repeatAllowed ? m_optCustomRepeatYes : m_optCustomRepeatNo)->setChecked(true);
    m_hsbCustomNumofPicks->setValue(setup.numOfPicks);
    m_pnlCustomNumofPicks->setText(QString::number(m_hsbCustomNumofPicks->value()));
    (setup.extraNumber ? m_optCustomExtraYes : m_optCustomExtraNo)->setChecked(true);
}

CustomSetup frmCustomEnter::setup() const
{
    CustomSetup s;
    s.upperLimit = m_hsbCustomUpperLimit->value();
    // Any state other than "0" checked reads as a lower limit of 1. Repeat and extra read as yes
    // unless "No" is checked.
    s.lowerLimit = m_optCustomLower0->isChecked() ? 0 : 1;
    s.repeatAllowed = !m_optCustomRepeatNo->isChecked();
    s.numOfPicks = m_hsbCustomNumofPicks->value();
    s.extraNumber = !m_optCustomExtraNo->isChecked();
    return s;
}

void frmCustomEnter::okClicked()
{
    ProgramState &state = ProgramState::instance();
    // The set-up fields, the refusal test and whether the constants survive.
    const CustomSetupOutcome outcome = ApplyCustomSetup(state, setup());

    // The Custom window is filled before it is shown.
    emit setupStored();

    // A refusal beeps, shows the message and keeps this dialog open so the user can change the
    // picks or the range.
    if (outcome.refused) {
        beep();
        showMessage(MessageIcon::Exclamation, RefusalTitle, RefusalMessage);
    } else {
        finish();
        registry().show(WindowNames::Custom);
    }
    // Both paths clear the status line and send the constants state on to the Custom window.
    clearStatus();
    emit constantsKept(outcome.constantsOn);
}

// Unlike the Custom window's Main Menu, this path does not call ClearCustomConstants, and nothing
// from the controls is stored.
void frmCustomEnter::mainMenuClicked()
{
    finish();
    unloadWindow(WindowNames::CustomMultiple);
    unloadWindow(WindowNames::Custom);
    registry().show(WindowNames::OpeningChoices);
}

// OK and Main Menu both leave through this one method.
void frmCustomEnter::finish()
{
    leave();
}
