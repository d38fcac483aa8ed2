#include "platform/CaptionFit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

int fitDownward(int highest, int lowest, const std::function<bool(int step)> &ruledOut,
                const std::function<bool(int step)> &fits)
{
    for (int step = highest; step > lowest; --step)
        if (!ruledOut(step) && fits(step))
            return step;
    return lowest;
}

bool scaledWidthMisses(qreal scaledWidth, int room, int pixels)
{
    // A text drawn narrower is never more than a tenth of its face's pixel
    // size narrower than its width scaled from a wider stretch (each
    // character's width is kept to 1/64 pixel, and the narrowing rounds).
    return scaledWidth - 0.1 * pixels >= room + 0.5; // a width is counted in whole pixels, rounded
}

namespace {

// Space a caption keeps free on each side, clear of its control's edge.
constexpr int CaptionMargin = 2;
// How far a caption's face may be narrowed, in percent of its width.
constexpr int NarrowestStretch = 80;

QStyleOptionButton buttonOption(const QAbstractButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    return option;
}

} // namespace

namespace Kit {

std::pair<QString, int> captionRoom(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap())
            return {};
        int room = label->contentsRect().width() - 2 * label->margin();
        if (label->frameWidth() > 0)
            room -= 2 * CaptionMargin;
        return {label->text(), room};
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        const QStyleOptionButton option = buttonOption(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {button->text(), contents.width() - 2 * CaptionMargin};
    }
    if (auto *check = qobject_cast<const QCheckBox *>(w)) {
        const QStyleOptionButton option = buttonOption(check);
        return {check->text(), check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width()};
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(w)) {
        const QStyleOptionButton option = buttonOption(radio);
        return {radio->text(),
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width()};
    }
    if (auto *frame = qobject_cast<const QGroupBox *>(w)) {
        // The title stands on the frame's top edge, clear of its rounded corners.
        return {frame->title(), frame->width() - 2 * (CaptionMargin + 4)};
    }
    return {};
}

int captionWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return widest;
}

void fitCaption(QWidget *control)
{
    const auto [caption, room] = captionRoom(control);
    if (caption.isEmpty())
        return;
    QFont font = control->font();
    const int width = captionWidth(font, caption);
    if (width <= room)
        return;
    // A caption's width follows its face's stretch: from its width at the
    // present stretch, the stretches it surely misses at are passed over, and
    // the first one left (nearly always the answer) is checked. Only the face
    // shown is loaded, seldom one more; never each face above it.
    const int present = font.stretch() > 0 ? font.stretch() : 100;
    qreal exact = 0;
    const QFontMetricsF metrics(font);
    for (const QString &line : caption.split(QLatin1Char('\n')))
        exact = std::max(exact, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    font.setStretch(fitDownward(
        99, NarrowestStretch,
        [&, pixels = QFontInfo(font).pixelSize()](int stretch) {
            return scaledWidthMisses(exact * stretch / present, room, pixels);
        },
        [&](int stretch) {
            QFont tried = font;
            tried.setStretch(stretch);
            return captionWidth(tried, caption) <= room;
        }));
    control->setFont(font);
}

} // namespace Kit
