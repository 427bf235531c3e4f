/*
 * Implements each box's key rule as a plain function of the typed character; only the decimal
 * filters read the current text, to allow a single separator.
 */
#include "KeyFilters.h"

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

QChar FiltreToucheChiffres(QChar key, QStringView)
{
    return isDigit(key) || key == kBackspace ? key : QChar();
}

QChar FiltreToucheEntier(QChar key, QStringView)
{
    return isDigit(key) || key == kBackspace || key == kReturn ? key : QChar();
}

QChar FiltreToucheNombre(QChar key, QStringView)
{
    return isDigit(key) || key == kBackspace || key == kReturn || key == u'-' || key == u'.'
               ? key
               : QChar();
}

QChar FiltreToucheDecimal(QChar key, QStringView currentText)
{
    // A comma is accepted only once: with the text "3,5" a second comma returns QChar() and is
    // dropped, while "." always passes.
    if (key == kDecimalSeparator)
        return currentText.contains(kDecimalSeparator) ? QChar() : key;
    return isDigit(key) || key == kBackspace || key == u'.' ? key : QChar();
}

QChar FiltreToucheDecimalSigne(QChar key, QStringView currentText)
{
    return key == u'-' ? key : FiltreToucheDecimal(key, currentText);
}

// Any key other than a digit, "." or Backspace, Return included, is replaced by a "0" rather than
// dropped.
QChar FiltreToucheZero(QChar key, QStringView)
{
    return isDigit(key) || key == kBackspace || key == u'.' ? key : QChar(u'0');
}

QChar FiltreToucheAlphaNum(QChar key, QStringView)
{
    const char16_t u = key.unicode();
    const bool pass = key == kBackspace || key == kReturn || u == u' ' || u == u'-' || u == u'.' ||
                      isDigit(key) || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    return pass ? key : QChar();
}

QChar FiltreToucheNomFichier(QChar key, QStringView)
{
    // Drops the nine characters listed; every other key, Return and Backspace included, passes
    // unchanged.
    switch (key.unicode()) {
    case u'"': case u'*': case u'/': case u':': case u'<':
    case u'>': case u'?': case u'\\': case u'|':
        return QChar();
    default:
        return key;
    }
}

QChar ToucheLibre(QChar key, QStringView) { return key; }
