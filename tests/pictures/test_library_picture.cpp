/*
 * Checks the library-picture container, which holds a picture and a scrambled name field behind a
 * header. Each test writes a picture with librarypicture::write into a QTemporaryDir, then reads
 * it back through ChargerGif or ChargerImage. The tests check that the stored name must match the
 * file's own base name, that damaged or renamed files are refused and left unchanged, and that the
 * name scrambling round-trips. pictureart::draw and pictureart::read turn letter rows into pixels
 * and back, so one row comparison proves every pixel came back exact.
 */
#include "PictureArt.h"

#include "pictures/LibraryPicture.h"
#include "pictures/PictureLoader.h"
#include "text/Scrambling.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Each letter of the art rows names one colour; read gives back the same letters only when every
// pixel matches its palette colour exactly.
const pictureart::Palette kPalette = {{'r', FaireRGB(200, 30, 40)}, {'w', CouleursCles::white},
                                      {'c', CouleursCles::cyan},    {'p', CouleursCles::paleCyan}};
// Three rows of four pixels, so the picture is 4 x 3.
const std::vector<std::string> kArt = {"rwcp", "pcwr", "rrww"};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, so a comparison against it fails instead of
    // stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LibraryPicture, WrittenPictureLoadsBackIdentical)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Lion passant.hqm");
    QString error;
    // write reports why it failed through error, which is streamed into the assertion message.
    ASSERT_TRUE(librarypicture::write(path, pictureart::draw(kArt, kPalette), &error)) << error.toStdString();

    const QByteArray bytes = readAll(path);
    // More bytes than kHeaderSize means picture data follows the header.
    ASSERT_GT(bytes.size(), librarypicture::kHeaderSize);
    EXPECT_FALSE(bytes.contains("GIF8")) << "the GIF signature is left out";
    EXPECT_FALSE(bytes.contains("Lion")) << "the name is stored scrambled";
    // storedName decodes the name field; only its first 15 characters are compared.
    EXPECT_EQ(librarypicture::storedName(bytes).left(15), QStringLiteral("Lion passant.gi"));

    const pictures::LoadResult r = ChargerGif(path);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(pictureart::read(r.image, kPalette), kArt);
    // The general loader, given true, takes the same container path and must give the same pixels
    // as the direct load.
    const pictures::LoadResult viaLoader = ChargerImage(path, true);
    ASSERT_TRUE(viaLoader.ok());
    EXPECT_EQ(viaLoader.image, r.image);
    EXPECT_TRUE(QFileInfo::exists(path)) << "loading deletes nothing";
    // Only the container is listed, so loading left no extracted picture beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Lion passant.hqm"})
        << "no temporary file is left";
}

TEST(LibraryPicture, RenamedFileIsRefusedWithItsMessageAndLeftAlone)
{
    QTemporaryDir dir;
    const QString original = dir.filePath("aigle.hqm");
    ASSERT_TRUE(librarypicture::write(original, pictureart::draw(kArt, kPalette)));
    const QString renamed = dir.filePath("cygne.hqm");
    // Renaming changes the file's base name while the stored name still holds the first one, so
    // the name check must fail.
    ASSERT_TRUE(QFile::rename(original, renamed));
    const QByteArray before = readAll(renamed);

    const pictures::LoadResult r = ChargerGif(renamed);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.image.isNull());
    EXPECT_EQ(r.error, pictures::LoadError::NameMismatch);
    // The refusal carries message numbers, in order, for refusalMessage to assemble.
    EXPECT_EQ(r.messageTexts, (std::vector<int>{13, 893, 894}));
    EXPECT_EQ(readAll(renamed), before) << "the refused file is left as it was";

    // The stub wraps each number in angle brackets, so the expected string shows where each text
    // lands: <13>, the path, <893>, a CRLF, then <894>.
    const auto text = [](int n) { return QStringLiteral("<%1>").arg(n); };
    EXPECT_EQ(librarypicture::refusalMessage(renamed, text),
              QStringLiteral("<13> %1 <893>\r\n<894>").arg(renamed));
}

