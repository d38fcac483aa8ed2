#include "platform/HelpViewer.h"

#include "platform/Fonts.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>

// The help pages are compiled into the widgets library; a static library's
// resources must be pulled in by name.
static void initHelpResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// Where a page names the folder the history files are kept in.
const QString HistoryFolderField = QStringLiteral("{history-folder}");

// The help's text browser. Every page it loads, by a link, Back or Forward
// too, names the history folder as it is at that moment: its path now (after
// a rename, the new one), shown as the program's messages show a path.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant data = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || data.userType() != QMetaType::QByteArray)
            return data;
        QString page = QString::fromUtf8(data.toByteArray());
        if (page.contains(HistoryFolderField))
            page.replace(HistoryFolderField, historyFolderShown().toHtmlEscaped());
        return page;
    }

private:
    static QString historyFolderShown()
    {
        const QByteArray path = services().historyFolder.currentPath();
        return path.isEmpty() ? QDir::currentPath() : QFile::decodeName(path);
    }
};

} // namespace

QString HelpWindowViewer::contentsPage(const QString &helpFileName)
{
    if (QFileInfo(helpFileName).fileName().compare(u"varnel.hlp", Qt::CaseInsensitive) != 0)
        return {};
    return QStringLiteral(":/help/contents.html");
}

bool HelpWindowViewer::showContents(const QString &helpFileName, QWidget *owner)
{
    initHelpResources();
    const QString page = contentsPage(helpFileName);
    if (page.isEmpty() || !QFile::exists(page)) {
        showMessage(MessageIcon::Exclamation, QStringLiteral("Varnel 96 Help"),
                    QStringLiteral("Cannot find the help file %1.")
                        .arg(helpFileName.isEmpty() ? QStringLiteral("(no name)") : helpFileName));
        return false;
    }
    if (!m_window) {
        auto *w = new QWidget(owner, Qt::Window);
        w->setObjectName(QStringLiteral("HelpWindow"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QStringLiteral("Varnel 96 Help"));
        auto *layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *browser = new HelpBrowser(w);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setOpenExternalLinks(true);
        browser->setFont(dialogFont(10));
        // A screen reader hears the page's title as the text's name.
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [browser, w] {
            const QString title = browser->documentTitle();
            browser->setAccessibleName(title.isEmpty() ? w->windowTitle() : title);
        });
        browser->setAccessibleName(w->windowTitle());
        layout->addWidget(browser);
        w->resize(twipsToPixels(9000, 9000));
        // Centred on the screen when it first opens, clear of the main
        // window's menu bar; the user may move it afterwards.
        createNativeWindow(w);
        placeWindow(w, Placement::CentredOnScreen);
        m_window = w;
    }
    auto *browser = m_window->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
    browser->setSource(QUrl(QStringLiteral("qrc") + page));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

void HelpWindowViewer::closeHelp()
{
    if (m_window)
        m_window->close();
}
