// The historical registers folder dessins/: the ten index lists and one volume
// V1 of page pictures (V1/V1.img, GIF streams without their signature, beside
// the marker V1/ver.ver). Every entry is an example made for the sample data:
// invented families with blazons drawn from the sample catalogue.
#include "CatalogueFigures.h"
#include "PackParts.h"
#include "PackTree.h"
#include "ShieldShapes.h"

#include "pictures/FloodFill.h"
#include "pictures/Pixels.h"
#include "pictures/PictureWriters.h"
#include "text/Names.h"

#include <QPainter>

#include <algorithm>

namespace sample {

namespace {

// One register entry: the family, the blazon, and the shield drawn for it: a
// figure of the catalogue with each zone coloured from a point inside it
// (fractions of the shield box).
struct RegisterEntry {
    const char16_t* family;
    const char16_t* blazon;
    const char* figure;
    std::vector<std::pair<QPointF, const char*>> zones;
};

const std::vector<RegisterEntry>& entries()
{
    static const std::vector<RegisterEntry> list = {
        {u"Arvelle", u"Coupé d'azur et d'or", "coupe", {{{0.5, 0.25}, "Azur"}, {{0.5, 0.7}, "Or"}}},
        {u"Brénadec", u"Parti de gueules et d'argent", "parti", {{{0.25, 0.4}, "Gueules"}, {{0.75, 0.4}, "Argent"}}},
        {u"Cormerais", u"D'or au chef de sable", "chef", {{{0.5, 0.12}, "Sable"}, {{0.5, 0.6}, "Or"}}},
        {u"Dauvergne", u"D'argent à la bande de gueules",
         "bande",
         {{{0.8, 0.15}, "Argent"}, {{0.2, 0.75}, "Argent"}, {{0.45, 0.42}, "Gueules"}}},
        {u"Estouvel", u"Écartelé d'azur et d'or",
         "ecartele",
         {{{0.25, 0.2}, "Azur"}, {{0.75, 0.2}, "Or"}, {{0.25, 0.65}, "Or"}, {{0.75, 0.65}, "Azur"}}},
        {u"Fréminville", u"De sinople à la croix d'argent",
         "croix",
         {{{0.15, 0.15}, "Sinople"}, {{0.85, 0.15}, "Sinople"}, {{0.2, 0.7}, "Sinople"}, {{0.8, 0.7}, "Sinople"},
          {{0.5, 0.45}, "Argent"}}},
        {u"Guermoal", u"D'azur au sautoir d'or",
         "sautoir",
         {{{0.5, 0.1}, "Azur"}, {{0.12, 0.45}, "Azur"}, {{0.88, 0.45}, "Azur"}, {{0.5, 0.8}, "Azur"},
          {{0.5, 0.44}, "Or"}}},
        {u"Hautecourt", u"De gueules à la bordure d'or", "bordure", {{{0.5, 0.45}, "Gueules"}, {{0.03, 0.3}, "Or"}}},
        {u"Irvaudel", u"Coupé ondé d'argent et d'azur", "coupe-onde", {{{0.5, 0.2}, "Argent"}, {{0.5, 0.75}, "Azur"}}},
        {u"Jarnouen", u"Écartelé en sautoir de gueules et d'argent",
         "ecartele-sautoir",
         {{{0.5, 0.1}, "Gueules"}, {{0.1, 0.45}, "Argent"}, {{0.9, 0.45}, "Argent"}, {{0.5, 0.8}, "Gueules"}}},
    };
    return list;
}

// The words of a blazon the register indexes: upper case, cut at the
// separators of the registers search, more than one character, not a linking
// word.
QStringList registerWords(const QString& blazon)
{
    static const QString separators = QStringLiteral(" !\"'(),./:;?[]{}");
    static const QStringList linking = {"DE", "DU", "DES", "ET", "LA", "LE", "LES", "AU", "AUX", "EN"};
    QStringList words;
    QString word;
    const auto keep = [&] {
        if (word.size() > 1 && !linking.contains(word) && !words.contains(word))
            words.append(word);
        word.clear();
    };
    for (const QChar c : blazon.toUpper()) {
        if (separators.contains(c))
            keep();
        else
            word.append(c);
    }
    keep();
    return words;
}

// The two-character code of word k: "AA", "AB", …
QString wordCode(int k) { return QString(QChar(u'A' + k / 26)) + QChar(u'A' + k % 26); }

// The scanned page of an entry: an old paper page holding the coloured shield
// and a few ruled lines standing for the handwriting.
QImage pagePicture(const RegisterEntry& entry)
{
    const Figure figure = catalogueFigure(QString::fromLatin1(entry.figure));
    QImage shield = rasterFigure(figure, QSize(210, 270), RasterStyle::Catalogue, 4, 2);
    const QRectF box = figure.box;
    const QTransform fit = fitTransform(box, QRectF(4, 4, 202, 262));
    for (const auto& [at, tinctureName] : entry.zones) {
        const QPoint p = fit.map(QPointF(box.left() + at.x() * box.width(), box.top() + at.y() * box.height()))
                             .toPoint();
        const QColor c = tincture(QString::fromLatin1(tinctureName));
        floodfill::fill(shield, p.x(), p.y(), CouleursCles::white,
                        FaireRGB(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())));
    }
    const QColor paper(234, 224, 198);
    // The outside of the shield takes the paper's colour.
    floodfill::fill(shield, 0, 0, CouleursCles::red,
                    FaireRGB(std::uint8_t(paper.red()), std::uint8_t(paper.green()), std::uint8_t(paper.blue())));

