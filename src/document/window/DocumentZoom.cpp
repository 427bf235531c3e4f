// The zoom of the active document: the controls of the zoom bar and the fits.
// The bar's position is always set last, and its change lays the document out;
// a handler that sets another control from code keeps that control's own
// handler silent, so that they do not call each other in a loop.
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"

#include "document/model/Document.h"
#include "document/window/DocumentScrollBox.h"
#include "document/window/TFD.h"
#include "document/window/ZoomBar.h"
#include "document/window/ZoomLayout.h"

#include "widgets/UpDown.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

void DocumentCommands::bindZoom()
{
    ZoomBar& bar = *m_zoomBar;
    // The up-down follows its edit first (it is connected first), then the zoom.
    connect(bar.edZoom, &QLineEdit::textChanged, this, &DocumentCommands::ZOOM_Change);
    connect(bar.tsxh_tkF0, &QScrollBar::valueChanged, this, &DocumentCommands::ZOOM_Glisse);
    connect(bar.updZ100, &UpDown::stepped, this, &DocumentCommands::ZOOM_Par100);
    connect(bar.hnAF40, &QAction::triggered, this, &DocumentCommands::ZOOM_TailleEcran);
    connect(bar.hnAF41, &QAction::triggered, this, &DocumentCommands::ZOOM_TailleImage);
}

void DocumentCommands::ZOOM_Change()
{
    ZoomBar& bar = *m_zoomBar;
    const QString text = bar.edZoom->text();
    if (text.isEmpty() || text == QLatin1String("0")) {
        // The change this makes runs the rest.
        bar.edZoom->setText(QStringLiteral("1"));
        return;
    }
    const int position = bar.updZ->position();
    bar.tsxh_tkF0->setValue(position);
    if (TFD* window = DocumentActif())
        window->document().Echelle = float(position / 100.0);
    host().REPE_Afficher();
}

void DocumentCommands::ZOOM_Glisse(int position)
{
    ZoomBar& bar = *m_zoomBar;
    {
        const QSignalBlocker quiet(bar.edZoom);
        bar.updZ->setPosition(position);
    }
    TFD* window = DocumentActif();
    if (!window)
        return;
    window->document().Echelle = float(position / 100.0);
    zoomShownFor = window;
    window->layOut();
}

void DocumentCommands::ZOOM_Par100(int direction)
{
    ZoomBar& bar = *m_zoomBar;
    bar.updZ->setPosition(zoom::byHundreds(bar.updZ->position(), direction));
    {
        const QSignalBlocker quiet(bar.updZ100);
        bar.updZ100->setPosition(bar.updZ->position());
    }
    bar.tsxh_tkF0->setValue(bar.updZ->position());
}

void DocumentCommands::ZOOM_TailleEcran()
{
    TFD* window = documentForCommand();
    if (!window)
        return;
    ZoomBar& bar = *m_zoomBar;
    Document& doc = window->document();
    window->AjusterDefilement();
    const float scale = zoom::fitDocumentScale(QSize(doc.Largeur, doc.Hauteur), window->ScriM->size());
    bar.updZ->setPosition(zoom::truncatedPercent(scale));
    doc.Echelle = float(bar.updZ->position() / 100.0);
    bar.tsxh_tkF0->setValue(bar.updZ->position());
    host().REPE_Afficher();
}

void DocumentCommands::ZOOM_TailleImage()
{
    if (documentForCommand())
        AjusterZoomImage(5);
}

void DocumentCommands::AjusterZoomImage(int marginPercent)
{
    TFD* window = DocumentActif();
    if (!window)
        return;
    Document& doc = window->document();
    const Insv* layer = doc.currentLayer();
    if (!layer)
        return;
    ZoomBar& bar = *m_zoomBar;
    doc.Echelle = zoom::fitLayerScale(QSize(layer->width(), layer->height()), window->ScriM->size(), marginPercent);
    const int before = bar.updZ->position();
    bar.updZ->setPosition(zoom::truncatedPercent(doc.Echelle));
    // The same percent changes no control: the layout is asked for directly, so
    // that the layer is brought into view again.
    if (bar.updZ->position() == before)
        ZOOM_Glisse(before);
    host().REPE_Afficher();
}

void DocumentCommands::showZoomOf(const TFD* window)
{
    if (!window)
        return;
    m_zoomBar->updZ->setPosition(zoom::roundedPercent(window->document().Echelle));
}
