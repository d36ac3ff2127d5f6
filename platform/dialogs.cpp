// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialogs.h"

#include "platform/services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace platform {
namespace {
QByteArray oneLine(const QString &text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line.toLocal8Bit();
}
} // namespace

bool headlessPlatform() {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

bool askYesNo(QWidget *parent, const QString &title, const QString &message) {
    if (const auto answer = services().answerQuestion)
        return answer(title, message);
    if (headlessPlatform()) {
        std::fprintf(stderr, "%s: %s (no one to answer: No)\n", oneLine(title).constData(),
                     oneLine(message).constData());
        return false;
    }
    QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void reportError(QWidget *parent, const QString &title, const QString &message) {
    std::fprintf(stderr, "%s: %s\n", oneLine(title).constData(), oneLine(message).constData());
    std::fflush(stderr);
    if (const auto observe = services().observeError)
        observe(title, message);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::SplashScreen)
            window->hide();
    if (headlessPlatform())
        return;
    QMessageBox::critical(parent, title, message);
}

QString asSentence(const QString &clause) {
    QString sentence = clause.trimmed();
    if (sentence.isEmpty())
        return sentence;
    sentence[0] = sentence[0].toUpper();
    const QChar last = sentence.back();
    if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?'))
        sentence += QLatin1Char('.');
    return sentence;
}

} // namespace platform
