/*
 * Connects the vector editor's text panel to the text format of the designated trace, and keeps
 * the personal text list, the display of texts and the text image. Panel signals go to handlers
 * that write one format field through appliquer and champ. When the "same look" box is ticked and
 * the handler allows it, the panel's values are also copied to every trace. Each write then
 * commits a step through the area. While the panel is filled from code, m_lie is false, so the
 * change signals that filling raises write nothing back. Pattern pictures are loaded on demand and
 * cached by path in m_motifs.
 */
#include "vector/page/VectorEditorText.h"

#include "vector/text/EditorTextLists.h"

#include "vector/model/DrawingOperations.h"
#include "vector/page/EditorHost.h"
#include "vector/look/EditorRendering.h"
#include "vector/model/EditorTexts.h"
#include "vector/text/TextPanel.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/Translation.h"
#include "pictures/PictureLoader.h"
#include "pictures/QtColours.h"
#include "text/Names.h"
#include "text/Numbers.h"
#include "text/TextFile.h"
#include "widgets/PictureBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

using namespace textformat;

namespace {

// Text number of the example put into the text box by prepare; each click compares the box against
// it through texteSaisi, and V_TX10_AjoutB refuses it as a text to add.
constexpr int kExampleText = 1181;
// The list of texts: a text to add that was not typed, a list with none.
constexpr int kTypeTextFirst = 192;   // "Tapez d'abord dans la zone de texte le texte à ajouter à la liste."
constexpr int kNoTextInList = 193;    // "La liste des textes est vide."
constexpr int kTextInUseAlready = 302; // "Le texte « %1 » est déjà le texte utilisé : il n'y a rien à changer."
// The text panel's captions and hints.
constexpr int kFixedAngle = 1087;     // "angle fixe"
constexpr int kLeftMargin = 1088;     // "marge gauche"
constexpr int kSpaces = 1089;         // "espaces"
constexpr int kSameLook = 1090;       // "Mise en forme identique pour tous les tracés"
constexpr int kPositionTitle = 1091;  // "Position sur la courbe"
constexpr int kChooseFont = 1092;     // "Choisir la police"
constexpr int kShowHideTexts = 1093;  // "Afficher / Masquer les textes"
constexpr int kReverseText = 1094;    // "Inverser le sens du texte"
constexpr int kAddToList = 1095;      // "Ajouter le texte à la liste"
constexpr int kRemoveFromList = 1096; // "Supprimer le texte de la liste"
constexpr int kUseChosenText = 1097;  // "Utiliser le texte sélectionné"
constexpr int kPatternBox = 1025;     // "motif"
constexpr int kAlignLeft = 1026;      // "alignement gauche"
constexpr int kAlignCentre = 1027;    // "alignement centré"
constexpr int kAlignRight = 1028;     // "alignement droite"
constexpr int kPositionTop = 1266;    // "haute"
constexpr int kPositionCentre = 1267; // "centrée"
constexpr int kPositionBottom = 1268; // "basse"

// Parses the trimmed box text, with 0 passed to toIntOr as the fallback, e.g. " 12 " gives 12 and
// "abc" gives 0.
int number(const QLineEdit* edit) { return numbers::toIntOr(edit->text().trimmed(), 0); }

// What the drawing's traces carry (no drawing: no text).
textlayout::CarriedTexts carriedTextsOf(const VectorEditorState& s)
{
    // Only the first record of DessinVtg is looked at; its traces decide whether texts are none,
    // off curves or along curves.
    return s.DessinVtg.empty() ? textlayout::CarriedTexts::None : textlayout::carriedTexts(s.DessinVtg.front().Traces);
}

} // namespace

