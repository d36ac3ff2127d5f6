// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QFont>
#include <QTextLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Kept outside the tests so that answerers without captures can write to them.
QString askedTitle, askedMessage;
int reported = 0;

TEST(Dialogs, QuestionGoesToTheAnswererOfTheTest) {
    for (const bool answer : {true, false}) {
        // Built anew in each pass, so the answerer of one pass is gone before the next is
        // installed.
        const platform::ScopedServices answering([answer](platform::Services &services) {
            if (answer)
                services.answerQuestion = [](const QString &t, const QString &m) {
                    // Only the "yes" answerer records what it was asked. The second pass leaves
                    // these strings alone, so the checks after the loop see the question of the
                    // first.
                    askedTitle = t;
                    askedMessage = m;
                    return true;
                };
            else
                services.answerQuestion = [](const QString &, const QString &) { return false; };
        });
        EXPECT_EQ(
            platform::askYesNo(nullptr, QStringLiteral("REELORA"), QStringLiteral("start over?")),
            answer);
    }
    EXPECT_EQ(askedTitle, QStringLiteral("REELORA"));
    EXPECT_EQ(askedMessage, QStringLiteral("start over?"));
}

// Each scope replaces only what it names and, when it goes, puts back what
// was in force before it, the real services last.
TEST(Dialogs, ScopedAnswerersGiveWayToTheOnesTheyReplaced) {
    const auto ask = [] {
        return platform::askYesNo(nullptr, QStringLiteral("REELORA"), QStringLiteral("again?"));
    };
    {
        const platform::ScopedServices outer([](platform::Services &services) {
            services.answerQuestion = [](const QString &, const QString &) { return true; };
        });
        {
            const platform::ScopedServices inner([](platform::Services &services) {
                services.answerQuestion = [](const QString &, const QString &) { return false; };
                services.observeError = [](const QString &, const QString &) { ++reported; };
            });
            EXPECT_FALSE(ask());
        }
        // With the inner scope gone the outer answerer is back in force. The outer scope never set
        // observeError, so that returns to being empty and does not keep the inner observer.
        EXPECT_TRUE(ask());
        EXPECT_EQ(platform::services().observeError, nullptr);
    }
    testing::internal::CaptureStderr();
    // Both scopes have ended, so the real service answers: headless, that is No, with the question
    // written to standard error.
    EXPECT_FALSE(ask());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("again?"));
}

TEST(Dialogs, HeadlessQuestionWithoutAnswererIsNo) {
    // What follows holds only on a headless platform, so the test stops here on another one.
    ASSERT_TRUE(platform::headlessPlatform());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::askYesNo(nullptr, QStringLiteral("REELORA"), QStringLiteral("sure?")));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("sure?"));
}

TEST(Dialogs, ErrorIsOneLineOnStandardErrorAndNoBoxHeadless) {
    ASSERT_TRUE(platform::headlessPlatform());
    // The counter is shared by the whole file, so it starts from zero here whatever ran before.
    reported = 0;
    const platform::ScopedServices observing([](platform::Services &services) {
        services.observeError = [](const QString &, const QString &) { ++reported; };
    });
    testing::internal::CaptureStderr();
    platform::reportError(nullptr, QStringLiteral("REELORA"),
                          QStringLiteral("cannot load 0.emf\nin /tmp/game"));
    const std::string written = testing::internal::GetCapturedStderr();
    // The title comes out in lower case as the prefix, and the line break inside the message
    // becomes a space, which keeps one error on one line.
    EXPECT_EQ(written, "reelora: cannot load 0.emf in /tmp/game\n");
    EXPECT_EQ(reported, 1);
}

TEST(Dialogs, HeadlessQuestionIsALineOfTheGamesOwn) {
    ASSERT_TRUE(platform::headlessPlatform());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::askYesNo(nullptr, QStringLiteral("REELORA"), QStringLiteral("sure?")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "reelora: sure? (no one to answer: No)\n");
}

struct PathMessage {
    // Must contain `path` word for word, because breaksInsidePaths() finds the path by searching
    // for it.
    QString text;
    QString path; // as it stands in the text
};

