/*
 * Edits a filter set in place for the filters panel. Each picture group is reached through
 * pointers to its switch and its three parallel lists (identifiers, stored files, intensities), so
 * the same code serves every group. The texture is a single choice, set or cleared field by field.
 */
#include "FilterSetEdits.h"

namespace filteredits {

namespace {

struct Group {
    std::uint8_t* flag = nullptr;
    QStringList* files = nullptr;
    QStringList* ids = nullptr;
    QStringList* intensities = nullptr;
};

// An unknown prefix gives a Group of null pointers, and each picture function below then returns
// without touching the set.
Group group(EnsFIL& s, const QString& prefix)
{
    if (prefix == u"LE")
        return {&s.ChampsEcu, &s.ChampsEcuFichiers, &s.ChampsEcuIndex, &s.ChampsEcuIntensites};
    if (prefix == u"LA")
        return {&s.ChampsArmes, &s.ChampsArmesFichiers, &s.ChampsArmesIndex, &s.ChampsArmesIntensites};
    if (prefix == u"CO")
        return {&s.Formes, &s.FormesFichiers, &s.FormesIndex, &s.FormesIntensites};
    return {};
}

} // namespace

void selectPicture(EnsFIL& set, const QString& prefix, const QString& id, const QString& file, int intensity)
{
    const Group g = group(set, prefix);
    if (!g.flag)
        return;
    // One entry a picture, however often it was chosen.
    unselectPicture(set, prefix, file);
    *g.flag = 1;
    g.ids->append(id);
    g.files->append(file);
    g.intensities->append(QString::number(intensity));
}

void unselectPicture(EnsFIL& set, const QString& prefix, const QString& file)
{
    const Group g = group(set, prefix);
    if (!g.flag)
        return;
    // The loop walks from the end, so removing entry i does not shift entries still to be visited.
    // The identifier and intensity lists are trimmed only where they reach that index.
    for (qsizetype i = g.files->size() - 1; i >= 0; --i)
        if (g.files->at(i) == file) {
            g.files->removeAt(i);
            if (i < g.ids->size())
                g.ids->removeAt(i);
            if (i < g.intensities->size())
                g.intensities->removeAt(i);
        }
    if (g.files->isEmpty())
        *g.flag = 0;
}

void setPictureIntensity(EnsFIL& set, const QString& prefix, const QString& file, int intensity)
{
    const Group g = group(set, prefix);
    if (!g.flag)
        return;
    // After selectPicture a file holds a single entry, so its last entry is that one.
    const qsizetype i = g.files->lastIndexOf(file);
    if (i >= 0 && i < g.intensities->size())
        (*g.intensities)[i] = QString::number(intensity);
}

void selectTexture(EnsFIL& set, int index, const QString& file, int intensity)
{
    set.Texture = 1;
    set.TextureIndex = index;
    set.TextureFichier = file;
    set.TextureIntensite = intensity;
}

void unselectTexture(EnsFIL& set)
{
    set.Texture = 0;
    // An index of -1 marks that no texture is chosen.
    set.TextureIndex = -1;
    set.TextureFichier.clear();
    set.TextureIntensite = 0;
}

} // namespace filteredits