TEST(LibraryPicture, NameCheckRules)
{
    const QString pad35 = QString(35, QChar(0));
    // Pads a name with NUL characters to exactly 35, or cuts it to 35, as the stored field is laid
    // out.
    const auto field = [&](const QString& name) { return (name + pad35).left(35); };
    struct Case {
        const char* stored;
        const char* fileBase;
        bool matches;
    };
    // The stored name is cut at its last backslash, point or colon, and the file base must start
    // with that prefix, case counting. For example, "abc.x" gives "abc", which "abcdefgh" starts
    // with, and "a:b" gives "a", which "a:zzz" starts with.
    const Case cases[] = {
        {"lion.gif", "lion", true},
        {"lion.gif", "Lion", false},           // letter case counts
        {"lion.gif", "lio", false},            // the file name is shorter
        {"abc.x", "abcdefgh", true},           // only the text before the point
        {"dir\\abc.gif", "dir\\abc", true},    // the last of "\", "." and ":"
        {"a:b", "a:zzz", true},
        {"nodot", "nodot", false},             // no separator: all 35 bytes compared
    };
    for (const Case& c : cases)
        EXPECT_EQ(librarypicture::nameMatches(field(QString::fromLatin1(c.stored)),
                                              QString::fromLatin1(c.fileBase)),
                  c.matches)
            << c.stored << " vs " << c.fileBase;

    // With no separator, all 35 characters are compared. 35 x's followed by "yz" starts with the
    // field and passes; 34 x's then "y" differs at the 35th character and fails.
    const QString long35 = QString(35, u'x');
    EXPECT_TRUE(librarypicture::nameMatches(long35, long35 + QStringLiteral("yz")));
    EXPECT_FALSE(librarypicture::nameMatches(long35, QString(34, u'x') + QStringLiteral("y")));
}

TEST(LibraryPicture, LongAndAccentedNamesPassTheirOwnCheck)
{
    QTemporaryDir dir;
    // The lengths 33, 34 and 40 fall around the 35-character field, and "a.b.c" has several
    // points; each name must pass its own check after writing.
    const QString names[] = {
        QStringLiteral("Écu d'azur à la fasce d'or"),
        QString(33, u'n'),
        QString(34, u'n'),
        QString(40, u'n'),
        QStringLiteral("a.b.c"),
    };
    for (const QString& name : names) {
        const QString path = dir.filePath(name + QStringLiteral(".hqm"));
        QString error;
        ASSERT_TRUE(librarypicture::write(path, pictureart::draw(kArt, kPalette), &error))
            << error.toStdString();
        const pictures::LoadResult r = ChargerGif(path);
        EXPECT_TRUE(r.ok()) << name.toStdString() << ": " << r.reason.toStdString();
    }
    // A name Windows-1252 cannot hold is refused at writing.
    QString error;
    EXPECT_FALSE(librarypicture::write(dir.filePath(QStringLiteral("紋章.hqm")),
                                       pictureart::draw(kArt, kPalette), &error));
    // A refused write must also say why.
    EXPECT_FALSE(error.isEmpty());
}

TEST(LibraryPicture, DamagedContainersAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ours.hqm");
    ASSERT_TRUE(librarypicture::write(path, pictureart::draw(kArt, kPalette)));
    const QByteArray good = readAll(path);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // These cut a valid file at three points. Each must fail with no message numbers, which are
    // used only for name refusals.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(librarypicture::kHeaderSize)},
        {"half", good.left(good.size() / 2)},
    };
    for (const Case& c : cases) {
        QFile f(path);
        // Opening WriteOnly truncates the file, so each case replaces the whole contents.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const pictures::LoadResult r = ChargerGif(path);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.messageTexts.empty()) << c.what;
    }
    // A missing container is reported as Missing, not as damaged.
    EXPECT_EQ(ChargerImage(dir.filePath("missing.hqm"), true).error, pictures::LoadError::Missing);
}

TEST(LibraryPicture, NameFieldScramblesEveryCharacter)
{
    const QString plain = QStringLiteral("abcdefgh.gif");
    // Coding keeps the length and, for this sample, changes every character.
    const QString coded = scrambling::codeNameField(plain);
    ASSERT_EQ(coded.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i)
        EXPECT_NE(coded[i], plain[i]) << "position " << i;
    EXPECT_EQ(scrambling::decodeNameField(coded), plain);

    // Every character of the first 155 of the alphabets round-trips, and stays in
    // them; the rest pass unchanged.
    const QString prefix = scrambling::alphabetB().left(scrambling::kNameAlphabetLength);
    // The prefix reaches past ASCII, so accented letters are scrambled too.
    EXPECT_TRUE(prefix.contains(u'é'));
    EXPECT_TRUE(prefix.contains(u'Ç'));
    EXPECT_EQ(scrambling::decodeNameField(scrambling::codeNameField(prefix)), prefix);
    // Coded characters stay inside the prefix alphabet, so coding never brings in characters from
    // outside it.
    for (QChar c : scrambling::codeNameField(prefix))
        EXPECT_TRUE(prefix.contains(c));
    const QString rest = scrambling::alphabetB().mid(scrambling::kNameAlphabetLength);
    // Characters beyond kNameAlphabetLength pass through coding and decoding unchanged.
    EXPECT_EQ(scrambling::codeNameField(rest), rest);
    EXPECT_EQ(scrambling::decodeNameField(rest), rest);
}

} // namespace