TextController::TextController(VectorEditorArea& area, MainEnvironment& env, TextPanel& panel)
    : QObject(&area), m_area(area), m_env(env), m_panel(panel)
{
    TextPanel* p = &m_panel;
    // The font and the direction of one trace's text: the panel's buttons
    // refuse as the text menu's items do, with no trace designated.
    const auto onOneTrace = [this](void (TextController::*command)()) {
        // Wraps a member command in a handler that runs it only when refuseWithoutOneTrace returns
        // false.
        return [this, command] {
            if (!m_area.refuseWithoutOneTrace())
                (this->*command)();
        };
    };
    connect(p->btPolice, &QToolButton::clicked, this, onOneTrace(&TextController::V_TEXT_ChxPolice));
    connect(p->tsxc_ckmf, &QCheckBox::clicked, this, &TextController::V_TEXT_MefIdentique);
    connect(p->edTail, &QLineEdit::textChanged, this, &TextController::V_TEXT_Taille);
    connect(p->tsxh_CoP, &ShapeBox::pressed, this, &TextController::V_TEXT_Couleur);
    connect(p->edGra, &QLineEdit::textChanged, this, &TextController::V_TEXT_GrasVal);
    connect(p->tsxc_ckMoi, &QCheckBox::clicked, this, &TextController::V_TEXT_MotifActif);
    connect(p->tsxh_cbMotifV, &QComboBox::currentIndexChanged, this, &TextController::V_TEXT_MotifChoix);
    connect(p->edBord, &QLineEdit::textChanged, this, &TextController::V_TEXT_BordEpaiss);
    connect(p->tsxh_CoB, &ShapeBox::pressed, this, &TextController::V_TEXT_BordCouleur);
    connect(p->edIncl, &QLineEdit::textChanged, this, &TextController::V_TEXT_InclSimple);
    connect(p->tsxc_ckFix, &QCheckBox::clicked, this, &TextController::V_TEXT_InclFixeAct);
    connect(p->edFixe, &QLineEdit::textChanged, this, &TextController::V_TEXT_InclFixeVal);
    connect(p->edEspa, &QLineEdit::textChanged, this, &TextController::V_TEXT_Approche);
    connect(p->tsxc_ckMag, &QCheckBox::clicked, this, &TextController::V_TEXT_MargeAct);
    connect(p->edMarg, &QLineEdit::textChanged, this, &TextController::V_TEXT_MargeVal);
    connect(p->tsxc_ckEsp, &QCheckBox::clicked, this, &TextController::V_TEXT_GestEspAct);
    connect(p->edEsps, &QLineEdit::textChanged, this, &TextController::V_TEXT_GestEspVal);
    connect(p->edWPo, &QLineEdit::textChanged, this, &TextController::V_TEXT_GestWPoVal);
    connect(p->btalga, &QToolButton::clicked, this, &TextController::V_TEXT_AlignG);
    connect(p->btalce, &QToolButton::clicked, this, &TextController::V_TEXT_AlignC);
    connect(p->btaldr, &QToolButton::clicked, this, &TextController::V_TEXT_AlignD);
    connect(p->tsxc_rgPos, &RadioGroup::clicked, this, &TextController::V_TX20_Posit);
    connect(p->bttext, &QToolButton::clicked, this, &TextController::V_TX02_AffMsq);
    connect(p->btinv, &QToolButton::clicked, this, onOneTrace(&TextController::V_TX01_InversSens));
    connect(p->btO2A, &QToolButton::clicked, this, &TextController::V_TX10_AjoutB);
    connect(p->btSupprB, &QToolButton::clicked, this, &TextController::V_TX11_SupprB);
    connect(p->btUtilB, &QToolButton::clicked, this, &TextController::V_TX12_UtiliserB);
    connect(p->btO2M, &QToolButton::clicked, this, &TextController::V_TX13_UtilDev);
    // A QPlainTextEdit receives its mouse events on its viewport, so the filter goes there; each
    // release runs V_TEXT_SaisieClic.
    m_area.editorPage()->edTexte->viewport()->installEventFilter(this);
}

bool TextController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == m_area.editorPage()->edTexte->viewport())
        V_TEXT_SaisieClic();
    // The event always continues to the widget; the filter only observes it.
    return QObject::eventFilter(watched, event);
}

