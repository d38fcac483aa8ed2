// The help pages: Help > Contents opens the contents page; every link of every
// page leads to a page (and anchor) that exists; every page can be reached
// from the contents; question 6 of the Q and A answers whether the program can
// guarantee a winning combination; the history files' folder named is the one
// this run keeps them in.

#include "platform/HelpViewer.h"
#include "platform/Services.h"
#include "common/TestPictures.h"

#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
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

    // Where the history files are: the folder this run keeps them in, by the path
    // it has now (a folder renamed since the start is shown by its new name), its
    // name shown as typed, and where ./scripts/run.sh puts them.
    void historyFilesAreInTheFolderInUse_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("Q and A") << "qanda.html" << false;
        QTest::newRow("tracker") << "tracker.html" << false;
        QTest::newRow("tracker, folder renamed") << "tracker.html" << true;
    }
    void historyFilesAreInTheFolderInUse()
    {
        QFETCH(QString, page);
        QFETCH(bool, renamed);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        QString inUse = top.filePath(QStringLiteral("draws & <past>"));
        QVERIFY(QDir().mkdir(inUse));
        services().historyFolder = inUse;
        const auto restore = qScopeGuard([] { services().historyFolder.clear(); });
        if (renamed) {
            QVERIFY(services().historyFolder.descriptor() >= 0); // held from its first use
            const QString moved = top.filePath(QStringLiteral("moved"));
            QVERIFY(QDir().rename(inUse, moved));
            inUse = moved;
        }

        // As a user opens it: the help, then the page.
        QVERIFY(viewer.showContents(QStringLiteral("varnel.hlp"), nullptr));
        browser->setSource(QUrl(QStringLiteral("qrc:/help/") + page));
        const QString text = browser->toPlainText().simplified();
        QVERIFY2(text.contains(QStringLiteral("in the folder the program was started from")), qPrintable(text));
        QVERIFY2(text.contains(inUse), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("program's folder")), qPrintable(text));
        QVERIFY2(!text.contains(u'{'), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("./scripts/run.sh starts the program in your data folder, "
                                              "$XDG_DATA_HOME/varnel96, or ~/.local/share/varnel96 where "
                                              "XDG_DATA_HOME is unset, empty or not a full path.")),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
