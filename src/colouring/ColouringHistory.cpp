/*
 * Keeps the colouring tool's undo steps as numbered BMP files in one folder and moves between
 * them. writeStep writes a step's coloured picture, its mask and, when asked, the reference lines.
 * start writes step 0. addStep writes the step after the current one and makes it the last, which
 * ends any redo beyond it. undo and redo read the neighbouring step back before moving the
 * counter. recordClick keeps ClicsCouleur in line with the steps, and pruneColouringClicks thins a
 * click list.
 */
#include "ColouringHistory.h"

#include "document/model/MaskFiles.h"
#include "document/model/WorkingFolders.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "text/Names.h"

#include <algorithm>
#include <array>

QString ColouringHistory::stepFile(int n, const QString& suffix) const
{
    // The folder is joined as it stands, so it must end with a separator: step 7 with "T" gives
    // folder + "0007T.bmp".
    return m_folder + NombreAvecZeros(n, 4) + suffix + QStringLiteral(".bmp");
}

bool ColouringHistory::writeStep(int n, const WorkBitmaps& work, bool withReference, QString* error) const
{
    // A write that fails after an earlier one leaves that step's first files on disk; the caller's
    // counters are not moved.
    if (!pictures::writeBmp(stepFile(n, {}), work.coloured, error))
        return false;
    if (!pictures::writeBmp(stepFile(n, QStringLiteral("T")), maskToPicture(work.mask, work.width, work.height),
                            error))
        return false;
    return !withReference || pictures::writeBmp(stepFile(n, QStringLiteral("S")), work.referenceLines, error);
}

bool ColouringHistory::start(const WorkBitmaps& work, QString* error)
{
    if (!writeStep(0, work, false, error))
        return false;
    EtapeCouleur = DerniereEtapeCouleur = 0;
    ClicsCouleur.clear();
    return true;
}

bool ColouringHistory::addStep(const WorkBitmaps& work, bool withReference, QString* error)
{
    const int next = EtapeCouleur + 1;
    if (!writeStep(next, work, withReference, error))
        return false;
    // The last step becomes this one, so steps undone before it can no longer be redone; their
    // files are overwritten as the numbers come round again.
    EtapeCouleur = DerniereEtapeCouleur = next;
    return true;
}

void ColouringHistory::recordClick(const UnClic& click)
{
    if (EtapeCouleur < 1)
        return;
    // Resizing drops the clicks of undone steps: after undoing from step 5 to 3, a new step 4 cuts
    // the list to 4 entries and sets entry 3.
    ClicsCouleur.resize(std::size_t(EtapeCouleur));
    ClicsCouleur[std::size_t(EtapeCouleur - 1)] = click;
}

bool ColouringHistory::ChargerEtapeCouleur(int n, WorkBitmaps& work, QString* error) const
{
    const pictures::LoadResult picture = pictures::loadPicture(stepFile(n, {}));
    const pictures::LoadResult mask = pictures::loadPicture(stepFile(n, QStringLiteral("T")));
    const QSize size(work.width, work.height);
    // Both files must load and match the layer's size; otherwise error names the step's main file
    // and the work pictures are untouched.
    if (!picture.ok() || !mask.ok() || picture.image.size() != size || mask.image.size() != size) {
        if (error)
            *error = stepFile(n, {});
        return false;
    }
    work.coloured = pixels::toSystemPicture(picture.image);
    // The coloured picture was replaced, so its row table is rebuilt to point into the new
    // picture.
    work.RangsTravailCl = rowTable(work.coloured);
    work.mask = maskFromPicture(mask.image);
    return true;
}

bool ColouringHistory::undo(WorkBitmaps& work, QString* error)
{
    // At step 0, undo reloads step 0 itself; likewise redo at the last step reloads that step.
    const int n = std::max(0, EtapeCouleur - 1);
    if (!ChargerEtapeCouleur(n, work, error))
        return false;
    EtapeCouleur = n;
    return true;
}

bool ColouringHistory::redo(WorkBitmaps& work, QString* error)
{
    const int n = std::min(EtapeCouleur + 1, DerniereEtapeCouleur);
    if (!ChargerEtapeCouleur(n, work, error))
        return false;
    EtapeCouleur = n;
    return true;
}

void ColouringHistory::clear()
{
    EtapeCouleur = DerniereEtapeCouleur = -1;
    ClicsCouleur.clear();
    if (!m_folder.isEmpty())
        ViderDossier(m_folder);
}

void pruneColouringClicks(LesClics& clicks)
{
    // One flag per kind 0 to 4, walked from the newest record back.
    std::array<bool, 5> superseded{};
    LesClics kept;
    for (auto it = clicks.rbegin(); it != clicks.rend(); ++it) {
        const bool known = it->kind >= 0 && it->kind < int(superseded.size());
        if (!known || !superseded[std::size_t(it->kind)]) {
            kept.push_back(*it);
            // Records of an unknown kind are always kept and set no flag.
            if (known && it->allZones == 1 && it->kind != clickkinds::kOpaque)
                superseded[std::size_t(it->kind)] = true;
        }
    }
    // The kept records were gathered newest first, so they are reversed back into their order.
    clicks.assign(kept.rbegin(), kept.rend());
}