void TextController::prepare()
{
    const AppContext& ctx = m_env.context();
    // Default values go in first, with the panel unlinked inside V_FormatTexteDefaut, so nothing
    // is written to a trace during set-up.
    V_FormatTexteDefaut();
    police = QFont(QStringLiteral("Arial"));
    police.setPointSize(40);
    m_panel.montrerPolice(police);
    {
        // Blocked so that the example text raises no change signal from the box.
        const QSignalBlocker block(m_area.editorPage()->edTexte);
        m_area.editorPage()->edTexte->setPlainText(ctx.text(kExampleText));
    }
    // Captions and hints carry their text numbers: they follow every later
    // change of language too.
    const QStringList& texts = ctx.language.TextesLangue;
    using translation::setCaptionTag;
    using translation::setHintTag;
    m_panel.tsxc_rgPos->setItems({ctx.textOr(kPositionTop, "haute"), ctx.textOr(kPositionCentre, "centrée"),
                                  ctx.textOr(kPositionBottom, "basse")});
    const int positions[] = {kPositionTop, kPositionCentre, kPositionBottom};
    // Relies on setItems having just made exactly three item buttons, in the order of positions.
    for (int i = 0; i < 3; ++i)
        setCaptionTag(m_panel.tsxc_rgPos->itemButtons().at(i), positions[i], texts);
    // Item 1 is the centre one; V_TX20_Posit writes itemIndex() - 1, so top, centre and bottom
    // become -1, 0 and 1.
    m_panel.tsxc_rgPos->setItemIndex(1);
    setCaptionTag(m_panel.tsxc_rgPos, kPositionTitle, texts);
    setCaptionTag(m_panel.tsxc_ckMoi, kPatternBox, texts);
    setCaptionTag(m_panel.tsxc_ckFix, kFixedAngle, texts);
    setCaptionTag(m_panel.tsxc_ckMag, kLeftMargin, texts);
    setCaptionTag(m_panel.tsxc_ckEsp, kSpaces, texts);
    setCaptionTag(m_panel.tsxc_labMef, kSameLook, texts);
    setCaptionTag(m_panel.lbTexteLong, editortexts::kTextTooLong, texts);
    setHintTag(m_panel.btPolice, kChooseFont, texts);
    setHintTag(m_panel.bttext, kShowHideTexts, texts);
    setHintTag(m_panel.btinv, kReverseText, texts);
    setHintTag(m_panel.btO2A, kAddToList, texts);
    setHintTag(m_panel.btSupprB, kRemoveFromList, texts);
    setHintTag(m_panel.btUtilB, kUseChosenText, texts);
    setHintTag(m_panel.btO2M, kUseChosenText, texts);
    setHintTag(m_panel.btalga, kAlignLeft, texts);
    setHintTag(m_panel.btalce, kAlignCentre, texts);
    setHintTag(m_panel.btaldr, kAlignRight, texts);
    m_panel.cb_MT->clear();
    m_panel.cb_MT->addItems(m_area.personalTexts);
    m_panel.cb_DE->clear();
    m_panel.cb_DE->addItems(m_area.mottos);
    // The panel stays disabled until V_ActiverPanneauTexte finds exactly one selected trace.
    m_panel.activer(false);
}

QImage TextController::motif(int index) const
{
    // A negative index or an empty path gives a null image without touching the cache.
    if (index < 0)
        return {};
    const QString path = m_area.host().cheminMotif(index);
    if (path.isEmpty())
        return {};
    const auto cached = m_motifs.find(path);
    if (cached != m_motifs.end())
        return cached->second;
    const pictures::LoadResult loaded = ChargerImage(path, false);
    const QImage picture = loaded.ok() ? loaded.image : QImage();
    // A failed load is stored as a null image too, so the same path is not loaded again.
    m_motifs[path] = picture;
    return picture;
}

ValeursPanneau TextController::valeursPanneau() const { return m_panel.valeurs(); }

yCpol TextController::V_FormatTexte() const { return textformat::V_FormatTexte(m_panel.valeurs()); }

Segm* TextController::traceCourante()
{
    VectorEditorState& s = m_area.state();
    const int current = s.designatedTrace();
    // A negative designatedTrace means no trace; otherwise the index goes into the first record's
    // traces.
    if (current < 0)
        return nullptr;
    return &s.DessinVtg.front().Traces[std::size_t(current)];
}

void TextController::V_FormatVersTrace(int trace)
{
    VectorEditorState& s = m_area.state();
    // An out-of-range index, or no drawing, is ignored.
    if (s.DessinVtg.empty() || trace < 0 || std::size_t(trace) >= s.DessinVtg.front().Traces.size())
        return;
    textformat::V_FormatVersTrace(m_panel.valeurs(), s.DessinVtg.front().Traces[std::size_t(trace)].Format);
}

