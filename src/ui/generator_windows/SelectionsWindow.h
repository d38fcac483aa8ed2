#pragma once

#include "generator_windows/GeneratorGames.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class QTextEdit;

// A generator window that opens a selections window (the fixed games'
// generators, the Custom window; always a QWidget): told when that window
// closes, so that it goes back to single mode.
class SelectionsOwner
{
public:
    virtual void selectionsWindowClosing() = 0;

protected:
    ~SelectionsOwner() = default;
};

// A selections window (frmPick3Multiple ... frmKenoMultiple, and
// frmCustomMultiple for the Custom game): a narrow MDI child holding the rich
// text box that its generator's batches write into. A right mouse press on the
// box copies its whole text to the clipboard. Closing the window, by any
// path, returns its generator to single mode, once, and only while that
// generator is open: a closing selections window never brings one back.
class SelectionsWindow : public QWidget
{
    Q_OBJECT
public:
    // A fixed game's selections window.
    explicit SelectionsWindow(Game game, QWidget *parent = nullptr);

    QTextEdit *box() const { return m_box; }

    void setCaption(const QString &caption);
    // Replaces the whole text of the box with a batch.
    void setReport(const QString &report);

    // Shows the game's selections window (loading it when it is not open)
    // with its close box; `owner` is the generator window that opens it.
    static SelectionsWindow *open(Game game, SelectionsOwner *owner);

    // A fixed game's window size in twips.
    static QSize designSize(Game game);

    static constexpr const char *CopyHint =
        "Right click this part of the Selections window to copy the contents to the clipboard";
    static constexpr const char *CopyMessage = " A copy of the multiple selections was placed on the clipboard.";

protected:
    // `name`: the window's registry name (and objectName); `boxName`: its text
    // box's; `sizeTwips`: its inner size.
    SelectionsWindow(const QString &name, const QString &boxName, QSize sizeTwips, QWidget *parent);

    // Shows the selections window of that registry name, as open(game, owner) does.
    static SelectionsWindow *openByName(const QString &name, SelectionsOwner *owner);

    void closeEvent(QCloseEvent *e) override;

private:

    // The generator that opened the window: told when it closes.
    SelectionsOwner *m_owner = nullptr;
    QPointer<QWidget> m_ownerWindow;
    QTextEdit *m_box = nullptr;
    bool m_unloaded = false;
};
