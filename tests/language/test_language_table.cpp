/*
 * Checks the shipped language table, a resource of 2000 lines that each hold a kind letter and
 * eight language variants joined by a separator character. It also checks the texts, operation
 * captions and failure messages the program builds from that table. The tests read the table
 * either as raw bytes or through readLanguageTable, then build a LanguageState with
 * ConstruireTextesLangue for one language number (1 French, 2 English, 4 German here) and compare
 * its texts with languageVariant of the matching lines. ConstruireTextesLangue also switches the
 * texts that the systemreason calls give, so those tests build a language before each expectation
 * and clear the failure texts at the end. The last test scans the program's sources to check that
 * numbered text constants still match the French words their comments quote.
 */
#include "KnownFrenchTexts.h"

#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "language/NameRefusal.h"
#include "text/FileCopy.h"
#include "text/SystemReason.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>

// The language table as the program ships it: read byte for byte from the
// resource, then through the program's own reader.
namespace {

// Separator between the eight variants of a line; a well-formed line has exactly seven of them
// after its kind letter.
const QChar kSep(0xA4);

// Calls readLanguageTable first only so that the resource can be opened, then reopens it with
// QFile to get the bytes before any decoding; an unreadable resource gives an empty array, which
// the first test rejects.
QByteArray storedTableBytes()
{
    QStringList unused;
    readLanguageTable(unused); // registers the resource
    QFile file(QStringLiteral(":/languages/RUVLangues"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed read is reported as a test failure, but the list is still returned, so callers assert
// its size before indexing it.
QStringList tableLines()
{
    QStringList lines;
    EXPECT_TRUE(readLanguageTable(lines));
    return lines;
}

// Kind letter expected at each table index: 0 to 1400 'C' (1401 lines), 1401 to 1499 'A' (99
// operation captions), 1500 to 1530 'E' (31 lines), and 1531 to 1999 'D' (469 lines).
char kindFor(int line)
{
    if (line <= 1400)
        return 'C';
    if (line <= 1499)
        return 'A';
    if (line <= 1530)
        return 'E';
    return 'D';
}

// Builds the texts of one language from the full table, with a base path that names a folder
// expected not to exist under the temporary directory.
LanguageState stateFor(int language)
{
    LanguageState state;
    state.TableLangues = tableLines();
    ConstruireTextesLangue(state, language, QDir::tempPath() + QStringLiteral("/no-such-base"));
    return state;
}

TEST(LanguageTableFile, StoredAsWindows1252WithCrLfAndTwoThousandLines)
{
    const QByteArray bytes = storedTableBytes();
    ASSERT_FALSE(bytes.isEmpty());
    // A failed UTF-8 check is taken as the sign that the file is still in a single-byte encoding.
    EXPECT_FALSE(textcodec::isValidUtf8(bytes)) << "the table is stored as Windows-1252";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts of CR LF pairs, of LF alone and of CR alone prove that no line ends with a bare
    // LF or CR and that none holds one inside.
    EXPECT_EQ(bytes.count("\r\n"), 2000);
    EXPECT_EQ(bytes.count('\n'), 2000) << "every line ends with CR LF";
    EXPECT_EQ(bytes.count('\r'), 2000);
    // Decoding and then encoding must reproduce the bytes exactly, so the codec loses no character
    // of the table.
    EXPECT_EQ(textcodec::encode(textcodec::decode(bytes)), bytes);
}

// An interface text given in French is given in every language: a user of
// another language never meets a blank caption.
TEST(LanguageTableFile, EveryInterfaceTextIsInEveryLanguage)
{
    const QStringList lines = tableLines();
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (!line.startsWith(u'C'))
            continue;
        // Variant 0 is French; the failure message numbers languages from 1, so index 1 is
        // reported as language 2.
        const QStringList variants = line.mid(1).split(kSep);
        // Only texts given in French must be given everywhere; an empty French variant is skipped.
        if (variants.value(0).trimmed().isEmpty())
            continue;
        for (int language = 1; language < variants.size(); ++language)
            EXPECT_FALSE(variants.at(language).trimmed().isEmpty())
                << "text " << i << " (" << variants.at(0).toStdString() << ") has no variant " << language + 1;
    }
}

TEST(LanguageTableFile, EveryLineHasItsKindAndEightVariants)
{
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 2000);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        ASSERT_FALSE(line.isEmpty()) << "line " << i;
        EXPECT_EQ(line.at(0), QLatin1Char(kindFor(i))) << "line " << i;
        // Seven separators means exactly eight variants, any of which may still be empty.
        EXPECT_EQ(line.count(kSep), 7) << "line " << i;
    }
    // The last line of the 'C', 'E' and 'D' blocks is kept empty: its kind letter followed only by
    // separators.
    for (int empty : {1400, 1530, 1999})
        EXPECT_EQ(lines.at(empty).mid(1), QString(7, kSep)) << "line " << empty << " is empty";
}

TEST(LanguageTableFile, KnownFrenchTextsAreInPlace)
{
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 2000);
    EXPECT_EQ(languageVariant(lines.at(0), 1), QStringLiteral("MORVANEL"));
    for (const auto& [entry, expected] : kKnownFrenchTexts) {
        const QString french = languageVariant(lines.at(entry), 1);
        const QString text = QString::fromUtf16(expected);
        // A "caption!hint" entry also matches when the expected text equals either half, so a
        // known text may give just the caption or just the hint.
        const QStringList parts = french.split(u'!');
        const bool matches = french == text
                             || (parts.size() == 2 && (parts[0] == text || parts[1] == text));
        EXPECT_TRUE(matches) << "entry " << entry << ": " << french.toStdString();
        // Every language has its own text wherever French has one.
        for (int n = 2; n <= 8; ++n)
            EXPECT_FALSE(languageVariant(lines.at(entry), n).isEmpty())
                << "entry " << entry << " language " << n;
    }
}

