// SPDX-License-Identifier: GPL-2.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    // Test discovery runs this binary at build time without the test
    // environment; offscreen keeps it from needing a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Every test process gets folders of its own for the player's files and
    // settings, so no test touches the real home and parallel tests do not
    // race.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *variable :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = home.filePath(QString::fromLatin1(variable).toLower());
        QDir().mkpath(folder);
        setenv(variable, QFile::encodeName(folder).constData(), 1);
    }
    QCoreApplication::setApplicationName(QStringLiteral("reelora"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
