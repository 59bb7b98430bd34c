#pragma once
// The company of buchhaltungsfirma.h, its sender line entered, whose
// documents are printed as the customer receives them: the sales window's
// "Drucken" menu, output "Datei" and "Speichern" in the print window, and
// the PDF read back as text (pdftotext -layout), page by page.

#include "buchhaltungsfirma.h"

#include "../printing/printtestsupport.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

class BelegDruckFirma : public BuchhaltungsFirma {
protected:
    void SetUp() override
    {
        BuchhaltungsFirma::SetUp();
        // The firm's sender line, as the firm entered it: its documents go out without asking.
        SysSetup().WriteString(QStringLiteral("FensterAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3"));
    }

    // The document the sales window shows, printed as the kind ("Rechnung",
    // "Barrechnung" ...) into a file; the dialogs its posting opens are met
    // by what the test prepared. The text of the file, its pages parted by
    // form feeds; empty when nothing was written.
    QString DruckeDatei(const QString &art)
    {
        static int nummer = 0;
        Hooks.ExportFile = Dir.filePath(QStringLiteral("beleg-%1.pdf").arg(++nummer));
        if (User.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt() == 0)
            User.Answers().Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        User.Menu(QStringLiteral("Drucken > ") + art);
        return SpeichernAlsDatei();
    }

    // In the print window in front: output "Datei", "Speichern"; the text
    // of the file written (empty when none was). The window stays open.
    QString SpeichernAlsDatei()
    {
        if (Hooks.ExportFile.isEmpty() || QFile::exists(Hooks.ExportFile)) {
            static int weitere = 0;
            Hooks.ExportFile = Dir.filePath(QStringLiteral("weitere-%1.pdf").arg(++weitere));
        }
        User.Click(QStringLiteral("Datei"));
        User.Click(QStringLiteral("Speichern"));
        User.Wait();
        return QFile::exists(Hooks.ExportFile) ? PdfText(Hooks.ExportFile) : QString();
    }

    // The line of the text that holds the words (blanks squeezed), empty for none.
    static QString Zeile(const QString &text, const QString &worte)
    {
        for (const QString &zeile : text.split(u'\n'))
            if (zeile.simplified().contains(worte))
                return zeile.simplified();
        return QString();
    }
    // What follows the caption ("Datum:") on its line up to the next blank;
    // "-" when the caption is not there.
    static QString Nach(const QString &text, const QString &beschriftung)
    {
        const QRegularExpression muster(QStringLiteral("(^|\\s)%1 *(\\S*)").arg(QRegularExpression::escape(beschriftung)));
        for (const QString &zeile : text.split(u'\n'))
            if (const QRegularExpressionMatch m = muster.match(zeile); m.hasMatch())
                return m.captured(2);
        return QStringLiteral("-");
    }
    // The amount that ends that line ("1.234,56" or "-2,38"), empty for none.
    static QString Betrag(const QString &text, const QString &worte)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("(-?[0-9.]+,[0-9]{2})$")).match(Zeile(text, worte));
        return m.hasMatch() ? m.captured(1) : QString();
    }
    // "1.234,56" as cents.
    static qint64 Cent(const QString &betrag)
    {
        QString ziffern = betrag;
        ziffern.remove(u'.').remove(u',');
        return ziffern.toLongLong();
    }

    // What the window shows beside the caption (a value read, not typed:
    // the totals below the positions).
    QString Angezeigt(const QString &caption) const
    {
        QWidget *fenster = User.ActiveWindow();
        for (QLabel *label : fenster->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text() != caption)
                continue;
            const QRect at(label->mapToGlobal(QPoint(0, 0)), label->size());
            QLabel *naechster = nullptr;
            for (QLabel *wert : fenster->findChildren<QLabel *>()) {
                const QRect r(wert->mapToGlobal(QPoint(0, 0)), wert->size());
                if (wert == label || !wert->isVisible() || r.left() <= at.right() || r.top() > at.center().y() ||
                    at.center().y() > r.bottom())
                    continue;
                if (!naechster || r.left() < naechster->mapToGlobal(QPoint(0, 0)).x())
                    naechster = wert;
            }
            if (naechster)
                return naechster->text();
        }
        return QString();
    }

    QTemporaryDir Dir;
    TPrintTestHooks Hooks;
};
