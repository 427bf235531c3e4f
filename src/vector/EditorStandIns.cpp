// Stand-ins for the routines of the features beside the tools: hit tests,
// selection, trace operations, free transformation and text panel. Each does
// nothing; a hit test finds nothing. The features replace these bodies.
#include "VectorEditorArea.h"

HoverRecord VectorEditorArea::V_TestPointsTrace(int, int) { return HoverRecord{}; }
HoverRecord VectorEditorArea::V_TestCourbeSegment(int, int) { return HoverRecord{}; }
HoverRecord VectorEditorArea::V_TestAncresTrace(int, int) { return HoverRecord{}; }
std::array<HoverRecord, 2> VectorEditorArea::V_TestExtremites(PointS) { return {}; }
HoverRecord VectorEditorArea::V_TestPoigneesInflexion(int, int, int) { return HoverRecord{}; }
HoverRecord VectorEditorArea::V_TestPoigneesInflexionSym(int, int, int) { return HoverRecord{}; }
void VectorEditorArea::V_RetenirSegment(int) {}
QPair<int, int> VectorEditorArea::V_CurseurSurvol(int, int) { return {0, 0}; }

void VectorEditorArea::V_ViderSelectionTraces() {}
void VectorEditorArea::V_ViderSelectionPoints() {}
void VectorEditorArea::V_GarderSelectionPoints() {}
void VectorEditorArea::V_ReconstruireSelection() {}
void VectorEditorArea::V_ReporterPoints() {}
void VectorEditorArea::V_SelectionnerPoint(const HoverRecord&, bool) {}
void VectorEditorArea::V_SelectionnerTrace(int) {}
void VectorEditorArea::V_ViderSelectionCopie() {}

void VectorEditorArea::V_InverserTrace(int) {}

void VectorEditorArea::V_TransfLibreSouris(PointS, int) {}
void VectorEditorArea::V_TerminerTransfLibre() {}

ypol VectorEditorArea::V_FormatTexte() { return FormatParDefaut(); }
void VectorEditorArea::V_TraceVersFormat(int) {}
void VectorEditorArea::V_ActiverPanneauTexte() {}
