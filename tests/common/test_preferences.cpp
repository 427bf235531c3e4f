/*
 * Tests the reading and writing of the preferences file, a text file of CRLF lines. The file holds
 * 36 keyed lines in fixed order: A to L are folders as flag plus path, M to Z are settings, and 0
 * to 9 are reserved. LirePreferences fills a Preferences from the file, lets bad values fall back,
 * and writes the merged lines back. validerPreferences writes the in-memory settings but takes the
 * P (marks) and Q (grid) lines from disk. EcrirePreferences writes LignesPreferences as they are.
 * Lines without a key are kept after the 36 lines, and files that do not parse are set aside.
 */
#include "common/Preferences.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test gets a fresh temporary base with a sources folder for the file and the eight default
// folders, because folder lines naming missing folders fall back to these defaults.
class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = dir.path();
        path = base + "/sources/preferences.txt";
        QDir().mkpath(base + "/sources");
        for (const char* f : {"imgptg", "images", "armoriaux", "imgvtg", "imabmp", "imajpg", "imagif", "imagvs"})
            QDir().mkpath(base + "/" + f);
    }
    // Reads the file back as lines, without CRLFs, to compare with what was written.
    QStringList stored()
    {
        QStringList lines;
        textfile::readLines(path, lines);
        return lines;
    }
    QTemporaryDir dir;
    QString base, path;
    Preferences prefs;
};

TEST_F(PreferencesFile, FirstStartWritesTheDefaults)
{
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    const QByteArray bytes = testsupport::readFile(path);
    // With no file, every line is a default: 36 lines, each ending in CRLF.
    EXPECT_EQ(bytes.count("\r\n"), 36);
    const QStringList lines = stored();
    ASSERT_EQ(lines.size(), 36);
    // A folder line is key letter, flag digit (0 means the default is used), then the path, always
    // ending with "/".
    EXPECT_EQ(lines[0], "A0" + base + "/imgptg/");
    EXPECT_EQ(lines[6], "G0" + base + "/armoriaux/");
    EXPECT_EQ(lines[11], "L0" + base + "/imagvs/");
    // Default Q: not shown, 8 subdivisions, colour 00FF0100 in hex after "$", then four four-digit
    // fields read as left 9, right 9, top 11 and bottom 129.
    const QStringList expected = {"M0", "N1", "O1", "P", "Q008$00FF01000009000900110129", "R10",
                                  "S1", "T4", "U16777215", "V8421504", "W14277043", "X16580063",
                                  "Y1", "Z0", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(lines.mid(12), expected);

    // T4 gives 5 recent entries and T10 gives 15, so the count is not simply the index.
    EXPECT_EQ(prefs.NombreAnciens(), 5);
    EXPECT_EQ(prefs.weldPrecision(), 1);
    EXPECT_FALSE(prefs.grid.shown);
    EXPECT_EQ(prefs.grid.subdivisions, 8);
    EXPECT_EQ(prefs.grid.colour, 0x00FF0100u);
    EXPECT_EQ(prefs.grid.bottom, 129);
    EXPECT_TRUE(prefs.paletteOption);
    EXPECT_EQ(prefs.defaultPalette, 0);
    EXPECT_EQ(prefs.DossiersPreferences[2].DossierEffectif, base + "/images/");
}

TEST_F(PreferencesFile, StoredLinesReplaceTheirDefaultsFirstOneWins)
{
    // Only the first of two S lines counts. U sets the work area colour. "5junk" names a reserved
    // key and is not read.
    ASSERT_TRUE(testsupport::writeFile(path, "T10\r\nS7\r\nS3\r\nU255\r\n5junk\r\n"));
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    EXPECT_EQ(prefs.NombreAnciens(), 15);
    EXPECT_EQ(prefs.weldPrecision(), 7);
    EXPECT_EQ(prefs.workAreaColour, 255u);
    const QStringList lines = stored();
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[19], "T10");
    EXPECT_EQ(lines[18], "S7");
    // The reserved line keeps its default text, "5".
    EXPECT_EQ(lines[31], "5") << "reserved keys are not read from the file";
    EXPECT_EQ(lines[13], "N1");
}

