#pragma once

#include <QString>

#include <functional>

// The editor's keyboard shortcuts page: the Ctrl shortcuts of the main
// window's keys (Ctrl+Shift+Z redoes beside Ctrl+Q) with what each does,
// then the modifier keys, the arrows, the space bar, Delete and the wheel,
// all in the language of `text` (a text number's words). Rich text for a
// label; the key names are Qt's own, in the language its translations give.
QString editorShortcutsPage(const std::function<QString(int)>& text);
