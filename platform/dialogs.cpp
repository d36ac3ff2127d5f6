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

// Every line the game writes to standard error begins with its name, as a
// program's messages do, whatever the title of the box beside it.
constexpr char linePrefix[] = "reelora: ";

constexpr QChar wordJoiner(0x2060);
constexpr QChar zeroWidthSpace(0x200B);

// A quoted path ends at its closing quotation mark; one that is not ends at
// a space, and leaves out the full stop or comma of a sentence it ends.
qsizetype pathEnd(const QString &text, qsizetype from) {
    if (from > 0 && text[from - 1] == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), from);
        return close < 0 ? text.size() : close;
    }
    qsizetype end = from;
    while (end < text.size() && !text[end].isSpace() && text[end] != QLatin1Char('"'))
        ++end;
    while (end > from + 1 && QStringLiteral(".,;:)").contains(text[end - 1]))
        --end;
    return end;
}

// Where a path begins: a slash or "~/" at the start of the text, after a
// space, an opening bracket or quotation mark.
bool startsPath(const QString &text, qsizetype at) {
    const bool slash =
        text[at] == QLatin1Char('/') ||
        (text[at] == QLatin1Char('~') && at + 1 < text.size() && text[at + 1] == QLatin1Char('/'));
    if (!slash)
        return false;
    if (at == 0)
        return true;
    const QChar before = text[at - 1];
    return before.isSpace() || before == QLatin1Char('"') || before == QLatin1Char('(');
}
} // namespace

QString wrapPathsAtSlashes(const QString &text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        if (!startsPath(text, i)) {
            out += text[i++];
            continue;
        }
        const qsizetype end = pathEnd(text, i);
        for (qsizetype k = i; k < end; ++k) {
            // A space is always a place to break for Qt's text layout,
            // whatever joins it to its neighbours.
            out += text[k] == QLatin1Char(' ') ? QChar(QChar::Nbsp) : text[k];
            if (k + 1 == end)
                break;
            // A line may end after a slash within the path, never elsewhere
            // in it: not after its first slash, at a space or a hyphen in a
            // name, nor between the halves of a surrogate pair.
            const bool interiorSlash = text[k] == QLatin1Char('/') && k > i &&
                                       !(k == i + 1 && text[i] == QLatin1Char('~'));
            if (interiorSlash)
                out += zeroWidthSpace;
            else if (!text[k].isHighSurrogate())
                out += wordJoiner;
        }
        i = end;
    }
    return out;
}

bool headlessPlatform() {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

bool askYesNo(QWidget *parent, const QString &title, const QString &message) {
    if (const auto answer = services().answerQuestion)
        return answer(title, message);
    if (headlessPlatform()) {
        std::fprintf(stderr, "%s%s (no one to answer: No)\n", linePrefix,
                     oneLine(message).constData());
        return false;
    }
    QMessageBox box(QMessageBox::NoIcon, title, wrapPathsAtSlashes(message),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void reportError(QWidget *parent, const QString &title, const QString &message) {
    std::fprintf(stderr, "%s%s\n", linePrefix, oneLine(message).constData());
    std::fflush(stderr);
    if (const auto observe = services().observeError)
        observe(title, message);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::SplashScreen)
            window->hide();
    if (headlessPlatform())
        return;
    QMessageBox box(QMessageBox::Critical, title, wrapPathsAtSlashes(message), QMessageBox::Ok,
                    parent);
    // A file's name is never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
