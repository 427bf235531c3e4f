// A module working on the current layer of the document window: the display
// with its work pictures, the colour under a point, the commit of a colouring.
#include "TFD.h"

#include "ColouringCommit.h"
#include "Compositing.h"
#include "DocumentCanvas.h"
#include "WorkLayer.h"

PixelRGB TFD::displayColourAt(QPoint p) const
{
    const QImage& display = m_document->Fond;
    if (p.x() < 0 || p.y() < 0 || p.x() >= display.width() || p.y() >= display.height()
        || display.format() != QImage::Format_RGB32)
        return CouleursCles::black;
    return reinterpret_cast<const PixelRGB*>(display.constScanLine(p.y()))[p.x()];
}

void TFD::showModuleWork(int module, const WorkBitmaps& work)
{
    Document& doc = *m_document;
    if (work.isEmpty()) {
        moduleFrame = QRect();
        redraw();
        return;
    }
    // The document composed with the work pictures, laid over the display by
    // the composition's own opacity.
    Insv underWork;
    const ModuleWork moduleWork = moduleWorkFrom(module, work, underWork);
    Imfd composed;
    const DisplaySettings& display = doc.environment().display;
    ComposerDocument(doc, underWork, display.view, moduleWork, display.canvas, composed);
    if (composed.Image.size() == doc.Fond.size())
        MelangerSurFond(composed, doc.Fond);
    moduleFrame = QRect(work.x, work.y, work.width, work.height);
    ImFond->update();
}

bool TFD::commitColouring(int index, const WorkBitmaps& work, const LesClics& clicks, void (*prune)(LesClics&),
                          QString* error)
{
    return ::commitColouring(*m_document, index, work, clicks, prune, error);
}
