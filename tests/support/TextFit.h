#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Texts cut off by their widget: every label, button, check box, radio button
// and tab of `root` shown on screen whose text is wider than the room the
// widget gives it. Each entry names the widget and the text.
namespace textfit {

QStringList clippedTexts(const QWidget* root);

// Items of the drop-down lists of `root` shown on screen that their list's
// field cuts: each entry names the list and the item.
QStringList clippedComboItems(const QWidget* root);

// Controls a page shows only in part: a drop-down list too narrow for its
// longest item, a tab bar that hides tabs behind its arrows, a scrolled page of
// controls that needs a sideways scroll bar, a control that reaches beyond the
// visible part of its scrolled page, a side. Each entry names the widget.
QStringList cutControls(const QWidget* root);

} // namespace textfit
