#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace testsupport {

// Folder where tests leave what a person should look at (screenshots, reports).
// Created on first use.
QString outputDir();

// Writes bytes to a file, creating its folder. Returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// A zip archive written byte by byte, every member stored (not compressed), so
// that a test can make what no zip writer makes: a member whose headers
// announce `announced` bytes (when not negative) while `bytes` are stored, two
// members of one name, any name.
struct RawMember {
    QByteArray name;
    QByteArray bytes;
    qint64 announced = -1;
};
QByteArray storedZip(const QList<RawMember>& members);

// A zip archive written through the program's own zip wrapper, its members in
// the order given. Returns false when the archive could not be written.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& members);

// A GIF of 35 bytes: one 1 x 1 image on a logical screen of screenWidth x
// screenHeight, placed at (left, top). A reader that makes the canvas the
// stream declares makes it whatever the stream holds.
QByteArray tinyGif(int screenWidth, int screenHeight, int left = 0, int top = 0);

// A disk of its own, small, for what a full disk does: a memory file system
// mounted on a temporary folder (where the test may mount one; otherwise
// available() is false and the test skips), unmounted when the object goes.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool available() const { return m_mounted; }
    QString path() const { return m_path; }
    // Writes a filler file until no byte more fits.
    void fill();
    // Mounts it again read-only, as a read-only disk is: nobody, whatever his
    // rights, writes in it any more. False when that could not be done.
    bool makeReadOnly();

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace testsupport
