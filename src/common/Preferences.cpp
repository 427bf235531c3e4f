/*
 * Reads, checks, applies and writes the preferences file, whose lines each begin with a key letter
 * in the order of prefs::kKeyOrder. LirePreferences starts from defaults, takes the first line of
 * each key from a file that reads as text, keeps lines without a key in otherLines, writes the
 * result back, and then sets the Preferences fields from each line through
 * appliquerLignePreference. composerLignePreference turns the fields back into lines;
 * validerPreferences rebuilds every line that way before EcrirePreferences writes them. The first
 * kFolderKeys keys name folders, each with a flag choosing between the user's folder and the
 * program's default.
 */
#include "Preferences.h"

#include <algorithm>

#include "text/Numbers.h"
#include "text/SetAside.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace prefs {

// A linear search over the first kLineCount keys; -1 for any character that is not among them.
int indexOfKey(QChar key)
{
    for (int i = 0; i < kLineCount; ++i)
        if (kKeyOrder[i] == key.unicode())
            return i;
    return -1;
}

QChar keyAt(int index) { return QChar(kKeyOrder[index]); }

const QStringList& weldPrecisionItems()
{
    static const QStringList items = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return items;
}

const QStringList& recentCountItems()
{
    static const QStringList items = {"1", "2", "3", "4", "5", "6", "7", "8",
                                      "9", "10", "15", "20", "25", "30", "50"};
    return items;
}

const QStringList& previewWidthItems()
{
    static const QStringList items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20"};
    return items;
}

const QStringList& editorDivisionItems()
{
    static const QStringList items = {"2", "4", "5", "10", "20", "25", "50"};
    return items;
}

const QStringList& editorSubdivisionItems()
{
    static const QStringList items = {"1", "2", "3", "4", "5", "10"};
    return items;
}

// The file filter of each folder key, in key order; an index outside 0..kFolderKeys-1 gets an
// empty string.
QString folderFilter(int index)
{
    static const char* const filters[kFolderKeys] = {
        "*.ptg", "*.ptg",
        "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif", "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif",
        "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif", "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif",
        "*.txt", "*.vtg", "*.bmp", "*.jpg", "*.gif",
        "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif"};
    return index >= 0 && index < kFolderKeys ? QLatin1String(filters[index]) : QString();
}

// Palettes are named by one character: digits for 0 to 9, then capital letters from A for 10, so
// 'C' is 12; any other character gives -1.
int paletteNumberOf(QChar digit)
{
    const char16_t c = digit.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return 10 + (c - u'A');
    return -1;
}

// The inverse of paletteNumberOf; a number outside 0..35 is written as '0'.
QChar paletteDigit(int number)
{
    if (number >= 0 && number <= 9)
        return QChar(u'0' + number);
    if (number >= 10 && number <= 35)
        return QChar(u'A' + (number - 10));
    return QChar(u'0');
}

} // namespace prefs

namespace {

// Default lines of keys M to Z.
const char* const kDefaultSettingLines[] = {
    "M0", "N1", "O1", "P", "Q008$00FF01000009000900110129", "R10", "S1",
    "T4", "U16777215", "V8421504", "W14277043", "X16580063", "Y1", "Z0",
};

// An index outside the list reads as an empty item, and so as 0.
int itemNumber(const QStringList& items, int index) { return items.value(index).toInt(); }

// The index a line selects: empty reads `emptyValue`; a value out of range selects
// `fallback`; a value that is not a number keeps the default index.
int selectIndex(const QString& value, int emptyValue, int fallback, int defaultIndex, int count)
{
    // For the S line (empty 2, fallback 2, default 1, 11 items): an empty value gives 2, '5' gives
    // 5, '12' gives 2, and 'ab' gives 1.
    int index = emptyValue;
    if (!value.isEmpty() && !numbers::parseInt(value, index))
        return defaultIndex;
    return index >= 0 && index < count ? index : fallback;
}

void readColour(const QString& value, ColorRef& colour)
{
    qint64 v = 0;
    // A value that does not parse or falls outside 0..0xFFFFFFFF leaves the colour as it was.
    if (numbers::parseInt64(value, v) && v >= 0 && v <= 0xFFFFFFFFLL)
        colour = ColorRef(v);
}

} // namespace

int Preferences::weldPrecision() const { return itemNumber(prefs::weldPrecisionItems(), weldPrecisionIndex); }
int Preferences::NombreAnciens() const { return itemNumber(prefs::recentCountItems(), recentCountIndex); }
int Preferences::previewWidth() const { return itemNumber(prefs::previewWidthItems(), previewWidthIndex); }

