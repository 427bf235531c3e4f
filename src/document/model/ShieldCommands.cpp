/*
 * Runs the shield menu's commands on a Document, with every question and message going through the
 * DialogService. Both field commands go through addField. Each of the three merges checks its own
 * preconditions and whether a vector layer takes part, then hands over to askAndMerge, which asks
 * its questions and calls FusionnerImages. For the preview, shieldPreview reads the archive's
 * preview member, crops it and scales it, and ExtraireApercu appends the result as a layer. The
 * armscopy functions are plain size arithmetic with 64-bit intermediates.
 */
#include "document/model/ShieldCommands.h"

#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/model/FieldLayers.h"
#include "document/model/LayerGroups.h"

#include "archive/SafeZip.h"
#include "common/DialogService.h"
#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/Names.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace shieldcommands {
namespace {

using namespace documenttexts;

constexpr ColorRef kWhite = 16777215;
constexpr ColorRef kRed = 255;
// The border cut from each side of a board preview.
constexpr int kPreviewBorder = 5;
// A preview member larger than this is no preview.
constexpr qint64 kLargestPreviewBytes = qint64(64) * 1024 * 1024;

// Passes the document environment's language, the text number and the French wording to
// documenttexts::text.
QString text(const Document& doc, int n, const char16_t* french)
{
    return documenttexts::text(doc.environment().language, n, french);
}

// The field is sized to the document's Hauteur and Largeur. The warning shows when no slot comes
// back, and also when a slot comes back with a reason set. The slot is returned either way, so a
// caller can get a valid index along with the warning. A null document gives -1 with no message.
int addField(Document* doc, DialogService& dialogs, ColorRef colour, int maskValue)
{
    if (!doc)
        return -1;
    QString why;
    const int slot = AjouterChamp(*doc, colour, maskValue, doc->Hauteur, doc->Largeur, &why);
    if (slot < 0 || !why.isEmpty())
        dialogs.showMessage(text(*doc, kCreationError, u"Erreur de création"), DialogKind::Warning);
    return slot;
}

// True only for Yes; any other answer counts as no.
bool yes(const Document& doc, DialogService& dialogs, int n, const char16_t* french)
{
    return dialogs.ask(text(doc, n, french), DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel)
        == DialogButton::Yes;
}

// The questions in their order, then the merge; a failure is reported.
MergeResult askAndMerge(Document& doc, DialogService& dialogs, bool anyVector, int question,
                        const char16_t* french, int mode)
{
    // Refusing either question returns Nothing before FusionnerImages is called, so the document
    // is untouched.
    if (anyVector
        && !yes(doc, dialogs, kVtgMergeLoses, u"Un des dessins est au format vtg : la fusion supprimera ce format."))
        return MergeResult::Nothing;
    if (!yes(doc, dialogs, question, french))
        return MergeResult::Nothing;
    QString why;
    const MergeResult result = FusionnerImages(doc, mode, &why);
    // Only Failed is reported, with the reason appended; every other result passes back silently.
    if (result == MergeResult::Failed)
        dialogs.showMessage(text(doc, kCreationError, u"Erreur de création") + QStringLiteral(" : ") + why,
                            DialogKind::Warning);
    return result;
}

} // namespace

int EC03_ChampPlein(Document* doc, DialogService& dialogs)
{
    return addField(doc, dialogs, kWhite, 100);
}

int EC04_ImageTransparente(Document* doc, DialogService& dialogs)
{
    return addField(doc, dialogs, kRed, 0);
}

MergeResult EC06_FusionToutes(Document* doc, DialogService& dialogs)
{
    if (!doc)
        return MergeResult::Nothing;
    // Index 0 is the shield and is never counted, so last < 2 means fewer than two layers beyond
    // it.
    const int last = doc->DerniereImage();
    if (last < 2) {
        dialogs.showMessage(
            text(*doc, kTwoToMergeNeeded, u"Au moins deux images (hormis l'écu) sont nécessaires pour une fusion."),
            DialogKind::Information);
        return MergeResult::Nothing;
    }
    bool anyVector = false;
    for (int i = 1; i <= last; ++i)
        anyVector = anyVector || doc->Images[std::size_t(i)].isVector();
    return askAndMerge(*doc, dialogs, anyVector, kRemoveHidden, u"Supprimer les images non visibles ?",
                       mergemodes::kAll);
}

