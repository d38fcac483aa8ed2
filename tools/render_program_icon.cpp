// Draws the program's icon, a lottery ball marked "V96", at the sizes the
// program shows it and writes one PNG per size into the folder given
// (resources/icons). The program loads those files from its resources; run
// this again only to change the icon, and check the new files in.
//
//   cmake -B build-tools -DVARNEL_BUILD_TOOLS=ON && cmake --build build-tools --target render_program_icon
//   QT_QPA_PLATFORM=offscreen build-tools/render_program_icon resources/icons

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

#include <cstdio>

namespace {

QPixmap drawIcon(int sizePx)
{
    QPixmap pixmap(sizePx, sizePx);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF ball(sizePx * 0.04, sizePx * 0.04, sizePx * 0.92, sizePx * 0.92);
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
    font.setPixelSize(qMax(6, int(sizePx * 0.24)));
    p.setFont(font);
    p.setPen(QColor(20, 40, 140));
    p.drawText(label, Qt::AlignCenter, QStringLiteral("V96"));
    return pixmap;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The window icon's four sizes, and the welcome screen's and the About
    // box's pictures at 96 dpi (32 and 36 pixels).
    for (int size : {16, 32, 36, 48, 64}) {
        const QString file = out.filePath(QStringLiteral("program-%1.png").arg(size));
        if (!drawIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
