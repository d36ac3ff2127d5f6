// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The player's language: the game's own catalogue and Qt's (the buttons of a
// question box), chosen from the desktop's languages among those the game
// ships. Without a catalogue for the first language the desktop names, the
// game speaks its own English.
namespace platform {

// The first of the desktop's languages (most wanted first, as
// QLocale::uiLanguages lists them) that has a catalogue among `shipped`;
// empty when English (the game's own language) or a plain C locale comes
// first, or none is shipped.
QString chooseLanguage(const QStringList &uiLanguages, const QStringList &shipped);

// The languages with a catalogue reelora_LANGUAGE.qm in `folder`.
QStringList shippedLanguages(const QString &folder);

// Loads the catalogues of `language` (the game's from `folder`, Qt's from
// Qt's own folder). May run before the application object exists, and
// before any thread starts that translates a text; an empty language or one
// without a catalogue leaves every text in English. Returns whether the
// game's catalogue was found.
bool loadTranslations(const QString &language, const QString &folder);

// Hands the loaded catalogues to the application object, once it is made.
void installTranslations();

// Drops the catalogues again: every text is English from then on.
void unloadTranslations();

// The language loaded, or empty.
QString loadedLanguage();

// A text in the player's language. Works before the application object
// exists and on any thread; once it exists, the same as
// QCoreApplication::translate.
QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                  int n = -1);

} // namespace platform
