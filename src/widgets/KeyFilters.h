#pragma once

#include <QChar>
#include <QStringView>

// Key filters of the edit boxes: each takes the typed character and the edit's
// current text and returns the character to insert, or QChar() to drop the key.
// Backspace is character 8 and Return 13. The decimal separator is ",".
using KeyFilter = QChar (*)(QChar key, QStringView currentText);

constexpr QChar kBackspace = QChar(8);
constexpr QChar kReturn = QChar(13);
constexpr QChar kDecimalSeparator = QChar(u',');

QChar FiltreToucheChiffres(QChar key, QStringView currentText = {});
QChar FiltreToucheEntier(QChar key, QStringView currentText = {});
QChar FiltreToucheNombre(QChar key, QStringView currentText = {});
QChar FiltreToucheDecimal(QChar key, QStringView currentText = {});
QChar FiltreToucheDecimalSigne(QChar key, QStringView currentText = {});
QChar FiltreToucheZero(QChar key, QStringView currentText = {});
QChar FiltreToucheAlphaNum(QChar key, QStringView currentText = {});
QChar FiltreToucheNomFichier(QChar key, QStringView currentText = {});
QChar ToucheLibre(QChar key, QStringView currentText = {});
