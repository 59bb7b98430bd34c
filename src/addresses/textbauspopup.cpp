/*
 * Offers text blocks in a pop-up list and writes the full text of the chosen one into the field it
 * was opened for. The constructor saves the field's selection before Zeige moves the focus to the
 * list, and Uebernehmen restores it before writing. List rows and FEintraege share their index, so
 * the list must not be sorted.
 */
#include "addresses/textbauspopup.h"

#include "addresses/textbausauswahl.h"
#include "base/zdappexception.h"
#include "forms/userfonts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

TfrmTextbausPopup::TfrmTextbausPopup(QWidget *feld, const QList<TTextbausEintrag> &eintraege)
    : QListWidget(nullptr), FFeld(feld), FEintraege(eintraege)
{
    setObjectName(QStringLiteral("frmTextbausPopup"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(feld->font());
    const TFeldAuswahl auswahl = FeldAuswahl(feld); // the list takes the focus
    FAnker = auswahl.Anker;
    FPosition = auswahl.Position;
    for (const TTextbausEintrag &eintrag : eintraege)
        addItem(eintrag.Anzeige);
    setCurrentRow(0);
    connect(this, &QListWidget::itemActivated, this, [this] { Uebernehmen(); });
}

TfrmTextbausPopup *TfrmTextbausPopup::Zeige(QWidget *feld, const QList<TTextbausEintrag> &eintraege)
{
    auto *liste = new TfrmTextbausPopup(feld, eintraege);
    liste->Platzieren();
    liste->show();
    liste->setFocus();
    return liste;
}

// Under a one-line field; in a memo below the caret's line, but not below the memo.
void TfrmTextbausPopup::Platzieren()
{
    int oben = FFeld->height();
    QRect caret;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(FFeld.data()))
        caret = memo->cursorRect();
    else if (auto *rich = qobject_cast<QTextEdit *>(FFeld.data()))
        caret = rich->cursorRect();
    // With the caret's top at 30 and a font size of 10 the list starts at 50, or at 40 in a memo
    // 40 high.
    if (caret.isValid())
        oben = std::min(caret.top() + 2 * SetupEditFontSize(), FFeld->height());
    // 25 entries of 16 pixels give 20 * 16 + 10 = 330; the rest is reached by scrolling.
    const int zeilen = std::min(int(FEintraege.size()), MaxZeilen);
    const int zeilenhoehe = count() > 0 ? std::max(sizeHintForRow(0), 1) : fontMetrics().height();
    setGeometry(QRect(FFeld->mapToGlobal(QPoint(0, oben)), QSize(FFeld->width(), zeilen * zeilenhoehe + 10)));
}

void TfrmTextbausPopup::Uebernehmen()
{
    const int zeile = currentRow();
    // Everything needed later is copied first, because closing lets the list delete itself.
    const QPointer<QWidget> feld = FFeld;
    const TFeldAuswahl auswahl{FAnker, FPosition};
    const QString text = zeile >= 0 && zeile < FEintraege.size() ? FEintraege[zeile].Text : QString();
    close();
    if (feld && zeile >= 0)
        RunReportingErrors([&] {
            SetzeFeldAuswahl(feld, auswahl);
            WriteText(feld, text);
        });
}

void TfrmTextbausPopup::keyPressEvent(QKeyEvent *event)
{
    // Handled without the base class, which could emit itemActivated and so take the block over
    // twice.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Uebernehmen();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QListWidget::keyPressEvent(event);
}
