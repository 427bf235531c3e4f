#pragma once

#include "document/output/OutputSizes.h"
#include "pictures/Pixels.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class FilePanel;
class MainEnvironment;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSlider;
class RadioGroup;

// The picture output page of the file panel: format, quality, sizes, print
// settings and the transparency colour above a preview, and the output step that
// writes or prints the picture. It fills the output blocks the panel lays out and
// registers its validation under "ExporterImage".
class OutputPage : public QObject {
    Q_OBJECT
public:
    OutputPage(FilePanel& panel, MainEnvironment& env, QObject* parent = nullptr);

    // The print dialog: true when the user confirmed. Tests replace it (a PDF
    // printer needs no dialog).
    std::function<bool(QPrinter& printer)> choisirImprimante;

    // The picture to output, from a document's composite (no mask) or a selected
    // image (its mask: transparent pixels are shown and written in the chosen
    // colour). Fills the preview and the sizes.
    void PreparerApercuSortie(const QString& proposedName, const QImage& picture, const Trans& mask);
    void DisposerApercuSortie(int width, int height);

    // Handlers of the page.
    void IMPR_ChoixFormat();
    void IMPR_Compression();
    void IMPR_HautKeyUp();
    void IMPR_LargKeyUp();
    void IMPR_Nbpourc();
    void IMPR_Pourcentage();
    void IMPR_ChoixCouleur();
    void IMPR_CouleurParDef();
    void ColorerFondApercu();
    // The output step; true when the picture was written or printed (the page
    // then closes), false when it stays for another try.
    bool ExporterImage();
    // The picture to output and its previews let go (after the output, or when
    // the page is cancelled).
    void release();

    // State.
    QImage ImageSortie;
    Imfd ApercuSortie;
    QString ExtensionSortie = QStringLiteral(".bmp");
    QString DossierSortie;
    PixelRGB couleurTransparence = CouleursCles::red;

    // Controls (named as on the page).
    RadioGroup* tsxc_EnrFo = nullptr;
    QSlider* tkbJPG = nullptr;
    QLabel* lbvJPG = nullptr;
    QLineEdit* ed_MIH = nullptr;
    QLineEdit* ed_MIB = nullptr;
    QLineEdit* ed_MIG = nullptr;
    QLineEdit* ed_MID = nullptr;
    QLineEdit* edCM = nullptr;
    QCheckBox* tsxc_ckPP = nullptr;
    QCheckBox* tsxc_ckCenH = nullptr;
    QCheckBox* tsxc_ckCenV = nullptr;
    RadioGroup* tsxc_rgOrient = nullptr;
    QLabel* tsxh_shCoE = nullptr;
    QPushButton* btDefaut = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box(const char* name) const;
    sortie::OutputBoxes boxes() const;
    void setBoxes(const sortie::OutputBoxes& boxes);
    QSize sourceSize() const;
    bool printing() const;
    bool fromVectorEditor() const;
    int format() const;
    QString text(int n) const;
    void refuse(int textNumber, const QString& detail = QString());
    void rememberFolder();
    void build();

    FilePanel& m_panel;
    MainEnvironment& m_env;
    QImage m_preview; // the painted preview of a selected image
};
