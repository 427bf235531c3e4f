#include "ViewSelectorFrame.h"

#include "PictureBox.h"
#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "ReadableColours.h"
#include "language/Translation.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace {

constexpr int kRowHeight = 20;

// The shading's colour at a height: the window's colour lifted by 11 at the top,
// lowered by 3 at the bottom, blue 3 above red and green (on the usual light grey
// of windows, 239, a pale shading from 250 down to 236).
PixelRGB shade(const QColor& window, int y, int height)
{
    const int lift = 11 - 14 * y / std::max(1, height);
    const auto level = [lift](int c) { return std::uint8_t(std::clamp(c + lift, 0, 255)); };
    return FaireRGB(level(window.red()), level(window.green()), level(window.blue() + 3));
}

// The background: a vertical shading around the palette's window colour, so that
// the labels' palette text reads on it in a light or a dark theme alike.
QImage background(const QColor& window, int width, int height)
{
    QImage picture = pixels::newPicture(width, height);
    TRGB rows = rowTable(picture);
    for (int y = 0; y < height; ++y)
        std::fill_n(rows[std::size_t(y)], width, shade(window, y, height));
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
        // The row of the button that has the focus is framed.
        button->installEventFilter(this);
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
        // The label names its button for those who cannot see the screen.
        label->setBuddy(button);
        m_labels.append(label);
    }
    m_radios[0]->setChecked(true);
    paintBackground();
}

void ViewSelectorFrame::paintBackground()
{
    const QColor window = palette().color(QPalette::Window).toRgb();
    QImage picture = background(window, width(), height());
    // Each label reads on the shading behind it: the palette's text colour where
    // it keeps its contrast there, moved towards black or white where it does not.
    const QColor wanted = palette().color(QPalette::WindowText);
    for (int n = 0; n < m_labels.size(); ++n) {
        QLabel* label = m_labels[n];
        const int middle = label->geometry().center().y();
        const QColor letters = readable::textOn(toQColor(RGBVersCouleur(shade(window, middle, height()))), wanted);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, letters);
        label->setPalette(colours);
        // The row whose button has the focus: a line around its button and its
        // label, in the label's colour (the button has no caption of its own to
        // show the focus on).
        if (n == m_focusedRow) {
            QPainter painter(&picture);
            painter.setPen(letters);
            const QRect row = m_radios[n]->geometry().united(label->geometry());
            painter.drawRect(QRect(2, row.top(), width() - 5, row.height() - 1));
        }
    }
    Image1->setPicture(picture);
}

void ViewSelectorFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintBackground();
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
    bv->setGeometry(0, 0, width, height);
    for (QLabel* label : m_labels)
        label->setFixedWidth(width - 26);
    paintBackground();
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
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const int n = int(m_radios.indexOf(qobject_cast<QRadioButton*>(watched)));
        if (n >= 0) {
            m_focusedRow = event->type() == QEvent::FocusIn ? n : (m_focusedRow == n ? -1 : m_focusedRow);
            paintBackground();
        }
        return QFrame::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int n = int(m_labels.indexOf(qobject_cast<QLabel*>(watched)));
        if (n >= 0) {
            lbxc(n);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
