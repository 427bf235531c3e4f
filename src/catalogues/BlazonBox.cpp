/*
 * Builds and drives the blazon tab of the catalogue area: a one-line text box, a scrolled column
 * of clickable word labels, a choice among three indexes and a word list. Each key release or
 * click in the box restarts a one-second single-shot timer. Its timeout runs DecouperTexteEnMots,
 * which normalises the text and rebuilds one red label for each key found in the chosen index.
 * Clicking a label, or changing the index, asks the area to look a word up. showBlazon shows a
 * document's blazon, or the prompt when the blazon is empty, with m_showing set, so that
 * keepBlazon, which runs on every text change, does not write that blazon back. Otherwise
 * keepBlazon stores the normalised text into the active document when it differs from the one kept
 * there.
 */
#include "BlazonBox.h"

#include "CatalogueArea.h"
#include "CatalogueHost.h"
#include "WordSearch.h"

#include "common/AppContext.h"
#include "common/DocumentWindowInterface.h"
#include "language/CategoryLists.h"
#include "language/CommonTexts.h"
#include "language/LanguageTable.h"
#include "language/Translation.h"
#include "widgets/RadioGroup.h"
#include "widgets/ReadableColours.h"

#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

// The time after the last key or click before the words are analysed.
constexpr int kAnalysisDelayMs = 1000;
// The word labels: their width, the step between two, their left margin.
constexpr int kLabelWidth = 100;
constexpr int kLabelStep = 20;
constexpr int kLabelLeft = 10;
constexpr int kLabelFontSize = 10;
constexpr int kWordsBoxWidth = 124;
// The property holding a label's word; eventFilter uses its presence to tell a word label from the
// box and its viewport.
constexpr char kWordProperty[] = "blazonWord";

// Ctrl+Tab and Ctrl+Shift+Tab: the document area's keys to the next and the
// previous document.
bool movesBetweenDocuments(const QKeyEvent& key)
{
    // Shift+Tab arrives as Key_Backtab, so both keys are tested.
    return (key.modifiers() & Qt::ControlModifier) && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
}

} // namespace

BlazonBox::BlazonBox(CatalogueArea& area, AppContext& ctx, QPlainTextEdit* box, QObject* parent)
    : QObject(parent), memText(box), m_area(area), m_ctx(ctx)
{
    m_tab = new QWidget;
    m_tab->setObjectName(QStringLiteral("tsxc_Description"));
    auto* column = new QVBoxLayout(m_tab);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    column->addLayout(row, 1);

    QFont verdana(QStringLiteral("Verdana"));
    memText->setFont(verdana);
    memText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memText->setMinimumHeight(60);
    // A blazon holds no tab: Tab goes on to the panel's next control.
    memText->setTabChangesFocus(true);
    // Named for those who cannot see the screen.
    translation::setHintTag(memText, commontexts::kBlazon);
    // The box takes the width the side panel gives; it never widens the panel.
    memText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    row->addWidget(memText, 1);

    scbMots = new QScrollArea(m_tab);
    scbMots->setObjectName(QStringLiteral("scbMots"));
    scbMots->setFixedWidth(kWordsBoxWidth);
    // The content is not resized by the scroll area; its height is set by hand from the label
    // count (DecouperTexteEnMots, freeLabels).
    scbMots->setWidgetResizable(false);
    m_labels = new QWidget;
    m_labels->setObjectName(QStringLiteral("scbMotsContent"));
    // One label's width plus a margin on each side.
    m_labels->resize(kLabelWidth + 2 * kLabelLeft, 0);
    scbMots->setWidget(m_labels);
    row->addWidget(scbMots);

    auto* choices = new QHBoxLayout;
    column->addLayout(choices);
    tsxw_rgTx = new RadioGroup(m_tab);
    tsxw_rgTx->setObjectName(QStringLiteral("tsxw_rgTx"));
    tsxw_rgTx->setInRow();
    tsxw_rgTx->setItems({QStringLiteral("Ext."), QStringLiteral("Int."), QStringLiteral("Vtg")});
    tsxw_rgTx->setItemIndex(wordsearch::kInt);
    choices->addWidget(tsxw_rgTx);
    cbINDX = new QComboBox(m_tab);
    cbINDX->setObjectName(QStringLiteral("cbINDX"));
    // Long words do not widen the side panel either.
    cbINDX->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbINDX->setMinimumContentsLength(6);
    choices->addWidget(cbINDX, 1);

    TimMts = new QTimer(this);
    TimMts->setObjectName(QStringLiteral("TimMts"));
    // Each arm() restarts the timer, so the analysis runs only once typing or clicking pauses for
    // a full second.
    TimMts->setSingleShot(true);
    TimMts->setInterval(kAnalysisDelayMs);
    connect(TimMts, &QTimer::timeout, this, &BlazonBox::TEXT_Timer);

    connect(tsxw_rgTx, &RadioGroup::clicked, this, &BlazonBox::TEXT_ChxInEx);
    connect(cbINDX, &QComboBox::activated, this, &BlazonBox::TEXT_OuvreListe);
    // This also fires on setPlainText; the m_showing guard in keepBlazon keeps a shown blazon from
    // being written back.
    connect(memText, &QPlainTextEdit::textChanged, this, &BlazonBox::keepBlazon);
    memText->installEventFilter(this);
    // Kept at installation: the filter compares pointers only and never calls the
    // box, which may be mid-destruction when its last events arrive.
    QWidget* viewport = memText->viewport();
    // Mouse events reach the viewport, not the box itself, so the viewport is filtered too.
    viewport->installEventFilter(this);
    m_viewport = viewport;
}

