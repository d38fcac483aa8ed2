#pragma once

#include "generator_windows/GeneratorGames.h"
#include "generator_windows/SelectionsWindow.h"

#include <QList>
#include <QWidget>

class ConstantsDialog;
class MultipleSelections;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

// A fixed game's generator window (frmPick3, frmPick4, frmPick5, frmPick6,
// frmPower, frmKeno): an MDI child of the main window. Single mode draws one
// combination into the display panels; multiple mode writes a dated batch into
// the game's selections window. Every load starts from the design state; only
// the constants and the chosen variant in ProgramState outlive the window.
class GeneratorWindow : public QWidget, public SelectionsOwner
{
    Q_OBJECT
public:
    explicit GeneratorWindow(Game game, QWidget *parent = nullptr);
    ~GeneratorWindow() override;

    Game game() const { return m_game; }
    const GeneratorGameSpec &spec() const;

    // The caption shown by the constants-on panel after the dialog's OK and at
    // load ("still on"); empty when the game has no text (Pick 5 / 6 without a
    // valid variant).
    QString constantsOnText() const;
    QString constantsStillOnText() const;
    bool constantsAreOn() const;

    // The constants dialog's OK / Off/Cancel.
    void showConstantsOn();
    void hideConstantsOn();

    // The game's constants dialog, loaded and linked to this window: its OK
    // and Off/Cancel come back here (the Constants button shows it modally).
    ConstantsDialog *constantsDialog();

    // Keno's spot count (the spots bar); 1 for the other games.
    int spotCount() const;

    // Called by the selections window's unload: back to single mode.
    void selectionsWindowClosing() override;

    QPushButton *numbersButton() const { return m_numbers; }
    QCheckBox *multipleCheck() const;
    QScrollBar *countBar() const;
    QScrollBar *spotsBar() const { return m_spotsBar; }

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void buildControls();
    void load();
    void setVariantCaption();

    void numbersClicked();
    void multipleChanged(bool checked);
    void spotsChanged(int value);
    void constantsClicked();
    void constantsSwitched(bool on);
    void oddsClicked();
    void leaveFor(const QString &target);

    void runSingle();
    void runMultiple();
    QString selectionsCaption() const;

    Game m_game;
    QGroupBox *m_navFrame = nullptr;
    QGroupBox *m_spotsFrame = nullptr;
    QLabel *m_constantsOn = nullptr;
    QLabel *m_based = nullptr;
    QList<QLabel *> m_display;
    QList<QLabel *> m_order; // Keno
    QPushButton *m_numbers = nullptr;
    MultipleSelections *m_multiple = nullptr;
    QScrollBar *m_spotsBar = nullptr;
    QLabel *m_spotsPanel = nullptr;
    QPushButton *m_odds = nullptr;
    QPushButton *m_stat = nullptr;
    QPushButton *m_menu = nullptr;
    QPushButton *m_constants = nullptr;
    bool m_unloaded = false;
};
