/*
 * Text that Qt might read as markup becomes an escaped plain-text tool tip.
 */
#include "LiteralText.h"

#include <QTextDocument>

QString literalToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