// The positions in `text` (without the joiners) where a line of `shown`
// laid out `width` pixels wide begins.
std::vector<qsizetype> lineStarts(const QString &shown, qreal width) {
    QTextLayout layout(shown, QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextOption option;
    // Lines may break only where Unicode allows it, which is what the invisible joiners and spaces
    // act on.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<qsizetype> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, and so where the next createLine()
        // starts; it has to be set before going on.
        line.setLineWidth(width);
        // Turns an index in `shown` into one in the plain text by not counting U+2060 and U+200B.
        // With "a", U+2060, "/" at the front, a line that starts at index 3 is reported as 2. A
        // no-break space stands for one ordinary space, so it counts as usual.
        qsizetype at = 0;
        for (qsizetype i = 0; i < line.textStart(); ++i)
            if (shown[i] != QChar(0x2060) && shown[i] != QChar(0x200B))
                ++at;
        starts.push_back(at);
    }
    layout.endLayout();
    return starts;
}

// Lines that begin inside a path anywhere but just after one of its inner
// slashes, over a range of box widths.
int breaksInsidePaths(const PathMessage &message, bool joined) {
    const QString shown = joined ? platform::wrapPathsAtSlashes(message.text) : message.text;
    const qsizetype from = message.text.indexOf(message.path);
    // One past the end of the path; a line that starts here, or at `from`, does not split it.
    const qsizetype to = from + message.path.size();
    int bad = 0;
    // Tries 191 widths, so that nearly every place where a break could fall gets its turn. For
    // "/tmp/game-files/pictures" a line may start after "/tmp/", but one that starts after the
    // leading slash or after "game-" is counted.
    for (int width = 30; width <= 600; width += 3)
        for (const qsizetype start : lineStarts(shown, width))
            if (start > from && start < to &&
                !(message.text[start - 1] == QLatin1Char('/') && start - 1 > from))
                ++bad;
    return bad;
}

TEST(Dialogs, APathInABoxBreaksOnlyAfterItsInnerSlashes) {
    // The paths differ in what could split them: hyphens, a space inside a folder name, a leading
    // "~", and quotes or a comma right behind.
    const PathMessage messages[] = {
        {QStringLiteral("The table of winners was not saved.\nCannot write "
                        "\"/home/player/.local/share/reelora/name.dat\": permission denied"),
         QStringLiteral("/home/player/.local/share/reelora/name.dat")},
        {QStringLiteral("cannot create the folder \"/srv/my games/hall-of-fame/reelora\" for the "
                        "game recall"),
         QStringLiteral("/srv/my games/hall-of-fame/reelora")},
        {QStringLiteral("cannot load 0.emf in /tmp/game-files/pictures, the first picture."),
         QStringLiteral("/tmp/game-files/pictures")},
        {QStringLiteral("kept as ~/saved-games/reelora/recall.dat.bad"),
         QStringLiteral("~/saved-games/reelora/recall.dat.bad")},
    };
    for (const PathMessage &message : messages) {
        SCOPED_TRACE(message.text.toStdString());
        const QString shown = platform::wrapPathsAtSlashes(message.text);
        QString bare = shown;
        // Taking out the invisible characters and turning no-break spaces back must give the
        // message itself, so wrapping adds break hints and alters no visible character.
        bare.remove(QChar(0x2060)).remove(QChar(0x200B)).replace(QChar(QChar::Nbsp), ' ');
        EXPECT_EQ(bare, message.text);
        EXPECT_EQ(breaksInsidePaths(message, true), 0);
        // Shows that the zero above means something: without the hints the same layout does split
        // the path at some width.
        EXPECT_GT(breaksInsidePaths(message, false), 0) << "the text as it stands breaks there";
    }
    // Nothing else changes.
    EXPECT_EQ(platform::wrapPathsAtSlashes(QStringLiteral("either and/or, 1/2 of it")),
              QStringLiteral("either and/or, 1/2 of it"));
}

} // namespace

TEST(Dialogs, AClauseBecomesASentence) {
    // Outer spaces go, the first letter becomes a capital and a full stop is added, unless the
    // text already ends in "." or "?". Empty text stays empty and gets no stop.
    const std::pair<const char *, const char *> cases[] = {
        {"the file does not exist", "The file does not exist."},
        {"The file is empty.", "The file is empty."},
        {"  the picture cannot be read: Unsupported image format ",
         "The picture cannot be read: Unsupported image format."},
        {"is it there?", "Is it there?"},
        {"", ""},
    };
    for (const auto &[clause, sentence] : cases)
        EXPECT_EQ(platform::asSentence(QString::fromUtf8(clause)), QString::fromUtf8(sentence))
            << clause;
}
