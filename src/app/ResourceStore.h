#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// The store of stock pictures (never shown): the placeholder of a picture that
// cannot be read (ImREZEDI), the general-filter profiles (imgFiltre), the
// transparency pattern of shield documents (bmGR), the examples and blanks.
// Its code name: TFPX.
class ResourceStore {
public:
    ResourceStore();
    // The picture of that name as a 24-bit picture (read on first use); a null
    // picture when unknown.
    QImage picture(const QString& name) const;

private:
    mutable QMap<QString, QImage> m_pictures;
};
