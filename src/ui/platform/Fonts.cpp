#include "platform/Fonts.h"

#include <QStringList>

QFont dialogFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    // Set, not inherited: a control keeps its full width when a caption of
    // its parent's (a frame's title) is narrowed to fit.
    font.setStretch(QFont::Unstretched);
    return font;
}

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font = dialogFont(pointSize);
    font.setBold(bold);
    return font;
}

QFont Kit::qfont(Font font)
{
    return sansFont(font.points, font.bold);
}