TEST(LanguageTableFile, OperationCaptionsOneToSixtyTwoThenEmpty)
{
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 2000);
    int k = 1;
    // Operation k sits at table index 1400 + k, so operation 1 is index 1401; the known captions
    // fill operations 1 to 62.
    for (const char16_t* caption : kOperationCaptions) {
        const QString& line = lines.at(1400 + k);
        EXPECT_EQ(languageVariant(line, 1), QString::fromUtf16(caption)) << "operation " << k;
        for (int n = 2; n <= 8; ++n)
            EXPECT_FALSE(languageVariant(line, n).isEmpty()) << "operation " << k;
        ++k;
    }
    EXPECT_EQ(k, 63);
    // Operations 63 to 99 must be 'A' lines with no text in any language.
    for (; k <= 99; ++k)
        EXPECT_EQ(lines.at(1400 + k), QStringLiteral("A") + QString(7, kSep)) << "operation " << k;
}

TEST(LanguageTableFile, ShieldShapesAreNamedInEveryLanguageWithCodeAndNumber)
{
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 2000);
    // Five lowercase letters, two digits, one space, then a name starting with a non-blank
    // character, for example "abcde01 Name".
    const QRegularExpression shape(QStringLiteral("^[a-z]{5}\\d\\d \\S.*$"));
    QSet<QString> codes;
    int count = 0;
    for (int i = 1500; i < 1530; ++i) {
        const QString& line = lines.at(i);
        // Empty 'E' lines are gaps: they are neither counted nor checked.
        if (line == QStringLiteral("E") + QString(7, kSep))
            continue;
        ++count;
        const QString french = languageVariant(line, 1);
        EXPECT_TRUE(shape.match(french).hasMatch()) << french.toStdString();
        EXPECT_EQ(line.count(kSep), 7) << "line " << i;
        // Each language names the shape after the same code and number.
        QSet<QString> names;
        for (int n = 1; n <= 8; ++n) {
            const QString variant = languageVariant(line, n);
            EXPECT_TRUE(shape.match(variant).hasMatch()) << "line " << i << " language " << n;
            // The first seven characters, the code and its number, are identical across languages;
            // only the name after the space may differ.
            EXPECT_EQ(variant.left(7), french.left(7)) << "line " << i << " language " << n;
            names.insert(variant.mid(8));
        }
        // At least four distinct names among the eight variants is taken as proof that the line
        // was translated rather than copied.
        EXPECT_GE(names.size(), 4) << "line " << i << " is translated";
        codes.insert(french.left(5));
    }
    EXPECT_GE(count, 10);
    // The number of distinct five-letter codes must equal the number of non-empty lines, so no two
    // shapes share a code.
    EXPECT_EQ(codes.size(), count) << "shape codes are unique";
}

