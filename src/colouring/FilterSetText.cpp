/*
 * Turns a filter set into readable lines, one for each filter that is switched on. Blur comes
 * first, then shadow, then each picture of the shield light fields, arms light fields and shapes,
 * then the texture. Every word comes from the caller's text function, which receives the French
 * fallback, so the lines follow whatever the caller's table gives.
 */
#include "FilterSetText.h"

#include <algorithm>

namespace {

constexpr int kBrightness = 333;   // "Luminosité"
constexpr int kOutlines = 740;     // "Contours"
constexpr int kTextures = 742;     // "Textures"
constexpr int kShadowTitle = 745;  // "OMBRE"
constexpr int kBlurTitle = 746;    // "FLOU"
constexpr int kStrength = 544;     // "Intensité :"
constexpr int kDistance = 1006;    // "Distance :"
constexpr int kWidth = 1007;       // "Largeur :"
constexpr int kFading = 551;       // "Ombre dégressive"
constexpr int kForShields = 984;   // "pour les écus"
constexpr int kForArms = 985;      // "pour les armes"
constexpr int kDirection = 986;    // "Direction :"

// The shadow's direction as the compass of the filters panel draws it.
QString arrow(int direction)
{
    static const char16_t kArrows[] = u"\u2191\u2197\u2192\u2198\u2193\u2199\u2190\u2196";
    // Directions 1 to 8 pick the eight characters in order. Any other value, 0 or 9 for example,
    // falls back to direction 4.
    if (direction < 1 || direction > 8)
        direction = 4;
    return QString(QChar(kArrows[direction - 1]));
}

// A stored filter file ("\sources\filtres22\champsec\chsec01.gif") by its name.
QString fileName(const QString& stored)
{
    // Either separator counts: "\sources\filtres22\champsec\chsec01.gif" gives "chsec01.gif". A
    // name with neither separator gives cut -1, and so the whole string.
    const qsizetype cut = std::max(stored.lastIndexOf(u'\\'), stored.lastIndexOf(u'/'));
    return stored.mid(cut + 1);
}

} // namespace

QStringList describeFilterSet(const EnsFIL& filters, const std::function<QString(int, const char*)>& text)
{
    QStringList lines;
    // Builds one "label value" piece; with the fallbacks, strength 3 reads "Intensité : 3".
    const auto setting = [&](int label, const char* fallback, std::int32_t value) {
        return text(label, fallback) + u' ' + QString::number(value);
    };
    const QString dash = QStringLiteral(" \u2014 ");
    // With the fallbacks, blur at strength 3 and width 2 reads "FLOU — Intensité : 3, Largeur :
    // 2".
    if (filters.Flou)
        lines << text(kBlurTitle, "FLOU") + dash + setting(kStrength, "Intensité :", filters.FlouIntensite)
                + QStringLiteral(", ") + setting(kWidth, "Largeur :", filters.FlouLargeur);
    if (filters.Ombre) {
        QString line = text(kShadowTitle, "OMBRE") + dash + setting(kStrength, "Intensité :", filters.OmbreIntensite)
            + QStringLiteral(", ") + setting(kDistance, "Distance :", filters.OmbreDistance) + QStringLiteral(", ")
            + text(kDirection, "Direction :") + u' ' + arrow(filters.OmbreDirection);
        if (filters.OmbreDegressive)
            line += QStringLiteral(", ") + text(kFading, "Ombre dégressive");
        lines << line;
    }
    const auto group = [&](const QString& title, std::uint8_t on, const QStringList& files,
                           const QStringList& strengths) {
        // A switched-off group writes nothing. When the file and strength lists differ in length,
        // only their common entries are listed, each strength shown as stored.
        if (!on)
            return;
        for (qsizetype i = 0; i < std::min(files.size(), strengths.size()); ++i)
            lines << title + QStringLiteral(": ") + fileName(files[i]) + dash + text(kStrength, "Intensité :") + u' '
                    + strengths[i];
    };
    const QString forShields = u' ' + text(kForShields, "pour les écus");
    group(text(kBrightness, "Luminosité") + forShields, filters.ChampsEcu, filters.ChampsEcuFichiers,
          filters.ChampsEcuIntensites);
    group(text(kBrightness, "Luminosité") + u' ' + text(kForArms, "pour les armes"), filters.ChampsArmes,
          filters.ChampsArmesFichiers, filters.ChampsArmesIntensites);
    group(text(kOutlines, "Contours") + forShields, filters.Formes, filters.FormesFichiers, filters.FormesIntensites);
    // The texture is a single picture, listed only while it is switched on.
    if (filters.Texture)
        lines << text(kTextures, "Textures") + QStringLiteral(": ") + fileName(filters.TextureFichier) + dash
                + setting(kStrength, "Intensité :", filters.TextureIntensite);
    return lines;
}
