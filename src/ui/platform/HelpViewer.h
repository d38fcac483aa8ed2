#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

// Opens the program's help at its contents page, behind an interface tests
// replace.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // Opens the help file `helpFileName` ("varnel.hlp") at its contents page,
    // on top of `owner`. When the help cannot be found the viewer says so in a
    // box of its own and returns false.
    virtual bool showContents(const QString &helpFileName, QWidget *owner) = 0;
    // Closes the help window if it is open (shut-down).
    virtual void closeHelp() {}
};

// The real viewer: a help window of our own (one instance) showing the HTML
// pages compiled in as resources under ":/help/". The help file "varnel.hlp"
// is that set of pages; its contents page is ":/help/contents.html". A page's
// "{history-folder}" is shown as the path of services().historyFolder as it is
// when the page is shown.
class HelpWindowViewer : public HelpViewer
{
public:
    bool showContents(const QString &helpFileName, QWidget *owner) override;
    void closeHelp() override;
    // The contents page of a help file name, or "" for a name we do not know.
    static QString contentsPage(const QString &helpFileName);
    // The open help window, or nullptr.
    QWidget *window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};
