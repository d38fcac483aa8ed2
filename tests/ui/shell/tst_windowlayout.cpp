// Every window of the program, as the registry opens it: each caption shows
// whole inside its control, every control lies inside its parent, and a
// window without a title bar draws its own raised edge.

#include "common/WindowTestBase.h"
#include "platform/Placement.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {

// Space a caption leaves free on each side of it, so that it never touches
// its control's edge.
constexpr int Margin = 2;

// The widest line of a caption in the control's own font.
int advance(const QWidget *control, const QString &text)
{
    const QFontMetrics metrics(control->font());
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return widest;
}

QStyleOptionButton buttonOption(const QAbstractButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    return option;
}

// The caption of a control and the width it may take, or no caption.
struct Caption {
    QString text;
    int room = 0;
};

std::optional<Caption> captionOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || label->wordWrap())
            return std::nullopt;
        int room = label->contentsRect().width() - 2 * label->margin();
        if (label->frameWidth() > 0)
            room -= 2 * Margin; // text clear of the panel's edge
        return Caption{label->text(), room};
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        const QStyleOptionButton option = buttonOption(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return Caption{button->text(), contents.width() - 2 * Margin};
    }
    if (auto *check = qobject_cast<const QCheckBox *>(w)) {
        const QStyleOptionButton option = buttonOption(check);
        return Caption{check->text(),
                       check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width()};
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(w)) {
        const QStyleOptionButton option = buttonOption(radio);
        return Caption{radio->text(),
                       radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width()};
    }
    if (auto *frame = qobject_cast<const QGroupBox *>(w)) {
        if (frame->title().isEmpty())
            return std::nullopt;
        // The title stands on the frame's top edge, clear of its corners.
        return Caption{frame->title(), frame->width() - 2 * (Margin + 4)};
    }
    return std::nullopt;
}

// The program's own controls: named ones, not the parts Qt builds inside its
// widgets (viewports, scroll bars of a text box, ...).
bool isControl(const QWidget *w, const QWidget *window)
{
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->inherits("QAbstractScrollArea") || p->inherits("QAbstractSpinBox"))
            return false;
    return true;
}

bool hasTitleBar(QWidget *window)
{
    if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(window))
        return !(sub->windowFlags() & Qt::FramelessWindowHint);
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & Qt::FramelessWindowHint)
        return false;
    return !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowTitleHint);
}

int lightness(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).lightness();
}

} // namespace

class TestWindowLayout : public WindowTestBase
{
    Q_OBJECT

    QWidget *load(const QString &name)
    {
        QWidget *w = registry().window(name);
        if (w)
            w->ensurePolished();
        return w;
    }

private slots:
    void initTestCase() override
    {
        windowSize = QSize(1200, 900);
        WindowTestBase::initTestCase();
        services().screenTimeMs = 600000; // the screens stay while they are looked at
    }
    void init() override
    {
        WindowTestBase::init();
        services().screenTimeMs = 600000;
    }

    void everyCaptionFitsAndEveryControlLiesInside_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = registry().names();
        QVERIFY(names.size() >= 58);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyCaptionFitsAndEveryControlLiesInside()
    {
        QFETCH(QString, name);
        QWidget *window = load(name);
        QVERIFY(window);
        QStringList faults;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!isControl(w, window))
                continue;
            const QWidget *parent = w->parentWidget();
            if (!parent->rect().contains(w->geometry()))
                faults << QStringLiteral("%1 (%2) outside %3 (%4)")
                              .arg(w->objectName(), QVariant(w->geometry()).toString(), parent->objectName(),
                                   QVariant(parent->rect()).toString());
            if (const std::optional<Caption> caption = captionOf(w)) {
                const int needed = advance(w, caption->text);
                if (needed > caption->room)
                    faults << QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(w->objectName(), caption->text)
                                  .arg(needed).arg(caption->room);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        registry().unload(window);
    }

    // A window without a title bar stands apart by its own raised edge: light
    // along its top and left, dark along its right and bottom, all round.
    void windowsWithoutTitleBarDrawTheirEdge()
    {
        QStringList checked, faults;
        for (const QString &name : registry().names()) {
            QWidget *window = load(name);
            QVERIFY2(window, qPrintable(name));
            if (!hasTitleBar(window)) {
                checked << name;
                const QImage image = window->grab().toImage();
                const int face = window->palette().color(QPalette::Window).lightness();
                const int right = image.width() - 1, bottom = image.height() - 1;
                bool raised = true;
                for (int x = 1; x < right; ++x)
                    raised = raised && lightness(image, x, 0) > face && lightness(image, x, bottom) < face;
                for (int y = 1; y < bottom; ++y)
                    raised = raised && lightness(image, 0, y) > face && lightness(image, right, y) < face;
                if (!raised)
                    faults << name;
            }
            QPointer<QWidget> unloaded = window;
            registry().unload(window);
            QTRY_VERIFY(!unloaded);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("no raised edge: ") + faults.join(QStringLiteral(", "))));
        // The constants dialogs, the lucky-number window and the screens.
        for (const char *name : {"frmPick3Constant", "frmPick4Constant", "frmPick5Constant", "frmPick6Constant",
                                 "frmPowerConstant", "frmKenoConstant", "frmCustom1Constant", "frmCustom2Constant",
                                 "frmCustom3Constant", "frmLucky", "frmWelcome", "frmAbout", "frmThanks"})
            QVERIFY2(checked.contains(QLatin1String(name)), name);
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
