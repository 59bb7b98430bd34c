#pragma once
// The banking run's company: the posting's company database (clock fixed at
// 15.03.2026 10:30, user "TST") with the ordering parties of both sides set,
// an output folder of the test's own, and helpers that put customers,
// suppliers, documents and their open items in by SQL.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "dtausreader.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QFile>
#include <QTemporaryDir>

class TBankingDatenbank {
public:
    TBankingDatenbank() : FOrdner(MakeTestDir())
    {
        Setting("BKLABLZ", "37040044");
        Setting("BKLAKtoNr", "532013000");
        Setting("BKLAAuftraggeber", "Müller & Söhne GmbH");
        Setting("BKUBBLZ", "20050550");
        Setting("BKUBKtoNr", "1234-567");
        Setting("BKUBAuftraggeber", "Müller Einkauf");
        Setting("BKLAAusgabePfad", Ordner());
        Setting("BKUBAusgabePfad", Ordner());
    }

    void Setting(const char *key, const QString &value) { SysSetup().WriteString(QLatin1String(key), value); }
    void Setting(const char *key, const char *value) { Setting(key, QString::fromUtf8(value)); }

    QString Ordner() const { return FOrdner->path(); }
    QString Datei(const QString &name) const { return Ordner() + u'/' + name; }

    // An address of the kind ("K", "L") with its bank data and further assignments.
    int Adresse(const QString &nr, const char *art, const QString &blz, const QString &konto,
                const QString &inhaber = QString(), const QString &assignments = QString())
    {
        const int lfdnr = Db.Adresse(nr, QLatin1String(art));
        Db.Exec(QStringLiteral("update ADRESSEN set BLZ = '%1', BANKKTONR = '%2', KONTOINHABER = %3 %4 where LFDNR = %5")
                    .arg(blz, konto, inhaber.isNull() ? QStringLiteral("null") : u'\'' + inhaber + u'\'',
                         assignments.isEmpty() ? QString() : u',' + assignments)
                    .arg(lfdnr));
        return lfdnr;
    }
    int Kunde(const QString &nr, const QString &blz = QStringLiteral("10020030"),
              const QString &konto = QStringLiteral("1000"), const QString &inhaber = QString())
    {
        return Adresse(nr, "K", blz, konto, inhaber);
    }

    // A posted document of the side and kind for the address with the total,
    // paid by "Lastschrift" (sales) or "Überweisung" (purchase), and its open item.
    int Beleg(const char *art, int kind, const QString &nummer, int adresse, const QString &endbetrag,
              const QString &assignments = QString())
    {
        const bool verkauf = QLatin1String(art) == QLatin1String("A");
        QString columns = QStringLiteral("KUNDENLFDNR = %1, ENDBETRAG = %2, ZAHLWEISE = '%3', GEBUCHT = 'J', "
                                         "NAME = 'Name %4', DATUM = '2026-03-01'")
                              .arg(adresse ? QString::number(adresse) : QStringLiteral("null"), endbetrag,
                                   verkauf ? QStringLiteral("Lastschrift") : QString::fromUtf8("Überweisung"), nummer);
        const int lfdnr = Db.Beleg(art, kind, nummer, columns);
        if (!assignments.isEmpty())
            Db.Exec(QStringLiteral("update AUFTRAG set %1 where LFDNR = %2").arg(assignments).arg(lfdnr));
        Offpos(lfdnr, art, adresse);
        return lfdnr;
    }
    int Rechnung(const QString &nummer, int kunde, const QString &endbetrag, const QString &assignments = QString())
    {
        return Beleg("A", 4, nummer, kunde, endbetrag, assignments);
    }
    void Offpos(int beleg, const char *art, int adresse)
    {
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, DATUM, ZAHLBARBIS, "
                               "AUFTRAGSWERT, GEZAHLT, MAHNSTUFE) values (gen_id(GEN_LFDNR, 1), '%1', %2, %3, "
                               "'2026-03-01', '2026-03-31', 0, 0, 0)")
                    .arg(QLatin1String(art))
                    .arg(beleg)
                    .arg(adresse ? QString::number(adresse) : QStringLiteral("null")));
    }
    void Markieren(int beleg)
    {
        Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MATRBSTLFDNR) values "
                               "(gen_id(GEN_LFDNR, 1), 'TST', 'J', %1)")
                    .arg(beleg));
    }

    // The stamps of the document and of its open item ("" when empty).
    QString Stempel(int beleg)
    {
        return Db.Value(QStringLiteral("select coalesce(cast(A.BNKUEBERGAM as varchar(24)), '') || '/' || "
                                       "coalesce(A.BNKUEBERGVON, '') || '/' || coalesce(cast((select first 1 "
                                       "O.BNKUEBERGAM from OFFPOS O where O.AUFTRAGLFDNR = A.LFDNR) as varchar(24)), "
                                       "'') from AUFTRAG A where A.LFDNR = %1")
                            .arg(beleg))
            .toString();
    }
    int Gestempelt()
    {
        return Db.Count(QStringLiteral("select count(*) from AUFTRAG where BNKUEBERGAM is not null")) +
               Db.Count(QStringLiteral("select count(*) from OFFPOS where BNKUEBERGAM is not null"));
    }

    TDtausDatei Lesen(const QString &name) const
    {
        QFile file(Datei(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("keine Datei " + name.toStdString());
        return ReadDtaus(file.readAll());
    }

    TPostingDatabase Db;

private:
    std::unique_ptr<QTemporaryDir> FOrdner;
};

// The stamps of a run at the fixed clock.
inline const QString kStempelJetzt = QStringLiteral("2026-03-15 10:30:00.0000/TST/2026-03-15 10:30:00.0000");
inline const QString kOhneStempel = QStringLiteral("//");