TEST_F(PreferencesFile, ValuesOutOfRangeOrNotNumbersFallBack)
{
    struct Case {
        const char* line;
        int weldIndex, recentIndex, widthIndex;
    };
    // The same prefs object is read again for each single-line file. The table holds the three
    // indices each reading leaves. T14 and Y11 are kept as typed, while out-of-range, empty or
    // non-numeric values are not.
    const Case cases[] = {
        {"S99", 2, 4, 1}, {"S", 2, 4, 1}, {"Sx", 1, 4, 1},
        {"T-1", 1, 4, 1}, {"T", 1, 4, 1}, {"T14", 1, 14, 1},
        {"Y12", 1, 4, 4}, {"Y11", 1, 4, 11},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(path, QByteArray(c.line) + "\r\n"));
        ASSERT_TRUE(LirePreferences(prefs, path, base).written);
        EXPECT_EQ(prefs.weldPrecisionIndex, c.weldIndex) << c.line;
        EXPECT_EQ(prefs.recentCountIndex, c.recentIndex) << c.line;
        EXPECT_EQ(prefs.previewWidthIndex, c.widthIndex) << c.line;
    }
}

TEST_F(PreferencesFile, PaletteGridColoursAndMarks)
{
    // R112 keeps the option on with palette 0. In the Q line, x2, abcd and zzzz are not numbers
    // and keep 8, 9 and 11, while 1, 0000FF00, 0001 and 0003 are taken. "Vnot" keeps the default
    // trace colour. The P line holds an H mark at 120 and a V mark at 45; "Hxx" has no number and
    // is dropped.
    ASSERT_TRUE(testsupport::writeFile(
        path, "R112\r\nQ1x2$0000FF00abcd0001zzzz0003\r\nVnot\r\nPH000120V000045Hxx\r\n"));
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    EXPECT_TRUE(prefs.paletteOption);
    EXPECT_EQ(prefs.defaultPalette, 0);
    EXPECT_TRUE(prefs.grid.shown);
    EXPECT_EQ(prefs.grid.subdivisions, 8) << "a field that is not a number is skipped";
    EXPECT_EQ(prefs.grid.colour, 0x0000FF00u);
    EXPECT_EQ(prefs.grid.left, 9);
    EXPECT_EQ(prefs.grid.right, 1);
    EXPECT_EQ(prefs.grid.top, 11);
    EXPECT_EQ(prefs.grid.bottom, 3);
    EXPECT_EQ(prefs.traceColour, 8421504u);
    ASSERT_EQ(prefs.generalMarks.size(), 2u);
    EXPECT_EQ(prefs.generalMarks[0].Y, 120);
    EXPECT_EQ(prefs.generalMarks[0].X, 0);
    EXPECT_EQ(prefs.generalMarks[0].Nom, "urh1");
    EXPECT_EQ(prefs.generalMarks[1].X, 45);
    EXPECT_EQ(prefs.generalMarks[1].Nom, "urv2");
    EXPECT_TRUE(prefs.generalMarks[1].Affiche && prefs.generalMarks[1].General);

    // The R line is option digit then palette digit: R03 turns the option off, and R13 keeps it on
    // with palette 3.
    ASSERT_TRUE(testsupport::writeFile(path, "R03\r\n"));
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    EXPECT_FALSE(prefs.paletteOption);
    EXPECT_EQ(prefs.defaultPalette, 0);
    ASSERT_TRUE(testsupport::writeFile(path, "R13\r\n"));
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    EXPECT_EQ(prefs.defaultPalette, 3);
}

