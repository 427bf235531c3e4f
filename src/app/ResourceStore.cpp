#include "ResourceStore.h"

#include "common/Resources.h"

TFPX::TFPX()
{
    initCommonResources();
    for (const char* name : {"ImREZEDI", "imgFiltre", "bmGR", "imExemple", "imExemECU", "imbla",
                             "imabs", "imDABS", "imgm", "bm_Fd", "imagencr"}) {
        QImage image(QStringLiteral(":/stock/%1.png").arg(QLatin1String(name)));
        m_pictures.insert(QLatin1String(name), image.convertToFormat(QImage::Format_RGB32));
    }
}

QImage TFPX::picture(const QString& name) const { return m_pictures.value(name); }