    QImage page(380, 500, QImage::Format_RGB32);
    page.fill(paper);
    QPainter painter(&page);
    painter.drawImage(85, 40, shield);
    painter.setPen(QPen(QColor(120, 100, 80), 2));
    for (int i = 0; i < 6; ++i) {
        const int y = 340 + i * 24;
        painter.drawLine(40, y, i == 5 ? 210 : 340, y);
    }
    painter.setPen(QPen(QColor(150, 130, 100), 3));
    painter.drawRect(12, 12, 356, 476);
    return page;
}

} // namespace

bool writeRegisters(const PackTree& roz, QString* error)
{
    const QString folder = QStringLiteral("dessins/");
    QStringList words;
    std::vector<QStringList> entryWords;
    for (const RegisterEntry& e : entries()) {
        entryWords.push_back(registerWords(QString::fromUtf16(e.blazon)));
        for (const QString& w : entryWords.back())
            if (!words.contains(w))
                words.append(w);
    }
    std::sort(words.begin(), words.end());
    QStringList codes;
    for (int k = 0; k < words.size(); ++k)
        codes.append(wordCode(k));

    // a21 and a22 are not read by the search: empty.
    QStringList a03, a04, a05, a06, a17, a21, a22, a26;
    QList<QPair<QString, QByteArray>> pages;
    for (std::size_t i = 0; i < entries().size(); ++i) {
        const RegisterEntry& e = entries()[i];
        QString run;
        for (const QString& w : entryWords[i])
            run += codes.at(words.indexOf(w));
        a26.append(run);
        a03.append(QStringLiteral("V1"));
        const QString page = QStringLiteral("p") + NombreAvecZeros(qint64(i) + 1, 4) + QStringLiteral(".gif");
        a05.append(page);
        a04.append(QString::fromUtf16(e.blazon));
        a17.append(QStringLiteral("Famille ") + QString::fromUtf16(e.family) + QStringLiteral(" (exemple)"));
        a06.append(QStringLiteral("Entrée d'exemple inventée pour découvrir la recherche ; "
                                  "aucune famille réelle n'est décrite."));
        QByteArray gif;
        if (!pictures::encodeGif(pagePicture(e), gif, error))
            return false;
        // Stored without the six bytes of its signature.
        pages.append({page, gif.mid(6)});
    }

    const auto plain = [&](const char* name, const QStringList& lines) {
        return roz.text(folder + QLatin1String(name), lines, error);
    };
    const auto scrambled = [&](const char* name, const QStringList& lines) {
        return roz.scrambledText(folder + QLatin1String(name), lines, error);
    };
    return plain("x098_a03", a03) && scrambled("x098_a04", a04) && plain("x098_a05", a05) &&
           scrambled("x098_a06", a06) && scrambled("x098_a17", a17) && scrambled("x098_a21", a21) &&
           scrambled("x098_a22", a22) && plain("x098_a24", codes) && plain("x098_a25", words) &&
           plain("x098_a26", a26) && zipMembers(roz.file(folder + QStringLiteral("V1/V1.img")), pages, error) &&
           roz.text(folder + QStringLiteral("V1/ver.ver"), {QStringLiteral("1")}, error);
}

} // namespace sample
