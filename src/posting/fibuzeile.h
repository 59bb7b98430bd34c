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
};

class TFibuSchreiber {
public:
    explicit TFibuSchreiber(TZNDBProvider &provider);
    ~TFibuSchreiber();
    TFibuSchreiber(const TFibuSchreiber &) = delete;
    TFibuSchreiber &operator=(const TFibuSchreiber &) = delete;

    // The new line's LFDNR.
    qint64 Einfuegen(const TFibuZeile &zeile);

private:
    TZNDBProvider &FProvider;
    std::unique_ptr<TBoundStatement> FNeu;
    std::unique_ptr<TBoundStatement> FInsert;
};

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