// Each folder is the program folder, a fixed subfolder name and a closing slash; the first two
// keys share one subfolder, as do the next four.
std::array<QString, prefs::kFolderKeys> defaultPreferenceFolders(const QString& programFolder)
{
    const char* names[prefs::kFolderKeys] = {"imgptg", "imgptg", "images", "images", "images", "images",
                                             "armoriaux", "imgvtg", "imabmp", "imajpg", "imagif", "imagvs"};
    std::array<QString, prefs::kFolderKeys> folders;
    for (int i = 0; i < prefs::kFolderKeys; ++i)
        folders[i] = programFolder + u'/' + QLatin1String(names[i]) + u'/';
    return folders;
}

// Folder keys get flag 0 and their default folder, other keys the bare letter; the lines from M on
// are then overwritten in turn by kDefaultSettingLines, so M to Z must follow one another in the
// key order.
QStringList defaultPreferenceLines(const std::array<QString, prefs::kFolderKeys>& defaultFolders)
{
    QStringList lines;
    for (int i = 0; i < prefs::kLineCount; ++i) {
        QString line(prefs::keyAt(i));
        if (i < prefs::kFolderKeys)
            line += QLatin1String("0") + defaultFolders[i];
        lines.append(line);
    }
    const int m = prefs::indexOfKey(u'M');
    for (int k = 0; k < int(std::size(kDefaultSettingLines)); ++k)
        lines[m + k] = QLatin1String(kDefaultSettingLines[k]);
    return lines;
}

GridSettings lireLigneGrille(const QString& line, GridSettings grid)
{
    // Fields are counted from 1 as columns of the whole line: the key, the shown flag (2), the
    // subdivisions (3-4), the colour (5-13), then four margins of four digits each from column 14.
    auto field = [&line](int from, int length) { return QStringView(line).mid(from - 1, length); };
    if (line.size() >= 2)
        grid.shown = line.at(1) != u'0';
    int v = 0;
    if (numbers::parseInt(field(3, 2), v))
        grid.subdivisions = v;
    // The colour takes nine characters, either '$' and eight hex digits or nine decimal digits; a
    // value above 0xFFFFFF is ignored.
    const QStringView colour = field(5, 9);
    if (colour.size() == 9) {
        bool ok = false;
        const bool hex = colour.at(0) == u'$';
        const uint c = hex ? colour.mid(1).toUInt(&ok, 16) : colour.toUInt(&ok, 10);
        if (ok && c <= 0xFFFFFF)
            grid.colour = c;
    }
    int* margins[] = {&grid.left, &grid.right, &grid.top, &grid.bottom};
    for (int k = 0; k < 4; ++k)
        if (numbers::parseInt(field(14 + 4 * k, 4), v))
            *margins[k] = v;
    return grid;
}

QString composerLigneGrille(const GridSettings& grid)
{
    // Zero-padded to the width and cut to its last `width` digits, so a value that is too long
    // loses its leading digits.
    const auto digits = [](long long value, int width) {
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')).right(width);
    };
    // Subdivisions wrap at 100 and margins are clamped to 0..9999 so that every field keeps the
    // width lireLigneGrille reads by column; the colour is written in decimal, so shown, 8
    // subdivisions and colour 255 begin "Q108000000255".
    QString line = QStringLiteral("Q") + (grid.shown ? u'1' : u'0') + digits(grid.subdivisions % 100, 2) +
                   digits(grid.colour, 9);
    for (int margin : {grid.left, grid.right, grid.top, grid.bottom})
        line += digits(std::clamp(margin, 0, 9999), 4);
    return line;
}

// Collapses '.', '..' and doubled slashes, and ends the path with exactly one slash.
QString normalisedFolder(const QString& folder)
{
    QString clean = QDir::cleanPath(folder);
    if (!clean.endsWith(u'/'))
        clean += u'/';
    return clean;
}

