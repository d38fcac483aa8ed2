#pragma once

#include "generator_windows/GeneratorGames.h"

#include <QWidget>

class QTextEdit;

// A fixed game's selections window (frmPick3Multiple ... frmKenoMultiple): a
// narrow MDI child holding the rich text box that the game's batches write
// into. A right mouse press on the box copies its whole text to the
// clipboard. Closing the window, by any path, returns its generator window to
// single mode.
class SelectionsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SelectionsWindow(GeneratorGame game, QWidget *parent = nullptr);

    GeneratorGame game() const { return m_game; }
    QTextEdit *box() const { return m_box; }

    void setCaption(const QString &caption);
    // Replaces the whole text of the box with a batch.
    void setReport(const QString &report);

    // Shows the game's selections window (loading it when it is not open)
    // with its close box.
    static SelectionsWindow *open(GeneratorGame game);

    // The window's own size in twips.
    static QSize designSize(GeneratorGame game);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void copyToClipboard();

    GeneratorGame m_game;
    QTextEdit *m_box = nullptr;
    bool m_unloaded = false;
};