MergeResult EC07_FusionVisibles(Document* doc, DialogService& dialogs)
{
    if (!doc)
        return MergeResult::Nothing;
    // Fewer than two pictures, or fewer than two of them shown: the same word.
    if (visibleLayerCount(*doc) < 2) {
        dialogs.showMessage(
            text(*doc, kTwoVisibleNeeded, u"Au moins deux images (hormis l'écu) doivent être visibles."),
            DialogKind::Information);
        return MergeResult::Nothing;
    }
    bool anyVector = false;
    // Here only visible vector layers bring up the vector question.
    for (int i = 1; i <= doc->DerniereImage(); ++i)
        anyVector = anyVector || (doc->Images[std::size_t(i)].Visible && doc->Images[std::size_t(i)].isVector());
    return askAndMerge(*doc, dialogs, anyVector, kMergeVisibleQuestion, u"Fusionner les images visibles ?",
                       mergemodes::kVisible);
}

MergeResult EC08_FusionAssociees(Document* doc, DialogService& dialogs)
{
    if (!doc || !doc->currentLayer())
        return MergeResult::Nothing;
    if (doc->ImageCourante == 0) {
        dialogs.showMessage(text(*doc, kShieldNotMerged, u"L'écu ne peut être fusionné."), DialogKind::Information);
        return MergeResult::Nothing;
    }
    QList<int> group;
    bool anyVector = false;
    // Links that do not parse, that name index 0, that fall outside the document or that repeat
    // are dropped, so the group holds distinct mergeable layers. For example, the links "3", "3",
    // "0" and "x" give a group of one, and the message shows.
    for (const QString& entry : layergroups::nonFreeLinks(*doc->currentLayer())) {
        const int index = entry.toInt();
        if (index < 1 || !doc->isLayerIndex(index) || group.contains(index))
            continue;
        group.append(index);
        anyVector = anyVector || doc->Images[std::size_t(index)].isVector();
    }
    if (group.size() < 2) {
        dialogs.showMessage(text(*doc, kTwoLayersLinked, u"Au moins deux images doivent être associées."),
                            DialogKind::Information);
        return MergeResult::Nothing;
    }
    return askAndMerge(*doc, dialogs, anyVector, kMergeAssociatedQuestion, u"Fusionner les images associées ?",
                       mergemodes::kAssociated);
}

// Each side is scaled by position / maximum in 64-bit and truncated, with a floor of 1 pixel. For
// example, a 200x100 preview at position 3 of 4 gives 150x75. A negative position counts as 0 and
// so gives 1x1, and a maximum of 0 or less keeps the size.
QSize previewSize(QSize preview, int position, int maximum)
{
    if (maximum <= 0)
        return QSize(std::max(1, preview.width()), std::max(1, preview.height()));
    const auto side = [&](int length) {
        return int(std::max<qint64>(1, qint64(length) * std::max(0, position) / maximum));
    };
    return QSize(side(preview.width()), side(preview.height()));
}

