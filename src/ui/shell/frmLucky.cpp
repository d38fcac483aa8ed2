/*
 * Builds the lucky-number window: a six-character box fed by a telephone-style digit keypad, plus
 * Change, Cancel and OK buttons. The constructor loads the stored LuckyNumber into the box and
 * follows application-wide focus changes so that leaving the window clears the status line. OK
 * checks the box, then either warns or stores the number, turns Lucky Number mode on and unloads
 * the window. Cancel turns the mode off and unloads the window. The destructor drops the focus
 * connection first.
 */
#include "shell/frmLucky.h"

#include "engine/EngineTexts.h"
#include "engine/LuckyNumberReader.h"
#include "platform/DialogKit.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/ProgramEvents.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "state/ProgramState.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

const QString frmLucky::EmptyBoxMessage = QStringLiteral("You must enter a number or click Cancel");
const QString frmLucky::OutOfRangeMessage =
    QStringLiteral("The number has to be between 1 and 999999");
const QString frmLucky::MessageTitle = QStringLiteral("Try It Again");

namespace {

// Matches the box's setMaxLength and the keypad guard. Six digits can reach at most 999999, which
// is HighestNumber.
constexpr int MaxChars = 6;
constexpr double LowestNumber = 1.0;
constexpr double HighestNumber = 999999.0;

constexpr Kit::Font LuckyFont = Kit::regular(8.25);

} // namespace

frmLucky::frmLucky(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setObjectName(WindowNames::Lucky);
    setFont(Kit::qfont(LuckyFont));
    setClientSizeTwips(this, 2175, 3615);

    m_Frame3D1 = new QGroupBox(QStringLiteral("Enter your \"lucky number\""), this);
    m_Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    m_Frame3D1->setAlignment(Qt::AlignHCenter);
    setGeometryTwips(m_Frame3D1, 60, 60, 2055, 2475);
    Kit::fitCaption(m_Frame3D1); // the prompt all but fills the frame's width
    // No caption: a screen reader names the window, and its frame, after its prompt.
    Kit::nameWhileWithoutCaption(this, m_Frame3D1->title());

    m_txtLucky = new QLineEdit(m_Frame3D1);
    m_txtLucky->setObjectName(QStringLiteral("txtLucky"));
    m_txtLucky->setFont(dialogFont(8.25));
    m_txtLucky->setMaxLength(MaxChars);
    m_txtLucky->setAlignment(Qt::AlignCenter);
    setGeometryTwips(m_txtLucky, 690, 300, 735, 315);

    // Telephone keypad: 1 2 3 / 4 5 6 / 7 8 9, and 0 alone under 8.
    const int lefts[3] = {225, 825, 1425};
    const int tops[4] = {720, 1140, 1560, 1980};
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1-9 fill the rows left to right. For example, digit 5 gives lefts[4 % 3] = 825
        // and tops[4 / 3] = 1140, the middle of the second row. Digit 0 takes 825 and tops[3] =
        // 1980.
        const int left = digit == 0 ? 825 : lefts[(digit - 1) % 3];
        const int top = digit == 0 ? tops[3] : tops[(digit - 1) / 3];
        QPushButton *b = Kit::button(m_Frame3D1, QStringLiteral("cmdLuckyNum%1").arg(digit),
                                     QString::number(digit), QRect(left, top, 435, 375), LuckyFont);
        m_cmdLuckyNum[digit] = b;
        connect(b, &QPushButton::clicked, this, [this, digit] { cmdLuckyNum_Click(digit); });
    }

    m_cmdLuckyDelete = Kit::button(this, QStringLiteral("cmdLuckyDelete"), QStringLiteral("Change "),
                                   QRect(60, 2580, 975, 435), LuckyFont);
    m_cmdLuckyCancel = Kit::button(this, QStringLiteral("cmdLuckyCancel"), QStringLiteral("Cancel"),
                                   QRect(1140, 2580, 975, 435), LuckyFont);
    m_cmdLuckyOK = Kit::button(this, QStringLiteral("cmdLuckyOK"), QStringLiteral("OK"), QRect(600, 3120, 975, 435),
                               LuckyFont);
    connect(m_cmdLuckyDelete, &QPushButton::clicked, this, [this] { cmdLuckyDelete_Click(); });
    connect(m_cmdLuckyCancel, &QPushButton::clicked, this, [this] { cmdLuckyCancel_Click(); });
    connect(m_cmdLuckyOK, &QPushButton::clicked, this, [this] { cmdLuckyOK_Click(); });

    setHint(m_cmdLuckyOK,
            QStringLiteral("The number you've entered will go into effect when this is clicked"));
    setHint(m_cmdLuckyCancel, QStringLiteral("This will return the program back to the random pick method"));
    setHint(m_cmdLuckyDelete, QStringLiteral("Change the current number to a different one"));
    setHintClears(this);
    setHintClears(m_Frame3D1);

    // Load: the current lucky number, or an empty box until one was entered.
    const QString text = LuckyNumberText(ProgramState::instance().LuckyNumber);
    // A stored number that reads as 0.0 shows as an empty box rather than its text, so OK then
    // asks for a number.
    m_txtLucky->setText(ReadLuckyNumber(text) == 0.0 ? QString() : text);

    // Losing the focus clears the status line.
    connect(qApp, &QApplication::focusChanged, this, &frmLucky::focusChanged);
}

frmLucky::~frmLucky()
{
    // No focus handling while the controls are taken down.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void frmLucky::focusChanged(QWidget *old, QWidget *now)
{
    // Focus on any descendant counts as inside. The status is cleared only when focus moves from
    // inside to outside, not when it moves between the window's own controls.
    const bool wasHere = old && (old == this || isAncestorOf(old));
    const bool isHere = now && (now == this || isAncestorOf(now));
    if (wasHere && !isHere)
        clearStatus();
}

void frmLucky::cmdLuckyNum_Click(int digit)
{
    const QString text = m_txtLucky->text();
    // At six characters a keypad press is ignored, so the box stays within MaxChars.
    if (text.size() >= MaxChars)
        return;
    m_txtLucky->setText(text + QString::number(digit));
}

void frmLucky::cmdLuckyDelete_Click()
{
    m_txtLucky->clear();
}

void frmLucky::cmdLuckyOK_Click()
{
    const QString text = m_txtLucky->text();
    if (text.isEmpty()) {
        showMessage(MessageIcon::Exclamation, MessageTitle, EmptyBoxMessage);
    } else {
        const double value = ReadLuckyNumber(text);
        // The test is written as a negated range, so a value that compares false both ways, such
        // as NaN, is also rejected. Typed zeros like "000" read as 0, fail here and clear the box.
        if (!(value >= LowestNumber && value <= HighestNumber)) {
            showMessage(MessageIcon::Exclamation, MessageTitle, OutOfRangeMessage);
            m_txtLucky->clear();
        } else {
            // Every whole number from 1 to 999999 is below 2^24, so the float holds it exactly.
            ProgramState::instance().LuckyNumber = float(value);
            programEvents().setLuckyNumberMode(true);
            unloadWindow(this);
        }
    }
    // Runs on every OK path, after any message box has been dismissed.
    clearStatus();
}

void frmLucky::cmdLuckyCancel_Click()
{
    // LuckyNumber is left as it was; only the mode is switched back to random picks.
    programEvents().setLuckyNumberMode(false);
    unloadWindow(this);
    clearStatus();
}
