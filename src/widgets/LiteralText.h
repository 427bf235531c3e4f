#pragma once

#include <QString>

// Names, paths and words read from files or typed by the user (file, layer and
// shield names, glossary words, register texts) where Qt guesses rich text from
// the markup of a text's first line: tool tips, message boxes and labels in
// their default format. Such text is shown as the characters it is: a name such
// as "<img src=…>" never makes Qt read a file as a picture, which its own
// readers would decode with neither the loader's checks nor the decode budget.
// Labels showing such text are made plain (setTextFormat(Qt::PlainText)).

// The tool tip that shows the text as it is.
QString literalToolTip(const QString& text);
