/*
 * Builds each fixed game's constants dialog from a table with one row per game, and keeps the
 * game's stored constants texts in step with its boxes. The base class lays out the frame, labels,
 * masked boxes and the two buttons, and the tab order follows the order in which the boxes were
 * added. The derived dialog reads its table row, builds, and only then loads the stored texts into
 * the boxes. OK writes every box back through pointers into the program state, and Off/Cancel
 * empties those texts; each then closes the dialog and emits constantsSwitched.
 */
#include "generator_windows/ConstantsDialog.h"

#include "generator_windows/ConstantsBox.h"
#include "platform/DialogKit.h"
#include "platform/FramelessWindows.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "state/ProgramState.h"
#include "state/TableLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One masked box: its object name, the mask handed to setDigitMask, its place in twips, and its
// accessible name.
struct BoxSpec {
    const char *name;
    const char *mask;
    QRect place;       // twips
    const char *label; // what a screen reader calls it: the captions that label it
};

// okLeft, cancelLeft and buttonTop are twips; both buttons are 1095 by 435 twips (see addButtons).
struct DialogSpec {
    Game game;
    const char *prefix; // "Pick3": buttons are cmd<prefix>ConstantOK / ...Cancel
    QSize size;
    std::vector<ConstantsDialogBase::Label> labels;
    std::vector<BoxSpec> boxes;
    int okLeft, cancelLeft, buttonTop;
};

// Used both as a caption and as the accessible name of the single-box games' box.
constexpr const char *Include0 = "Include a \"0\" in front of single digits";

// One row per game.
const std::vector<DialogSpec> &dialogSpecs()
{
    // Built once, on the first call; build() looks a row up by its game.
    static const std::vector<DialogSpec> rows = {
        {.game = Game::Pick3, .prefix = "Pick3", .size = {3195, 1575},
         .labels = {{"Panel3D3", "Place the number(s) in the order you want ", {60, 60, 3075, 195}},
                    {"Panel3D1", "  1           2           3", {840, 780, 1455, 195}}},
         .boxes = {{"mskPick3Constant0", "0", {840, 360, 255, 375}, "Place the number(s) in the order you want 1"},
                   {"mskPick3Constant1", "0", {1440, 360, 255, 375}, "Place the number(s) in the order you want 2"},
                   {"mskPick3Constant2", "0", {2040, 360, 255, 375}, "Place the number(s) in the order you want 3"}},
         .okLeft = 120, .cancelLeft = 1980, .buttonTop = 1080},
        {.game = Game::Pick4, .prefix = "Pick4", .size = {3135, 1650},
         .labels = {{"Panel3D3", "Place the number(s) in the order you want", {60, 60, 3015, 195}},
                    {"Panel3D1", "  1       2       3       4", {840, 780, 1515, 195}}},
         .boxes = {{"mskPick4Constant0", "0", {840, 360, 255, 375}, "Place the number(s) in the order you want 1"},
                   {"mskPick4Constant1", "0", {1260, 360, 255, 375}, "Place the number(s) in the order you want 2"},
                   {"mskPick4Constant2", "0", {1680, 360, 255, 375}, "Place the number(s) in the order you want 3"},
                   {"mskPick4Constant3", "0", {2100, 360, 255, 375}, "Place the number(s) in the order you want 4"}},
         .okLeft = 180, .cancelLeft = 1860, .buttonTop = 1140},
        {.game = Game::Power, .prefix = "Power", .size = {2835, 1845},
         .labels = {{"Panel3D2", "  1st Five Numbers        PowerBall", {300, 60, 2535, 195}},
                    {"Panel3D1", Include0, {60, 900, 2715, 255}}},
         .boxes = {{"mskPowerConstant", "00-00-00-00-00", {300, 360, 1455, 375}, "1st Five Numbers"},
                   {"mskPowerBallConstant", "00", {2160, 360, 375, 375}, "PowerBall"}},
         .okLeft = 60, .cancelLeft = 1680, .buttonTop = 1320},
        {.game = Game::Pick5, .prefix = "Pick5", .size = {2715, 1635},
         .labels = {{"Panel3D1", Include0, {60, 780, 2595, 255}}},
         .boxes = {{"mskPick5Constant", "00-00-00-00-00", {660, 180, 1455, 375}, Include0}},
         .okLeft = 60, .cancelLeft = 1560, .buttonTop = 1140},
        {.game = Game::Pick6, .prefix = "Pick6", .size = {2715, 1530},
         .labels = {{"Panel3D1", Include0, {60, 660, 2595, 255}}},
         .boxes = {{"mskPick6Constant", "00-00-00-00-00-00", {540, 180, 1695, 375}, Include0}},
         .okLeft = 180, .cancelLeft = 1440, .buttonTop = 1020},
        {.game = Game::Keno, .prefix = "Keno", .size = {2895, 1530},
         .labels = {{"Panel3D1", Include0, {60, 660, 2775, 255}}},
         .boxes = {{"mskKenoConstant", "00-00-00-00-00-00-00-00-00-00", {60, 180, 2775, 375}, Include0}},
         .okLeft = 60, .cancelLeft = 1740, .buttonTop = 1020},
    };
    return rows;
}

} // namespace

// ---- shared by every constants dialog ------------------------------------------

ConstantsDialogBase::ConstantsDialogBase(const QString &name, QWidget *parent)
    : ButtonsOnlyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(name);
    setModal(true);
}

