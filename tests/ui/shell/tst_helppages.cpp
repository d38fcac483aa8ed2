// The help pages: Help > Contents opens the contents page; every link of every
// page leads to a page (and anchor) that exists; every page can be reached
// from the contents; question 6 of the Q and A answers whether the program can
// guarantee a winning combination.

#include "platform/HelpViewer.h"
#include "common/TestPictures.h"

#include <QAccessible>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QtTest>

class TestHelpPages : public QObject
{
    Q_OBJECT

    HelpWindowViewer viewer;
    QTextBrowser *browser = nullptr;

    static QString read(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }
    static QStringList links(const QString &html)
    {
        QStringList found;
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto it = href.globalMatch(html); it.hasNext();)
            found << it.next().captured(1);
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(viewer.showContents(QStringLiteral("varnel.hlp"), nullptr));
        QVERIFY(viewer.window());
        browser = viewer.window()->findChild<QTextBrowser *>();
        QVERIFY(browser);
    }
    void cleanupTestCase() { viewer.closeHelp(); }

    void opensAtTheContents()
    {
        QCOMPARE(browser->source(), QUrl("qrc:/help/contents.html"));
        QCOMPARE(browser->documentTitle(), QString("Varnel 96 Help"));
        QVERIFY(takePicture(viewer.window(), QStringLiteral("help")));
    }

    void everyLinkLeadsSomewhereAndEveryPageIsReached()
    {
        QSet<QString> pages;
        for (QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}); it.hasNext();)
            pages.insert(QFileInfo(it.next()).fileName());
        QVERIFY(pages.size() > 10);

        QSet<QString> reached{QStringLiteral("contents.html")};
        QStringList queue{QStringLiteral("contents.html")};
        while (!queue.isEmpty()) {
            const QString page = queue.takeFirst();
            const QString html = read(QStringLiteral(":/help/") + page);
            QVERIFY2(!html.isEmpty(), qPrintable(page));
            for (const QString &link : links(html)) {
                const QString file = link.section(u'#', 0, 0);
                const QString anchor = link.section(u'#', 1);
                QVERIFY2(pages.contains(file), qPrintable(page + " -> " + link));
                if (!anchor.isEmpty())
                    QVERIFY2(read(QStringLiteral(":/help/") + file)
                                 .contains(QStringLiteral("name=\"%1\"").arg(anchor)),
                             qPrintable(page + " -> " + link));
                if (!reached.contains(file)) {
                    reached.insert(file);
                    queue << file;
                }
            }
            // The viewer shows it with a title and some text.
            browser->setSource(QUrl(QStringLiteral("qrc:/help/") + page));
            QVERIFY2(!browser->documentTitle().isEmpty(), qPrintable(page));
            QVERIFY2(browser->toPlainText().size() > 100, qPrintable(page));
            // A screen reader hears the page's title as the text's name.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(browser);
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), browser->documentTitle());
        }
        QCOMPARE(reached, pages);
    }

    void questionSixSaysNoWinIsGuaranteed()
    {
        browser->setSource(QUrl(QStringLiteral("qrc:/help/qanda.html")));
        const QString text = browser->toPlainText();
        const qsizetype q6 = text.indexOf(QStringLiteral("6. Can Varnel 96 guarantee a winning combination?"));
        QVERIFY(q6 >= 0);
        const qsizetype q7 = text.indexOf(QStringLiteral("7. "), q6);
        const QString answer = text.mid(q6, q7 - q6);
        QVERIFY2(answer.contains(QStringLiteral("No. No program can.")), qPrintable(answer));
        // Questions 1 to 5 come before it, in order.
        qsizetype at = 0;
        for (int q = 1; q <= 6; ++q) {
            const qsizetype next = text.indexOf(QStringLiteral("%1. ").arg(q), at);
            QVERIFY2(next >= at, qPrintable(QString::number(q)));
            at = next;
        }
        // The disclaimer's pointer to it resolves.
        QVERIFY(read(":/help/screens.html").contains("qanda.html#q6"));
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
