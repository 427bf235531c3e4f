/*
 * Converts between the text panel's values and a trace's ypol format, whose numbered fields live
 * in Nombres at index n − 2. One helper writes the font name and fields 2 to 18. Each public
 * writer adds field 19 or not, and V_FormatTexte also builds the "$"-joined string. The reverse
 * conversion reads the fields back, repairs a negative colour and clamps alignment and position.
 * There are also helpers for the memo text and for reversing a trace's point order.
 */
#include "vector/text/TextFormat.h"

#include "text/Names.h"

#include <QFont>
#include <QStringList>

#include <algorithm>

namespace textformat {

// Each attribute adds its own power of ten, so codes sum without clashing. Example: bold and
// underline give 10 + 1000 = 1010.
int codeStyle(const QFont& font)
{
    int code = 0;
    if (font.bold())
        code += 10;
    if (font.italic())
        code += 100;
    if (font.underline())
        code += 1000;
    if (font.strikeOut())
        code += 10000;
    return code;
}

namespace {

// Field 19, position, is not written here; V_FormatTexte and V_FormatPourTous add it afterwards,
// while V_FormatVersTrace leaves the trace's own value.
void writeFields1To18(const ValeursPanneau& v, ypol& f)
{
    f.Police = v.police;
    ecrire(f, kTaille, v.taille);
    ecrire(f, kStyle, v.style);
    ecrire(f, kCouleur, std::int32_t(v.couleur));
    ecrire(f, kMotif, motifDuPanneau(v));
    ecrire(f, kBord, v.bord);
    ecrire(f, kCouleurBord, std::int32_t(v.couleurBord));
    ecrire(f, kInclinaison, v.inclinaison);
    ecrire(f, kAngleFixeActif, v.angleFixeActif ? 1 : 0);
    ecrire(f, kAngleFixe, v.angleFixe);
    ecrire(f, kEspacement, v.espacement);
    ecrire(f, kMargeActive, v.margeActive ? 1 : 0);
    ecrire(f, kMarge, v.marge);
    ecrire(f, kEspacesActifs, v.espacesActifs ? 1 : 0);
    ecrire(f, kValeurEspaces, v.valeurEspaces);
    ecrire(f, kGraisse, v.graisse);
    ecrire(f, kLargeur, v.largeur);
    ecrire(f, kAlignement, v.alignement);
}

} // namespace

yCpol V_FormatTexte(const ValeursPanneau& values, const ypol& base)
{
    yCpol out;
    out.Format = base;
    writeFields1To18(values, out.Format);
    ecrire(out.Format, kPosition, values.position);
    // The joined string has the font name followed by fields 2 to 18, so it holds 18 parts.
    // Example: Arial at size 40 with style 0 begins "Arial$40$0$…".
    QStringList parts{out.Format.Police};
    for (int champ = kTaille; champ <= kAlignement; ++champ)
        parts.append(QString::number(lire(out.Format, champ)));
    out.Joint = parts.join(u'$');
    return out;
}

void V_FormatVersTrace(const ValeursPanneau& values, ypol& format) { writeFields1To18(values, format); }

void V_FormatPourTous(const ValeursPanneau& values, Tracet& traces)
{
    for (Segm& trace : traces) {
        writeFields1To18(values, trace.Format);
        ecrire(trace.Format, kPosition, values.position);
    }
}

ValeursPanneau valeursDuFormat(ypol& f, const ValeursPanneau& current)
{
    ValeursPanneau v = current;
    v.police = f.Police;
    v.taille = lire(f, kTaille);
    // Only the main colour is tested. When it is negative, both colours come from the current
    // panel and are written back into the record.
    if (lire(f, kCouleur) >= 0) {
        v.couleur = ColorRef(lire(f, kCouleur));
        v.couleurBord = ColorRef(lire(f, kCouleurBord));
    } else {
        ecrire(f, kCouleur, std::int32_t(current.couleur));
        ecrire(f, kCouleurBord, std::int32_t(current.couleurBord));
    }
    v.motifIndex = lire(f, kMotif);
    // A pattern index of -1 means no pattern, so the checkbox follows the index.
    v.motifActif = v.motifIndex != -1;
    v.bord = lire(f, kBord);
    v.inclinaison = lire(f, kInclinaison);
    v.angleFixeActif = lire(f, kAngleFixeActif) == 1;
    v.angleFixe = lire(f, kAngleFixe);
    v.espacement = lire(f, kEspacement);
    v.margeActive = lire(f, kMargeActive) == 1;
    v.marge = lire(f, kMarge);
    v.espacesActifs = lire(f, kEspacesActifs) == 1;
    v.valeurEspaces = lire(f, kValeurEspaces);
    v.graisse = lire(f, kGraisse);
    v.largeur = lire(f, kLargeur);
    // Out-of-range values are pulled to the nearest end. Example: an alignment of 5 reads as 1,
    // and -3 reads as -1.
    v.alignement = std::clamp(lire(f, kAlignement), -1, 1);
    v.position = std::clamp(lire(f, kPosition), -1, 1);
    return v;
}

QString texteDuMemo(const Segm& trace) { return NettoyerTexte(trace.Texte); }

QString texteSaisi(const QString& memo, const QString& exampleText)
{
    QString text = memo;
    // One replace pass does not cover every case: three blanks become two, and the next pass makes
    // them one. This is why the loop runs until no double blank is left.
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text == exampleText ? QString() : text;
}

void V_InverserTrace(Segm& trace)
{
    // All three arrays are reversed together so that index i still matches across them.
    std::reverse(trace.PointsEcran.begin(), trace.PointsEcran.end());
    std::reverse(trace.Points.begin(), trace.Points.end());
    std::reverse(trace.LongueursSegments.begin(), trace.LongueursSegments.end());
}

} // namespace textformat