TEST(LanguageTableFile, ChargeCategoriesKeepOneCodeInEveryLanguage)
{
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 2000);
    // "v": the names of the drawings catalogue.
    const QString groups = QStringLiteral("amzpoev");
    QSet<QString> codes;
    QSet<QChar> groupsSeen;
    // The range stops before index 1999, the empty last 'D' line.
    for (int i = 1531; i < 1999; ++i) {
        const QString& line = lines.at(i);
        if (line == QStringLiteral("D") + QString(7, kSep))
            continue;
        // The first five characters are the code, and its first letter names the group.
        const QString code = languageVariant(line, 1).left(5);
        EXPECT_TRUE(groups.contains(code.at(0))) << "line " << i;
        EXPECT_FALSE(codes.contains(code)) << "duplicate code " << code.toStdString();
        codes.insert(code);
        groupsSeen.insert(code.at(0));
        for (int n = 1; n <= 8; ++n) {
            const QString variant = languageVariant(line, n);
            EXPECT_EQ(variant.left(5), code) << "line " << i << " language " << n;
            // Longer than five characters, so each variant carries a name after its code.
            EXPECT_GT(variant.size(), 5) << "line " << i << " language " << n;
            // Groups 'm' and 'a' write each variant as "group - category".
            if (code.at(0) == u'm' || code.at(0) == u'a') {
                EXPECT_TRUE(variant.contains(QStringLiteral(" - "))) << "group - category";
            }
        }
    }
    // Charges, partitions, pieces, ornaments, borders and the drawings' names.
    EXPECT_EQ(groupsSeen, (QSet<QChar>{u'm', u'p', u'z', u'o', u'e', u'v'}));
    EXPECT_GE(codes.size(), 10);
}

TEST(LanguageTable, TextsOfFrenchAndEnglish)
{
    const LanguageState english = stateFor(2);
    const LanguageState french = stateFor(1);
    EXPECT_EQ(english.text(5), QStringLiteral("Close"));
    EXPECT_EQ(french.text(5), QStringLiteral("Fermer"));

    const QStringList lines = tableLines();
    for (const LanguageState* state : {&french, &english}) {
        const int n = state == &french ? 1 : 2;
        // 1870 texts: the 1401 'C' lines at indices 0 to 1400, then the 469 'D' lines from table
        // index 1531. So text 1401 is table index 1531 and text 1869 is index 1999, and the 'A'
        // and 'E' lines are not in this list.
        ASSERT_EQ(state->TextesLangue.size(), 1870);
        EXPECT_TRUE(state->text(1400).isEmpty());
        EXPECT_EQ(state->text(1401), languageVariant(lines.at(1531), n));
        EXPECT_FALSE(state->text(1401).isEmpty());
        EXPECT_EQ(state->text(1869), languageVariant(lines.at(1999), n));
        // Outside the list: empty, never a fault.
        EXPECT_TRUE(state->text(1870).isEmpty());
        EXPECT_TRUE(state->text(-1).isEmpty());
        EXPECT_TRUE(state->text(123456).isEmpty());
    }
}

TEST(LanguageTable, SwitchingFromFrenchToEnglishReplacesTheOperationCaptions)
{
    LanguageState state;
    state.TableLangues = tableLines();
    const QString base = QDir::tempPath() + QStringLiteral("/no-such-base");
    // French is built first and English is then built into the same state, so the test sees that
    // the second build replaces the captions the first one left.
    ConstruireTextesLangue(state, 1, base);
    const QStringList french = state.MotsOperations;
    ConstruireTextesLangue(state, 2, base);

    QStringList numbers;
    for (int k = 1; k <= 99; ++k)
        numbers << QString::number(k);
    // The operation numbers are "1" to "99" whatever the language.
    EXPECT_EQ(state.NumerosOperations, numbers);
    ASSERT_EQ(state.MotsOperations.size(), 99);
    for (int k = 0; k < 99; ++k) {
        EXPECT_EQ(state.MotsOperations.at(k), languageVariant(state.TableLangues.at(1401 + k), 2));
        // Only captions given in French are compared, and each must read differently in English.
        if (!french.at(k).isEmpty()) {
            EXPECT_NE(state.MotsOperations.at(k), french.at(k)) << "operation " << k + 1;
        }
    }
    EXPECT_EQ(state.MotsOperations.at(0), QStringLiteral("start"));
    // Index 62 is operation 63, the first unused one, so its caption is empty.
    EXPECT_TRUE(state.MotsOperations.at(62).isEmpty());
}