void TextController::V_TraceVersFormat(int trace)
{
    VectorEditorState& s = m_area.state();
    if (s.DessinVtg.empty() || trace < 0 || std::size_t(trace) >= s.DessinVtg.front().Traces.size())
        return;
    Segm& t = s.DessinVtg.front().Traces[std::size_t(trace)];
    // Unlinked while the text box and fields are filled, so the fields' change handlers do not
    // write the same values back as new steps.
    V_LierPanneauTexte(false);
    {
        QPlainTextEdit* memo = m_area.editorPage()->edTexte;
        const QSignalBlocker block(memo);
        memo->setPlainText(texteDuMemo(t));
    }
    // The current panel values go along with the format to valeursDuFormat before the panel shows
    // the result.
    m_panel.afficher(valeursDuFormat(t.Format, m_panel.valeurs()));
    V_LierPanneauTexte(true);
}

void TextController::V_FormatPourTous()
{
    VectorEditorState& s = m_area.state();
    if (!s.DessinVtg.empty())
        textformat::V_FormatPourTous(m_panel.valeurs(), s.DessinVtg.front().Traces);
}

void TextController::V_FormatTexteDefaut()
{
    V_LierPanneauTexte(false);
    m_panel.afficher(ValeursPanneau{});
    V_LierPanneauTexte(true);
}

void TextController::V_ActiverPanneauTexte()
{
    const VectorEditorState& s = m_area.state();
    // With exactly one selected trace the panel is enabled and loaded from it; a selection entry
    // that is not a number gives -1, which V_TraceVersFormat ignores.
    if (s.TracesSelect.size() == 1) {
        m_panel.activer(true);
        V_TraceVersFormat(numbers::toIntOr(s.TracesSelect.front(), -1));
        return;
    }
    {
        QPlainTextEdit* memo = m_area.editorPage()->edTexte;
        const QSignalBlocker block(memo);
        // Any other selection (none or several) empties the box without raising its signals and
        // disables the panel.
        memo->clear();
    }
    m_panel.activer(false);
}

void TextController::appliquer(const std::function<void(ypol&)>& write, bool all, int operation)
{
    // Unlinked panel or no designated trace: nothing is written and no step is recorded.
    if (!m_lie)
        return;
    Segm* trace = traceCourante();
    if (!trace)
        return;
    write(trace->Format);
    // The copy to every trace happens only when the caller passes all and the same-look box is
    // ticked.
    if (all && m_panel.tsxc_ckmf->isChecked())
        V_FormatPourTous();
    // ModeRedessin is reset before V_EnregEtape, which records the step when asked and then
    // refreshes the view.
    m_area.state().ModeRedessin = 0;
    m_area.V_EnregEtape(operation, true);
}

void TextController::champ(int number, int value, bool all, int operation)
{
    // Writes one numbered field of the format with ecrire; each field handler differs only in
    // field, value, the all flag and operation code.
    appliquer([number, value](ypol& f) { ecrire(f, number, value); }, all, operation);
}

void TextController::V_TEXT_ChxPolice()
{
    Segm* trace = traceCourante();
    if (!m_lie || !trace)
        return;
    // The dialog opens on the trace's own format, never on the shared font,
    // which holds the zoomed size of the last trace laid out.
    const textlayout::FormatTexte f = textlayout::lireFormat(trace->Format);
    // Built from the trace's stored family, size and weight, as the existing comment explains.
    QFont font(f.police);
    font.setPointSize(f.taille);
    font.setWeight(QFont::Weight(f.graisse));
    if (!m_env.dialogs().chooseFont(font))
        return;
    m_panel.montrerPolice(font);
    m_panel.style = codeStyle(font);
    // pointSize() is not positive for a font sized in pixels, so the trace's size is kept; the
    // result is clamped to 1..300, e.g. 500 gives 300.
    const int size = std::clamp(font.pointSize() > 0 ? font.pointSize() : f.taille, 1, 300);
    {
        // Unlinked while the size control moves, so any handler its change triggers writes
        // nothing; the size goes into the format below instead.
        V_LierPanneauTexte(false);
        m_panel.updP->setPosition(size);
        V_LierPanneauTexte(true);
    }
    police = font;
    const ColorRef colour = m_panel.tsxh_CoP->brushColour();
    const QString family = font.family();
    const int style = m_panel.style;
    // One step writes family, size, style and the panel's current text colour together, copied to
    // all traces when the same-look box is ticked.
    appliquer([&](ypol& format) {
        format.Police = family;
        ecrire(format, kTaille, size);
        ecrire(format, kStyle, style);
        ecrire(format, kCouleur, std::int32_t(colour));
    }, true, 16);
}

