#include "document/model/FieldLayers.h"

#include "document/model/Document.h"

#include "pictures/Pixels.h"

#include <algorithm>

int AjouterChamp(Document& doc, ColorRef colour, int maskValue, int height, int width, QString* error)
{
    if (!pixels::isAcceptableSize(width, height))
        return -1;
    const QImage field = pixels::newPicture(width, height, CouleurVersRGB(colour));
    DocumentEnvironment& env = doc.environment();
    const int mode = env.ModeInsertion;
    env.ModeInsertion = DocumentEnvironment::kAppend;
    const int slot = doc.AjouterImageSource(field, QString(), nullptr, QStringLiteral("in"), error);
    env.ModeInsertion = mode;
    if (slot < 0)
        return -1;
    doc.Modifie = 1;
    Insv& layer = doc.Images[std::size_t(slot)];
    layer.Masque = Trans(width, height, std::uint8_t(std::clamp(maskValue, 0, 100)));
    QString why;
    if (!doc.EnregistrerMasque(height, width, slot, &why) && error && error->isEmpty())
        *error = why;
    return slot;
}