TEST(LanguageTable, BlazonPromptIsRecognisedInEveryLanguage)
{
    const QStringList lines = tableLines();
    // Each of the eight variants of table index 125 must be recognised as the prompt's text.
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(equalsEntryInAnyLanguage(lines, language::kBlazonPromptText,
                                             languageVariant(lines.at(125), n)));
    // An ordinary blazon and an empty string must not be taken for the prompt.
    EXPECT_FALSE(equalsEntryInAnyLanguage(lines, language::kBlazonPromptText,
                                          QStringLiteral("D'azur à la bande d'or")));
    EXPECT_FALSE(equalsEntryInAnyLanguage(lines, language::kBlazonPromptText, QString()));
}

} // namespace

// The system's reasons a user can act on follow the language the texts are
// built in; a reason without words of the table keeps the system's.
TEST(LanguageTableFile, SystemReasonsSpeakTheLanguageOfTheTexts)
{
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    // Built with an empty base path; the expected reasons show that language 4 is German.
    ConstruireTextesLangue(state, 4, QString());
    EXPECT_EQ(systemreason::text(ENOSPC), QString::fromUtf8("kein Platz mehr auf dem Datenträger"));
    EXPECT_EQ(systemreason::text(EACCES), QString::fromUtf8("Zugriff verweigert"));
    // Building English afterwards switches the same calls over, so the reasons follow the last
    // language built rather than the state passed in.
    ConstruireTextesLangue(state, 2, QString());
    EXPECT_EQ(systemreason::text(EROFS), QString::fromUtf8("the file, folder or disk is read-only"));
    // EIO only has to give some text, whichever language it comes from.
    EXPECT_FALSE(systemreason::text(EIO).isEmpty());
}

// What a file operation could not do is said in the language of the texts, as
// the lower layers give it (a file put in place, here), with the path in it;
// English before any texts are built.
TEST(LanguageTableFile, WhatCouldNotBeDoneIsSaidInTheLanguageOfTheTexts)
{
    using systemreason::Failed;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing")), target = dir.filePath(QStringLiteral("target"));
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    ConstruireTextesLangue(state, 4, QString());
    QString error;
    // Moving a file that does not exist fails and writes the German message into error: the target
    // path, the words, then the reason.
    EXPECT_FALSE(moveIntoPlace(missing, target, &error));
    EXPECT_TRUE(error.startsWith(target + QStringLiteral(" kann nicht an seinen Platz gebracht werden: ")))
        << error.toStdString();
    EXPECT_EQ(systemreason::couldNot(Failed::Create, QStringLiteral("/a/b")),
              QStringLiteral("/a/b kann nicht erstellt werden"));
    ConstruireTextesLangue(state, 1, QString());
    EXPECT_EQ(systemreason::couldNot(Failed::Replace, QStringLiteral("/a/b")),
              QStringLiteral("impossible de remplacer /a/b"));
    // Every language has its words for each, the path in them.
    for (int n = 1; n <= language::kLanguageCount; ++n) {
        ConstruireTextesLangue(state, n, QString());
        QSet<QString> said;
        // Five distinct texts per language: no two failures share a wording, and each one holds
        // the path.
        for (const Failed what : {Failed::Create, Failed::Add, Failed::Replace, Failed::Read, Failed::PutInPlace}) {
            const QString text = systemreason::couldNot(what, QStringLiteral("/a/b"));
            EXPECT_TRUE(text.contains(QStringLiteral("/a/b"))) << n << ": " << text.toStdString();
            said.insert(text);
        }
        EXPECT_EQ(said.size(), 5) << "language " << n;
    }
    // Clearing the failure texts goes back to the built-in English ones, so the shared texts are
    // not left in the last language built.
    systemreason::setFailureTexts({});
    EXPECT_EQ(systemreason::couldNot(Failed::Read, QStringLiteral("/a/b")), QStringLiteral("cannot read /a/b"));
}

