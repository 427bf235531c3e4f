// Stand-ins for the free transformation's routines called by the tools. Each
// does nothing; the transformation engine replaces these bodies.
#include "VectorEditorArea.h"

void VectorEditorArea::V_TransfLibreSouris(PointS, int) {}
void VectorEditorArea::V_TerminerTransfLibre() {}
void VectorEditorArea::V_DemarrerTransfLibre() {}
void VectorEditorArea::V_AppliquerTransfParam(const TransfParam&) {}
