#pragma once

#include <QStringList>

namespace sample {

// The term forms table (UINF0001): "base¤form" lines, each base word first with
// itself, then with its inflected forms. It covers every word of the catalogue
// labels and of the drawing names.
QStringList sampleWordForms();

} // namespace sample