// The captions get Kit::regular(8.25) explicitly rather than inheriting the dialog font set here.
void ConstantsDialogBase::buildFrame(QSize sizeTwips, const std::vector<Label> &labels, const QString &readAs)
{
    Kit::nameWhileWithoutCaption(this, readAs);
    const QFont regular = sansFont(8.25);
    setFont(regular);
    setClientSizeTwips(this, sizeTwips.width(), sizeTwips.height());
    Kit::border(this); // no title bar: neither the window system nor a window manager draws an edge
    keepPlaceAsShown(this);
    setHintClears(this);
    for (const Label &l : labels)
        Kit::label(this, QString::fromLatin1(l.name), QString::fromLatin1(l.text), l.place,
                   Kit::regular(8.25), l.alignment);
}

// The mask must be set and the box placed before fitMaskIntoBox, which reads the box's inputMask
// and its rect and width to choose the font size.
QLineEdit *ConstantsDialogBase::addBox(const QString &name, const QString &mask, const QRect &place,
                                       const QString &label)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAccessibleName(label);
    box->setFont(sansFont(9.75));
    setDigitMask(box, mask);
    placeTwips(box, place);
    fitMaskIntoBox(box);
    m_entries.append(box);
    return box;
}

// Call after the last addBox: the tab chain is taken from m_entries as it stands now, so a box
// added later stays out of it.
void ConstantsDialogBase::addButtons(const QString &prefix, int okLeft, int cancelLeft, int top)
{
    m_ok = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("OK"), QStringLiteral("OK"),
                       QRect(okLeft, top, 1095, 435));
    m_cancel = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("Cancel"),
                           QStringLiteral("Off/Cancel"), QRect(cancelLeft, top, 1095, 435));
    setHint(m_ok, QString::fromLatin1(OkHint));
    setHint(m_cancel, QString::fromLatin1(CancelHint));
    onClick(m_ok, [this] { ok(); });
    onClick(m_cancel, [this] { offCancel(); });
    // Enter in a box runs OK.
    setEnterButton(m_ok);

    // Tab order: the boxes as added, then OK, then Off/Cancel.
    QList<QWidget *> order(m_entries.cbegin(), m_entries.cend());
    order << m_ok << m_cancel;
    // Links each widget to the one after it; Pick3 gives box0, box1, box2, OK, Off/Cancel, linked
    // by four calls.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ConstantsDialogBase::focusFirstBox()
{
    // A dialog without boxes leaves the focus where it is.
    if (!m_entries.isEmpty())
        m_entries.first()->setFocus();
}

void ConstantsDialogBase::refuseEmpty()
{
    // The dialog stays open: ok() returns right after this, before finish().
    beep();
    showMessage(MessageIcon::None, QString(), QString::fromLatin1(EmptyMessage));
    focusFirstBox();
}

void ConstantsDialogBase::finish()
{
    // The status hint is cleared before the dialog leaves.
    clearStatus();
    leave();
}

// ---- the fixed games ---------------------------------------------------------------

ConstantsDialog::ConstantsDialog(Game game, QWidget *parent)
    : ConstantsDialogBase(generatorGameSpec(game).constantsName, parent)
    , m_game(game)
{
    // load() indexes m_boxes, so build() has to fill it first.
    build();
    load();
}

void ConstantsDialog::build()
{
    // A game without a row trips the assert in debug builds; otherwise it falls back to the first
    // row's layout.
    const DialogSpec *row = findRow(dialogSpecs(), m_game, &DialogSpec::game);
    Q_ASSERT(row);
    const DialogSpec &s = row ? *row : dialogSpecs().front();
    buildFrame(s.size, s.labels, gameText(m_game, generatorGameSpec(m_game).constantsTitle));
    for (const BoxSpec &b : s.boxes)
        m_boxes.append(addBox(QString::fromLatin1(b.name), QString::fromLatin1(b.mask), b.place,
                              QString::fromLatin1(b.label)));
    addButtons(QString::fromLatin1(s.prefix) + QStringLiteral("Constant"), s.okLeft, s.cancelLeft, s.buttonTop);
}

// Pointers into the program state: writing through them changes the game's constants directly.
QList<QString *> ConstantsDialog::storedTexts() const
{
    return gameFields(ProgramState::instance(), m_game).constants;
}

void ConstantsDialog::load()
{
    const QList<QString *> texts = storedTexts();
    // Pairs texts and boxes by index up to the shorter list; boxes without a text stay empty.
    for (int i = 0; i < texts.size() && i < m_boxes.size(); ++i)
        PlaceConstantsText(m_boxes[i], *texts[i]);
    focusFirstBox();
}

void ConstantsDialog::ok()
{
    const QList<QString *> texts = storedTexts();
    bool any = false;
    // Every box is written back before the emptiness check, so a refused OK has already stored
    // empty strings.
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString text = ConstantsTextOf(m_boxes[i]);
        if (i < texts.size())
            *texts[i] = text;
        // A box with no digit gives an empty text, because trailing blanks are cut; one digit in
        // any box makes the constants acceptable.
        any = any || !text.isEmpty();
    }
    if (!any) {
        refuseEmpty();
        return;
    }
    finish();
    // Emitted after finish(), so the opener receives the result as the dialog closes.
    emit constantsSwitched(true);
}

void ConstantsDialog::offCancel()
{
    // Clears every stored text of the game, including any that has no box.
    for (QString *text : storedTexts())
        text->clear();
    finish();
    emit constantsSwitched(false);
}