void appliquerLignePreference(Preferences& p, int index)
{
    // Works on the stored line itself: folder lines are rewritten here in their normal form.
    QString& line = p.LignesPreferences[index];
    const QChar key = prefs::keyAt(index);
    const QString value = line.mid(1);

    if (index < prefs::kFolderKeys) {
        elmDOS& rec = p.DossiersPreferences[index];
        // A bare key letter takes the record's current flag and folder.
        if (line.size() <= 1)
            line = QString(key) + rec.Drapeau + rec.DossierPropre;
        const QChar flag = line.size() >= 2 ? line.at(1) : QChar(u'0');
        rec.Drapeau = flag == u'1' ? QStringLiteral("1") : QStringLiteral("0");
        // Only an absolute folder that exists is taken, as "/…/": a relative one
        // would depend on the current directory.
        const QString folder = line.mid(2);
        // A folder that fails these tests leaves DossierPropre as it was.
        if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
            rec.DossierPropre = normalisedFolder(folder);
        line = QString(key) + rec.Drapeau + rec.DossierPropre;
        rec.DossierEffectif = rec.Drapeau == u'0' ? rec.DossierDefaut : rec.DossierPropre;
        return;
    }

    switch (key.unicode()) {
    case u'M': p.oldArchiveFormat = value == u'1'; break;
    case u'N': p.keepLayerPictures = value == u'1'; break;
    case u'O': p.showPreviews = value == u'1'; break;
    case u'P': p.generalMarks = LireLigneReperes(value); break;
    // P and Q have formats of their own; Q is given the whole line because its fields are counted
    // by column from the key.
    case u'Q': p.grid = lireLigneGrille(line, p.grid); break;
    case u'R':
        // R holds a flag and a palette digit, so '1C' selects palette 12; flag 0 or a bad digit
        // gives palette 0, and a value that is not two characters long turns the option on with
        // palette 0.
        if (value.size() == 2) {
            p.paletteOption = value.at(0) == u'1';
            const int number = prefs::paletteNumberOf(value.at(1));
            p.defaultPalette = p.paletteOption && number >= 0 ? number : 0;
        } else {
            p.paletteOption = true;
            p.defaultPalette = 0;
        }
        break;
    case u'S':
        p.weldPrecisionIndex = selectIndex(value, 2, 2, 1, int(prefs::weldPrecisionItems().size()));
        break;
    case u'T':
        p.recentCountIndex = selectIndex(value, 4, 4, 4, int(prefs::recentCountItems().size()));
        break;
    case u'Y':
        p.previewWidthIndex = selectIndex(value, 1, 4, 1, int(prefs::previewWidthItems().size()));
        break;
    case u'U': readColour(value, p.workAreaColour); break;
    case u'V': readColour(value, p.traceColour); break;
    case u'W': readColour(value, p.gridColour1); break;
    case u'X': readColour(value, p.gridColour2); break;
    case u'Z': readColour(value, p.previewColour); break;
    default: break; // reserved keys are carried along
    }
}

QString composerLignePreference(const Preferences& p, int index)
{
    if (index < 0 || index >= prefs::kLineCount)
        return {};
    const QChar key = prefs::keyAt(index);
    if (index < prefs::kFolderKeys) {
        const elmDOS& rec = p.DossiersPreferences[index];
        // The flag is written as 1 only when it is '1'; the effective folder is not stored.
        return QString(key) + (rec.Drapeau == u'1' ? u'1' : u'0') + rec.DossierPropre;
    }
    const auto flag = [key](bool on) { return QString(key) + (on ? u'1' : u'0'); };
    const auto number = [key](qint64 n) { return QString(key) + numbers::formatInt(n); };
    switch (key.unicode()) {
    case u'M': return flag(p.oldArchiveFormat);
    case u'N': return flag(p.keepLayerPictures);
    case u'O': return flag(p.showPreviews);
    case u'R':
        // With the option off the palette is written as 0, matching how appliquerLignePreference
        // reads it.
        return QString(key) + (p.paletteOption ? u'1' : u'0')
               + prefs::paletteDigit(p.paletteOption ? p.defaultPalette : 0);
    case u'S': return number(p.weldPrecisionIndex);
    case u'T': return number(p.recentCountIndex);
    case u'Y': return number(p.previewWidthIndex);
    case u'U': return number(p.workAreaColour);
    case u'V': return number(p.traceColour);
    case u'W': return number(p.gridColour1);
    case u'X': return number(p.gridColour2);
    case u'Z': return number(p.previewColour);
    // Keys without a field of their own (P, Q and reserved keys) give back the stored line, or the
    // bare key when there is none.
    default: return p.LignesPreferences.value(index, QString(key));
    }
}

bool validerPreferences(Preferences& p, const QString& path, QString* error)
{
    // Accepts the edited folders: the current ones become the saved ones, and each effective
    // folder follows its flag.
    for (int i = 0; i < prefs::kFolderKeys; ++i) {
        elmDOS& rec = p.DossiersPreferences[i];
        rec.DossierPropreSauve = rec.DossierPropre;
        rec.DrapeauSauve = rec.Drapeau;
        rec.DossierEffectif = rec.Drapeau == u'1' ? rec.DossierPropre : rec.DossierDefaut;
    }

    while (p.LignesPreferences.size() < prefs::kLineCount)
        p.LignesPreferences.append(QString(prefs::keyAt(int(p.LignesPreferences.size()))));
    // The grid and the marks lines are kept as the file holds them.
    QStringList stored;
    // When the file cannot be read, the P and Q lines in memory stand.
    if (textfile::readLinesEachDecoded(path, stored, nullptr, prefs::kMaxFileBytes, prefs::kMaxFileLines)) {
        for (const QChar key : {QChar(u'P'), QChar(u'Q')}) {
            for (const QString& line : stored) {
                if (line.startsWith(key)) {
                    p.LignesPreferences[prefs::indexOfKey(key)] = line;
                    break;
                }
            }
        }
    }
    // Every line is then rebuilt from the fields; P and Q come back as they were just set.
    for (int i = 0; i < prefs::kLineCount; ++i)
        p.LignesPreferences[i] = composerLignePreference(p, i);
    return EcrirePreferences(p, path, error);
}

