#include "ViewSelectorFrame.h"

#include "PictureBox.h"
#include "pictures/Pixels.h"
#include "language/Translation.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

constexpr int kRowHeight = 20;

// The background: a pale vertical shading.
QImage background(int width, int height)
{
    QImage picture = pixels::newPicture(width, height);
    TRGB rows = rowTable(picture);
    for (int y = 0; y < height; ++y) {
        const auto level = std::uint8_t(250 - 14 * y / std::max(1, height));
        std::fill_n(rows[std::size_t(y)], width, FaireRGB(level, level, std::uint8_t(level + 3)));
    }
    return picture;
}

} // namespace

ViewSelectorFrame::ViewSelectorFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLVUES"));
    const int height = kViews * kRowHeight + 8;
    setFixedSize(kWidth, height);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kWidth, height);
    Image1->setPicture(background(kWidth, height));
    bv = new QFrame(this);
    bv->setObjectName(QStringLiteral("bv"));
    bv->setFrameShape(QFrame::Box);
    bv->setFrameShadow(QFrame::Sunken);
    bv->setGeometry(0, 0, kWidth, height);

    const char* captions[] = {"Intégral", "Masque", "Dessin", "Image", "Contours", "Couleurs"};
    for (int n = 0; n < kViews; ++n) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("rb%1").arg(n + 1));
        // The Tag is the view mode; not a text number (the name has no text prefix).
        translation::setTag(button, n);
        button->setAutoExclusive(false);
        button->setGeometry(5, 4 + n * kRowHeight, 18, kRowHeight);
        connect(button, &QRadioButton::clicked, this, [this, button, n] {
            rbxc(button);
            emit viewClicked(n);
        });
        m_radios.append(button);

        auto* label = new QLabel(QString::fromUtf8(captions[n]), this);
        label->setObjectName(QStringLiteral("lb%1").arg(n + 1));
        label->setGeometry(24, 4 + n * kRowHeight, kWidth - 26, kRowHeight);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        m_labels.append(label);
    }
    m_radios[0]->setChecked(true);
}

void ViewSelectorFrame::fitToLabels()
{
    int widest = 0;
    for (const QLabel* label : m_labels)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
    const int width = std::max(kWidth, 24 + widest + 6);
    const int height = this->height();
    if (width == this->width())
        return;
    setFixedSize(width, height);
    Image1->setGeometry(0, 0, width, height);
    Image1->setPicture(background(width, height));
    bv->setGeometry(0, 0, width, height);
    for (QLabel* label : m_labels)
        label->setFixedWidth(width - 26);
}

void ViewSelectorFrame::rbxc(QRadioButton* clicked)
{
    for (QRadioButton* button : m_radios)
        if (button != clicked && button->isChecked())
            button->setChecked(false);
    if (clicked)
        clicked->setChecked(true);
}

void ViewSelectorFrame::lbxc(int n)
{
    if (QRadioButton* button = radio(n))
        button->click();
}

void ViewSelectorFrame::reset() { rbxc(m_radios[0]); }

int ViewSelectorFrame::vueChoisie() const
{
    for (int n = 0; n < m_radios.size(); ++n)
        if (m_radios[n]->isChecked())
            return n;
    return -1;
}

bool ViewSelectorFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int n = int(m_labels.indexOf(static_cast<QLabel*>(watched)));
        if (n >= 0) {
            lbxc(n);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
