#pragma once

#include <QString>
#include <QStringList>

// Drawing files: each line of a file is a drawing text (one record; see
// VtgText.h) kept scrambled by the program's character substitution.

// Writes every line scrambled (CoderChaine) to the file, replacing it atomically.
// Returns false with the reason when writing failed; the old file is then kept.
bool V_EcrireVtgCode(const QStringList& lines, const QString& path, QString* error = nullptr);

// Reads a drawing file: its lines unscrambled (DecoderTexte). Returns false with
// the reason when the file is missing, unreadable or larger than a drawing file
// can be.
bool readVtgFileLines(const QString& path, QStringList& lines, QString* error = nullptr);
// The same, the lines joined by line breaks into the one text that
// vtgtext::readDrawing takes (a file written by the editor holds one line).
bool readVtgFileText(const QString& path, QString& text, QString* error = nullptr);
