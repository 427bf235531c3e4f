#include "AreaNeighbours.h"

#include "document/layerpanel/LayerPanel.h"
#include "vector/TextPanel.h"
#include "vector/VectorEditorArea.h"
#include "vector/VectorEditorPage.h"

AreaNeighbours::AreaNeighbours(LayerPanel& layers, VectorEditorArea& vector, QObject* parent)
    : QObject(parent), m_layers(layers), m_vector(vector)
{
}

TinctureChoice AreaNeighbours::layerPanelChoice() const { return {m_layers.tsxh_cbMotif, m_layers.imgbtOK}; }

TinctureChoice AreaNeighbours::textPanelChoice() const
{
    // The text panel comes with the editor's page.
    if (!m_vector.hasPage())
        return {};
    const TextPanel* panel = m_vector.editorPage()->p30_VtgsMEF;
    return panel ? TinctureChoice{panel->tsxh_cbMotifV, panel->imgVtgMotif} : TinctureChoice{};
}