void TextController::V_TEXT_MefIdentique()
{
    if (!m_lie)
        return;
    VectorEditorState& s = m_area.state();
    // Runs only on ticking the box, and only when the drawing has at least two traces.
    if (s.DessinVtg.empty() || s.DessinVtg.front().Traces.size() < 2 || !m_panel.tsxc_ckmf->isChecked())
        return;
    const AppContext& ctx = m_env.context();
    const QString question = ctx.text(1154) + QStringLiteral("\r\n") + ctx.text(1155) + QStringLiteral("\r\n") + ctx.text(1156);
    if (m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes) {
        // A refusal unticks the box again, so the panel does not show a shared look that was never
        // applied.
        m_panel.tsxc_ckmf->setChecked(false);
        return;
    }
    V_FormatPourTous();
    s.ModeRedessin = 0;
    m_area.V_EnregEtape(17, true);
    // The panel is reloaded from the trace held in SurvolVtg.Trace after the copy.
    V_TraceVersFormat(s.SurvolVtg.Trace);
}

void TextController::V_TEXT_Taille()
{
    if (!m_lie || !traceCourante())
        return;
    const QString text = m_panel.edTail->text().trimmed();
    // An empty box or "0" is rewritten as "1" with the panel unlinked; other text is left as
    // typed.
    if (text.isEmpty() || text == QStringLiteral("0")) {
        V_LierPanneauTexte(false);
        m_panel.edTail->setText(QStringLiteral("1"));
        V_LierPanneauTexte(true);
    }
    // The size is at least 1, e.g. "-5" stays in the box but writes 1; the shared font is capped
    // at 300 while the format gets the size as typed, so 450 gives a 300-point font and 450 in the
    // format.
    const int size = std::max(1, number(m_panel.edTail));
    police.setPointSize(std::min(size, 300));
    champ(kTaille, size, true, 18);
}

bool TextController::choisirCouleur(ColorRef& colour)
{
    // The flag is true only for the duration of the colour dialog call.
    dialogueCouleurOuvert = true;
    const bool chosen = m_env.dialogs().chooseColour(colour);
    dialogueCouleurOuvert = false;
    return chosen;
}

void TextController::V_TEXT_Couleur()
{
    if (!m_lie || !traceCourante())
        return;
    ColorRef colour = m_panel.tsxh_CoP->brushColour();
    // A cancelled dialog changes neither the swatch nor the trace.
    if (!choisirCouleur(colour))
        return;
    m_panel.tsxh_CoP->setBrushColour(colour);
    champ(kCouleur, std::int32_t(colour), true, 19);
}

// Passes false for all, so the weight goes to the current trace only, even with the same-look box
// ticked; the margin, spaces and width values below do the same.
void TextController::V_TEXT_GrasVal() { champ(kGraisse, number(m_panel.edGra), false, 20); }

void TextController::V_TEXT_MotifActif() { champ(kMotif, motifDuPanneau(m_panel.valeurs()), true, 21); }

void TextController::V_TEXT_MotifChoix()
{
    if (!m_lie)
        return;
    // The preview tile is rebuilt from the combo's index through the motif cache before the
    // pattern field is written.
    const QImage tile = textlayout::V_BitmapMotif([this](int i) { return motif(i); }, m_panel.tsxh_cbMotifV->currentIndex());
    m_panel.imgVtgMotif->setPicture(tile);
    champ(kMotif, motifDuPanneau(m_panel.valeurs()), true, 21);
}

void TextController::V_TEXT_BordEpaiss() { champ(kBord, number(m_panel.edBord), true, 22); }

