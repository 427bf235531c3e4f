// Journey: the names the program proposes for what the user makes (a new
// shield, a copy of a document, a memorised view, a layer, a layer pasted, a
// merged layer) are in the language the user chose; the files and layers
// already made keep theirs.
#include "JourneyFixture.h"

#include <QLineEdit>

namespace {

// The names proposed in one language.
struct ProposedNames {
    int language;
    const char *shield, *layer, *pasted, *merged, *copy, *view;
};

void PrintTo(const ProposedNames& names, std::ostream* out) { *out << "language " << names.language; }

struct ProposedNamesJourney : Journey, ::testing::WithParamInterface<ProposedNames> {
    // The name the file panel proposes, as its name box shows it.
    QString proposed()
    {
        auto* name = shownWidget<QLineEdit>(QStringLiteral("edNF"));
        return name ? name->text() : QStringLiteral("(no name box shown)");
    }

    // The file panel's confirmation, clicked.
    bool confirm() { return click(window().findChild<QPushButton*>(QStringLiteral("btCop"))); }
};

TEST_P(ProposedNamesJourney, NamesProposedAreInTheUsersLanguage)
{
    const ProposedNames& c = GetParam();
    start(c.language);
    // File > New shield proposes its first free name, then is left.
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    EXPECT_EQ(proposed(), c.shield);
    key(Qt::Key_Escape);

    // New arms "Lion", a full field, that layer copied and pasted, the visible
    // layers merged.
    ASSERT_TRUE(choose({"d_FI", "mnFI02"}));
    type(QStringLiteral("Lion"));
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
    EXPECT_EQ(layersListed().value(0), c.layer) << layersListed().join(" | ").toStdString();
    ASSERT_TRUE(choose({"d_ED", "mnED02"}));
    ASSERT_TRUE(choose({"d_ED", "mnED03"}));
    EXPECT_TRUE(layersListed().contains(c.pasted)) << layersListed().join(" | ").toStdString();
    dialogs().answerNext(DialogButton::Yes); // "Merge the visible images?"
    ASSERT_TRUE(choose({"d_EC", "mnEC06"}));
    EXPECT_EQ(layersListed().value(0), c.merged) << layersListed().join(" | ").toStdString();

    // Saved, then a copy of it and a picture of its view proposed.
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    dialogs().answerNext(DialogButton::Yes); // "Save the file before making the copy?"
    ASSERT_TRUE(choose({"d_FI", "mnFI10"}));
    EXPECT_EQ(proposed(), c.copy);
    key(Qt::Key_Escape);
    ASSERT_TRUE(choose({"d_FI", "mnFI09"}));
    EXPECT_EQ(proposed(), c.view);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ProposedNamesJourney,
    ::testing::Values(
        ProposedNames{1, "DESSIN 1", "imag2", "imag2 copie", "imag3", "Lion copie 1", "Lion vue000"},
        ProposedNames{2, "DRAWING 1", "image2", "image2 copy", "image3", "Lion copy 1", "Lion view000"},
        ProposedNames{4, "ZEICHNUNG 1", "Bild2", "Bild2 Kopie", "Bild3", "Lion Kopie 1", "Lion Ansicht000"}),
    [](const ::testing::TestParamInfo<ProposedNames>& info) { return "language" + std::to_string(info.param.language); });

} // namespace
