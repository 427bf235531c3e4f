/*
 * Builds one reference-mark row of fixed size: a grey-bordered background, four check boxes, two
 * small captions and two position edits with up-down arrows. Each control gets an object name and
 * a numeric tag through the translation helpers, which Traduire relies on. Keys are filtered as
 * they are typed, and the frame's event filter puts "0" back into an emptied edit on each key
 * release.
 */
#include "MarkFrame.h"

#include "KeyFilterInstaller.h"
#include "ShapeBox.h"
#include "language/Translation.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

MarkFrame::MarkFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLREPE"));
    translation::markAsFrame(this);
    setFixedSize(kWidth, kHeight);

    sha = new ShapeBox(this);
    sha->setObjectName(QStringLiteral("sha"));
    sha->setGeometry(0, 0, kWidth, kHeight);
    sha->setBrushColour(0xF7F7F7);
    sha->setPenColour(0xC8C8C8);

    // The three lambdas build the row's controls alike: each is placed at its column's left edge,
    // one or two pixels from the top.
    auto checkBox = [this](const char* name, qint64 tag, int left) {
        auto* box = new QCheckBox(this);
        translation::setNameAndTag(box, QLatin1String(name), tag);
        box->setGeometry(left, 2, 18, 18);
        return box;
    };
    auto label = [this](const char* name, qint64 tag, const char* text, int left, int width) {
        auto* caption = new QLabel(QString::fromLatin1(text), this);
        translation::setNameAndTag(caption, QLatin1String(name), tag);
        QFont small = caption->font();
        // Captions are drawn at 85% of the inherited point size.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        caption->setGeometry(left, 1, width, 20);
        return caption;
    };
    auto position = [this](const char* name, qint64 tag, int left, UpDown*& arrows) {
        auto* edit = new QLineEdit(QStringLiteral("0"), this);
        translation::setNameAndTag(edit, QLatin1String(name), tag);
        edit->setGeometry(left, 1, 38, 20);
        edit->setAlignment(Qt::AlignRight);
        // The frame watches its own edits so that eventFilter sees their key releases.
        edit->installEventFilter(this);
        arrows = new UpDown(this);
        arrows->setGeometry(left + 38, 1, 14, 20);
        // The arrows sit just right of the 38-pixel edit, with a range of 0 to 4000.
        arrows->setRange(0, 4000);
        arrows->associate(edit);
        return edit;
    };

    tsxh_afm = checkBox("tsxh_afm", 710, 3);
    tsxc_lbh = label("tsxc_lbh", 701, "R. Horiz.", 22, 50);
    tsxh_t = position("tsxh_t", 703, 72, upt);
    upt->setObjectName(QStringLiteral("upt"));
    tsxc_lbv = label("tsxc_lbv", 702, "R. Vertic.", 128, 52);
    tsxh_l = position("tsxh_l", 704, 180, upl);
    upl->setObjectName(QStringLiteral("upl"));
    tsxh_gen = checkBox("tsxh_gen", 705, 236);
    tsxh_vis = checkBox("tsxh_vis", 700, 254);
    tsxh_sup = checkBox("tsxh_sup", 709, 272);

    // For most keys that are not digits, tsxh_l types a "0" while tsxh_t drops them.
    installKeyFilter(tsxh_l, FiltreToucheZero);
    installKeyFilter(tsxh_t, FiltreToucheChiffres);
}

void MarkFrame::Traduire(const QStringList& textes) { TraduireCadre(textes, this); }

void MarkFrame::tsxh_lKeyPress()
{
    if (tsxh_l->text().isEmpty())
        tsxh_l->setText(QStringLiteral("0"));
}

void MarkFrame::tsxh_tKeyUp()
{
    if (tsxh_t->text().isEmpty())
        tsxh_t->setText(QStringLiteral("0"));
}

bool MarkFrame::eventFilter(QObject* watched, QEvent* event)
{
    // On release, after the edit has applied the key, an edit emptied by a Backspace is shown as
    // "0" again.
    if (event->type() == QEvent::KeyRelease) {
        if (watched == tsxh_l)
            tsxh_lKeyPress();
        else if (watched == tsxh_t)
            tsxh_tKeyUp();
    }
    return QFrame::eventFilter(watched, event);
}
