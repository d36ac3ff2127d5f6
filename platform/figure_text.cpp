// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/figure_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>

namespace platform {
namespace {

// Lets a screen reader read a read-only line edit as one run of text. The first FigureText built
// installs a factory with Qt, and that factory answers with this interface for FigureText objects.
// The interface keeps no copy of the figure: text, cursor and character positions are read from
// the widget at each request. Keyboard focus takes a separate path, where the widget changes the
// reason for the focus before Qt's line edit sees it.
class FigureTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FigureTextAccessible(FigureText *figure)
        : QAccessibleWidget(figure, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        // The explicit cast matters: the text interface is the second base, so its address differs
        // from that of the object, and a void pointer can't be adjusted afterwards.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return figure()->text();
        return QAccessibleWidget::text(t);
    }

    void selection(int, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return figure()->cursorPosition(); }
    void setCursorPosition(int position) override { figure()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = figure()->text();
        // A negative or too large end means the end of the text. With "1234", (1, 3) gives "23",
        // (1, -1) gives "234" and (4, -1) gives nothing.
        if (endOffset < 0 || endOffset > all.size())
            endOffset = static_cast<int>(all.size());
        if (startOffset < 0 || startOffset >= endOffset)
            return QString();
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(figure()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString all = figure()->text();
        if (offset < 0 || offset >= all.size())
            return QRect();
        const QFontMetrics metrics(figure()->font());
        const QRect inside = figure()->contentsRect().marginsRemoved(figure()->textMargins());
        // The line edit's own margin inside its frame.
        constexpr int lineEditMargin = 2;
        // The advance of the characters before the offset places the left edge, so offset 0 starts
        // exactly at the inner margin.
        const int left =
            inside.left() + lineEditMargin + metrics.horizontalAdvance(all.left(offset));
        const QRect character(left, inside.top() + (inside.height() - metrics.height()) / 2,
                              metrics.horizontalAdvance(all.at(offset)), metrics.height());
        // Accessibility rectangles are in screen coordinates; only the corner needs mapping, as
        // the size stays the same.
        return QRect(figure()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return figure()->cursorPositionAt(figure()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // The whole figure is one run of the same attributes.
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        const int count = characterCount();
        // For "1234", offset 2 reports the run 0 to 4, while offset 4, past the last character,
        // reports an empty run at 4.
        if (offset < 0 || offset >= count) {
            *startOffset = *endOffset = offset;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

private:
    FigureText *figure() const { return static_cast<FigureText *>(widget()); }
};

QAccessibleInterface *figureTextAccessible(const QString &, QObject *object) {
    // Qt offers its factories objects of other classes too; a null answer leaves those to the next
    // factory.
    if (auto *figure = dynamic_cast<FigureText *>(object))
        return new FigureTextAccessible(figure);
    return nullptr;
}

} // namespace

FigureText::FigureText(QWidget *parent) : QLineEdit(parent) {
    // A static local is initialised once, so further figures don't install the factory again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(figureTextAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setReadOnly(true);
}

void FigureText::focusInEvent(QFocusEvent *event) {
    // QLineEdit selects all of its text when Tab brings the focus in.
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
    // The base class accepted or ignored the substitute, so its answer is copied back to the event
    // Qt delivered.
    event->setAccepted(unselecting.isAccepted());
}

} // namespace platform