int BlazonBox::indexChoice() const
{
    const int chosen = tsxw_rgTx->itemIndex();
    // When no button is chosen, the index is -1 and the Int index is used.
    return chosen < 0 ? wordsearch::kInt : chosen;
}

void BlazonBox::setWords(const QStringList& words)
{
    fillWordList(cbINDX, words, m_ctx.lists.categories);
}

namespace {

// The word without letter case and accents, as the index writes its words.
QString plainWord(const QString& text)
{
    // Decomposition splits an accented letter into its base and a combining mark, which is
    // dropped: "É" becomes "E", then case folding gives "e".
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

} // namespace

void BlazonBox::fillWordList(QComboBox* list, const QStringList& words, const CategoryLists& lists)
{
    // The drawings' labels by their French names made plain.
    QHash<QString, QString> labels;
    // Only keys beginning with the drawing kind character are used; the rest of such a key is the
    // French name.
    const QChar drawing{char16_t(DrawingNameKind::Drawing)};
    for (auto it = lists.drawingLabels.cbegin(); it != lists.drawingLabels.cend(); ++it)
        if (it.key().startsWith(drawing))
            labels.insert(plainWord(it.key().mid(1)), it.value());
    list->clear();
    for (const QString& word : words) {
        const QString label = labels.value(plainWord(word));
        // The item shows the label only when one exists and differs from the word once both are
        // plain; its data always holds the word for TEXT_OuvreListe.
        list->addItem(label.isEmpty() || plainWord(label) == plainWord(word) ? word : label, word);
    }
}

QList<QLabel*> BlazonBox::wordLabels() const
{
    // Direct children only, so these are just the word labels.
    return m_labels->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

QString BlazonBox::prompt() const { return m_ctx.text(language::kBlazonPromptText); }

bool BlazonBox::showsPrompt() const { return memText->toPlainText() == prompt(); }

bool BlazonBox::isPrompt(const QString& text) const
{
    // The prompt of any language counts, after trimming, so a blazon kept as another language's
    // prompt is treated as empty.
    return equalsEntryInAnyLanguage(m_ctx.language.TableLangues, language::kBlazonPromptText, text.trimmed());
}

void BlazonBox::arm() { TimMts->start(); }

void BlazonBox::freeLabels()
{
    const QList<QLabel*> labels = wordLabels();
    for (auto it = labels.crbegin(); it != labels.crend(); ++it)
        delete *it;
    // The content height goes back to 0, so nothing is left to scroll.
    m_labels->resize(m_labels->width(), 0);
}

bool BlazonBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == memText) {
        // The document area's keys go to it, as if typed in the active document:
        // Ctrl, which it follows, and Tab or Shift+Tab with it, never typed here.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.key() == Qt::Key_Control || movesBetweenDocuments(key)) {
                m_area.host().keyToDocuments(key);
                // Ctrl is forwarded and still reaches the box; the Tab combinations are forwarded
                // and swallowed.
                if (key.key() != Qt::Key_Control)
                    return true;
            }
        }
        if (event->type() == QEvent::KeyPress) {
            // The prompt is cleared before the key is typed into the box.
            TEXT_KeyDown();
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter inserts nothing: the blazon is one line.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        } else if (event->type() == QEvent::KeyRelease) {
            TEXT_KeyUp();
        }
    } else if (watched == m_viewport && event->type() == QEvent::MouseButtonRelease) {
        TEXT_SaisieClic();
        TEXT_MouseUp();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant word = watched->property(kWordProperty);
        if (word.isValid()) {
            // The label goes at the next analysis: look it up once this event is done.
            const QString text = word.toString();
            QTimer::singleShot(0, this, [this, text] { TEXT_ChxMot(text); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void BlazonBox::TEXT_SaisieClic()
{
    if (showsPrompt())
        memText->clear();
}

void BlazonBox::TEXT_KeyDown()
{
    // InviteBlason is set by showBlazon for an empty blazon; clearing it on the first key means
    // later keys never clear the text.
    if (!InviteBlason)
        return;
    InviteBlason = false;
    if (showsPrompt())
        memText->clear();
}

void BlazonBox::TEXT_KeyUp() { arm(); }

void BlazonBox::TEXT_MouseUp() { arm(); }

void BlazonBox::TEXT_OuvreListe(int index)
{
    // A word chosen while the prompt shows replaces the prompt instead of being appended to it.
    if (InviteBlason) {
        InviteBlason = false;
        memText->clear();
    }
    // The word the index knows, whatever the language shows of it.
    const QVariant word = cbINDX->itemData(index);
    // The word is appended after a blank; the shown text is used when the item has no data.
    memText->setPlainText(memText->toPlainText() + u' ' + (word.isValid() ? word.toString() : cbINDX->itemText(index)));
    memText->moveCursor(QTextCursor::End);
    arm();
}

void BlazonBox::TEXT_ChxInEx(int /*index*/)
{
    memText->setFocus();
    for (QWidget* panel : {m_area.p30_D_List4, m_area.p30_D_List3, m_area.p30_D_List2})
        if (panel)
            panel->hide();
    if (m_area.p30_D_List5)
        m_area.p30_D_List5->setVisible(indexChoice() == wordsearch::kInt);
    // Order: refill the index word list, analyse the text against the new index, then look up the
    // current word.
    m_area.RemplirListeMotsIndex();
    DecouperTexteEnMots();
    m_area.ChercherMotIndex(m_area.MotCourant);
    if (memText->toPlainText().isEmpty())
        freeLabels();
}

void BlazonBox::TEXT_ChxMot(const QString& word) { m_area.ChercherMotIndex(word); }

void BlazonBox::TEXT_Timer() { DecouperTexteEnMots(); }

void BlazonBox::showBlazon(const QString& blazon)
{
    // A pending timeout would only repeat the analysis done at the end of this method.
    TimMts->stop();
    // m_showing is restored on return, so the text changes from setPlainText and from the
    // normalisation in DecouperTexteEnMots are not stored into the document.
    const QScopedValueRollback showing(m_showing, true);
    const QString text = isPrompt(blazon) ? QString() : wordsearch::keptBlazon(blazon);
    InviteBlason = text.isEmpty();
    memText->setPlainText(InviteBlason ? prompt() : text);
    DecouperTexteEnMots();
}

void BlazonBox::keepBlazon()
{
    if (m_showing)
        return;
    DocumentWindowInterface* document = m_area.host().activeDocument();
    const QString text = memText->toPlainText();
    // Nothing is stored when no document is active or when the box holds a prompt.
    if (!document || isPrompt(text))
        return;
    const QString blazon = wordsearch::keptBlazon(text);
    const QString kept = document->TexteBlason();
    // Normalised forms are compared, with a kept prompt counted as empty, so the document changes
    // only when the blazon really differs.
    if ((isPrompt(kept) ? QString() : wordsearch::keptBlazon(kept)) != blazon)
        document->changeTexteBlason(blazon);
}

void BlazonBox::DecouperTexteEnMots()
{
    try {
        const QString text = memText->toPlainText();
        // The prompt has no words: the labels of a blazon shown before go.
        freeLabels();
        if (text == prompt())
            return;
        const wordsearch::NormalisedText s =
            wordsearch::normaliseBlazon(text, memText->textCursor().position());
        if (text.isEmpty() || text == QStringLiteral(" "))
            return;
        // The text normalised, as the document keeps it (keepBlazon).
        if (s.text != text) {
            // setPlainText moves the caret, so it is put back at the normalised position; outside
            // showBlazon this change also reaches keepBlazon.
            memText->setPlainText(s.text);
            QTextCursor caret = memText->textCursor();
            caret.setPosition(int(s.caret));
            memText->setTextCursor(caret);
        }

        // The keys come from the area's word forms and the search of the chosen index.
        const QStringList keys = wordsearch::blazonKeys(s.text + u' ', m_area.formesMots(),
                                                        m_area.indexes.search(indexChoice()));
        QFont font = m_labels->font();
        font.setPointSize(kLabelFontSize);
        font.setBold(true);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            auto* label = new QLabel(keys.at(i), m_labels);
            label->setObjectName(QStringLiteral("lbMot%1").arg(i));
            label->setFont(font);
            readable::setTextColour(label, Qt::red);
            label->setCursor(Qt::PointingHandCursor);
            // Label i sits at y = 20 × i: the third label (i = 2) is at y = 40.
            label->setGeometry(kLabelLeft, int(kLabelStep * i), kLabelWidth, kLabelStep);
            label->setProperty(kWordProperty, keys.at(i));
            label->installEventFilter(this);
            label->show();
        }
        // 20 pixels per label: five labels make a 100-pixel content, which the scroll area can
        // then scroll.
        m_labels->resize(m_labels->width(), int(kLabelStep * keys.size()));
    } catch (const std::exception&) {
        // The labels built so far stay.
    }
}
