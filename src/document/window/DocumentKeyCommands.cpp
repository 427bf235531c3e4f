/*
 * Maps a Qt key code to a member pointer of DocumentKeyCommands, which the caller invokes on
 * whatever implementation it holds; a key not listed gives null, which must be checked before the
 * call.
 */
#include "document/window/DocumentKeyCommands.h"

#include <qnamespace.h>

DocumentKeyCommands::Command DocumentKeyCommands::ofKey(int key)
{
    switch (key) {
    case Qt::Key_T: return &DocumentKeyCommands::TR05_TrsfParam;
    case Qt::Key_M: return &DocumentKeyCommands::OP02_Colorer;
    case Qt::Key_D: return &DocumentKeyCommands::OP01_Dessiner;
    case Qt::Key_X: return &DocumentKeyCommands::ED01_CouperInterne;
    case Qt::Key_C: return &DocumentKeyCommands::ED02_CopierInterne;
    case Qt::Key_V: return &DocumentKeyCommands::ED03_CollerInterne;
    case Qt::Key_Z: return &DocumentKeyCommands::HS02_VuePrecedente;
    default: return nullptr;
    }
}
