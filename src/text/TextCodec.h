#pragma once

#include <QByteArray>
#include <QString>

// Byte <-> text conversion for every text file and fixed-width field of the system.
//
// Reading: bytes that form valid UTF-8 are read as UTF-8 (a leading byte-order
// mark is dropped); anything else is read as Windows-1252, through our own table.
// Writing: Windows-1252 when every character fits (so the stored formats stay
// byte-identical), otherwise UTF-8, so that no typed character is ever lost.
// What is written reads back as it was, whole or line by line: a text whose
// Windows-1252 bytes would pass for UTF-8 is written as UTF-8, and a text that
// begins with the byte-order mark's character gets a mark before it.
namespace textcodec {

// True when the bytes are well-formed UTF-8 (overlongs and surrogates refused).
bool isValidUtf8(const QByteArray& bytes);

QString fromWindows1252(const QByteArray& bytes);

// Characters with no Windows-1252 byte become '?'. Use canEncodeWindows1252 first
// where that loss matters.
QByteArray toWindows1252(const QString& text);
bool canEncodeWindows1252(const QString& text);

// The one decoding rule of the system (UTF-8 when valid, else Windows-1252).
QString decode(const QByteArray& bytes);
// The one encoding rule of the system (Windows-1252 when it fits, else UTF-8).
QByteArray encode(const QString& text);

// Windows-1252 byte of one character, or -1 when it has none.
int windows1252Byte(char16_t ch);
// Character of one Windows-1252 byte (the five unassigned bytes map to the C1
// control of the same value, so that every byte round-trips).
char16_t windows1252Char(unsigned char byte);

} // namespace textcodec
