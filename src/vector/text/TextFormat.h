#pragma once

#include "pictures/Colours.h"
#include "records/DrawingRecords.h"

#include <QString>

class QFont;

// The text format of a trace (ypol) and the values of the text panel that
// edit it, free of widgets. Field numbers follow the record: 1 the font name,
// then Nombres[n - 2] for field n (2 size … 19 position, 20-23 spare).
namespace textformat {

// Field numbers of ypol.
enum Champ : int {
    kTaille = 2,
    kStyle = 3,
    kCouleur = 4,
    kMotif = 5,
    kBord = 6,
    kCouleurBord = 7,
    kInclinaison = 8,
    kAngleFixeActif = 9,
    kAngleFixe = 10,
    kEspacement = 11,
    kMargeActive = 12,
    kMarge = 13,
    kEspacesActifs = 14,
    kValeurEspaces = 15,
    kGraisse = 16,
    kLargeur = 17,
    kAlignement = 18,
    kPosition = 19,
};

inline std::int32_t lire(const ypol& f, int champ) { return f.Nombres[std::size_t(champ - 2)]; }
inline void ecrire(ypol& f, int champ, std::int32_t value) { f.Nombres[std::size_t(champ - 2)] = value; }

// What the text panel shows: one member per control.
struct ValeursPanneau {
    QString police = QStringLiteral("Arial");
    int taille = 40;
    int style = 0;               // from the font chosen in the font dialog
    ColorRef couleur = 0;        // tsxh_CoP
    bool motifActif = false;     // tsxc_ckMoi
    int motifIndex = -1;         // tsxh_cbMotifV
    int bord = 0;
    ColorRef couleurBord = 16711680; // tsxh_CoB
    int inclinaison = 0;
    bool angleFixeActif = false;
    int angleFixe = 0;
    int espacement = 0;
    bool margeActive = false;
    int marge = 10;
    bool espacesActifs = false;
    int valeurEspaces = 0;
    int graisse = 400;
    int largeur = 0;
    int alignement = 0;          // btalga -1, btalce 0, btaldr 1
    int position = 0;            // tsxc_rgPos item index - 1 (item 1 "centrée")
    friend bool operator==(const ValeursPanneau&, const ValeursPanneau&) = default;
};

// The style code of a font: 10 bold, 100 italic, 1000 underline, 10000 strike-out.
int codeStyle(const QFont& font);

// The pattern field of the panel: the combo index when "motif" is checked, else -1.
inline int motifDuPanneau(const ValeursPanneau& v) { return v.motifActif ? v.motifIndex : -1; }

// V_FormatTexte: the panel's format, fields 1 to 19 on top of `base` (whose
// spare fields stay), followed by fields 1 to 18 joined by "$".
yCpol V_FormatTexte(const ValeursPanneau& values, const ypol& base = FormatParDefaut());

// V_FormatVersTrace: fields 1 to 18 of the panel into the trace's format.
void V_FormatVersTrace(const ValeursPanneau& values, ypol& format);
// V_FormatPourTous: fields 1 to 19 of the panel into every trace.
void V_FormatPourTous(const ValeursPanneau& values, Tracet& traces);

// V_TraceVersFormat: the panel values of a trace's format. A record with a
// negative colour takes the panel's current colours (written back into it).
ValeursPanneau valeursDuFormat(ypol& format, const ValeursPanneau& current);

// The text the memo shows for a trace: tabs, CR and LF removed.
QString texteDuMemo(const Segm& trace);

// The memo text as the text entry stores it: every double blank made single;
// empty when it is the example text.
QString texteSaisi(const QString& memo, const QString& exampleText);

// V_InverserTrace: the screen points, the drawing points and the segment
// lengths of the trace in reverse order.
void V_InverserTrace(Segm& trace);

} // namespace textformat
