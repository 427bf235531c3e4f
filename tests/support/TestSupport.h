#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Folder where tests leave what a person should look at (screenshots, reports).
// Created on first use.
QString outputDir();

// Writes bytes to a file, creating its folder. Returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace testsupport
