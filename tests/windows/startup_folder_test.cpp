#include "startup_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(StartupFolder, PlaysWhereTheFirstSymbolPictureIs) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath(QStringLiteral("with"));
    QDir(root.path()).mkpath(QStringLiteral("without"));
    QDir(root.path()).mkpath(QStringLiteral("alsowith"));
    QDir(root.path()).mkpath(QStringLiteral("folder/0.emf"));
    for (const char *name : {"with/0.emf", "alsowith/0.emf"}) {
        QFile file(QDir(root.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto path = [&](const char *name) {
        return QDir(root.path()).filePath(QString::fromLatin1(name));
    };

    struct Case {
        const char *current;
        const char *executable;
        const char *chosen;
    };
    for (const Case &c : {
             Case{"with", "alsowith", "with"},      // a player's own pictures win
             Case{"without", "with", "with"},       // started from elsewhere
             Case{"without", "without", "without"}, // nothing anywhere: stay
             Case{"folder", "without", "folder"},   // a folder named 0.emf is no picture
             Case{"folder", "with", "with"},
         }) {
        SCOPED_TRACE(testing::Message() << c.current << " / " << c.executable);
        EXPECT_EQ(chooseGameFolder(path(c.current), path(c.executable)), path(c.chosen));
    }
}

} // namespace
