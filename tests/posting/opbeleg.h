#pragma once
// A company for the open-item postings: tax keys " 0" (0 %), " 1" (19 %)
// and " 2" (7 %) with their accounts and Halvex codes, a customer 4711 in
// Germany, an article, the accounting hand-over as each test sets it, and
// the SQL checks every open-item posting must leave true. OpBelegSchichten
// runs a test on each access layer.

#include "postingsupport/postingdb.h"

#include "model/btobj.h"
#include "posting/postingservices.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QStringList>
#include <gtest/gtest.h>

class OpBeleg : public ::testing::Test {
protected:
    // The company through the access layer named.
    explicit OpBeleg(const QString &schicht = QStringLiteral("IBObjects")) : Db(QString(), schicht) {}

    void SetUp() override
    {
        Db.Exec(QStringLiteral(
            "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values (gen_id(GEN_LFDNR, 1), ' 0', "
            "0, 0, '1983-01-01');"
            "update STSATZ set ERLOESKTO='84' || trim(STEUERSATZ) || '0', KOSTENKTO='34' || trim(STEUERSATZ) || '0', "
            "UMSSTKTO='17' || trim(STEUERSATZ) || '6', VORSTKTO='15' || trim(STEUERSATZ) || '6', "
            "SKTUMSSTKTO='87' || trim(STEUERSATZ) || '6', SKTVORSTKTO='37' || trim(STEUERSATZ) || '6', "
            "STSATZHALVEX=trim(STEUERSATZ)"));
        BTGStSatz().MustReload();
        Setze("FibuAktiv", "J");
        Setze("Bu_GeldKto", "1200");
        Setze("Bu_AufwGeldKto", "1210");
        Setze("FibuKunKtoMahngebuehr", "8700");
        Setze("FibuKunKtoMahnzinsen", "8710");
        Setze("FibuZEBuchtext", "RG [#RGNR] #KDNR");
        Kunde = Db.Adresse(QStringLiteral("4711"), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set LAND='D', UMSATZ=0 where LFDNR=%1").arg(Kunde));
        Artikel = Db.Artikel(QStringLiteral("A1"), QStringLiteral("ERLOESKTO='8000'"));
    }
    void TearDown() override { PostingServices() = {}; }

    static void Setze(const char *key, const char *value)
    {
        SysSetup().WriteString(QLatin1String(key), QString::fromUtf8(value));
    }

    // An invoice to the customer: net 1000.00 at 19 % (gross 1190.00), 2 %
    // discount for 10 days, payable in 30 days, dated 01.03.2026; one line
    // of 10 units at 100.00. With netto2 a second line at 7 %.
    int Rechnung(const QString &nummer, const QString &weitere = QString())
    {
        const int rg = Db.Beleg("A", 4, nummer,
                                QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='4711', DATUM='2026-03-01', ENDBETRAG=1190, "
                                               "ENDBETRAG1NETTO=1000, STEUER1=190, ENDBETRAG2NETTO=0, STEUER2=0, "
                                               "ENDBETRAGSKONTIERBAR=1190, ENDBETRAG1NETTOSKONTIERBAR=1000, "
                                               "ENDBETRAG2NETTOSKONTIERBAR=0, SKONTO=2, SKONTOTAGE=10, ZAHLUNGIN=30")
                                    .arg(Kunde));
        if (!weitere.isEmpty())
            Db.Exec(QStringLiteral("update AUFTRAG set %1 where LFDNR=%2").arg(weitere).arg(rg));
        Db.Position(rg, Artikel, QStringLiteral("10"), QStringLiteral("100"),
                    QStringLiteral("GPREIS=1000, GPREISNETTO=1000, PREISANZEIGEN='J'"));
        return rg;
    }

    TZNObjHandle<TAtrBst> Beleg(int lfdnr)
    {
        TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
        beleg->OpenLfdnr(lfdnr);
        return beleg;
    }

    TZNObjHandle<TOffpos> Posten(int beleg)
    {
        TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
        op->Set_FltAuftragLfdnr(beleg);
        op->Open();
        return op;
    }

    TBcd OP(int beleg, const char *spalte)
    {
        return Db.Decimal(QStringLiteral("select %1 from OFFPOS where AUFTRAGLFDNR=%2").arg(QLatin1String(spalte)).arg(beleg));
    }

    // The dialog confirms the amount and the booking date.
    void Zahlt(const char *betrag, const QDate &tag)
    {
        const TBcd b = Bcd(betrag);
        PostingServices().OPZahlE = [b, tag](TOPZahlE &d) {
            d.Zahlbetrag = b;
            d.Datum = QDateTime(tag, QTime(0, 0));
            return true;
        };
    }

    // Every breach of what the accounting lines must satisfy.
    QStringList FibuBrueche()
    {
        QStringList brueche;
        for (const QString &z : Db.Column(QStringLiteral(
                 "select LFDNR || ' ' || coalesce(BUCHUNGSTEXT, '') from FIBU where coalesce(SOLLKTO, '') = '' or "
                 "coalesce(HABENKTO, '') = '' or BRUTTO <> coalesce(NETTO, 0) + coalesce(STEUERBETRAG, 0)")))
            brueche << QStringLiteral("FIBU-Zeile unvollständig: ") + z;
        return brueche;
    }

    // The customer-account lines of the document, the archive included:
    // debit positive, credit negative.
    TBcd KundenSaldo(int beleg)
    {
        const QString teil = QStringLiteral(
            "select sum(case when SOLLKTOART='D' then BRUTTO else 0 end) - sum(case when HABENKTOART='D' then BRUTTO "
            "else 0 end) from %1 where AUFTRAGLFDNR=%2");
        return Db.Decimal(teil.arg(QStringLiteral("FIBU")).arg(beleg))
               + Db.Decimal(teil.arg(QStringLiteral("FIBUARCHIV")).arg(beleg));
    }

    TPostingDatabase Db;
    int Kunde = 0, Artikel = 0;
};

// The same company on each access layer: TEST_P(...) with the layer's name as parameter.
template <class Basis>
class OpBelegSchichten : public ::testing::WithParamInterface<const char *>, public Basis {
protected:
    OpBelegSchichten() : Basis(QLatin1String(this->GetParam())) {}
};