TEST_F(PreferencesFile, FolderLinesNamingMissingFoldersGoBackToTheirDefault)
{
    QDir().mkpath(base + "/mine");
    // A existing is kept. B names a missing folder and is rewritten to the default with its flag
    // left at 1. C has neither flag nor path and becomes C0 with its default.
    ASSERT_TRUE(testsupport::writeFile(
        path, ("A1" + base + "/mine/\r\nB1" + base + "/gone/\r\nC\r\n").toUtf8()));
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    EXPECT_EQ(prefs.DossiersPreferences[0].DossierEffectif, base + "/mine/");
    EXPECT_EQ(prefs.LignesPreferences[1], "B1" + base + "/imgptg/");
    EXPECT_EQ(prefs.DossiersPreferences[1].DossierEffectif, base + "/imgptg/");
    EXPECT_EQ(prefs.LignesPreferences[2], "C0" + base + "/images/");
    // The rewritten lines reach the file at the next write.
    ASSERT_TRUE(EcrirePreferences(prefs, path));
    EXPECT_EQ(stored()[1], "B1" + base + "/imgptg/");
}

TEST_F(PreferencesFile, OneDamagedLineLeavesTheOtherPathsAsTheyAre)
{
    // Two folders whose names need UTF-8, and a line of stray Windows-1252 bytes.
    const QString ecus = base + QString::fromUtf8("/Écus ⚜"), armes = base + QString::fromUtf8("/Armes ✠");
    ASSERT_TRUE(QDir().mkpath(ecus));
    ASSERT_TRUE(QDir().mkpath(armes));
    QByteArray bytes = ("A1" + ecus + "\r\nB1" + armes + "/\r\n").toUtf8();
    // Bytes 0xE9 are not valid UTF-8. That one line is read as Windows-1252, while the other lines
    // stay UTF-8.
    bytes += "Z\xE9t\xE9\r\n";
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    // Each folder reads unchanged, made to end with "/".
    EXPECT_EQ(prefs.DossiersPreferences[0].DossierEffectif, ecus + "/");
    EXPECT_EQ(prefs.DossiersPreferences[1].DossierEffectif, armes + "/");
    EXPECT_EQ(prefs.LignesPreferences[25], QString::fromUtf8("Zété"));
}

TEST_F(PreferencesFile, RelativeOrUntidyFoldersAreNormalised)
{
    QDir().mkpath(base + "/mine/sub");
    const struct Case {
        QString stored, effective;
    } cases[] = {
        {base + "/mine/sub/../", base + "/mine/"},
        {base + "//mine", base + "/mine/"},
        {"mine", base + "/imgptg/"}, // relative: the default
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(path, ("A1" + c.stored + "\r\n").toUtf8()));
        ASSERT_TRUE(LirePreferences(prefs, path, base).written);
        EXPECT_EQ(prefs.DossiersPreferences[0].DossierEffectif, c.effective) << c.stored.toStdString();
        EXPECT_EQ(prefs.LignesPreferences[0], "A1" + c.effective) << c.stored.toStdString();
    }
}

TEST_F(PreferencesFile, UnwritableFileIsReportedAndTheMergedLinesStay)
{
    // Making a folder under the file's path means the file cannot be written. Reading must still
    // leave the 36 merged lines and the defaults in memory.
    ASSERT_TRUE(QDir().mkpath(path + "/blocked")); // the file's name is taken by a folder
    const PreferencesReading reading = LirePreferences(prefs, path, base);
    EXPECT_FALSE(reading.written);
    EXPECT_FALSE(reading.error.isEmpty());
    EXPECT_EQ(prefs.LignesPreferences.size(), 36);
    EXPECT_EQ(prefs.NombreAnciens(), 5);
}

