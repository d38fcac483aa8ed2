#include "platform/StatusHints.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace {

class HintFilter : public QObject
{
public:
    QString text;
    QPointer<QLabel> label;
    bool held = false;
    QHash<QObject *, std::function<void()>> handlers;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseMove || held)
            return false;
        auto it = handlers.constFind(watched);
        if (it == handlers.constEnd())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        auto *move = static_cast<QMouseEvent *>(event);
        // Only a move on the widget itself counts. A move that a child passed
        // up (the child is under the pointer) does nothing here, so the
        // background behind a control never wipes the hint the control wrote.
        if (!widget->childAt(move->position().toPoint())) {
            const std::function<void()> handler = it.value(); // may replace itself
            handler();
        }
        return false; // the widget itself still sees the move
    }
};

HintFilter &filter()
{
    static HintFilter *f = new HintFilter; // lives for the whole run
    return *f;
}

QWidget *moveTarget(QWidget *widget)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return area->viewport();
    return widget;
}

} // namespace

void setStatusText(const QString &text)
{
    filter().text = text;
    if (filter().label)
        filter().label->setText(text);
}

void clearStatus()
{
    setStatusText(QString());
}

QString statusText()
{
    return filter().text;
}

void attachStatusLabel(QLabel *label)
{
    filter().label = label;
    if (label)
        label->setText(filter().text);
}

void onMouseMove(QWidget *widget, std::function<void()> handler)
{
    QWidget *target = moveTarget(widget);
    HintFilter &f = filter();
    if (!f.handlers.contains(target)) {
        target->installEventFilter(&f);
        QObject::connect(target, &QObject::destroyed, &f,
                         [target] { filter().handlers.remove(target); });
    }
    target->setMouseTracking(true);
    f.handlers.insert(target, std::move(handler));
}

void setHint(QWidget *control, const QString &hint)
{
    onMouseMove(control, [hint] { setStatusText(hint); });
}

void setStateHint(QWidget *control, std::function<QString()> hint)
{
    onMouseMove(control, [hint = std::move(hint)] { setStatusText(hint()); });
}

void setHintClears(QWidget *background)
{
    onMouseMove(background, [] { clearStatus(); });
}

void clearMouseMoveHandler(QWidget *widget)
{
    QWidget *target = moveTarget(widget);
    filter().handlers.remove(target);
    target->removeEventFilter(&filter());
}

void holdHints(bool held)
{
    filter().held = held;
}
