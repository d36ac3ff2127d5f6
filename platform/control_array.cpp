/*
 * Builds new controls from existing ones: each cloneControl overload constructs a sibling under
 * the same parent, then sets on it what it reads from the first. The widget overloads run
 * copyWidgetSettings before they add settings of their own kind, while the timer overload copies
 * just its interval.
 */
#include "platform/control_array.h"

namespace platform {

void copyWidgetSettings(const QWidget &from, QWidget &to) {
    to.setGeometry(from.geometry());
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setEnabled(from.isEnabled());
    to.setFocusPolicy(from.focusPolicy());
    to.setToolTip(from.toolTip());
    to.setSizePolicy(from.sizePolicy());
    to.setMinimumSize(from.minimumSize());
    to.setMaximumSize(from.maximumSize());
    // An empty sheet is skipped, which leaves whatever sheet `to` already has.
    if (!from.styleSheet().isEmpty())
        to.setStyleSheet(from.styleSheet());
    // Explicitly hidden, so showing the window does not show it.
    to.hide();
}

GraphicalButton *cloneControl(const GraphicalButton &first) {
    auto *member = new GraphicalButton(first.parentWidget());
    copyWidgetSettings(first, *member);
    member->setText(first.text());
    member->setBackColor(first.backColor());
    // The checked state is not carried over, just whether the button can be checked.
    member->setCheckable(first.isCheckable());
    return member;
}

Surface *cloneControl(const Surface &first) {
    auto *member = new Surface(first.parentWidget());
    copyWidgetSettings(first, *member);
    member->setBackground(first.background());
    member->setPrintFont(first.printFont());
    member->setPrintColour(first.printColour());
    return member;
}

StretchImage *cloneControl(const StretchImage &first) {
    auto *member = new StretchImage(first.parentWidget());
    copyWidgetSettings(first, *member);
    return member;
}

Timer *cloneControl(const Timer &first) {
    // With a null parent no Qt object owns the copy, and ControlArray's destructor deletes it.
    auto *member = new Timer(first.parent());
    member->setInterval(first.interval());
    return member;
}

} // namespace platform