// A file that is no preferences file is never overwritten: it is set aside
// whole as ".bad" (".bad1" when that is taken) and the defaults take its place.
// An empty file is no loss: the defaults are written in it.
TEST_F(PreferencesFile, AFileThatDoesNotParseIsSetAsideAndTheDefaultsTakeItsPlace)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        PreferencesFault fault;
    };
    // The first bytes of a bitmap, zeros included, then a setting.
    static constexpr char kPicture[] = "BM\x36\0\0\0\0\0T10\r\n";
    // A file with NUL bytes or a control character is not text. Text without any key is no
    // settings file. Empty or blank files are faults of neither kind and are simply overwritten.
    const Case cases[] = {
        {"a picture", QByteArray(kPicture, sizeof kPicture - 1), PreferencesFault::NotText},
        {"a text that holds no setting", "hello\r\nworld\r\n", PreferencesFault::NoSetting},
        {"settings with a stray control character", "T10\r\nS\x01\r\n", PreferencesFault::NotText},
        {"an empty file", "", PreferencesFault::None},
        {"blank lines", "\r\n  \r\n", PreferencesFault::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the sources folder clears the file and any .bad copies from the case before.
        QDir(base + "/sources").removeRecursively();
        ASSERT_TRUE(testsupport::writeFile(path, c.bytes));
        const PreferencesReading reading = LirePreferences(prefs, path, base);
        EXPECT_EQ(reading.fault, c.fault);
        EXPECT_TRUE(reading.written) << reading.error.toStdString();
        EXPECT_EQ(stored().mid(12, 14).join(' '), "M0 N1 O1 P Q008$00FF01000009000900110129 R10 S1 T4 "
                                                   "U16777215 V8421504 W14277043 X16580063 Y1 Z0");
        EXPECT_EQ(prefs.NombreAnciens(), 5);
        if (c.fault == PreferencesFault::None) {
            EXPECT_TRUE(reading.setAside.isEmpty());
            continue;
        }
        // The set-aside copy keeps the old bytes unchanged, and the defaults then fill the file's
        // place.
        EXPECT_EQ(reading.setAside, path + ".bad");
        EXPECT_EQ(testsupport::readFile(path + ".bad"), c.bytes) << "the old bytes, whole";
    }
    // Set aside again: the first one stays as it was.
    QDir(base + "/sources").removeRecursively();
    ASSERT_TRUE(testsupport::writeFile(path, "hello\r\nworld\r\n"));
    ASSERT_EQ(LirePreferences(prefs, path, base).setAside, path + ".bad");
    ASSERT_TRUE(testsupport::writeFile(path, "another\r\n"));
    const PreferencesReading again = LirePreferences(prefs, path, base);
    // The first .bad copy already exists, so the next free suffix, .bad1, is used and the first
    // copy stays as it was.
    EXPECT_EQ(again.setAside, path + ".bad1");
    EXPECT_EQ(testsupport::readFile(path + ".bad"), "hello\r\nworld\r\n");
    EXPECT_EQ(testsupport::readFile(path + ".bad1"), "another\r\n");
}

// Lines that begin with no key are not the program's to judge: they stay in
// the file, after the 36 lines, through every write.
TEST_F(PreferencesFile, LinesOfNoKeyAreKeptThroughEveryWrite)
{
    ASSERT_TRUE(testsupport::writeFile(path, "# my own note\r\nT10\r\n  indented\r\n\r\nwho knows\r\n"));
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    const QStringList kept = {"# my own note", "  indented", "who knows"};
    // Three keyless lines follow the 36; the blank line in the file is not kept.
    ASSERT_EQ(stored().size(), 39);
    EXPECT_EQ(stored().mid(36), kept);
    EXPECT_EQ(stored()[19], "T10");
    EXPECT_EQ(prefs.NombreAnciens(), 15);
    // Read again, validated, then one line written at shutdown: still there, once.
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    EXPECT_EQ(stored().mid(36), kept);
    prefs.recentCountIndex = 2;
    // Validating rewrites T from the index in memory, 2, yet still keeps the keyless lines, and
    // only once.
    ASSERT_TRUE(validerPreferences(prefs, path));
    EXPECT_EQ(stored()[19], "T2");
    EXPECT_EQ(stored().mid(36), kept);
    // The grid line in memory is written as is by EcrirePreferences.
    prefs.LignesPreferences[16] = "Q108$00FF01000009000900110129";
    ASSERT_TRUE(EcrirePreferences(prefs, path));
    EXPECT_EQ(stored().mid(36), kept);
    EXPECT_EQ(stored().size(), 39);
}

