#include "document/filters/FilterList.h"

#include <gtest/gtest.h>

namespace {

const QString S(QChar(0xA4)); // ¤

// The filter pictures of a program folder /prog.
FilterPictureLists lists()
{
    FilterPictureLists l;
    l.DossierBase = "/prog/";
    l.ListeChampsEcu = {"/prog/sources/filtres22/champsec/chsec01.bmp", "/prog/sources/filtres22/champsec/chsec02.bmp",
                        "/prog/sources/filtres22/champsecp/ecu01chsec02.bmp",
                        "/prog/sources/filtres22/champsecp/chsec02.bmp"};
    l.ListeChampsArmes = {"/prog/sources/filtres22/champsar/chsar01.bmp", "/prog/sources/filtres22/champsar/chsar07.bmp"};
    l.ListeFormes = {"/prog/sources/filtres22/formes/ecu02bord.bmp", "/prog/sources/filtres22/formes/ecu01pointe.bmp"};
    l.ListeTextures = {"/prog/sources/filtres22/textures/toile.jpg", "/prog/sources/filtres22/textures/bois.gif",
                       "/prog/sources/filtres22/textures/bois.gif"};
    l.IdentifiantsEcus = {"ecu00", "ecu01", "ecu02"};
    return l;
}

EnsFIL read(bool shield, const QStringList& lines, QStringList* absent = nullptr)
{
    EnsFIL out;
    EXPECT_TRUE(LireListeFiltres(shield, lines, lists(), out, absent));
    return out;
}

TEST(FilterList, Codes)
{
    // Shadow: direction 0 becomes 4.
    const EnsFIL shadow = read(true, {"OM5" + S + "12" + S + "1" + S + "0"});
    EXPECT_EQ(shadow.Ombre, 1);
    EXPECT_EQ(shadow.OmbreIntensite, 5);
    EXPECT_EQ(shadow.OmbreDistance, 12);
    EXPECT_EQ(shadow.OmbreDegressive, 1);
    EXPECT_EQ(shadow.OmbreDirection, 4);

    const EnsFIL blur = read(true, {"FL3" + S + "2"});
    EXPECT_EQ(blur.Flou, 1);
    EXPECT_EQ(blur.FlouIntensite, 3);
    EXPECT_EQ(blur.FlouLargeur, 2);

    // A shield light field in a folder named "champs" is looked up as "chsec…";
    // the last entry of that name counts. The same field twice is applied twice.
    const QString old = "CH7" + S + "\\sources\\filtres22\\champs\\champ02.bmp";
    const EnsFIL fields = read(true, {old, old});
    EXPECT_EQ(fields.ChampsEcu, 1);
    EXPECT_EQ(fields.ChampsEcuFichiers, QStringList(2, "\\sources\\filtres22\\champsecp\\chsec02.bmp"));
    EXPECT_EQ(fields.ChampsEcuIndex, QStringList(2, "3"));
    EXPECT_EQ(fields.ChampsEcuIntensites, QStringList(2, "7"));

    // In an arms document the first five letters of any light field become "chsar".
    const EnsFIL arms = read(false, {"CH4" + S + "\\sources\\filtres22\\champsec\\chsec07.bmp"});
    EXPECT_EQ(arms.ChampsArmes, 1);
    EXPECT_EQ(arms.ChampsEcu, 0);
    EXPECT_EQ(arms.ChampsArmesFichiers, QStringList{"\\sources\\filtres22\\champsar\\chsar07.bmp"});
    EXPECT_EQ(arms.ChampsArmesIndex, QStringList{"1"});

    // "CO" reads as "FO"; the index is the shield shape's.
    for (const char* code : {"FO", "CO"}) {
        const EnsFIL shapes = read(true, {QString(code) + "9" + S + "\\sources\\filtres22\\formes\\ecu01pointe.bmp"});
        EXPECT_EQ(shapes.Formes, 1);
        EXPECT_EQ(shapes.FormesFichiers, QStringList{"\\sources\\filtres22\\formes\\ecu01pointe.bmp"});
        EXPECT_EQ(shapes.FormesIndex, QStringList{"1"});
        EXPECT_EQ(shapes.FormesIntensites, QStringList{"9"});
    }

    // Textures: ".gif" is looked up as ".jpg", then as ".gif" (the last match);
    // old texture folders read as the one folder.
    const EnsFIL jpg = read(true, {"TE6" + S + "\\sources\\filtres22\\texturesec\\toile.gif"});
    EXPECT_EQ(jpg.Texture, 1);
    EXPECT_EQ(jpg.TextureIndex, 0);
    EXPECT_EQ(jpg.TextureIntensite, 6);
    EXPECT_EQ(jpg.TextureFichier, "\\sources\\filtres22\\textures\\toile.jpg");
    EXPECT_EQ(read(true, {"TE6" + S + "\\sources\\filtres22\\textures\\bois.gif"}).TextureIndex, 2);

    // Unknown codes are skipped; an empty list is the default record.
    EXPECT_EQ(read(true, {"ZZ1" + S + "2", ""}), EnsFIL{});
}

TEST(FilterList, MissingPicturesAndBadNumbers)
{
    QStringList absent;
    const EnsFIL out = read(true,
                            {"CH7" + S + "\\sources\\filtres22\\champsec\\nulle.bmp", "FL3" + S + "2",
                             "TE6" + S + "\\sources\\filtres22\\textures\\marbre.gif"},
                            &absent);
    EXPECT_EQ(out.ChampsEcu, 0);
    EXPECT_EQ(out.Flou, 1);
    EXPECT_EQ(absent, (QStringList{"\\sources\\filtres22\\champsec\\nulle.bmp", "\\sources\\filtres22\\textures\\marbre.jpg"}));
    EXPECT_EQ(filterAbsentMessage(nullptr, absent[0]), "Filtre \\sources\\filtres22\\champsec\\nulle.bmp absent.");

    // A number that is not a decimal integer skips its line alone, reported as
    // an absent filter; the other lines still apply.
    const QString shadow = "OM5" + S + "12" + S + "1" + S + "0";
    const struct {
        QString line, reported;
    } bad[] = {
        {"FLx" + S + "2", "FLx" + S + "2"},
        {"FL3" + S + "x", "FL3" + S + "x"},
        {"OMx" + S + "1" + S + "1" + S + "1", "OMx" + S + "1" + S + "1" + S + "1"},
        {"OM1" + S + "1", "OM1" + S + "1"},
        {"TEx" + S + "\\sources\\filtres22\\textures\\toile.jpg", "\\sources\\filtres22\\textures\\toile.jpg"},
        {"CH1,5" + S + "\\sources\\filtres22\\champsec\\chsec01.bmp", "\\sources\\filtres22\\champsec\\chsec01.bmp"},
        {"FO" + S + "\\sources\\filtres22\\formes\\ecu02bord.bmp", "\\sources\\filtres22\\formes\\ecu02bord.bmp"},
    };
    for (const auto& c : bad) {
        QStringList reported;
        const EnsFIL kept = read(true, {c.line, shadow}, &reported);
        EXPECT_EQ(reported, QStringList{c.reported}) << c.line.toStdString();
        EXPECT_EQ(kept, read(true, {shadow})) << c.line.toStdString();
    }
    const EnsFIL kept = read(true, {shadow});
    EXPECT_EQ(kept.Ombre, 1);
    EXPECT_EQ(kept.OmbreDistance, 12);
    EXPECT_EQ(kept.OmbreDirection, 4);
}

TEST(FilterList, WrittenListsReadBack)
{
    for (bool shield : {true, false}) {
        const QStringList written = {
            "FL3" + S + "2",
            "OM5" + S + "12" + S + "0" + S + "6",
            "CH7" + S + (shield ? "\\sources\\filtres22\\champsec\\chsec01.bmp" : "\\sources\\filtres22\\champsar\\chsar01.bmp"),
            "FO9" + S + "\\sources\\filtres22\\formes\\ecu02bord.bmp",
            "FO2" + S + "\\sources\\filtres22\\formes\\ecu01pointe.bmp",
            "TE6" + S + "\\sources\\filtres22\\textures\\toile.jpg",
        };
        const EnsFIL filters = read(shield, written);
        // An arms document lays no shape, so its list names none.
        QStringList expected = written;
        if (!shield)
            expected.removeIf([](const QString& line) { return line.startsWith(u"FO"); });
        EXPECT_EQ(filterCodeLines(shield, filters), expected);
        if (shield)
            EXPECT_EQ(read(shield, filterCodeLines(shield, filters)), filters);
    }
    EXPECT_TRUE(filterCodeLines(true, EnsFIL{}).isEmpty());
}

} // namespace
