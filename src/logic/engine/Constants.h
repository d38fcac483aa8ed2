#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Reading a constant. A constants text keeps the typed digits at fixed
// character places; a piece is set when it holds anything but blanks, and its
// value is the number its digits spell, blanks skipped wherever they stand
// ("07", "7", " 7" and "7 " all give 7, "1 2" gives 12, "00" gives 0); reading
// stops at the first character that is neither a digit nor a blank. An empty
// or all-blank piece is unset: the position is drawn. The value is never
// range-checked or compared.
std::optional<int> ConstantValue(QStringView piece);

// The piece of field `position` (1, 2, ...) of a text of `width`-character
// fields: characters width*(position-1)+1 .. width*position, cut short where
// the text ends; empty when the text ends before it starts, and for any
// position or width below 1.
QStringView ConstantPiece(const QString &text, int position, int width = 2);

// ConstantValue of that piece.
std::optional<int> ConstantField(const QString &text, int position, int width = 2);