void TextController::V_TEXT_BordCouleur()
{
    if (!m_lie || !traceCourante())
        return;
    ColorRef colour = m_panel.tsxh_CoB->brushColour();
    if (!choisirCouleur(colour))
        return;
    m_panel.tsxh_CoB->setBrushColour(colour);
    champ(kCouleurBord, std::int32_t(colour), true, 23);
}

void TextController::V_TEXT_InclSimple() { champ(kInclinaison, number(m_panel.edIncl), true, 24); }
void TextController::V_TEXT_InclFixeAct() { champ(kAngleFixeActif, m_panel.tsxc_ckFix->isChecked() ? 1 : 0, true, 25); }
void TextController::V_TEXT_InclFixeVal() { champ(kAngleFixe, number(m_panel.edFixe), true, 25); }

void TextController::V_TEXT_Approche()
{
    if (!m_lie || !traceCourante())
        return;
    // An empty box is rewritten as "0" with the panel unlinked, so the box and the written value
    // agree.
    if (m_panel.edEspa->text().trimmed().isEmpty()) {
        V_LierPanneauTexte(false);
        m_panel.edEspa->setText(QStringLiteral("0"));
        V_LierPanneauTexte(true);
    }
    champ(kEspacement, number(m_panel.edEspa), true, 26);
}

void TextController::V_TEXT_MargeAct() { champ(kMargeActive, m_panel.tsxc_ckMag->isChecked() ? 1 : 0, true, 27); }
void TextController::V_TEXT_MargeVal() { champ(kMarge, number(m_panel.edMarg), false, 27); }
void TextController::V_TEXT_GestEspAct() { champ(kEspacesActifs, m_panel.tsxc_ckEsp->isChecked() ? 1 : 0, true, 28); }
void TextController::V_TEXT_GestEspVal() { champ(kValeurEspaces, number(m_panel.edEsps), false, 28); }
// Writes nothing to the format but still copies the panel to all traces when ticked and records
// the step.
void TextController::V_TEXT_GestWPoAct() { appliquer([](ypol&) {}, true, 29); }
void TextController::V_TEXT_GestWPoVal() { champ(kLargeur, number(m_panel.edWPo), false, 29); }
// Alignment is written as -1, 0 or 1 for left, centre and right, each with its own operation code.
void TextController::V_TEXT_AlignG() { champ(kAlignement, -1, true, 30); }
void TextController::V_TEXT_AlignC() { champ(kAlignement, 0, true, 31); }
void TextController::V_TEXT_AlignD() { champ(kAlignement, 1, true, 32); }

// The position is written here only, as its own step; the layout reads it.
void TextController::V_TX20_Posit() { champ(kPosition, m_panel.tsxc_rgPos->itemIndex() - 1, true, 54); }

void TextController::V_TEXT_SaisieClic()
{
    QPlainTextEdit* memo = m_area.editorPage()->edTexte;
    const QString example = m_env.context().text(kExampleText);
    // The box text is passed through texteSaisi with the example on every click; it is set again,
    // with signals blocked, only when that changed it.
    const QString text = texteSaisi(memo->toPlainText(), example);
    if (text != memo->toPlainText()) {
        const QSignalBlocker block(memo);
        memo->setPlainText(text);
    }
    // A non-empty text turns the texts on if they were off, so what was typed is seen along the
    // trace.
    if (!text.isEmpty() && !m_panel.bttext->isChecked()) {
        m_panel.bttext->setChecked(true);
        m_area.textesAffiches = true;
    }
    m_area.V_MemoriserTexte();
}

void TextController::V_InverserTrace(bool record)
{
    Segm* trace = traceCourante();
    if (!trace)
        return;
    textformat::V_InverserTrace(*trace);
    // Only a trace with a curve is measured again after the reversal.
    if (trace->aUneCourbe())
        editorpaint::measureTrace(*trace);
    m_area.state().ModeRedessin = 0;
    m_area.V_EnregEtape(6, record);
}

void TextController::V_TX01_InversSens()
{
    m_area.V_RelacherOutils();
    V_InverserTrace(true);
}

