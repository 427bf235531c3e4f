#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Texts cut off by their widget: every label, button, check box, radio button
// and tab of `root` shown on screen whose text is wider than the room the
// widget gives it. Each entry names the widget and the text.
namespace textfit {

QStringList clippedTexts(const QWidget* root);

} // namespace textfit