PreviewResult shieldPreview(const QString& archivePath, int position, int maximum, QImage& picture,
                            QString* error)
{
    const auto fail = [&](PreviewResult result, const QString& why) {
        if (error)
            *error = why;
        return result;
    };
    // A path that is not a regular file is Missing, with the path as the reason.
    if (!QFileInfo(archivePath).isFile())
        return fail(PreviewResult::Missing, archivePath);
    SafeZip zip;
    if (!zip.open(archivePath, SafeZip::OpenMode::ReadOnly))
        return fail(PreviewResult::Unreadable, zip.errorString());
    const QString member = NomSansExtension(QFileInfo(archivePath).fileName()) + QStringLiteral("ap.bmp");
    QByteArray bytes;
    // The read is bounded by kLargestPreviewBytes; a failed read is Unreadable, with the zip's
    // error.
    if (!zip.read(member, bytes, kLargestPreviewBytes))
        return fail(PreviewResult::Unreadable, zip.errorString());
    const pictures::LoadResult loaded = pictures::loadPictureData(bytes, member);
    if (!loaded.ok())
        return fail(PreviewResult::Unreadable, loaded.reason);
    const QImage& full = loaded.image;
    // Cuts kPreviewBorder pixels from each side and keeps at least 1x1, starting no further in
    // than the last column and row. For example, 100x60 becomes 90x50 from (5,5), and 3x3 becomes
    // 1x1 at (2,2).
    const int width = std::max(1, full.width() - 2 * kPreviewBorder);
    const int height = std::max(1, full.height() - 2 * kPreviewBorder);
    const QImage inner = full.copy(std::min(kPreviewBorder, full.width() - 1),
                                   std::min(kPreviewBorder, full.height() - 1), width, height);
    picture = pixels::scaledNearest(inner, previewSize(inner.size(), position, maximum));
    // A null result is reported as Unreadable.
    if (picture.isNull())
        return fail(PreviewResult::Unreadable, QStringLiteral("not enough memory for the preview"));
    return PreviewResult::Loaded;
}

int ExtraireApercu(Document* doc, const QString& archivePath, int position, int maximum, DialogService& dialogs)
{
    if (!doc)
        return -1;
    QImage picture;
    QString why;
    switch (shieldPreview(archivePath, position, maximum, picture, &why)) {
    case PreviewResult::Missing:
        dialogs.showMessage(text(*doc, kFileAbsent, u"Fichier absent : ") + archivePath, DialogKind::Warning);
        return -1;
    case PreviewResult::Unreadable:
        dialogs.showMessage(text(*doc, kFileLabel, u"Fichier : ") + archivePath
                                + text(*doc, kDamaged, u" abîmé ou format incorrect."),
                            DialogKind::Warning);
        return -1;
    case PreviewResult::Loaded: break;
    }
    DocumentEnvironment& env = doc->environment();
    // Append mode is forced for this one insertion and the previous mode is put back afterwards.
    // The preview therefore becomes a new appended layer whatever insertion mode the environment
    // held.
    const int mode = env.ModeInsertion;
    env.ModeInsertion = DocumentEnvironment::kAppend;
    const QString name = NomSansExtension(QFileInfo(archivePath).fileName()) + QStringLiteral("ap");
    const int slot = doc->AjouterImage(picture, QImage(), nullptr, QStringLiteral("ex"), name, &why);
    env.ModeInsertion = mode;
    // As in addField, a reason set alongside a valid slot still warns, but the document is then
    // marked modified and the slot returned.
    if (slot < 0 || !why.isEmpty())
        dialogs.showMessage(text(*doc, kCreationError, u"Erreur de création"), DialogKind::Warning);
    if (slot >= 0)
        doc->Modifie = 1;
    return slot;
}

} // namespace shieldcommands

namespace armscopy {

// Truncates toward zero; for example, 333x250 at 50% gives 166x125.
QSize atPercent(QSize source, int percent)
{
    return QSize(int(qint64(source.width()) * percent / 100), int(qint64(source.height()) * percent / 100));
}

// Halves round to even in the default mode: 333 at 50% gives 166 (from 166.5), and 335 gives 168.
QSize atPercentRounded(QSize source, int percent)
{
    return QSize(int(std::nearbyint(source.width() * double(percent) / 100)),
                 int(std::nearbyint(source.height() * double(percent) / 100)));
}

// A zero on either side gives -1 before any division. Otherwise, for example, a 400x300 source
// typed to height 150 gives 400*150/300 + 1 = 201.
int widthForHeight(QSize source, int height)
{
    if (source.height() == 0 || height == 0)
        return -1;
    return int(qint64(source.width()) * height / source.height() + 1);
}

// For example, a 400x300 source typed to width 200 gives 300*200/400 + 1 = 151.
int heightForWidth(QSize source, int width)
{
    if (source.width() == 0 || width == 0)
        return -1;
    return int(qint64(source.height()) * width / source.width() + 1);
}

} // namespace armscopy
