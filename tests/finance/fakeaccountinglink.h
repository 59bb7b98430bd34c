#pragma once
// A fake of the accounting program's interface library: records every call
// with its number arguments and the bytes of its input buffers, and answers
// from a script (per entry point, in order; unscripted calls answer 1 for
// WQRX_Status and 0 for the others, writing nothing). Like the library it
// loads only an existing file, binds only while loaded and answers
// kWQRXKeinInit for an entry point that is not bound.
//
//   TFakeLinkInstall fake;                       // OpenWQRX makes fakes now
//   fake->Script["WQRX_HoleKonto"] << TFakeAnswer{1, {"8400", "Erl\xF6se"}, {}};
//   ...
//   EXPECT_EQ(fake->Calls.last().Numbers, (QList<qint64>{0, 7, 1, 0, 0}));

#include "finance/accountinglink.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>

struct TFakeCall {
    QString Name;
    QList<qint64> Numbers;     // the number arguments, in order
    QList<QByteArray> Bytes;   // the input texts and records, as sent
};

struct TFakeAnswer {
    int32_t Result = 0;
    QList<QByteArray> Texts;   // the output buffers in order, each cut to its width
    QList<int32_t> Numbers;    // the output numbers in order
};

struct TFakeLinkState {
    QList<TFakeCall> Calls;
    QHash<QString, QList<TFakeAnswer>> Script;
    QSet<QString> Missing;     // entry points the library lacks
    QStringList Bound;         // entry points asked for, in order
    QString LoadedFile;        // empty while nothing is loaded
    int Loads = 0, Unloads = 0;

    // The calls of one entry point.
    QList<TFakeCall> CallsOf(const QString &name) const;
};

class TFakeAccountingLink : public Finance::AccountingLink {
public:
    explicit TFakeAccountingLink(std::shared_ptr<TFakeLinkState> state) : F(std::move(state)) {}

    bool Load(const QString &fileName, QString &error) override;
    bool Bind(Finance::TWQRXEntry entry) override;
    void Unload() override;

    int32_t WQRX_Status() override;
    int32_t WQRX_HoleMandantenNr(int32_t null, char *name) override;
    int32_t WQRX_HoleStapelNr(int32_t null, int32_t mandantenNr, char *name) override;
    int32_t WQRX_ExistiertKonto(int32_t mandantenNr, const char *kontoNr, int32_t kontoArt) override;
    int32_t WQRX_Peko(int32_t modus, int32_t kontoArt, const char *record, int32_t fehlerZeigen) override;
    int32_t WQRX_Zahlungsziel(int32_t mandantenNr, int32_t eins, int32_t null, const char *kurzName,
                              int32_t skontoTage, const char *prozent1, int32_t tageB, const char *prozent2,
                              int32_t nettoTage, int32_t d, int32_t e, const char *bezeichnung, int32_t zahlart,
                              int32_t fehlerZeigen) override;
    int32_t WQRX_HoleZahlungsziel(int32_t null, int32_t mandantenNr, char *kurzName, int32_t *skontoTage,
                                  char *prozent1, int32_t *tageB, char *prozent2, int32_t *nettoTage, int32_t *d,
                                  int32_t *e, char *bezeichnung, int32_t *zahlart, int32_t nummer,
                                  int32_t *naechsteNummer) override;
    int32_t WQRX_BuchungEinfuegen(const char *record, int32_t fehlerZeigen) override;
    int32_t WQRX_HoleKonto(int32_t null, int32_t mandantenNr, int32_t kontoArt, int32_t null2, int32_t null3,
                           char *kontoNr, char *name, char *dritter) override;

private:
    bool IsBound(Finance::TWQRXEntry entry) const;
    // Records the call and takes its scripted answer (the default when none).
    TFakeAnswer Take(Finance::TWQRXEntry entry, QList<qint64> numbers, QList<QByteArray> bytes);

    std::shared_ptr<TFakeLinkState> F;
    QSet<int> FBound;
};

// OpenWQRX makes fakes on one shared state for the scope; afterwards the
// library backend returns and the program's object is freed.
class TFakeLinkInstall {
public:
    TFakeLinkInstall();
    ~TFakeLinkInstall();
    TFakeLinkState *operator->() const { return FState.get(); }
    TFakeLinkState &State() const { return *FState; }

private:
    std::shared_ptr<TFakeLinkState> FState = std::make_shared<TFakeLinkState>();
    Finance::TAccountingLinkFactory FPrevious;
};
