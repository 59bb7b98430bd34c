#pragma once
// One accounting line of FIBU as the open-item postings write it, the
// settings they share and the tax keys " 0", " 1", " 2" of a document.
//
//   TFibuZeile zeile;
//   zeile.Buchart = QStringLiteral("KD-ZE");
//   zeile.SollKto = geldKto; zeile.SollKtoArt = QStringLiteral("S"); ...
//   TFibuSchreiber(provider).Einfuegen(zeile);
//
// Texts are cut to their column widths, amounts are written exactly as
// given (the callers round where the posting rounds), an empty date stays
// NULL. The writer runs in the transaction of its connection.

#include "base/bcd.h"
#include "db/znpoolobject.h"
#include "db/zndbobject.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

class TBoundStatement;
class TBTGStSatzItem;
class TZNDBProvider;

struct TFibuZeile {
    qint64 AuftragLfdnr = 0;
    QString Buchart;
    QDateTime Datum;
    QString Steuersatz;
    QString Beleg;
    QString Buchungstext;
    QString SollKto, SollKtoArt;
    QString HabenKto, HabenKtoArt;
    TBcd SteuerProzent, SteuerBetrag, Netto, Brutto, SkontoProzent, Skonto;
    QDateTime Faellig;
    qint64 UmsatzLfdnr = 0; // the payment (UMSATZ) the line belongs to; 0: none
};

class TFibuSchreiber {
public:
    explicit TFibuSchreiber(TZNDBProvider &provider);
    ~TFibuSchreiber();
    TFibuSchreiber(const TFibuSchreiber &) = delete;
    TFibuSchreiber &operator=(const TFibuSchreiber &) = delete;

    // The new line's LFDNR. A line without a payment of its own belongs to
    // Zahlung when that is set.
    qint64 Einfuegen(const TFibuZeile &zeile);

    // The payment whose lines the writer writes now (its UMSATZ row): its
    // line, its fee and interest lines and the discount of the item it
    // settles, so that taking it back finds them and no other payment's.
    qint64 Zahlung = 0;

private:
    TZNDBProvider &FProvider;
    std::unique_ptr<TBoundStatement> FNeu;
    std::unique_ptr<TBoundStatement> FInsert;
};

// The condition (on FIBU, unaliased) of a line on its way to accounting: a
// hand-over marked it before its target got it, and has not closed it
// (archived, deleted, stamped or failed) with its receipt; only the end of
// that hand-over knows whether accounting has it.
inline const QString kFibuUnterwegs = QStringLiteral(
    "exists (select 1 from FIBUUEBERGABE M where M.FIBULFDNR = FIBU.LFDNR and M.QUITTUNG = 'N' and not exists "
    "(select 1 from FIBUUEBERGABE Q where Q.FIBULFDNR = M.FIBULFDNR and Q.LAUF = M.LAUF and Q.QUITTUNG = 'J'))");
// The condition of a line that waits in the program: neither handed over
// nor on its way. Only such a line may be deleted or merged; any other is
// reversed, for accounting may have it.
inline const QString kFibuWartend = QStringLiteral("FIBUTRANSAM is null and not ") + kFibuUnterwegs;

// The text before a reversing line's own text.
inline const QString kFibuStorno = QStringLiteral("Storno: ");
// What the lines of FIBU and FIBUARCHIV that the condition selects (its
// parameters in werte) still add up to, netted per accounts, account kinds,
// tax key, voucher, text (a reversal's "Storno: " left off) and tax
// percentage: one line per group whose amounts are not all zero, as the
// group's first line with the sums. The caller dates them.
QList<TFibuZeile> FibuNetto(TZNDBProvider &provider, const QString &bedingung,
                            const QList<QPair<QString, QVariant>> &werte);
// The reversal of a line: negated amounts, "Storno: " before its text, the date given.
TFibuZeile FibuStornoZeile(TFibuZeile z, const QDateTime &datum);

// Column widths of FIBU the texts are cut to.
constexpr int FibuBelegBreite = 10;
constexpr int FibuBuchungstextBreite = 60;
constexpr int FibuKontoBreite = 8;

// The accounting hand-over (FibuAktiv), trimmed and in capitals: "N", "E",
// "D", "J" or "HX".
QString FibuAktiv();
// Documents write accounting lines (neither "N" nor "HX").
bool FibuBelegeAktiv();

// The tax-rate list, read again when it was flagged or has aged.
class TBTGStSatz;
TBTGStSatz &FibuSteuern();
// The tax key " 0", " 1" or " 2" of the tax-rate list; raises EOpBuchung
// with the message (the format takes the key's digit) when the list lacks it.
const TBTGStSatzItem &FibuSteuerSchluessel(int i, const QString &fehlerFormat);
// The date without its time; today when empty.
QDateTime FibuTag(const QDateTime &datum);

// A pooled object of the class on the connection of the given object (a
// thread's own when it was taken in thread mode).
template <class T>
TZNObjHandle<T> OpTake(const TZNDBObject &verbindung)
{
    return PoolHandle(verbindung.ThreadMode() ? T::GetThreadObj(&verbindung.ZNDBProvider(), verbindung.Generator())
                                              : T::GetObj());
}

