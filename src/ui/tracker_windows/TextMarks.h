#pragma once

#include <QColor>
#include <QString>

class QTextEdit;

// Marking text in a text display, as the Find/Highlight panel asks for it and
// the window that shows the text (the tracker's listing, the statistics
// window's report) does it on its own box.

// The colours of the Find/Highlight panel. Every colour but Black underlines.
enum class HighlightColour { Red, Magenta, Blue, White, Black };

struct HighlightStyle {
    QColor colour;
    bool underline;
};
HighlightStyle highlightStyle(HighlightColour colour);

// Auto Find's marking in a display, as one edit: from index `from` of its
// plain text on, gives every whole-word, case-sensitive match of `word`
// (wholeWordHits) the style, then
// the selection standing at the end once more: the last match, which then
// stands selected, or, with no match, whatever was selected before. The text
// is read once, the document laid out once and the cursor moved at most once.
// Returns the start of the last match, or -1 when there is none.
int markAllInDisplay(QTextEdit *display, const QString &word, int from, HighlightStyle style);

// Gives the display's current selection the style: underline on or off, then
// the colour. A selection of length 0 shows no change.
void applyHighlight(QTextEdit *display, HighlightStyle style);
