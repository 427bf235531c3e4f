/*
 * Checks the file layer around the drawing text. V_EcrireVtgCode writes a list of record lines to
 * a path, readVtgFileText reads the file back as one text, and both report failures through an
 * error string. The first test writes a drawing, checks that the bytes on disk do not hold the
 * trace names as plain text and end in CRLF, then reads the text back unchanged. The second test
 * expects false and an error for a missing folder, for a directory at the file's path and for a
 * missing file.
 */
#include "VtgFixtures.h"

#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"

#include "text/Scrambling.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vtgfixtures;

namespace {

TEST(VtgFile, ADrawingIsStoredScrambledAndReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Lion.vtg"));
    const QString line = written(threeTraces());

    QString error;
    ASSERT_TRUE(V_EcrireVtgCode({line}, path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains("Fasce")); // the names are not stored in clear
    EXPECT_TRUE(stored.endsWith("\r\n"));

    QString text;
    ASSERT_TRUE(readVtgFileText(path, text, &error)) << error.toStdString();
    EXPECT_EQ(text, line);
    // Three traces were written but only two read back, as in the reader tests where the
    // single-anchor trace is not kept.
    EXPECT_EQ(read(text)[0].Traces.size(), 2u);
}

TEST(VtgFile, WritingAndReadingFailuresAreReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    EXPECT_FALSE(V_EcrireVtgCode({QStringLiteral("1<>")}, dir.filePath(QStringLiteral("no/such/folder/a.vtg")),
                                 &error));
    EXPECT_FALSE(error.isEmpty());

    // A folder in the way of the file: the write fails and nothing is lost.
    const QString blocked = dir.filePath(QStringLiteral("blocked.vtg"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocked.vtg")));
    EXPECT_FALSE(V_EcrireVtgCode({QStringLiteral("1<>")}, blocked, &error));

    QString text = QStringLiteral("old");
    error.clear();
    EXPECT_FALSE(readVtgFileText(dir.filePath(QStringLiteral("missing.vtg")), text, &error));
    // A failed read also empties the output text instead of leaving "old" in it.
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