TEST_F(PreferencesFile, ValidatingRewritesTheSettingsAndKeepsGridAndMarksAsTheFileHoldsThem)
{
    QDir().mkpath(base + "/mine");
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    // The page's handlers changed these settings.
    prefs.DossiersPreferences[3].Drapeau = "1";
    prefs.DossiersPreferences[3].DossierPropre = base + "/mine/";
    prefs.DossiersPreferences[4].DossierPropre = base + "/mine/"; // own folder chosen, box left unchecked
    prefs.oldArchiveFormat = true;
    prefs.keepLayerPictures = false;
    prefs.showPreviews = false;
    prefs.paletteOption = true;
    prefs.defaultPalette = 12;
    prefs.weldPrecisionIndex = 7;
    prefs.recentCountIndex = 10;
    prefs.previewWidthIndex = 11;
    prefs.workAreaColour = 1;
    prefs.traceColour = 2;
    prefs.gridColour1 = 3;
    prefs.gridColour2 = 4;
    prefs.previewColour = 255;
    // Meanwhile the grid and the marks were written at shutdown by another window.
    QStringList onDisk = stored();
    // These on-disk P and Q lines must survive validation, while the other settings come from
    // memory.
    onDisk[15] = "PH000042";
    onDisk[16] = "Q120$000000FF0001000200030004";
    ASSERT_TRUE(textfile::writeLines(path, onDisk));

    QString error;
    ASSERT_TRUE(validerPreferences(prefs, path, &error)) << error.toStdString();
    const QStringList lines = stored();
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[3], "D1" + base + "/mine/");
    // R1C is option on with palette 12, written as the digit C.
    EXPECT_EQ(lines[4], "E0" + base + "/mine/");
    const QStringList expected = {"M1", "N0", "O0", "PH000042", "Q120$000000FF0001000200030004",
                                  "R1C", "S7", "T10", "U1", "V2", "W3", "X4", "Y11", "Z255",
                                  "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(lines.mid(12), expected);
    EXPECT_EQ(prefs.LignesPreferences, lines);
    // The effective folders follow the flags; the cancel copies are renewed.
    EXPECT_EQ(prefs.DossiersPreferences[3].DossierEffectif, base + "/mine/");
    // The Sauve copies are what a cancel restores, so they take the newly validated values.
    EXPECT_EQ(prefs.DossiersPreferences[4].DossierEffectif, base + "/images/");
    EXPECT_EQ(prefs.DossiersPreferences[3].DrapeauSauve, "1");
    EXPECT_EQ(prefs.DossiersPreferences[4].DossierPropreSauve, base + "/mine/");

    // Read again, every value comes back, the palette beyond 9 included.
    Preferences again;
    ASSERT_TRUE(LirePreferences(again, path, base).written);
    EXPECT_EQ(again.defaultPalette, 12);
    EXPECT_EQ(again.NombreAnciens(), 15);
    EXPECT_EQ(again.previewWidth(), 20);
    EXPECT_EQ(again.previewColour, 255u);
    EXPECT_TRUE(again.oldArchiveFormat);
    EXPECT_EQ(again.generalMarks.size(), 1u);
    EXPECT_EQ(again.grid.subdivisions, 20);
}

TEST_F(PreferencesFile, ValidatingWithoutAReadableFileKeepsTheLinesInMemory)
{
    ASSERT_TRUE(LirePreferences(prefs, path, base).written);
    // The changed P line is in memory only. Once the file is deleted, validation has no disk line
    // to prefer, so the memory line is written.
    prefs.LignesPreferences[15] = "PV000300";
    ASSERT_TRUE(QFile::remove(path));
    prefs.paletteOption = false;
    prefs.defaultPalette = 4;
    ASSERT_TRUE(validerPreferences(prefs, path));
    EXPECT_EQ(stored()[15], "PV000300");
    EXPECT_EQ(stored()[17], "R00") << "an option that is off keeps no palette";
}

