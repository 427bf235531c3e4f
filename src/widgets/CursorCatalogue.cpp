/*
 * Holds the fixed table of the program's cursors and two lookups on it. findCursor scans the table
 * for a number. cursorHotSpot gives the click point of a shape on its 32 x 32 picture. The table
 * is built once and lives for the whole program, so the entry pointers that callers keep stay
 * valid.
 */
#include "CursorCatalogue.h"

const std::vector<CursorEntry>& cursorCatalogue()
{
    using S = CursorShape;
    // A function-local static, built on the first call. The numbers have gaps (26 to 29, 52, 54
    // and 63 are absent, among others), so entries must be found by number, never by position.
    static const std::vector<CursorEntry> table = {
        {10, "CTRACERT", S::Pen, '\0', false},   {11, "CTRAJOUT", S::Pen, '+', false},
        {12, "CTRSUPPR", S::Pen, '-', false},    {13, "CTRINFPR", S::Pen, 'i', false},
        {14, "CTRINFPG", S::Pen, 'j', false},    {15, "CTRDEPPT", S::Pen, '>', false},
        {16, "CTRDEPTR", S::Arrow, '\0', false}, {17, "CTRJONCT", S::Pen, 'o', false},
        {18, "CTRSCISS", S::Scissors, '\0', false}, {19, "CTRSCVRA", S::Scissors, '\0', true},
        {20, "CTRJOVRA", S::Pen, 'o', true},     {21, "CTRAJVRA", S::Pen, '+', true},
        {22, "CTRSUVRA", S::Pen, '-', true},     {23, "CTRAFERM", S::Pen, '#', true},
        {24, "CURMAIN", S::Hand, '\0', false},   {25, "CTRDEPI", S::Cross, '>', false},
        {30, "KRMOTIF", S::Pot, '*', false},     {31, "KRPOTPT", S::Pot, '\0', false},
        {32, "KRPIPET", S::Pipette, '\0', false}, {33, "KRSEME", S::Pot, '#', false},
        {34, "KRTRANS", S::Pot, 't', false},     {35, "KROPAQ", S::Pot, 'o', false},
        {40, "CRDEPLT", S::Move, '\0', false},   {41, "CRROT1", S::Rotate, '1', false},
        {42, "CRROT2", S::Rotate, '2', false},   {43, "CRROT3", S::Rotate, '3', false},
        {44, "CRROT4", S::Rotate, '4', false},   {45, "CRROT5", S::Rotate, '5', false},
        {46, "CRROT6", S::Rotate, '6', false},   {47, "CRROT7", S::Rotate, '7', false},
        {48, "CRROT8", S::Rotate, '8', false},   {49, "CRROT9", S::Rotate, '9', false},
        {50, "CRC18", S::ResizeNwse, '\0', false}, {51, "CRC27", S::ResizeNs, '\0', false},
        {53, "CRC45", S::ResizeWe, '\0', false}, {60, "QGOMME", S::Eraser, '\0', false},
        {61, "QTRAIT", S::Pen, '/', false},      {62, "QCRAYO", S::Pen, '\0', false},
        {64, "QPOLYT", S::Pen, 'p', false},      {65, "QPOLYF", S::Pen, 'P', false},
        {70, "DECCUR", S::Scissors, '\0', false}, {71, "DECVRA", S::Scissors, '\0', true},
        {72, "SOUCUR", S::Weld, '\0', false},    {73, "SOUVRA", S::Weld, '\0', true},
        {74, "CTRAJCLC", S::Cross, '+', false},  {75, "CTRSUCLC", S::Cross, '-', false},
        {76, "CTRDECLC", S::Cross, 'x', false},  {77, "CTRSOCLC", S::Cross, 'o', false},
        {78, "INIVRA", S::Arrow, '\0', true},    {79, "INISEL", S::Arrow, '+', false},
        {80, "INICUR", S::Arrow, '\0', false},   {81, "REPER", S::Cross, '\0', false},
        {82, "POTDES", S::Pot, '\0', false},     {83, "POTTRA", S::Pot, 't', false},
        {84, "POTOPA", S::Pot, 'o', false},
    };
    return table;
}

const CursorEntry* findCursor(int number)
{
    // Linear scan: a number that is not in the table, 0 included, gives nullptr.
    for (const CursorEntry& e : cursorCatalogue())
        if (e.number == number)
            return &e;
    return nullptr;
}

QPoint cursorHotSpot(CursorShape shape)
{
    // Shapes with a tip or drop get a point near a corner; Pipette shares the pen's (2, 29).
    switch (shape) {
    case CursorShape::Pen: return {2, 29};
    case CursorShape::Arrow: return {1, 1};
    case CursorShape::Pot: return {4, 27};
    case CursorShape::Pipette: return {2, 29};
    case CursorShape::Eraser: return {6, 26};
    // Hand, Cross, Move, Rotate, the resize shapes, Scissors and Weld all use (15, 15), near the
    // picture's centre.
    default: return {15, 15};
    }
}
