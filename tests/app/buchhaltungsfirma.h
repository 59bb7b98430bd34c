#pragma once
// A company of the program's own first start whose books are kept: the
// accounting hand-over is on ("Sonstige Fibu") with the money account 1200
// and the accounts of dunning fees (8700) and interest (8710); customer
// 10001 "Meier Bau" gets 2 % discount within 10 days and pays within 30;
// article A1 costs 100,00 net at the full rate (19 %) and books to 8400.
//
// An invoice of ten A1 made in the sales window as a user makes it (number
// of the customer and positions typed) and posted there on 01.03.2026 is,
// worked by hand: 1.000,00 net, 190,00 tax, 1.190,00 gross, 23,80 discount
// until 11.03.2026, 1.166,20 open. Payments are booked in "Offene Posten"
// through the payment dialog, amount and date typed key by key. What the
// books then hold (FIBU, UMSATZ, OFFPOS) is read back by SQL.

#include "datevuebergabe.h"
#include "usersupport/userdriver.h"

#include "documents/opdialoge.h"
#include "finance/datevsink.h"
#include "model/modelclock.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

class BuchhaltungsFirma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(User.Started());
        Heute(QDate(2026, 3, 1));
        for (const auto &[key, value] : {std::pair{"FibuAktiv", "J"}, {"Bu_GeldKto", "1200"},
                                         {"FibuKunKtoMahngebuehr", "8700"}, {"FibuKunKtoMahnzinsen", "8710"}})
            SysSetup().WriteString(QLatin1String(key), QLatin1String(value));
        User.Exec(QStringLiteral(
            "insert into ADRESSEN (LFDNR, NR, ART, NAME, LAND, STEUERINKL, SKONTO, SKONTOTAGE, ZAHLUNGIN) values "
            "(9001, lpad('10001', 8), 'K', 'Meier Bau', 'D', 'N', 2, 10, 30)"));
        User.Exec(QStringLiteral(
            "insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, ERLOESKTO, "
            "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (9101, 'A1', 'A1', "
            "'Kabel', 100, ' 1', '8400', 'N', 'J', 0, 0, 0, 'N')"));
    }

    // The program's clock stands on the day (10 o'clock).
    void Heute(const QDate &tag)
    {
        Tag = tag;
        Uhr.reset();
        Uhr.emplace([tag] { return QDateTime(tag, QTime(10, 0)); });
    }

    // A new document of the kind in the sales window ("Rechnung",
    // "Barrechnung" ...), dated the program's day and for the customer
    // number typed (none: a document without customer), with the article and
    // quantity typed into its first position. Its number as the window shows
    // it.
    QString NeuerBeleg(const QString &art, const QString &kundennr = QStringLiteral("10001"),
                       const QString &menge = QStringLiteral("10"), const QString &artikel = QStringLiteral("A1"))
    {
        User.SideBar(QStringLiteral("Aufträge"));
        User.Menu(QStringLiteral("Aktionen > Neu > ") + art);
        // The customer choice opens for the new document; the user closes it
        // and types the number.
        User.Click(QStringLiteral("Schließen"));
        if (!kundennr.isEmpty())
            User.TypeInto(QStringLiteral("Kundennr."), kundennr);
        User.TypeInto(QStringLiteral("Datum"), Tag.toString(QStringLiteral("dd.MM.yyyy")));
        User.ClickCell(0, QStringLiteral("Artikelnr."));
        User.Type(artikel);
        User.Key(Qt::Key_Return);
        User.Type(menge);
        User.Key(Qt::Key_Return);
        User.Click(QStringLiteral("Speichern"));
        return User.Text(art).trimmed();
    }

    // The invoice of ten A1 (or the quantity and article given) posted from "Aktionen > Buchen".
    QString GebuchteRechnung(const QString &menge = QStringLiteral("10"), const QString &artikel = QStringLiteral("A1"))
    {
        return Gebucht(NeuerBeleg(QStringLiteral("Rechnung"), QStringLiteral("10001"), menge, artikel));
    }
    // The document the sales window shows, posted from "Aktionen > Buchen".
    QString Gebucht(const QString &nr)
    {
        User.Answers().Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
        User.Menu(QStringLiteral("Aktionen > Buchen"));
        return nr;
    }

    // On the active window's page "Liste": a click on the row whose column shows the number.
    void ZeileWaehlen(const QString &spalte, const QString &nummer)
    {
        User.Tab(QStringLiteral("Liste"));
        const QList<QStringList> zeilen = User.GridRows(spalte);
        const int index = int(User.Columns(spalte).indexOf(spalte));
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].value(index).trimmed() == nummer) {
                User.ClickCell(i, spalte);
                return;
            }
        QStringList gezeigt;
        for (const QStringList &zeile : zeilen)
            gezeigt << zeile.value(index).trimmed();
        UserCannot(QStringLiteral("Keine Zeile mit %1 %2 (gezeigt: %3)").arg(spalte, nummer, gezeigt.join(u',')));
    }

    // "Offene Posten" opened, the item of the document chosen in its list.
    void OffenerPosten(const QString &auftragnr)
    {
        User.Menu(QStringLiteral("Aufträge > Offene Posten"));
        ZeileWaehlen(QStringLiteral("Rg.Nr."), auftragnr);
    }

    // The sales window on the document, chosen in its list.
    void BelegWaehlen(const QString &auftragnr)
    {
        User.SideBar(QStringLiteral("Aufträge"));
        ZeileWaehlen(QStringLiteral("Auftragnr."), auftragnr);
    }

    // The document the sales window shows, printed as the kind ("Rechnung",
    // "Barrechnung" ...) from its "Drucken" menu, which posts it as the kind
    // asks (the answers to what the posting asks given in order); the print
    // window that opens then is closed unprinted.
    void Drucken(const QString &art, const QList<QPair<int, QString>> &antworten = {})
    {
        // The first print of a company of the first start takes the catalogue's forms.
        if (User.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt() == 0)
            User.Answers().Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        for (const auto &[antwort, text] : antworten)
            User.Answers().Answer(antwort, text);
        User.Menu(QStringLiteral("Drucken > ") + art);
        User.Key(Qt::Key_Escape);
    }

    // In "Offene Posten": "Zahlungseingang" for the document's item, the
    // amount, the date and (when given) the money account typed into the
    // payment dialog (the questions the dialog asks are answered before);
    // then the window is closed again.
    void Zahlung(const QString &auftragnr, const QString &betrag, const QString &datum,
                 const QString &geldKto = QString())
    {
        OffenerPosten(auftragnr);
        ZahlungseingangAktuell([this, betrag, datum, geldKto](TfrmOPZahlE *) {
            User.TypeInto(QStringLiteral("Zahlbetrag"), betrag);
            User.TypeInto(QStringLiteral("Buchungsdatum"), datum, Qt::Key_unknown);
            if (!geldKto.isEmpty())
                User.TypeInto(QStringLiteral("Geldkonto"), geldKto);
            User.Click(QStringLiteral("OK"));
        });
        User.Click(QStringLiteral("Schließen"));
    }

    // In "Offene Posten": "Zahlungseingang" for the item the window stands
    // on, the steps taken in the payment dialog that opens.
    void ZahlungseingangAktuell(std::function<void(TfrmOPZahlE *)> schritte)
    {
        User.WhenDialog<TfrmOPZahlE>(std::move(schritte));
        User.Click(QStringLiteral("Zahlungseingang"));
        User.Choose(QStringLiteral("aktuellen offenen Posten"));
        EXPECT_EQ(User.DialogsExpected(), 0);
    }

    // The document's lines in FIBU of the kind, in order: "Soll/Haben Brutto"
    // and what the text says the line is ("Skonto", "Mahngebühr" ... before
    // its colon; nothing for the payment or the invoice itself).
    QStringList Fibu(const QString &auftragnr, const QString &buchart = QStringLiteral("KD-ZE"))
    {
        return FibuListe(auftragnr, buchart,
                         QStringLiteral("coalesce(F.SOLLKTO, '') || '/' || coalesce(F.HABENKTO, '') || ' ' || "
                                        "cast(F.BRUTTO as numeric(15,2)) || case when F.BUCHUNGSTEXT containing ': ' "
                                        "then ' ' || substring(F.BUCHUNGSTEXT from 1 for position(': ' in "
                                        "F.BUCHUNGSTEXT) - 1) else '' end"));
    }
    // Their booking texts, in order.
    QStringList FibuTexte(const QString &auftragnr, const QString &buchart = QStringLiteral("KD-ZE"))
    {
        return FibuListe(auftragnr, buchart, QStringLiteral("'<' || coalesce(F.BUCHUNGSTEXT, '') || '>'"));
    }
    QStringList FibuListe(const QString &auftragnr, const QString &buchart, const QString &ausdruck)
    {
        return User
            .Value(QStringLiteral("select list(Z, ' | ') from (select %1 as Z from FIBU F join AUFTRAG A on "
                                  "A.LFDNR = F.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%2' and F.BUCHART = '%3' "
                                  "order by F.LFDNR)")
                       .arg(ausdruck, auftragnr, buchart))
            .toString()
            .split(QStringLiteral(" | "), Qt::SkipEmptyParts);
    }

    // One value of the document's open item, its payments or itself.
    QString Posten(const QString &auftragnr, const QString &ausdruck)
    {
        return User
            .Value(QStringLiteral("select %1 from OFFPOS O join AUFTRAG A on A.LFDNR = O.AUFTRAGLFDNR where "
                                  "trim(A.AUFTRAGNR) = '%2'")
                       .arg(ausdruck, auftragnr))
            .toString();
    }
    QStringList Zahlungen(const QString &auftragnr)
    {
        return User
            .Value(QStringLiteral("select list(cast(U.ZAHLBETRAG as numeric(15,2)), ' ') from UMSATZ U join "
                                  "AUFTRAG A on A.LFDNR = U.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%1'")
                       .arg(auftragnr))
            .toString()
            .split(u' ', Qt::SkipEmptyParts);
    }

    // What the customer's account 10001 holds of the document: its debits
    // less its credits in FIBU ("0.00" once the document is settled there).
    QString Kundenkonto(const QString &auftragnr)
    {
        return User
            .Value(QStringLiteral("select cast(cast(coalesce(sum(case when F.SOLLKTO = '10001' then F.BRUTTO else 0 "
                                  "end) - sum(case when F.HABENKTO = '10001' then F.BRUTTO else 0 end), 0) as "
                                  "numeric(15,2)) as varchar(20)) from FIBU F join AUFTRAG A on A.LFDNR = "
                                  "F.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%1'")
                       .arg(auftragnr))
            .toString();
    }

    // "Extras > Daten an Fibu/Datev übergeben", the batch handed over to
    // DATEV into the folder: its lines.
    QStringList AnDatev(const QString &ordner)
    {
        User.Menu(QStringLiteral("Extras > Daten an Fibu/Datev übergeben"));
        DatevUebergeben(User, ordner);
        QFile datei(QDir(ordner).filePath(Finance::kDatevDateiName));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return QString::fromLatin1(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The value of the field in the batch's first line of the amount ("Umsatz" in cents).
    static QString DatevFeld(const QStringList &zeilen, const QString &umsatz, const QString &feld)
    {
        for (const QString &zeile : zeilen) {
            const QStringList felder = zeile.split(u'\t');
            if (!felder.contains(QStringLiteral("Umsatz=") + umsatz))
                continue;
            for (const QString &f : felder)
                if (f.startsWith(feld + u'='))
                    return f.mid(feld.size() + 1);
            return QString();
        }
        return QStringLiteral("(keine Zeile)");
    }

    TUserDriver User;
    QDate Tag;
    std::optional<TModelClockScope> Uhr;
};
