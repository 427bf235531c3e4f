// Every sample drawing as a user's drawing file: opened in the editor on pages
// of either parity and saved with no edit, it keeps every coordinate.
#include "SampleFixture.h"

#include "vector/RoundTripFixture.h"

#include "catalogues/DrawingsCatalogue.h"
#include "common/Resources.h"
#include "text/Scrambling.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace samplefixture;

TEST(SampleDrawings, EveryDrawingOpenedAndSavedWithoutEditKeepsItsCoordinates)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    initCommonResources();
    DrawingsCatalogue catalogue;
    ASSERT_EQ(readDrawingsCatalogue(u.paths().drawingsCatalogue, catalogue), CatalogueReading::Read);
    // The drawings of the charge library and the full field of a new shield.
    std::vector<std::pair<QString, QString>> drawings;
    for (int i = 0; i < catalogue.lines.size(); ++i)
        drawings.emplace_back(catalogue.files.at(i), DecoderTexte(catalogue.paths.at(i)));
    const QStringList fullField = lines(QStringLiteral(":/tables/ChampPlein"));
    ASSERT_EQ(fullField.size(), 1);
    drawings.emplace_back(QStringLiteral("champ plein"), DecoderTexte(fullField.front()));
    ASSERT_EQ(drawings.size(), 13u);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int files = 0;
    for (const auto& [name, text] : drawings) {
        const QString path = dir.filePath(QStringLiteral("%1.vtg").arg(++files));
        ASSERT_TRUE(V_EcrireVtgCode({text}, path));
        const Tracet before = roundtrip::tracesOf(path);
        ASSERT_FALSE(before.empty()) << name.toStdString();
        for (const QSize page : roundtrip::kPages) {
            SCOPED_TRACE(QStringLiteral("%1 on a page of %2 x %3").arg(name).arg(page.width()).arg(page.height())
                             .toStdString());
            const QString saved = dir.filePath(QStringLiteral("saved %1.vtg").arg(++files));
            ASSERT_TRUE(roundtrip::openAndSave(path, page, saved));
            EXPECT_EQ(roundtrip::firstDifference(before, roundtrip::tracesOf(saved)).toStdString(), "");
        }
    }
}

} // namespace
