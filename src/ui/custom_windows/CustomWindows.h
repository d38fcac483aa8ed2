#pragma once

#include "custom/CustomConstants.h"
#include "custom/CustomGenerators.h"
#include "custom/CustomSetup.h"
#include "generator_windows/ConstantsDialog.h"
#include "generator_windows/SelectionsWindow.h"
#include "platform/DialogKit.h"
#include "platform/WindowNames.h"

#include <QList>
#include <QWidget>

class CustomConstantsDialog;
class MultipleSelections;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;

// The Custom game's windows:
//   frmCustomEnter       the Custom Setup dialog (modal, centred on the screen)
//   frmCustom            the Custom generator window (MDI child, centred on the main window)
//   frmCustomMultiple    its selections window (MDI child, left edge, centred down)
//   frmCustom1Constant,  the constants dialogs of the one-, two- and three-digit
//   frmCustom2Constant,  classes (modal, centred on the screen, no title bar)
//   frmCustom3Constant
// Each is opened through the window registry by its name (platform/
// WindowNames.h). The windows read their controls, call the Custom logic
// (custom/*.h) and write what it returns.

// The name of a class's constants dialog (WindowNames::Custom1Constant ...).
QString customConstantsWindowName(CustomConstantsClass cls);

// ---------------------------------------------------------------------------
// frmCustomEnter: the five choices of the Custom game. Only its three buttons
// close it (a ButtonsOnlyDialog): Esc and Alt+F4 do nothing.
// ---------------------------------------------------------------------------
class frmCustomEnter : public ButtonsOnlyDialog
{
    Q_OBJECT
public:
    explicit frmCustomEnter(QWidget *parent = nullptr);

    // Puts a set-up into the options and bars (the value panels follow).
    void setSetup(const CustomSetup &setup);
    // The set-up the controls show.
    CustomSetup setup() const;

    QGroupBox *Frame3D1, *Frame3D2, *Frame3D3, *Frame3D5, *Frame3D6;
    QRadioButton *optCustomLower0, *optCustomLower1;
    QScrollBar *hsbCustomUpperLimit;
    QLabel *pnlCustomDisplay;
    QRadioButton *optCustomRepeatYes, *optCustomRepeatNo;
    QRadioButton *optCustomExtraYes, *optCustomExtraNo;
    QScrollBar *hsbCustomNumofPicks;
    QLabel *pnlCustomNumofPicks;
    QPushButton *cmdCustomOK, *cmdCustEntryNewGame, *cmdCustomDefault;

    static const QString RefusalTitle;
    static const QString RefusalMessage;

private:
    void okClicked();
    void mainMenuClicked();
    void finish();
};

// ---------------------------------------------------------------------------
// frmCustom: the Custom generator window. The set-up's OK writes its display
// and summary controls (applySetup) before showing it.
// ---------------------------------------------------------------------------
class frmCustom : public QWidget, public SelectionsOwner
{
    Q_OBJECT
public:
    explicit frmCustom(QWidget *parent = nullptr);

    // The set-up's OK: the extra frame, the display panels and order labels
    // 1..picks shown and emptied (the others hidden and emptied), the summary.
    void applySetup(const ProgramState &state);
    // "Custom Constants are on", shown or hidden.
    void setConstantsOn(bool on);
    // The constants dialog of the set-up's class, loaded and linked to this
    // window: its OK and Off/Cancel come back to setConstantsOn() (the
    // Constants button shows it modally).
    CustomConstantsDialog *constantsDialog();
    // Called by the selections window's unload: back to single selection.
    void selectionsWindowClosing() override;

    QLabel *pnlCustomConstantsOn;
    QList<QLabel *> pnlCustDisplay; // positions 1..10 at index 0..9
    QList<QLabel *> pnlNumberOrder; // positions 1..10 at index 0..9
    QGroupBox *fraCustExtra;
    QLabel *pnlCustExtra;
    QLabel *pnlCustomBased;
    QGroupBox *Frame3D2, *Frame3D3, *Frame3D4;
    QCheckBox *chkCustMultiple;
    QLabel *pnlCustMultiple;
    QLabel *pnlScroll;
    QScrollBar *hsbCustMultiple;
    QLabel *pnlCustNumRange, *pnlCustPicks, *pnlCustNumRepeat, *pnlCustExtraStatus;
    QPushButton *cmdCustomReconfigure, *cmdCustNewGame, *cmdCustomConstants, *cmdCustNumbers;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void numbersClicked();
    void runSingle();
    void runMultiple();
    void multipleChanged(bool checked);
    void constantsClicked();
    void resetClicked();
    void mainMenuClicked();

    MultipleSelections *m_multiple = nullptr;
    bool m_unloaded = false;
};

// ---------------------------------------------------------------------------
// frmCustomMultiple: the selections window (see SelectionsWindow) of the
// Custom batches; its widths follow the batch's number range. Its generator is
// frmCustom.
// ---------------------------------------------------------------------------
class frmCustomMultiple : public SelectionsWindow
{
    Q_OBJECT
public:
    explicit frmCustomMultiple(QWidget *parent = nullptr);

    // Shows the window (loading it when it is not open) with its close box;
    // `owner` is the Custom window that opens it.
    static frmCustomMultiple *open(SelectionsOwner *owner);

    // The widths of the window (inner width) and of its text box, in twips.
    void setWidths(const CustomSelectionsWidths &widths);

    QTextEdit *const rtxtCustomMultiple; // box()
};

// ---------------------------------------------------------------------------
// frmCustom1Constant, frmCustom2Constant, frmCustom3Constant: one class, the
// layout chosen by the constants class. "OK" (or Enter in a box) stores the
// boxes and empties the other two classes; "Off/Cancel" empties its own class.
// ---------------------------------------------------------------------------
class CustomConstantsDialog : public ConstantsDialogBase
{
    Q_OBJECT
public:
    explicit CustomConstantsDialog(CustomConstantsClass cls, QWidget *parent = nullptr);

    CustomConstantsClass constantsClass() const { return m_class; }
    // The position boxes (ten for the one-digit class, else one) and the extra box.
    const QList<QLineEdit *> &boxes() const { return m_boxes; }
    QLineEdit *extraBox() const { return m_extra; }

    static const QString NoticeTitle;
    static const QString NoticeMessage;

private:
    void build();
    void load();
    void ok() override;
    void offCancel() override;

    CustomConstantsClass m_class;
    QList<QLineEdit *> m_boxes;
    QLineEdit *m_extra = nullptr;
};

// Registers the six Custom windows with the window registry.
void registerCustomWindows();