void TextController::V_TX02_AffMsq()
{
    VectorEditorPage* page = m_area.editorPage();
    // Switching texts on also unticks the plain view, hides p30_Vgts1 and enables p20_VtgsD;
    // switching off touches none of them.
    if (m_panel.bttext->isChecked()) {
        page->btoeil->setChecked(false);
        page->p30_Vgts1->hide();
        page->p20_VtgsD->setEnabled(true);
    }
    m_area.textesAffiches = m_panel.bttext->isChecked();
    m_area.state().ModeRedessin = 0;
    // Refreshes with operation 0 and record false, so the switch is not an undoable step.
    m_area.V_EnregEtape(0, false);
}

void TextController::V_TX02M_AffMsq()
{
    // With no text along any trace's curve there is nothing to show: the user
    // is told so, and texts shown before (all since removed) give the traces
    // back.
    const VectorEditorState& s = m_area.state();
    const textlayout::CarriedTexts carried = carriedTextsOf(s);
    if (carried != textlayout::CarriedTexts::AlongCurves) {
        m_area.signaler(carried == textlayout::CarriedTexts::None ? editortexts::kNoTextToShow
                                                                   : editortexts::kTextsNeedACurve);
        // When texts cannot be shown and are off, they stay off; when they are on, the toggle
        // below turns them off.
        if (!m_panel.bttext->isChecked())
            return;
    }
    m_panel.bttext->setChecked(!m_panel.bttext->isChecked());
    V_TX02_AffMsq();
}

void TextController::enregistrerListe()
{
    QStringList items;
    for (int i = 0; i < m_panel.cb_MT->count(); ++i)
        items.append(m_panel.cb_MT->itemText(i));
    // The area's list follows the combo before the write, and keeps it even if writing the file
    // fails.
    m_area.personalTexts = items;
    QString error;
    // The file is written with the byte and line limits of EditorTextLists; any error text comes
    // back in error and is shown.
    if (!textfile::writeLines(m_env.context().paths.vextexts, items, &error, EditorTextLists::kMaxBytes,
                              EditorTextLists::kMaxLines))
        m_env.dialogs().showMessage(error, DialogKind::Error);
}

