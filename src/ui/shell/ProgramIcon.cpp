#include "shell/ProgramIcon.h"

#include <array>

namespace {

constexpr std::array<int, 5> Sizes = {16, 32, 36, 48, 64};

QString iconFile(int size)
{
    return QStringLiteral(":/icons/program-%1.png").arg(size);
}

} // namespace

// The files are compiled into the widgets library; a static library's
// resources must be pulled in by name.
// (Outside any namespace, as Q_INIT_RESOURCE needs.)
static void initIconResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(done);
}

QPixmap programIconPixmap(int sizePx)
{
    initIconResources();
    int source = Sizes.back();
    for (int size : Sizes) {
        if (size >= sizePx) {
            source = size;
            break;
        }
    }
    QPixmap pixmap(iconFile(source));
    if (source != sizePx && sizePx > 0)
        pixmap = pixmap.scaled(sizePx, sizePx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

QIcon programIcon()
{
    initIconResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(iconFile(size), QSize(size, size));
    return icon;
}
