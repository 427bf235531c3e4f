#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The folder tree the generator lays a pack's files out in before zipping it.
namespace sample {

class PackTree {
public:
    explicit PackTree(QString root) : m_root(std::move(root)) {}

    const QString& root() const { return m_root; }
    // Empties the tree (made when missing).
    bool reset(QString* error) const;
    // The full path of a relative name ("/" separated), its folders made.
    QString file(const QString& relative) const;
    // The full path of a relative folder, made with its parents.
    QString folder(const QString& relative) const;

    // Writers that report the file on failure.
    bool gif(const QString& relative, const QImage& picture, QString* error) const;
    bool jpeg(const QString& relative, const QImage& picture, int quality, QString* error) const;
    bool libraryPicture(const QString& relative, const QImage& picture, QString* error) const;
    // A text file of the system (CR LF, Windows-1252 when it fits).
    bool text(const QString& relative, const QStringList& lines, QString* error) const;
    // The lines each scrambled (EcrireListeCodee).
    bool scrambledText(const QString& relative, const QStringList& lines, QString* error) const;
    bool bytes(const QString& relative, const QByteArray& data, QString* error) const;

private:
    QString m_root;
};

// Writes the archive of the members (name, bytes): in name order, each with the
// same fixed time, so that the same members always give the same bytes.
bool zipMembers(const QString& archive, QList<QPair<QString, QByteArray>> members, QString* error);

// Zips every file of the tree into the archive: members named by their paths
// relative to the tree, in name order, each with the same fixed time, so that
// the same files always give the same bytes.
bool zipTree(const QString& root, const QString& archive, QString* error);

// Lays a built pack at `target` when its bytes differ from `laidCopy`, the copy
// of the pack last laid (which it then replaces), so that a pack a first start
// has unpacked and deleted is not laid again until its content changes. It is
// laid again as well when the program folder holds neither the pack nor
// `unpackedMarker`, a file the pack brings (a program folder made anew).
// `laid` tells whether it was.
bool layPack(const QString& built, const QString& target, const QString& laidCopy,
             const QString& unpackedMarker, bool& laid, QString* error);

} // namespace sample
