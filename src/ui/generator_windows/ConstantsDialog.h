#pragma once

#include "generator_windows/GeneratorGames.h"
#include "platform/DialogKit.h"

#include <QList>
#include <QRect>

#include <vector>

class QLineEdit;
class QPushButton;

// What every constants dialog shares, the fixed games' and the Custom game's:
// modal, centred on the screen, no title bar; masked digit boxes (see
// ConstantsBox.h) fitted to their whole mask; "OK" and "Off/Cancel" with
// their hints. "OK" (or Enter in any box, once: OK is the Enter button of a
// ButtonsOnlyDialog) and "Off/Cancel" are the only ways out: Esc and Alt+F4 do
// nothing. A dialog builds its layout from the helpers below and says what its
// two buttons store. It hands its result back to the window that opened it
// (constantsSwitched): it never looks that window up.
class ConstantsDialogBase : public ButtonsOnlyDialog
{
    Q_OBJECT
public:
    // A caption of the dialog's layout.
    struct Label {
        const char *name;
        const char *text;
        QRect place; // twips
        Qt::Alignment alignment = {};
    };

    QPushButton *okButton() const { return m_ok; }

signals:
    // The result for the window that opened the dialog, sent as it closes:
    // the constants are on (OK) or off (Off/Cancel).
    void constantsSwitched(bool on);

public:
    QPushButton *cancelButton() const { return m_cancel; }

    static constexpr const char *EmptyMessage = "You must enter at least one number or click the Off/Cancel Button";
    static constexpr const char *OkHint = "This puts the constants into effect";
    static constexpr const char *CancelHint =
        "Click to turn the constants off or to cancel the command before entering them";

protected:
    explicit ConstantsDialogBase(const QString &name, QWidget *parent);

    // The inner size in twips, the labels, and what a screen reader calls the
    // dialog, which has no caption ("Pick 3 Constants").
    void buildFrame(QSize sizeTwips, const std::vector<Label> &labels, const QString &readAs);
    // A masked digit box ("0" per digit, "-" between fields), fitted to its
    // whole mask; Enter in it runs OK (the dialog's Enter button). Boxes come
    // in tab order.
    QLineEdit *addBox(const QString &name, const QString &mask, const QRect &place, const QString &label);
    // "OK" and "Off/Cancel", named cmd<prefix>OK and cmd<prefix>Cancel, after
    // the boxes in the tab order.
    void addButtons(const QString &prefix, int okLeft, int cancelLeft, int top);

    void focusFirstBox();
    // OK with nothing to store: a beep, the message (no icon, no title of its
    // own), the focus back in the first box; the dialog stays.
    void refuseEmpty();
    // The last step of both buttons: the dialog closes.
    void finish();

    // What the buttons do; never run once the dialog is leaving.
    virtual void ok() = 0;
    virtual void offCancel() = 0;

private:
    QList<QLineEdit *> m_entries; // every box, in tab order
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// A fixed game's constants dialog (frmPick3Constant ... frmKenoConstant):
// "OK" stores the boxes as the game's constants texts; "Off/Cancel" clears them.
class ConstantsDialog : public ConstantsDialogBase
{
    Q_OBJECT
public:
    explicit ConstantsDialog(Game game, QWidget *parent = nullptr);

    Game game() const { return m_game; }
    const QList<QLineEdit *> &boxes() const { return m_boxes; }

private:
    void build();
    void load();
    void ok() override;
    void offCancel() override;
    QList<QString *> storedTexts() const;

    Game m_game;
    QList<QLineEdit *> m_boxes;
};
