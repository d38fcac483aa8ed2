#pragma once

#include "generator_windows/GeneratorGames.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

// A fixed game's constants dialog (frmPick3Constant ... frmKenoConstant):
// modal, centred on the screen, no title bar. "OK" (or Enter in any box)
// stores the boxes as the game's constants texts; "Off/Cancel" clears them.
// The two buttons are the only ways out: Esc and Alt+F4 do nothing.
class ConstantsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConstantsDialog(GeneratorGame game, QWidget *parent = nullptr);

    GeneratorGame game() const { return m_game; }
    const QList<QLineEdit *> &boxes() const { return m_boxes; }

    static constexpr const char *EmptyMessage = "You must enter at least one number or click the Off/Cancel Button";
    static constexpr const char *OkHint = "This puts the constants into effect";
    static constexpr const char *CancelHint =
        "Click to turn the constants off or to cancel the command before entering them";

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

public slots:
    void reject() override;

private:
    void build();
    void fitBoxes();
    void load();
    void ok();
    void offCancel();
    void finish();
    QList<QString *> storedTexts() const;

    GeneratorGame m_game;
    QList<QLineEdit *> m_boxes;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_closing = false;
    int m_pendingGrowth = 0;
};
