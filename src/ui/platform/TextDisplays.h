#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextEdit>

#include <optional>

class QFocusEvent;
class QPaintEvent;
class QRegion;

// The text displays: the read-only boxes that show a listing, a report or a
// batch of selections (the tracker's listing, the statistics report, the
// selections box).

namespace Kit {

// A read-only text box that shows it has the keyboard focus: an outline in
// the highlight colour, two pixels wide, just inside its text area's edge
// (the style marks no focused text box of its own). The outline is drawn in
// the box's own paint, over its text and out of the text's scrolling, so it
// is no object of its own for a screen reader, and showing or hiding it
// repaints only the outline's strips, never the text beneath.
class TextDisplay : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextDisplay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The pixels the outline covers, in the text area's coordinates.
    QRegion outlineStrips() const;
};

// What a text display is made of, besides what every one shares.
struct TextDisplaySpec {
    QString name = {}; // its objectName
    QString untitled = {}; // its accessible name while its window has no title (else the title)
    QRect twips = {}; // its place and size in its window
    // Its face; none where the window fits one to the placed box itself (a
    // box takes its size before its face: each face lays its text out again).
    std::optional<QFont> font = {};
    bool blackOnWhite = false; // black text on white whatever the desktop's colours
    QString hint = {}; // the status-bar hint over its text
    QString copyMessage = {}; // what the copy tells, in a box titled "Copy Made"
};

// A text display in `window`: read-only plain text, unwrapped, no context
// menu, Tab moving the focus on, named after the window's title, placed in
// twips, with its hint and the focus outline. The right button copies it: a
// press on its text clears the clipboard, puts the box's whole plain text on
// it (never just the selection, never its colours) and shows `copyMessage` in
// an information box titled "Copy Made". The keys that stand for the right
// button do the same while the box has the focus: Shift+F10 and the Menu key
// (once per press). No right-button event, and no context menu, reaches the
// box; the other buttons work as usual, and Ctrl+C stays the main window's.
QTextEdit *textDisplay(QWidget *window, const TextDisplaySpec &spec);

} // namespace Kit