// A name refused for a file says which and why, in the language of the texts.
TEST(LanguageTableFile, NameRefusalsNameTheNameAndTheReason)
{
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    ConstruireTextesLangue(state, 2, QString());
    // 130 copies of U+00E9 take two bytes each in UTF-8: 260 bytes, over the 255-byte limit, with
    // only 130 characters.
    const QString tooLong(130, QChar(0xE9));
    EXPECT_EQ(namerefusal::tooLong(&state, {tooLong}),
              QStringLiteral("The name \"%1\" is too long for a file name: 260 bytes, at most 255.").arg(tooLong));
    // The first name that fails is named: the name typed, then the file it becomes.
    const QString fits(252, u'a');
    // 252 letters plus ".ptg" make 256 bytes: the typed name fits, but the file name it becomes
    // does not, so the second name is the one quoted.
    EXPECT_EQ(namerefusal::tooLong(&state, {fits, fits + ".ptg"}),
              QStringLiteral("The name \"%1.ptg\" is too long for a file name: 256 bytes, at most 255.").arg(fits));
    // When every name is within the limit the result is empty, meaning there is no refusal.
    EXPECT_TRUE(namerefusal::tooLong(&state, {QStringLiteral("Lion"), QStringLiteral("Lion.ptg")}).isEmpty());
    // A name that fails otherwise first is left to the caller's own message.
    EXPECT_TRUE(namerefusal::tooLong(&state, {QStringLiteral("a/b"), tooLong}).isEmpty());
    // A name holding "%2" is shown as it is.
    EXPECT_TRUE(namerefusal::tooLong(&state, {QString(300, u'a') + QStringLiteral("%2")})
                    .startsWith(QStringLiteral("The name \"") + QString(300, u'a') + QStringLiteral("%2\" is too long")));
    ConstruireTextesLangue(state, 4, QString());
    // German wording with the same byte counts.
    EXPECT_EQ(namerefusal::tooLong(&state, {tooLong}),
              QString::fromUtf8("Der Name \"%1\" ist für einen Dateinamen zu lang: 260 Bytes, höchstens 255.").arg(tooLong));
}

TEST(LanguageTableFile, TextNumbersNamedInTheSourcesGiveTheWordsTheirCommentsQuote)
{
    // Every "constexpr int kName = n; // \"words\"" of the sources names the
    // text whose French words begin with the quoted ones: a number that drifted
    // from its text is caught here, not on a user's screen.
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 2000);
    // Captures the constant's name, its number and the quoted words after the comment mark;
    // constants whose comment does not start with a quotation are not checked.
    const QRegularExpression named(QStringLiteral("constexpr int (k\\w+)\\s*=\\s*(\\d+);\\s*// \"([^\"]+)\""));
    QStringList drifted;
    int checked = 0;
    // VORN_SOURCE_DIR is a macro giving the source folder, which is searched with all its
    // subfolders for .cpp and .h files.
    QDirIterator files(QStringLiteral(VORN_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = named.globalMatch(source); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            // For example, 1405 maps to table index 1535 and 30 stays 30.
            const int n = found.captured(2).toInt();
            // Texts 1400 on are the charge categories, read from the "D" lines.
            const int line = n >= 1400 ? n + 130 : n;
            // A number beyond the table's last index cannot be checked and is skipped.
            if (line >= lines.size())
                continue;
            QString quoted = found.captured(3);
            // An elision ("…" or "...") ends a quotation cut short.
            quoted.remove(QStringLiteral("…")).remove(u'&');
            if (quoted.endsWith(QStringLiteral("...")))
                quoted.chop(3);
            quoted = quoted.trimmed();
            const QString french = languageVariant(lines.at(line), 1).remove(u'&').trimmed();
            ++checked;
            // A case-insensitive prefix match lets a comment quote only the start of a text.
            if (!french.startsWith(quoted, Qt::CaseInsensitive))
                drifted.append(QStringLiteral("%1: %2 = %3 quotes \"%4\", the table holds \"%5\"")
                                   .arg(QFileInfo(path).fileName(), found.captured(1))
                                   .arg(n)
                                   .arg(quoted, french));
        }
    }
    // Requiring over 100 checks keeps a wrong source folder from passing with nothing checked.
    EXPECT_GT(checked, 100) << "the sources were not found";
    EXPECT_TRUE(drifted.isEmpty()) << drifted.join(u'\n').toStdString();
}

