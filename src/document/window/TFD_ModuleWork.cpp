// A module working on the current layer of the document window: the display
// with its work pictures, the colour under a point, the commit of a colouring.
#include "document/window/TFD.h"

#include "document/model/ColouringCommit.h"
#include "document/window/DocumentCanvas.h"

PixelRGB TFD::displayColourAt(QPoint p) const
{
    const QImage& display = m_document->Fond;
    if (p.x() < 0 || p.y() < 0 || p.x() >= display.width() || p.y() >= display.height()
        || display.format() != QImage::Format_RGB32)
        return CouleursCles::black;
    return reinterpret_cast<const PixelRGB*>(display.constScanLine(p.y()))[p.x()];
}

void TFD::showModuleWork(int /*module*/, const WorkBitmaps& work)
{
    Document& doc = *m_document;
    Insv* layer = doc.currentLayer();
    if (work.isEmpty() || !layer || layer->Image.size() != work.coloured.size()) {
        moduleFrame = QRect();
        redraw();
        return;
    }
    // The display as the document renders it, the work pictures standing in for
    // the layer under work for the time of the composition.
    const QImage picture = layer->Image;
    const Trans mask = layer->Masque;
    layer->Image = work.coloured;
    layer->Masque = work.mask;
    doc.RecomposerImages(false);
    layer->Image = picture;
    layer->Masque = mask;
    moduleFrame = QRect(work.x, work.y, work.width, work.height);
    ImFond->update();
}

bool TFD::commitColouring(int index, const WorkBitmaps& work, const LesClics& clicks, void (*prune)(LesClics&),
                          QString* error)
{
    return ::commitColouring(*m_document, index, work, clicks, prune, error);
}
