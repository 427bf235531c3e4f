// Stand-ins for the routines of the features beside the tools: trace
// operations and free transformation. Each does nothing; the features replace
// these bodies.
#include "VectorEditorArea.h"

void VectorEditorArea::V_ScinderTrace(int) {}
void VectorEditorArea::V_InsererPointClic(PointS) {}
void VectorEditorArea::V_SupprimerPoint(int) {}
void VectorEditorArea::V_InverserTrace(int) {}
void VectorEditorArea::V_ReunirTraces() {}
void VectorEditorArea::V_DecouperTrace(PointS) {}
void VectorEditorArea::V_SouderTraces(const std::array<HoverRecord, 2>&) {}
void VectorEditorArea::V_FaireAngle(int) {}
void VectorEditorArea::V_DE09_soudure() {}
void VectorEditorArea::V_DE10_InitPT() {}
void VectorEditorArea::V_DE11_Coord() {}
void VectorEditorArea::V_DE12_Ajust() {}

void VectorEditorArea::V_TransfLibreSouris(PointS, int) {}
void VectorEditorArea::V_TerminerTransfLibre() {}
