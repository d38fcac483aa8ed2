/*
 * Paints the program icon, a shaded gold ball with a white "V96" label, into a transparent square
 * pixmap of any size. programIcon gathers four sizes into one QIcon.
 */
#include "shell/ProgramIcon.h"

#include <QPainter>
#include <QRadialGradient>

QPixmap programIconPixmap(int sizePx)
{
    QPixmap pixmap(sizePx, sizePx);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF ball(sizePx * 0.04, sizePx * 0.04, sizePx * 0.92, sizePx * 0.92);
    // The highlight centre sits up and left of the ball's centre, and every measure scales with
    // sizePx.
    QRadialGradient shade(ball.center() - QPointF(sizePx * 0.18, sizePx * 0.18), sizePx * 0.62);
    shade.setColorAt(0.0, QColor(255, 236, 120));
    shade.setColorAt(0.55, QColor(236, 170, 20));
    shade.setColorAt(1.0, QColor(150, 90, 0));
    p.setPen(QPen(QColor(90, 50, 0), qMax(1.0, sizePx / 40.0)));
    p.setBrush(shade);
    p.drawEllipse(ball);

    // The white label with the number.
    const QRectF label(sizePx * 0.2, sizePx * 0.3, sizePx * 0.6, sizePx * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(label);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // At least 6 pixels, so the smallest icons still draw the label text.
    font.setPixelSize(qMax(6, int(sizePx * 0.24)));
    p.setFont(font);
    p.setPen(QColor(20, 40, 140));
    p.drawText(label, Qt::AlignCenter, QStringLiteral("V96"));
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}