bool EcrirePreferences(const Preferences& p, const QString& path, QString* error)
{
    // Lines read without a known key follow the keyed lines.
    return textfile::writeLines(path, p.LignesPreferences + p.otherLines, error, prefs::kMaxFileBytes,
                                prefs::kMaxFileLines);
}

PreferencesFault preferencesFault(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab, line breaks, form feed and the old end-of-file mark are text.
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' && byte != '\r'
            && byte != 0x1A)
            return PreferencesFault::NotText;
    }
    bool anyLine = false;
    // The file passes as soon as any non-blank line begins with a key; a file with non-blank lines
    // but no keyed one is NoSetting, and an empty or all-blank file passes.
    for (const QString& line : textfile::splitLinesEachDecoded(bytes)) {
        if (line.trimmed().isEmpty())
            continue;
        if (prefs::indexOfKey(line.at(0)) >= 0)
            return PreferencesFault::None;
        anyLine = true;
    }
    return anyLine ? PreferencesFault::NoSetting : PreferencesFault::None;
}

PreferencesReading LirePreferences(Preferences& p, const QString& path, const QString& programFolder)
{
    PreferencesReading reading;
    const auto folders = defaultPreferenceFolders(programFolder);
    // Starts from a fresh Preferences, so nothing from an earlier reading survives, otherLines
    // included.
    p = Preferences{};
    for (int i = 0; i < prefs::kLineCount; ++i) {
        elmDOS& rec = p.DossiersPreferences[i];
        rec.Cle = prefs::keyAt(i);
        if (i < prefs::kFolderKeys) {
            // Folder keys start on their default folder, with flag 0 and their file filter; other
            // keys get an empty flag.
            rec.DossierDefaut = rec.DossierPropre = rec.DossierEffectif = folders[i];
            rec.Drapeau = QStringLiteral("0");
            rec.Filtre = prefs::folderFilter(i);
        } else {
            rec.Drapeau.clear();
        }
    }

    QStringList lines = defaultPreferenceLines(folders);
    QByteArray bytes;
    QString readError;
    const bool read = textfile::readBytes(path, bytes, &readError, prefs::kMaxFileBytes, prefs::kMaxFileLines);
    if (read)
        reading.fault = preferencesFault(bytes);
    if (read && reading.fault == PreferencesFault::None) {
        // Only keys up to Z are taken from the file; the first line of each key wins, and later
        // duplicates are dropped.
        const int lettersEnd = prefs::indexOfKey(u'Z');
        std::array<bool, prefs::kLineCount> taken{};
        for (const QString& line : textfile::splitLinesEachDecoded(bytes)) {
            if (line.isEmpty())
                continue;
            const int index = prefs::indexOfKey(line.at(0));
            if (index < 0) {
                p.otherLines.append(line); // not ours to judge: kept as it is
                continue;
            }
            if (index > lettersEnd || taken[index])
                continue;
            taken[index] = true;
            lines[index] = line;
        }
    }
    p.LignesPreferences = lines;
    // An unreadable file is left untouched; a file that is not a preferences file is set aside
    // first and rewritten only if that worked; a good or missing file is written anew, with
    // defaults filling the gaps.
    if (!read && QFileInfo::exists(path)) {
        // A file that exists but cannot be read still holds the user's
        // settings: it is not replaced by the defaults.
        reading.unreadable = true;
        reading.error = readError;
    } else if (reading.fault != PreferencesFault::None) {
        // Not a preferences file: kept aside whole, the defaults take its place.
        reading.setAside = setFileAside(path, &reading.error);
        if (!reading.setAside.isEmpty())
            reading.written = EcrirePreferences(p, path, &reading.error);
    } else {
        reading.written = EcrirePreferences(p, path, &reading.error);
    }

    // The fields are filled from the lines last, whatever happened to the file, so an unreadable
    // file still leaves the defaults in force.
    for (int i = 0; i < prefs::kLineCount; ++i)
        appliquerLignePreference(p, i);
    return reading;
}
