// The text displays: the focus outline as the screen shows it (the window's
// backing store, not a fresh paint), and what it costs to show and hide it.

#include "platform/DialogKit.h"
#include "platform/TextDisplays.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

namespace {

// The paints a widget gets, by their regions.
class PaintLog : public QObject
{
public:
    QList<QRegion> regions;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// A window with a display holding more lines than it shows, and a button to
// take the focus from it.
struct DisplayWindow {
    QWidget window;
    QTextEdit *display;
    QPushButton *other;

    DisplayWindow()
    {
        window.resize(400, 320);
        window.setWindowTitle(QStringLiteral("Lines"));
        display = Kit::textDisplay(&window, {.name = QStringLiteral("rtxtTest"),
                                             .untitled = QStringLiteral("Untitled"),
                                             .twips = QRect(60, 60, 3000, 3600),
                                             .font = sansFont(8.5),
                                             .blackOnWhite = true,
                                             .hint = QStringLiteral("hint"),
                                             .copyMessage = QStringLiteral("copied")});
        QStringList lines;
        for (int i = 1; i <= 120; ++i)
            lines << QStringLiteral("%1  05  17  23  31  44  52  61  70  88  93  99  07  12").arg(i, 3, 10, QLatin1Char('0'));
        display->document()->setPlainText(lines.join(u'\n'));
        other = Kit::button(&window, QStringLiteral("cmdOther"), QStringLiteral("Other"), QRect(3300, 60, 1095, 435));
    }

    // What the screen shows of the display: the window's backing store.
    QImage onScreen() const
    {
        const QImage all = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return all.copy(QRect(display->mapTo(&window, QPoint(0, 0)), display->size()));
    }

    // The display as painted afresh.
    QImage painted() const { return display->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QRect textArea() const { return display->viewport()->geometry(); }
};

} // namespace

class TestTextDisplays : public QObject
{
    Q_OBJECT

private slots:
    // The outline comes with the focus and goes with it, two pixels of the
    // highlight colour along every edge of the text area and nothing more;
    // the screen shows what a fresh paint shows, also after the focused
    // display scrolls (the scroll moves the painted pixels, the outline's too).
    void outlineOnScreen()
    {
        DisplayWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QScrollBar *down = w.display->verticalScrollBar();
        QScrollBar *across = w.display->horizontalScrollBar();
        QVERIFY(down->maximum() > 30 && across->maximum() > 20);
        down->setValue(down->maximum());
        across->setValue(across->maximum());
        w.other->setFocus();
        QTRY_VERIFY(w.other->hasFocus());
        QTRY_COMPARE(w.onScreen(), w.painted());
        const QImage unfocused = w.onScreen();

        w.display->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w.display->hasFocus());
        QTRY_COMPARE(w.onScreen(), w.painted());
        const QImage focused = w.onScreen();
        const QColor highlight = w.display->palette().color(QPalette::Active, QPalette::Highlight);
        const QRect area = w.textArea();
        const QRect inner = area.adjusted(2, 2, -2, -2);
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const QPoint p(x, y);
                if (area.contains(p) && !inner.contains(p))
                    QCOMPARE(focused.pixelColor(p), highlight);
                else
                    QCOMPARE(focused.pixel(p), unfocused.pixel(p));
            }

        // Steps smaller than the text area, which the scroll moves on screen.
        down->setValue(down->maximum() - 30);
        QTRY_COMPARE(w.onScreen(), w.painted());
        QCOMPARE(w.onScreen().pixelColor(QPoint(area.left() + 1, area.center().y())), highlight);
        QCOMPARE(w.onScreen().pixelColor(QPoint(area.center().x(), area.top())), highlight);
        across->setValue(across->maximum() - 20);
        QTRY_COMPARE(w.onScreen(), w.painted());
        QCOMPARE(w.onScreen().pixelColor(QPoint(area.right() - 1, area.center().y())), highlight);

        across->setValue(across->maximum());
        down->setValue(down->maximum());
        w.other->setFocus();
        QTRY_VERIFY(w.other->hasFocus());
        QTRY_COMPARE(w.onScreen(), unfocused);
    }

    // Showing and hiding the outline paints its strips, never the text
    // beneath: the middle of the text area is in no paint.
    void focusPaintsOnlyTheOutline()
    {
        DisplayWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.other->setFocus();
        QTRY_VERIFY(w.other->hasFocus());
        QTRY_COMPARE(w.onScreen(), w.painted());
        PaintLog log;
        w.display->viewport()->installEventFilter(&log);
        const QPoint middle = w.display->viewport()->rect().center();
        const QPoint edge(0, middle.y());

        w.display->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w.display->hasFocus());
        QTRY_VERIFY(!log.regions.isEmpty());
        QTest::qWait(0); // nothing more is pending
        QCoreApplication::processEvents();
        for (const QRegion &painted : std::as_const(log.regions))
            QVERIFY(!painted.contains(middle));
        QVERIFY(std::any_of(log.regions.cbegin(), log.regions.cend(), [&](const QRegion &r) { return r.contains(edge); }));

        log.regions.clear();
        w.other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!log.regions.isEmpty());
        QCoreApplication::processEvents();
        for (const QRegion &painted : std::as_const(log.regions))
            QVERIFY(!painted.contains(middle));
        QTRY_COMPARE(w.onScreen(), w.painted());
    }

    // The outline is no object of its own: a screen reader finds the display
    // with its name and role, and the same children, focused or not; the
    // display has no widget a plain text box has not.
    void outlineIsNoAccessibleObject()
    {
        DisplayWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w.display);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Lines"));
        auto children = [face] {
            QList<QObject *> objects;
            for (int i = 0; i < face->childCount(); ++i)
                objects << face->child(i)->object();
            return objects;
        };
        w.other->setFocus();
        QTRY_VERIFY(w.other->hasFocus());
        const QList<QObject *> unfocused = children();
        w.display->setFocus();
        QTRY_VERIFY(w.display->hasFocus());
        QCOMPARE(children(), unfocused);
        QTextEdit plain;
        QCOMPARE(w.display->findChildren<QWidget *>().size(), plain.findChildren<QWidget *>().size());
    }
};

QTEST_MAIN(TestTextDisplays)
#include "tst_textdisplays.moc"
