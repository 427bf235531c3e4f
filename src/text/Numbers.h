#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>

// Numbers as the system writes and reads them: the decimal separator is always a
// comma, whatever the locale (no QLocale::system, setlocale or std::stod here).
// Round means nearest with halves to even; Trunc cuts toward zero.
namespace numbers {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);
// roundHalfEven clamped into the 32-bit range (NaN gives 0).
inline int roundToInt(double value);
// Toward zero, clamped into the 32-bit range (NaN gives 0).
int truncToInt(double value);

// The general float format: up to 15 significant digits, no trailing zeros, a comma
// as decimal separator; scientific ("1,5E-7", "1E20") when the exponent is below -5
// or at least 15. Single-precision values are widened first, so 0.1f gives
// "0,100000001490116".
QString formatGeneral(double value);
// Fixed format with exactly `decimals` digits after the comma ("123,457").
QString formatFixed(double value, int decimals);
QString formatInt(qint64 value);
// formatInt's text written at `out`, which holds at least kIntMaxLength
// characters; returns the length.
inline constexpr qsizetype kIntMaxLength = 20;
inline qsizetype writeInt(QChar* out, qint64 value);
// Fixed format with exactly `decimals` digits after the comma, the value first
// rounded to at most `precision` significant digits (the missing decimals are
// written as zeros: precision 7 and 3 decimals give "12345,680" for 12345.678).
// A value whose integer part needs more than `precision` digits is written in
// exponent form with `precision` significant digits ("1,234568E+07"). Both
// counts are taken within 0..40 (precision at least 1).
QString formatFixedSignificant(double value, int precision, int decimals);
// The same, appended to `out` (no temporary string: for long texts of numbers).
void appendFixedSignificant(QString& out, double value, int precision, int decimals);
// The same, written at `out`, which holds at least
// fixedSignificantMaxLength(precision, decimals) characters; returns the length.
// Characters of that room past the returned length may be overwritten.
inline constexpr int kMaxSignificant = 40;
constexpr qsizetype fixedSignificantMaxLength(int precision, int decimals)
{
    const int p = precision < 1 ? 1 : precision > kMaxSignificant ? kMaxSignificant : precision;
    const int d = decimals < 0 ? 0 : decimals > kMaxSignificant ? kMaxSignificant : decimals;
    return qsizetype(p) + d + 32;
}
inline qsizetype writeFixedSignificant(QChar* out, double value, int precision, int decimals);

// Parses a decimal number: optional blanks around, optional sign, digits, a comma
// (or a point) and digits, an optional exponent. Returns false on anything else.
bool parseDouble(QStringView text, double& value);
// Reads a plain decimal at the start of the text: an optional sign, digits with
// at most one separator (comma or point), 15 digits at most, no exponent. On
// success `length` is the number of characters read; the value is the one
// parseDouble gives for those characters. False when the text does not start
// with such a number (or continues it with an exponent): use parseDouble then.
inline bool parseDecimalPrefix(QStringView text, double& value, qsizetype& length);
// The same over [begin, end): where the number ends, or null.
inline const QChar* parseDecimalPrefix(const QChar* begin, const QChar* end, double& value);
// Parses a decimal integer (optional blanks around and sign) within the 32-bit range.
inline bool parseInt(QStringView text, int& value);
// Reads an optional sign and one to nine digits at the start of [begin, end),
// not followed by a further digit: where they end, or null. The value is the one
// parseInt gives for those characters.
inline const QChar* parseIntPrefix(const QChar* begin, const QChar* end, int& value);
bool parseInt64(QStringView text, qint64& value);

// The text's integer, or `fallback` when it is not one.
int toIntOr(QStringView text, int fallback);
double toDoubleOr(QStringView text, double fallback);

} // namespace numbers

// The fast paths of the functions above that long texts of numbers run through.
#include "NumbersInline.h"
