#pragma once
// Helpers of the DTAUS tests: a writer with an ordering party set, payments
// put in from a table, and the file's bytes.

#include "finance/qtxdtaus.h"

#include <QBuffer>
#include <QDate>
#include <QString>

// One payment as a caller fills the current record.
struct TTestZahlung {
    qint32 BLZ = 10020030;
    QString Kontonummer = QStringLiteral("1000");
    QString Name = QStringLiteral("Anna Schmidt");
    QString Verwendungszweck = QStringLiteral("Rechnung 1");
    TBcd Betrag = TBcd(10);
    int Zahlungsart = 1;
    qint64 InterneNummer = 0;
};

// Debits of "Müller & Söhne GmbH (Köln)", bank code 37040044, account
// 532013000, created on 1 March 2024 for 5 March.
inline void SetAuftraggeber(Finance::TqtxDTAUS &dta)
{
    dta.SetLastschriften(true);
    dta.SetKundendiskette(true);
    dta.SetBLZ(37040044);
    dta.SetKontonummer(QStringLiteral("532013000"));
    dta.SetKundenname(QStringLiteral("Müller & Söhne  GmbH (Köln)"));
    dta.SetErstellungsdatum(QDate(2024, 3, 1));
    dta.SetAusfuehrungstermin(QDate(2024, 3, 5));
}

inline void FillZahlung(Finance::TqtxDTAUS &dta, const TTestZahlung &z)
{
    Finance::tDTA_AktuellerDatensatz &record = dta.AktuellerDatensatz();
    record.BLZ = z.BLZ;
    record.Kontonummer = z.Kontonummer;
    record.Name = z.Name;
    record.Verwendungszweck = z.Verwendungszweck;
    record.Betrag = z.Betrag;
    record.Zahlungsart = z.Zahlungsart;
    record.InterneNummer = z.InterneNummer;
}

// Append, fill, Post.
inline void AddZahlung(Finance::TqtxDTAUS &dta, const TTestZahlung &z)
{
    dta.Append();
    FillZahlung(dta, z);
    dta.Post();
}

inline QByteArray SavedBytes(Finance::TqtxDTAUS &dta)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    dta.SaveToStream(buffer);
    return bytes;
}

// A text in the file's bytes: Ä, Ö, Ü and ß have the same codes in Latin-1
// and Windows-1252.
inline QByteArray Latin1(const char *utf8) { return QString::fromUtf8(utf8).toLatin1(); }