TEST(PreferenceLines, PaletteDigits)
{
    struct Case {
        int number;
        QChar digit;
    };
    // Palette digits run 0 to 9 and then A to Z for 10 to 35; lowercase letters and other signs
    // give −1.
    const Case cases[] = {{0, u'0'}, {9, u'9'}, {10, u'A'}, {35, u'Z'}};
    for (const Case& c : cases) {
        EXPECT_EQ(prefs::paletteDigit(c.number), c.digit) << c.number;
        EXPECT_EQ(prefs::paletteNumberOf(c.digit), c.number) << c.number;
    }
    // 36 is past the last digit and gives '0'.
    EXPECT_EQ(prefs::paletteDigit(36), u'0');
    EXPECT_EQ(prefs::paletteNumberOf(u'a'), -1);
    EXPECT_EQ(prefs::paletteNumberOf(u'#'), -1);
    EXPECT_EQ(prefs::folderFilter(7), "*.vtg");
    EXPECT_TRUE(prefs::folderFilter(12).isEmpty());
}

} // namespace

TEST(GridLine, WritesAndReadsTheGridSettings)
{
    const GridSettings defaults = lireLigneGrille(QStringLiteral("Q008$00FF01000009000900110129"));
    EXPECT_FALSE(defaults.shown);
    EXPECT_EQ(defaults.subdivisions, 8);
    EXPECT_EQ(defaults.colour, 16711936u);
    EXPECT_EQ(defaults.left, 9);
    EXPECT_EQ(defaults.bottom, 129);

    struct Case {
        GridSettings grid;
        const char* line;
    } cases[] = {
        {defaults, "Q0080167119360009000900110129"},
        {{true, 12, 255, 0, 2000, 45, 7}, "Q1120000002550000200000450007"},
        {{false, 99, 0xFFFFFF, 1, 2, 3, 4}, "Q0990167772150001000200030004"},
    };
    for (const Case& c : cases) {
        const QString line = composerLigneGrille(c.grid);
        EXPECT_EQ(line, QLatin1String(c.line));
        EXPECT_EQ(line.size(), 29);
        EXPECT_EQ(lireLigneGrille(line), c.grid) << c.line;
    }
    // A colour that is no colour keeps the one before.
    EXPECT_EQ(lireLigneGrille(QStringLiteral("Q008999999999000900090011012"), defaults).colour, 16711936u);
}

// The preferences are written only as their reader takes them: a file within
// the caps whose lines of no key leave no room for the 36 settings is read,
// used and left as it stands (the write refused with the reason); one beyond
// the caps is not read and left as it stands too.
TEST_F(PreferencesFile, WhatIsWrittenIsAlwaysReadBack)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool read;
    };
    const QByteArray line = QByteArray(98, '#') + "\r\n";
    // Lines of 100 bytes after "T10\r\n", as many as fit under the byte cap. The file is within
    // the caps, but adding the 36 settings would push it past them.
    const QByteArray nearCap = "T10\r\n" + line.repeated(int((prefs::kMaxFileBytes - 5) / line.size()));
    const Case cases[] = {
        {"within the caps, no room left for the settings", nearCap, true},
        {"one byte over the byte cap", nearCap + QByteArray(prefs::kMaxFileBytes - nearCap.size() + 1, '#'), false},
        {"one line over the line cap", "T10\r\n" + QByteArray("\r\n").repeated(int(prefs::kMaxFileLines)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::writeFile(path, c.bytes));
        const PreferencesReading reading = LirePreferences(prefs, path, base);
        EXPECT_EQ(reading.unreadable, !c.read);
        EXPECT_FALSE(reading.written);
        EXPECT_FALSE(reading.error.isEmpty());
        // T10 shows whether the file was read (15 recent entries) or ignored (the default 5).
        EXPECT_EQ(prefs.NombreAnciens(), c.read ? 15 : 5);
        EXPECT_EQ(testsupport::readFile(path), c.bytes) << "left as it stands";
    }
}
