#pragma once

// Fakes of the desktop services for tests, and TestServices, which installs
// them all for the lifetime of a test (or a whole test class) and puts the
// real ones back afterwards:
//
//   TestServices t;                       // fakes in, en_US locale, screens 20 ms
//   t.messages.answers = {MessageAnswer::No};
//   ... click ...
//   QCOMPARE(t.messages.shown.size(), 1);
//   QCOMPARE(t.messages.shown[0].title, QString("Just Checking"));
//
// A Yes/No box with no scripted answer left stops the test program at once
// (qFatal): a test never hangs on a box. Scripted draws: common/ScriptedDraw.h.

#include "platform/AccessoryLauncher.h"
#include "platform/Clock.h"
#include "platform/HelpViewer.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"

#include <QList>
#include <QLocale>
#include <QStringList>

#include <utility>

struct ShownMessage {
    MessageIcon icon;
    QString title;
    QString text;
    MessageButtons buttons;
    MessageAnswer defaultButton;
    int beepsBefore; // beeps sounded before this box
};

class RecordingMessageService : public MessageService
{
public:
    QList<ShownMessage> shown;
    QList<MessageAnswer> answers; // taken from the front by Yes/No boxes
    int beeps = 0;
    // Runs while a box is "on view" (after it is recorded), e.g. to look at the
    // windows at that moment.
    std::function<void(const ShownMessage &)> onShow;

    MessageAnswer show(MessageIcon icon, const QString &title, const QString &text,
                       MessageButtons buttons, MessageAnswer defaultButton) override
    {
        shown.append({icon, title, text, buttons, defaultButton, beeps});
        if (onShow)
            onShow(shown.last());
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (answers.isEmpty())
            qFatal("RecordingMessageService: no answer scripted for \"%s\" / \"%s\"",
                   qPrintable(title), qPrintable(text));
        return answers.takeFirst();
    }
    void beep() override { ++beeps; }

    void clear()
    {
        shown.clear();
        answers.clear();
        beeps = 0;
    }
};

class FixedClock : public Clock
{
public:
    QDateTime at{QDate(2026, 12, 14), QTime(16, 29, 35)};
    QDateTime now() const override { return at; }
};

class RecordingLauncher : public AccessoryLauncher
{
public:
    QStringList started; // every file name asked for
    bool succeed = false;
    bool start(const QString &fileName) override
    {
        started << fileName;
        return succeed;
    }
};

class RecordingHelpViewer : public HelpViewer
{
public:
    QStringList opened; // help file names asked for
    bool succeed = true;
    bool showContents(const QString &helpFileName, QWidget *) override
    {
        opened << helpFileName;
        return succeed;
    }
};

class TestServices
{
public:
    RecordingMessageService messages;
    FixedClock clock;
    RecordingLauncher launcher;
    RecordingHelpViewer help;
    QList<int> endedWith; // codes given to endProgram()

    explicit TestServices(int screenTimeMs = 20)
    {
        Services &s = services();
        s.messages = &messages;
        s.clock = &clock;
        s.launcher = &launcher;
        s.help = &help;
        s.screenTimeMs = screenTimeMs;
        s.endProgram = [this](int code) { endedWith << code; };
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        clearStatus();
    }
    ~TestServices() { resetServices(); }
    TestServices(const TestServices &) = delete;
    TestServices &operator=(const TestServices &) = delete;
};
