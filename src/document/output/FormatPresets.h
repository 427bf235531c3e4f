#pragma once

#include "document/model/Layer.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Named presets of position and size for a layer, kept one a line in a text file:
// name, X, Y, width and height separated by "¤".

// One preset; the numbers are kept as the text of their boxes.
struct Forma {
    QString name;
    QString x;
    QString y;
    QString width;
    QString height;
    friend bool operator==(const Forma&, const Forma&) = default;
};

// The separator of the fields of a line.
inline constexpr char16_t kSeparateurFormat = u'\u00A4';

// Splits one line: the name up to the first separator, then each field to the
// next, the fifth to the end of the line (missing fields are empty).
Forma LireFormat(const QString& line);
// The line of a preset.
QString ligneFormat(const Forma& preset);
// True when the text may be a preset's name (it cannot hold the separator, which
// would split its line on the next read).
bool nomFormatAcceptable(const QString& name);

// Reads the presets file (at most kMaxFormatsBytes and kMaxFormatsLines, a row
// of the formats page each). A missing file is an empty list; lines whose name
// is empty are dropped (the other presets stay). A file that cannot be read is
// an empty list too, with the reason in `error`.
inline constexpr qint64 kMaxFormatsBytes = 256 * 1024;
inline constexpr qsizetype kMaxFormatsLines = 1024;
std::vector<Forma> ChargerFormats(const QString& path, QString* error = nullptr);
// Writes the presets, one line each (Windows-1252 when every character fits);
// presets beyond the caps above are refused with the reason, nothing written.
bool EnregistrerFormats(const QString& path, const std::vector<Forma>& presets, QString* error = nullptr);

// The preset of a layer: its name, position and picture size.
Forma formatDuCalque(const Insv& layer);

// Position and size read from a preset.
struct FormatValues {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// The numbers of a preset; none when a field is not a whole number or the size is
// not one a picture may have.
std::optional<FormatValues> valeursFormat(const Forma& preset);
// The row to apply: the last checked one; -1 when none is checked.
int formatChoisi(const std::vector<bool>& checked);
