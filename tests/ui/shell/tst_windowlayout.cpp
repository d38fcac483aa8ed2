// Every window of the program, as the registry opens it: each caption shows
// whole inside its control, every control lies inside its parent, and a
// window without a title bar draws its own raised edge.

#include "common/WindowTestBase.h"
#include "platform/DialogKit.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/TitleBars.h"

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
        QWidget *w = loadWindow(name);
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

    // A caption too wide for its control takes the widest stretch, in steps
    // of 1 % down to 80 %, at which it fits: the stretch a search over every
    // stretch finds. One that fits keeps its face.
    void everyCaptionTakesTheWidestStretchThatFits()
    {
        QStringList faults;
        int narrowed = 0;
        for (const QString &name : registry().names()) {
            QWidget *window = load(name);
            QVERIFY2(window, qPrintable(name));
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!isControl(w, window))
                    continue;
                // A generator widens its Multiple Selections check box after
                // fitting its caption: the room is no longer the one fitted.
                if (w->objectName().startsWith(QLatin1String("chkP")) && w->objectName().endsWith(QLatin1String("Multiple")))
                    continue;
                const auto [caption, room] = Kit::captionRoom(w);
                if (caption.isEmpty())
                    continue;
                QFont font = w->font();
                font.setStretch(100);
                int searched = 100;
                if (Kit::captionWidth(font, caption) > room) {
                    for (searched = 99; searched > 80; --searched) {
                        font.setStretch(searched);
                        if (Kit::captionWidth(font, caption) <= room)
                            break;
                    }
                }
                narrowed += searched != 100;
                const int stretch = w->font().stretch() == QFont::AnyStretch ? 100 : w->font().stretch();
                if (stretch != searched)
                    faults << QStringLiteral("%1/%2 \"%3\": %4, not %5")
                                  .arg(name, w->objectName(), caption)
                                  .arg(stretch)
                                  .arg(searched);
            }
            QPointer<QWidget> unloaded = window;
            registry().unload(window);
            QTRY_VERIFY(!unloaded);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(narrowed > 0);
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

    // A window manager draws what a window's flags leave it: every top-level
    // window asks for no title bar of the window manager's (which would bring
    // close, minimise and maximise buttons: openbox adds them whatever the
    // Motif hints say). One with a caption draws its own title bar, where the
    // caption shows whole in the title face; only the Add/Remove dialogs, tool
    // windows with a close box, draw a close box in it.
    void topLevelWindowsGetNoButtonsFromTheWindowManager()
    {
        QStringList checked, faults;
        for (const QString &name : registry().names()) {
            QWidget *window = load(name);
            QVERIFY2(window, qPrintable(name));
            if (WindowRegistry::subWindowOf(window)) {
                registry().unload(window);
                continue;
            }
            checked << name;
            const Qt::WindowFlags flags = window->windowFlags();
            if (hasTitleBar(window)
                || (flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)))
                faults << name + QStringLiteral(": a window manager's title bar");
            const bool toolWindow = name.endsWith(QLatin1String("StatEntry"));
            // The Pick 5 and Pick 6 dialogs are given their game's caption by the tracker.
            QStringList captions{window->windowTitle()};
            if (name == QLatin1String("frmPick5StatEntry"))
                captions = {QStringLiteral("Pick 5/26 Winner Add/Remove"), QStringLiteral("Pick 5/42 Winner Add/Remove")};
            if (name == QLatin1String("frmPick6StatEntry"))
                captions = {QStringLiteral("Pick 6/25 Winner Add/Remove"), QStringLiteral("Pick 6/54 Winner Add/Remove")};
            DrawnTitleBar *bar = drawnTitleBar(window);
            if (captions.first().isEmpty()) {
                if (bar)
                    faults << name + QStringLiteral(": a title bar without a caption");
            } else if (!bar) {
                faults << name + QStringLiteral(": no title bar for its caption");
            } else {
                if (bar->closeBoxRect().isEmpty() == toolWindow)
                    faults << name + QStringLiteral(": close box %1").arg(toolWindow ? "missing" : "drawn");
                for (const QString &caption : captions) {
                    window->setWindowTitle(caption);
                    const int needed = QFontMetrics(bar->font()).horizontalAdvance(caption);
                    if (bar->caption() != caption || needed > bar->captionRect().width())
                        faults << QStringLiteral("%1 \"%2\": %3 px in %4 px")
                                      .arg(name, caption).arg(needed).arg(bar->captionRect().width());
                    if (bar->captionRect().intersects(bar->closeBoxRect()))
                        faults << name + QStringLiteral(": caption under the close box");
                }
            }
            QPointer<QWidget> unloaded = window;
            registry().unload(window);
            QTRY_VERIFY(!unloaded);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        for (const char *name : {"frmCustomEnter", "frmSplash", "frmPick3StatEntry", "frmPick6StatEntry",
                                 "frmPick3Constant", "frmWelcome", "frmAbout"})
            QVERIFY2(checked.contains(QLatin1String(name)), name);
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
