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

signals:
    // OK has stored the set-up in the program state: the Custom window is to
    // be filled from it now (loaded, behind this dialog, when not open yet).
    void setupStored();
    // Whether the Custom constants are on after this set-up.
    void constantsKept(bool on);

public:

    static const QString RefusalTitle;
    static const QString RefusalMessage;

    // Controls, named as the program names them (also their objectName).
    QGroupBox *Frame3D1() const { return m_Frame3D1; }
    QGroupBox *Frame3D2() const { return m_Frame3D2; }
    QGroupBox *Frame3D3() const { return m_Frame3D3; }
    QGroupBox *Frame3D5() const { return m_Frame3D5; }
    QGroupBox *Frame3D6() const { return m_Frame3D6; }
    QRadioButton *optCustomLower0() const { return m_optCustomLower0; }
    QRadioButton *optCustomLower1() const { return m_optCustomLower1; }
    QScrollBar *hsbCustomUpperLimit() const { return m_hsbCustomUpperLimit; }
    QLabel *pnlCustomDisplay() const { return m_pnlCustomDisplay; }
    QRadioButton *optCustomRepeatYes() const { return m_optCustomRepeatYes; }
    QRadioButton *optCustomRepeatNo() const { return m_optCustomRepeatNo; }
    QRadioButton *optCustomExtraYes() const { return m_optCustomExtraYes; }
    QRadioButton *optCustomExtraNo() const { return m_optCustomExtraNo; }
    QScrollBar *hsbCustomNumofPicks() const { return m_hsbCustomNumofPicks; }
    QLabel *pnlCustomNumofPicks() const { return m_pnlCustomNumofPicks; }
    QPushButton *cmdCustomOK() const { return m_cmdCustomOK; }
    QPushButton *cmdCustEntryNewGame() const { return m_cmdCustEntryNewGame; }
    QPushButton *cmdCustomDefault() const { return m_cmdCustomDefault; }

private:
    QGroupBox *m_Frame3D1 = nullptr;
    QGroupBox *m_Frame3D2 = nullptr;
    QGroupBox *m_Frame3D3 = nullptr;
    QGroupBox *m_Frame3D5 = nullptr;
    QGroupBox *m_Frame3D6 = nullptr;
    QRadioButton *m_optCustomLower0 = nullptr;
    QRadioButton *m_optCustomLower1 = nullptr;
    QScrollBar *m_hsbCustomUpperLimit = nullptr;
    QLabel *m_pnlCustomDisplay = nullptr;
    QRadioButton *m_optCustomRepeatYes = nullptr;
    QRadioButton *m_optCustomRepeatNo = nullptr;
    QRadioButton *m_optCustomExtraYes = nullptr;
    QRadioButton *m_optCustomExtraNo = nullptr;
    QScrollBar *m_hsbCustomNumofPicks = nullptr;
    QLabel *m_pnlCustomNumofPicks = nullptr;
    QPushButton *m_cmdCustomOK = nullptr;
    QPushButton *m_cmdCustEntryNewGame = nullptr;
    QPushButton *m_cmdCustomDefault = nullptr;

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

    // Controls, named as the program names them (also their objectName).
    QLabel *pnlCustomConstantsOn() const { return m_pnlCustomConstantsOn; }
    const QList<QLabel *> &pnlCustDisplay() const { return m_pnlCustDisplay; } // positions 1..10 at index 0..9
    const QList<QLabel *> &pnlNumberOrder() const { return m_pnlNumberOrder; } // positions 1..10 at index 0..9
    QGroupBox *fraCustExtra() const { return m_fraCustExtra; }
    QLabel *pnlCustExtra() const { return m_pnlCustExtra; }
    QLabel *pnlCustomBased() const { return m_pnlCustomBased; }
    QGroupBox *Frame3D2() const { return m_Frame3D2; }
    QGroupBox *Frame3D3() const { return m_Frame3D3; }
    QGroupBox *Frame3D4() const { return m_Frame3D4; }
    QCheckBox *chkCustMultiple() const { return m_chkCustMultiple; }
    QLabel *pnlCustMultiple() const { return m_pnlCustMultiple; }
    QLabel *pnlScroll() const { return m_pnlScroll; }
    QScrollBar *hsbCustMultiple() const { return m_hsbCustMultiple; }
    QLabel *pnlCustNumRange() const { return m_pnlCustNumRange; }
    QLabel *pnlCustPicks() const { return m_pnlCustPicks; }
    QLabel *pnlCustNumRepeat() const { return m_pnlCustNumRepeat; }
    QLabel *pnlCustExtraStatus() const { return m_pnlCustExtraStatus; }
    QPushButton *cmdCustomReconfigure() const { return m_cmdCustomReconfigure; }
    QPushButton *cmdCustNewGame() const { return m_cmdCustNewGame; }
    QPushButton *cmdCustomConstants() const { return m_cmdCustomConstants; }
    QPushButton *cmdCustNumbers() const { return m_cmdCustNumbers; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QLabel *m_pnlCustomConstantsOn = nullptr;
    QList<QLabel *> m_pnlCustDisplay;
    QList<QLabel *> m_pnlNumberOrder;
    QGroupBox *m_fraCustExtra = nullptr;
    QLabel *m_pnlCustExtra = nullptr;
    QLabel *m_pnlCustomBased = nullptr;
    QGroupBox *m_Frame3D2 = nullptr;
    QGroupBox *m_Frame3D3 = nullptr;
    QGroupBox *m_Frame3D4 = nullptr;
    QCheckBox *m_chkCustMultiple = nullptr;
    QLabel *m_pnlCustMultiple = nullptr;
    QLabel *m_pnlScroll = nullptr;
    QScrollBar *m_hsbCustMultiple = nullptr;
    QLabel *m_pnlCustNumRange = nullptr;
    QLabel *m_pnlCustPicks = nullptr;
    QLabel *m_pnlCustNumRepeat = nullptr;
    QLabel *m_pnlCustExtraStatus = nullptr;
    QPushButton *m_cmdCustomReconfigure = nullptr;
    QPushButton *m_cmdCustNewGame = nullptr;
    QPushButton *m_cmdCustomConstants = nullptr;
    QPushButton *m_cmdCustNumbers = nullptr;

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

    QTextEdit *rtxtCustomMultiple() const { return box(); }

    // Controls, named as the program names them (also their objectName).

    // Controls, named as the program names them (also their objectName).

private:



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
