/*
 * Turns a Find/Highlight colour into a text style and applies it to a QTextEdit in one of two
 * ways. markAllInDisplay styles every whole-word match of a word as one undoable edit and leaves
 * the last match selected. applyHighlight styles only the display's current selection.
 */
#include "tracker_windows/TextMarks.h"

#include "tracker/WholeWords.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

HighlightStyle highlightStyle(HighlightColour colour)
{
    switch (colour) {
    case HighlightColour::Red: return {QColor(255, 0, 0), true};
    case HighlightColour::Magenta: return {QColor(255, 0, 255), true};
    case HighlightColour::Blue: return {QColor(0, 0, 255), true};
    case HighlightColour::White: return {QColor(255, 255, 255), true};
    // Black, and any value the switch does not name, falls to the return below: black with no
    // underline, so Black is the only colour that takes the underline away.
    case HighlightColour::Black: break;
    }
    return {QColor(0, 0, 0), false};
}

int markAllInDisplay(QTextEdit *display, const QString &word, int from, HighlightStyle style)
{
    // The plain text's indexes are the document's positions.
    const QString text = display->toPlainText();
    QTextCharFormat mark;
    mark.setFontUnderline(style.underline);
    mark.setForeground(style.colour);
    const int length = int(word.size());

    // The marking uses its own cursor, not the display's, so the view's selection stays where it
    // is until the end. The edit block makes all the marks one undo step and one relayout.
    QTextCursor edit(display->document());
    edit.beginEditBlock();
    int last = -1;
    for (const int at : wholeWordHits(text, word, from)) {
        edit.setPosition(at);
        edit.setPosition(at + length, QTextCursor::KeepAnchor);
        edit.mergeCharFormat(mark);
        last = at;
    }
    if (last < 0) {
        // Nothing matched: the style goes on what the user had selected.
        const QTextCursor standing = display->textCursor();
        if (standing.hasSelection()) {
            // Setting the anchor first and then the position keeps the selection's direction as
            // the user made it.
            edit.setPosition(standing.anchor());
            edit.setPosition(standing.position(), QTextCursor::KeepAnchor);
            edit.mergeCharFormat(mark);
        }
    }
    edit.endEditBlock();

    // The display's cursor moves only when there was a match, and only after the edit block has
    // closed, so it moves at most once.
    if (last >= 0) {
        QTextCursor match(display->document());
        match.setPosition(last);
        match.setPosition(last + length, QTextCursor::KeepAnchor);
        display->setTextCursor(match);
    }
    return last;
}

void applyHighlight(QTextEdit *display, HighlightStyle style)
{
    QTextCursor selection = display->textCursor();
    if (!selection.hasSelection())
        return;
    QTextCharFormat mark;
    mark.setFontUnderline(style.underline);
    mark.setForeground(style.colour);
    // Merging only changes underline and foreground, so the selection keeps its other character
    // formatting.
    selection.mergeCharFormat(mark);
}
