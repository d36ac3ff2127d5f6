// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace platform {
namespace {

// Picks a language, loads its catalogues and looks up texts in them, all through one shared set of
// translators. loadTranslations fills the set, and installTranslations hands it to Qt, at once if
// the application object exists or else when called after it is made. Until then translate() reads
// the game's catalogue itself; afterwards it goes through Qt. The installed flag marks that change
// and is atomic because texts may be translated on other threads.
struct Catalogues {
    QString language;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
    std::atomic<bool> installed = false;
};

Catalogues &catalogues() {
    static Catalogues held;
    return held;
}

const QString prefix = QStringLiteral("reelora_");

} // namespace

QString chooseLanguage(const QStringList &uiLanguages, const QStringList &shipped) {
    for (const QString &name : uiLanguages) {
        // "de-DE", "de_DE", "de": the language is the part before the region.
        const QString language =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // English needs no catalogue, so it ends the search: "fr-FR", "en-US", "de" with only "de"
        // shipped gives an empty result, not "de".
        if (language.isEmpty() || language == QLatin1String("c") ||
            language == QLatin1String("posix") || language == QLatin1String("en"))
            return {};
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QStringList shippedLanguages(const QString &folder) {
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // "reelora_de.qm" loses its eight leading characters and then ".qm", leaving "de".
    for (const QString &file : files)
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

bool loadTranslations(const QString &language, const QString &folder) {
    // Done first, so a load that fails leaves English and not the previous language.
    unloadTranslations();
    if (language.isEmpty())
        return false;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(prefix + language, folder))
        return false;
    Catalogues &held = catalogues();
    held.language = language;
    held.game = std::move(game);
    // Qt's texts only for a language the game speaks as well: a question
    // box is never half in one language.
    auto qt = std::make_unique<QTranslator>();
    // Missing Qt texts are no failure: held.qt stays null and the result is still true.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        held.qt = std::move(qt);
    if (QCoreApplication::instance())
        installTranslations();
    return true;
}

void installTranslations() {
    Catalogues &held = catalogues();
    if (held.installed || !held.game)
        return;
    // Qt asks the translator installed last first, so the game's catalogue goes in after Qt's and
    // wins where both know a text.
    if (held.qt)
        QCoreApplication::installTranslator(held.qt.get());
    QCoreApplication::installTranslator(held.game.get());
    // Set last, so that a thread seeing the flag finds the catalogue already with the application.
    held.installed = true;
}

void unloadTranslations() {
    Catalogues &held = catalogues();
    // The application keeps plain pointers to the translators, so they are taken out before the
    // resets below destroy them.
    if (held.installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(held.game.get());
        if (held.qt)
            QCoreApplication::removeTranslator(held.qt.get());
    }
    held.installed = false;
    held.qt.reset();
    held.game.reset();
    held.language.clear();
}

QString loadedLanguage() {
    return catalogues().language;
}

QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) {
    // Until the application holds the catalogue, it is asked directly.
    const Catalogues &held = catalogues();
    if (QCoreApplication::instance() && (held.installed || !held.game))
        return QCoreApplication::translate(context, sourceText, disambiguation, n);
    QString text;
    if (held.game)
        text = held.game->translate(context, sourceText, disambiguation, n);
    // An empty result means the catalogue lacks the text, so the source text stands in.
    if (text.isEmpty())
        text = QString::fromUtf8(sourceText);
    // A QTranslator asked directly leaves %n in place, while QCoreApplication fills it in; this
    // keeps both paths alike.
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

} // namespace platform