void TextController::V_TX10_AjoutB()
{
    const AppContext& ctx = m_env.context();
    // Line breaks of the box are joined with JoindreLignes into one list item.
    const QString text = JoindreLignes(m_area.editorPage()->edTexte->toPlainText().split(u'\n'));
    if (text.isEmpty() || text == ctx.text(kExampleText)) {
        m_env.dialogs().showMessage(ctx.text(kTypeTextFirst), DialogKind::Information);
        return;
    }
    if (m_env.dialogs().ask(ctx.text(1188), DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes)
        return;
    // The item is appended as it stands; an equal item already in the list is not looked for.
    m_panel.cb_MT->addItem(text);
    enregistrerListe();
    m_env.dialogs().showMessage(ctx.text(1208), DialogKind::Information);
}

void TextController::V_TX11_SupprB()
{
    const int index = m_panel.cb_MT->currentIndex();
    const AppContext& ctx = m_env.context();
    // A negative current index means the combo holds no item.
    if (index < 0) {
        m_env.dialogs().showMessage(ctx.text(kNoTextInList), DialogKind::Information);
        return;
    }
    if (m_env.dialogs().ask(ctx.text(1182), DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes)
        return;
    m_panel.cb_MT->removeItem(index);
    enregistrerListe();
    m_env.dialogs().showMessage(ctx.text(527), DialogKind::Information);
}

// Puts the list's item into the text box and onto the designated trace. False
// when that changed nothing: the user is told the text is in use already.
bool TextController::useItem(VectorEditorState& state, QPlainTextEdit* memo, const QString& item)
{
    // Taken before the box is overwritten, so the message below is only for a text that was
    // already showing.
    const bool shownAlready = memo->toPlainText() == item;
    {
        const QSignalBlocker block(memo);
        memo->setPlainText(item);
    }
    // A true result from V_MemoriserTexte, given the box's lines, counts as a change.
    if (V_MemoriserTexte(state, memo->toPlainText().split(u'\n')))
        return true;
    if (shownAlready)
        m_env.dialogs().showMessage(m_env.context().text(kTextInUseAlready).arg(item), DialogKind::Information);
    // A text that differed from the box but changed nothing returns false with no message.
    return false;
}

void TextController::V_TX12_UtiliserB()
{
    VectorEditorState& s = m_area.state();
    if (s.DessinVtg.empty() || s.DessinVtg.front().Traces.empty())
        return;
    if (m_panel.cb_MT->currentIndex() < 0) {
        m_env.dialogs().showMessage(m_env.context().text(kNoTextInList), DialogKind::Information);
        return;
    }
    if (!useItem(s, m_area.editorPage()->edTexte, m_panel.cb_MT->currentText()))
        return;
    s.ModeRedessin = 0;
    // Refreshes without recording a step; V_TX13_UtilDev records its change as operation 47
    // instead.
    m_area.V_EnregEtape(0, false);
}

void TextController::V_TX13_UtilDev()
{
    VectorEditorState& s = m_area.state();
    if (s.DessinVtg.empty() || s.DessinVtg.front().Traces.empty() || m_panel.cb_DE->currentIndex() < 0)
        return;
    // An unchanged text is no step.
    if (useItem(s, m_area.editorPage()->edTexte, m_panel.cb_DE->currentText()))
        m_area.V_EnregEtape(47, true);
}

void TextController::V_AfficherTextes(QImage& picture)
{
    VectorEditorState& s = m_area.state();
    if (s.DessinVtg.empty())
        return;
    // The lengths at the current zoom, as the text mode measures them.
    for (Segm& trace : s.DessinVtg.front().Traces)
        if (trace.aUneCourbe() && !trace.Texte.isEmpty())
            editorpaint::measureTrace(trace);
    textlayout::V_AfficherTextes(picture, s.DessinVtg.front().Traces, double(s.ZoomVtg),
                                 [this](int i) { return motif(i); });
}

void TextController::V_SignalerTexteLong()
{
    const Segm* trace = traceCourante();
    // Hidden when no trace is designated or its text fits at the current zoom.
    m_panel.lbTexteLong->setVisible(trace && textlayout::texteCoupe(*trace, double(m_area.state().ZoomVtg)));
}

void TextController::V_ExporterImageTexte(int mode)
{
    VectorEditorState& s = m_area.state();
    // No trace, or none carrying a text: no trace carries a text.
    const textlayout::CarriedTexts carried = carriedTextsOf(s);
    // None and OffCurves end with different messages before the busy cursor is set; only
    // AlongCurves goes on.
    if (carried == textlayout::CarriedTexts::None) {
        m_env.dialogs().showMessage(m_env.context().text(1263), DialogKind::Warning);
        return;
    }
    if (carried == textlayout::CarriedTexts::OffCurves) {
        m_env.dialogs().showMessage(m_env.context().text(editortexts::kTextsNeedACurve), DialogKind::Information);
        return;
    }
    const Tracet& traces = s.DessinVtg.front().Traces;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The texts are laid out on the screen points at zoom 1; the zoom comes
    // back once the image is made.
    const float zoom = s.ZoomVtg;
    // Screen points are recomputed for zoom 1, the image is laid out, then the old zoom and its
    // points come back before the view refreshes.
    s.ZoomVtg = 1.0f;
    s.PointsTracesVersEcran();
    const QImage picture = textlayout::imageDuTexte(traces, [this](int i) { return motif(i); });
    s.ZoomVtg = zoom;
    s.PointsTracesVersEcran();
    s.ModeRedessin = 0;
    // The refresh records no step; the export changes nothing in the drawing.
    m_area.V_EnregEtape(0, false);
    if (!picture.isNull()) {
        const FileOperation operation = mode == 2 ? kPrintTextImage : kSaveTextImage;
        // The drawing's first header string gives the name, passed on without extension, or empty
        // when it is empty.
        const QString name = s.DessinVtg.front().Chaines[0];
        m_area.host().sortieTexte(operation, picture, name.isEmpty() ? QString() : NomFichierSansExt(name));
    }
    // No return lies between setting and restoring the busy cursor, so every path that set it
    // restores it.
    QApplication::restoreOverrideCursor();
}

TextController& VectorEditorArea::texts()
{
    // Making the page may make the controller (the page's hook asks for it).
    VectorEditorPage* page = editorPage();
    if (!m_texts) {
        // The area is the controller's QObject parent (set in the constructor), so the area owns
        // and deletes it.
        m_texts = new TextController(*this, m_env, *page->p30_VtgsMEF);
    }
    return *m_texts;
}
