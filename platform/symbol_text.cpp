// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/symbol_text.h"

#include "game/symbols.h"
#include "platform/translations.h"

#include <QtGlobal>

#include <string>

namespace platform {
namespace {

// The names of game/symbols.h, listed here so that lupdate finds them.
[[maybe_unused]] constexpr const char *colourNames[] = {
    QT_TRANSLATE_NOOP("symbol", "grey"),    QT_TRANSLATE_NOOP("symbol", "brown"),
    QT_TRANSLATE_NOOP("symbol", "green"),   QT_TRANSLATE_NOOP("symbol", "blue"),
    QT_TRANSLATE_NOOP("symbol", "teal"),    QT_TRANSLATE_NOOP("symbol", "purple"),
    QT_TRANSLATE_NOOP("symbol", "red"),     QT_TRANSLATE_NOOP("symbol", "orange"),
    QT_TRANSLATE_NOOP("symbol", "magenta"), QT_TRANSLATE_NOOP("symbol", "gold")};
// Nothing reads these two arrays. word() looks names up by run-time strings, which lupdate cannot
// see, so a name missing here gets no catalogue entry and stays English.
[[maybe_unused]] constexpr const char *figureNames[] = {
    QT_TRANSLATE_NOOP("symbol", "circle"), QT_TRANSLATE_NOOP("symbol", "square"),
    QT_TRANSLATE_NOOP("symbol", "triangle"), QT_TRANSLATE_NOOP("symbol", "diamond"),
    QT_TRANSLATE_NOOP("symbol", "star")};

// Copied into a string first because a string_view need not end in a null, which translate()
// relies on.
QString word(std::string_view name) {
    const std::string text(name);
    return translate("symbol", text.c_str());
}

} // namespace

QString symbolDescription(int symbol) {
    // Guards the table look-ups below; a number out of range still gives a text, so -1 reads
    // "symbol -1".
    if (symbol < 0 || symbol >= game::maxSymbols)
        return translate("symbol", "symbol %1").arg(symbol);
    // Both count from zero and index the name tables: colour 3 is blue and figure 2 is triangle.
    const int colour = game::colourOf(symbol);
    const int figure = game::figureOf(symbol);
    // "%4 %5": the colour and the figure, in the order the language puts them.
    return translate("symbol", "symbol %1, colour %2, figure %3, %4 %5")
        .arg(QString::number(symbol), QString::number(colour), QString::number(figure),
             word(game::symbolColours[static_cast<std::size_t>(colour)].name),
             word(game::symbolFigures[static_cast<std::size_t>(figure)]));
}

// Out of range this returns the numbered text instead of a colour, so the caller never gets an
// empty string.
QString colourName(int symbol) {
    if (symbol < 0 || symbol >= game::maxSymbols)
        return translate("symbol", "symbol %1").arg(symbol);
    return word(game::symbolColours[static_cast<std::size_t>(game::colourOf(symbol))].name);
}

} // namespace platform
