// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialogs.h"
#include "platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

QString askedTitle, askedMessage;
int reported = 0;

TEST(Dialogs, QuestionGoesToTheAnswererOfTheTest) {
    for (const bool answer : {true, false}) {
        const platform::ScopedServices answering([answer](platform::Services &services) {
            if (answer)
                services.answerQuestion = [](const QString &t, const QString &m) {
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
        EXPECT_TRUE(ask());
        EXPECT_EQ(platform::services().observeError, nullptr);
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ask());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("again?"));
}

TEST(Dialogs, HeadlessQuestionWithoutAnswererIsNo) {
    ASSERT_TRUE(platform::headlessPlatform());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::askYesNo(nullptr, QStringLiteral("REELORA"), QStringLiteral("sure?")));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("sure?"));
}

TEST(Dialogs, ErrorIsOneLineOnStandardErrorAndNoBoxHeadless) {
    ASSERT_TRUE(platform::headlessPlatform());
    reported = 0;
    const platform::ScopedServices observing([](platform::Services &services) {
        services.observeError = [](const QString &, const QString &) { ++reported; };
    });
    testing::internal::CaptureStderr();
    platform::reportError(nullptr, QStringLiteral("REELORA"),
                          QStringLiteral("cannot load 0.emf\nin /tmp/game"));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "REELORA: cannot load 0.emf in /tmp/game\n");
    EXPECT_EQ(reported, 1);
}

} // namespace

TEST(Dialogs, AClauseBecomesASentence) {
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
