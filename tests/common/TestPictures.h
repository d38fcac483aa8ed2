#pragma once

// Pictures of the windows under test, to look at them as a user would. A
// picture is saved only when the environment asks for pictures
// (VARNEL_TEST_PICTURES=1), and only into the test's build folder: the folder
// test-pictures beside the test program. The grab itself is always taken and
// checked, so a test that looks at a window also asserts that it shows.

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

namespace TestPictures {

inline bool wanted()
{
    return qEnvironmentVariableIntValue("VARNEL_TEST_PICTURES") == 1;
}

inline QString folder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("test-pictures"));
}

} // namespace TestPictures

// Opens a test that only takes pictures to look at (it asserts nothing about
// what they show): it runs only when pictures are asked for.
#define PICTURES_ONLY()                                                                                     \
    do {                                                                                                     \
        if (!TestPictures::wanted())                                                                         \
            QSKIP("pictures only: run with VARNEL_TEST_PICTURES=1 to take them");                            \
    } while (false)

// Grabs the widget; true when the picture shows the whole widget (not empty,
// the widget's size). When pictures are asked for, saves it as `name`.png.
inline bool takePicture(QWidget *widget, const QString &name)
{
    if (!widget)
        return false;
    const QPixmap picture = widget->grab();
    if (picture.isNull() || picture.deviceIndependentSize().toSize() != widget->size())
        return false;
    if (TestPictures::wanted()) {
        QDir().mkpath(TestPictures::folder());
        const QString file = QDir(TestPictures::folder()).filePath(name + QStringLiteral(".png"));
        if (!picture.save(file))
            qWarning("could not save %s", qPrintable(file));
    }
    return true;
}
