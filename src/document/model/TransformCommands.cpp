/*
 * Runs the turn and flip, arrangement and transformation-page commands on a Document, with every
 * message going through the DialogService. Each command checks its preconditions and shows a
 * message before it touches the document. The turn and a kept transformation leave the document
 * modified, and each command recomposes the pictures after a change. TRSF_Appliquer first keeps
 * the current layer, the frame and the modified flag, so that a failed apply, or any answer but
 * Yes, restores them through putBack.
 */
#include "document/model/TransformCommands.h"

#include "document/model/AlignSpace.h"
#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/model/QuarterTurns.h"

#include "common/DialogService.h"

namespace {

// Passes the environment's language, the text number and the French wording to
// documenttexts::text.
QString textOf(const Document& doc, int n, const char16_t* french)
{
    return documenttexts::text(doc.environment().language, n, french);
}

} // namespace

void TR00_PivoterRetourner(Document* doc, int tag, DialogService& dialogs,
                           const std::function<void(int code)>& vectorTurn)
{
    if (!doc)
        return;
    // The shield's picture, and a picture hidden, are not turned: said so.
    if (doc->ImageCourante < 1 || !doc->currentLayer() || !doc->currentLayer()->Visible) {
        dialogs.showMessage(
            textOf(*doc, documenttexts::kLayerNotVisible, u"Image sélectionnée non visible !"));
        return;
    }
    QuarterTurn turn;
    // A tag outside 75 to 78 returns with no message and no change.
    switch (tag) {
    case 75: turn = QuarterTurn::CounterClockwise; break;
    case 76: turn = QuarterTurn::Clockwise; break;
    case 77: turn = QuarterTurn::UpsideDown; break;
    case 78: turn = QuarterTurn::LeftRight; break;
    default: return;
    }
    QString why;
    // vectorTurn is passed through to PivoterRetourner. Only on success is the document marked
    // modified and recomposed.
    if (!PivoterRetourner(*doc, turn, vectorTurn, &why)) {
        dialogs.showMessage(textOf(*doc, documenttexts::kTurnError, u"Erreur préparation transformation") + u'\n'
                                + why,
                            DialogKind::Error);
        return;
    }
    doc->Modifie = 1;
    doc->RecomposerImages(true);
}

void IM00_AlignerEspacer(Document* doc, int tag, DialogService& dialogs)
{
    if (!doc)
        return;
    // Tags below 11 need a group of two, and tags from 11 up need three. For example, tag 12 with
    // a group of two shows the three-layer message.
    const qsizetype size = groupOfCurrentLayer(*doc).size();
    if (tag < 11 && size < 2) {
        dialogs.showMessage(
            textOf(*doc, documenttexts::kTwoLayersLinked, u"Au moins deux images doivent être associées."));
        return;
    }
    if (tag >= 11 && size < 3) {
        dialogs.showMessage(
            textOf(*doc, documenttexts::kThreeLayersLinked, u"Au moins trois images doivent être associées."));
        return;
    }
    // The pictures are recomposed after AlignerEspacer returns, but Modifie is not set here.
    AlignerEspacer(*doc, tag);
    doc->RecomposerImages(true);
}

ApplyOutcome TRSF_Appliquer(Document* doc, const TransformationOptions& options,
                            const TransformationFields& fields, DialogService& dialogs, VectorLayers* vectors,
                            int& saisie)
{
    if (!doc)
        return ApplyOutcome::Nothing;
    // With no action counted, the typing flag is cleared and the document is left alone.
    if (options.CompteurActionsTransformation() <= 0) {
        saisie = 0;
        return ApplyOutcome::Nothing;
    }
    TransformationPlan plan;
    // Every field is checked before the document changes. NoLayer returns quietly, while the other
    // failures show a message and leave saisie as it was.
    switch (planTransformation(*doc, options, fields, plan)) {
    case TransformationCheck::NoLayer:
        return ApplyOutcome::Nothing;
    case TransformationCheck::NotInteger:
        dialogs.showMessage(textOf(*doc, documenttexts::kFieldMissing, u"Une des zones n'est pas renseignée !"));
        return ApplyOutcome::Refused;
    case TransformationCheck::BadSize:
        dialogs.showMessage(textOf(*doc, documenttexts::kInputError, u"Erreur de saisie."));
        return ApplyOutcome::Refused;
    case TransformationCheck::Ok:
        break;
    }
    // The layer as it was, to put back when the result is not kept.
    const int index = doc->ImageCourante;
    const std::optional<Insv> kept = doc->currentLayerKept();
    // Without a copy of the current layer there is nothing to restore, so the apply does not
    // start.
    if (!kept)
        return ApplyOutcome::Nothing;
    const FramePoints frame = doc->PointsCadre;
    const int modified = doc->Modifie;
    // Restores the frame, the modified flag and the pictures even when writing the layer back
    // fails; that failure is then shown as an error.
    const auto putBack = [&] {
        QString unwritten;
        const bool written = doc->restoreLayer(index, *kept, &unwritten);
        doc->PointsCadre = frame;
        doc->Modifie = modified;
        doc->RecomposerImages(true);
        if (!written)
            dialogs.showMessage(textOf(*doc, documenttexts::kTurnError, u"Erreur préparation transformation")
                                    + u'\n' + unwritten,
                                DialogKind::Error);
    };
    QString why;
    // A failed apply is undone before its error is shown.
    if (!applyTransformation(*doc, plan, vectors, &why)) {
        putBack();
        dialogs.showMessage(textOf(*doc, documenttexts::kInputError, u"Erreur de saisie.") + u'\n' + why,
                            DialogKind::Error);
        return ApplyOutcome::Refused;
    }
    // The result shows behind the question.
    doc->RecomposerImages(true);
    const DialogButton answer =
        dialogs.ask(textOf(*doc, documenttexts::kKeepChanges, u"Conserver les modifications apportées ?"),
                    DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    // No and Cancel both undo the result, but only No clears saisie, so after Cancel the page
    // keeps its typed values.
    if (answer == DialogButton::Yes) {
        saisie = 0;
        return ApplyOutcome::Applied;
    }
    putBack();
    if (answer == DialogButton::No) {
        saisie = 0;
        return ApplyOutcome::Declined;
    }
    return ApplyOutcome::Cancelled;
}
