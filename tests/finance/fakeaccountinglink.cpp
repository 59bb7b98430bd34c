/*
 * Plays the accounting library for tests by logging calls and replaying prepared answers. Each
 * WQRX_ method tests its binding, hands its inputs to Take, which logs them and picks the answer,
 * and lets Put copy any outputs to the caller. The log and script sit in a state shared with the
 * test and with other links made from it, while the bindings belong to one link. A link must
 * therefore be loaded and then bound before its calls show up in the log.
 */
#include "fakeaccountinglink.h"

#include "finance/wqrx.h"

#include <QFileInfo>
#include <cstring>

using namespace Finance;

namespace {

// A text buffer as sent: up to its NUL.
QByteArray Sent(const char *text)
{
    return QByteArray(text);
}

// Writes a scripted output into a buffer of the width.
void Put(const TFakeAnswer &answer, qsizetype index, char *buffer, int width)
{
    // An answer with too few texts leaves the remaining buffers as the caller set them.
    if (index >= answer.Texts.size())
        return;
    const QByteArray &text = answer.Texts[index];
    // Copies the text's bytes only, cut at width: no NUL is added and no padding, so what stood
    // behind them in the buffer stays.
    std::memcpy(buffer, text.constData(), size_t(qMin<qsizetype>(text.size(), width)));
}

void Put(const TFakeAnswer &answer, qsizetype index, int32_t *number)
{
    if (index < answer.Numbers.size())
        *number = answer.Numbers[index];
}

} // namespace

QList<TFakeCall> TFakeLinkState::CallsOf(const QString &name) const
{
    QList<TFakeCall> calls;
    for (const TFakeCall &call : Calls)
        if (call.Name == name)
            calls << call;
    return calls;
}

bool TFakeAccountingLink::Load(const QString &fileName, QString &error)
{
    // The old library goes first, so a failed load leaves nothing loaded or bound. Loads counts
    // attempts, the failed ones included.
    Unload();
    ++F->Loads;
    if (!QFileInfo(fileName).isFile()) {
        error = fileName + QStringLiteral(": cannot open shared object file: No such file or directory");
        return false;
    }
    F->LoadedFile = fileName;
    return true;
}

bool TFakeAccountingLink::Bind(TWQRXEntry entry)
{
    const QString name = QString::fromLatin1(WQRXEntryName(entry));
    // Noted before the test, so Bound also lists requests that are refused.
    F->Bound << name;
    if (F->LoadedFile.isEmpty() || F->Missing.contains(name))
        return false;
    FBound.insert(int(entry));
    return true;
}

void TFakeAccountingLink::Unload()
{
    // Returns early with nothing loaded, so Unloads counts only real unloads and a repeated call
    // does no harm.
    if (F->LoadedFile.isEmpty())
        return;
    ++F->Unloads;
    F->LoadedFile.clear();
    FBound.clear();
}

bool TFakeAccountingLink::IsBound(TWQRXEntry entry) const
{
    return FBound.contains(int(entry));
}

TFakeAnswer TFakeAccountingLink::Take(TWQRXEntry entry, QList<qint64> numbers, QList<QByteArray> bytes)
{
    const QString name = QString::fromLatin1(WQRXEntryName(entry));
    F->Calls << TFakeCall{name, std::move(numbers), std::move(bytes)};
    // Answers are used up: with two scripted, the third call gets the default. The reference is
    // needed so that takeFirst() shortens the list in the shared state.
    QList<TFakeAnswer> &script = F->Script[name];
    if (!script.isEmpty())
        return script.takeFirst();
    return TFakeAnswer{entry == TWQRXEntry::Status ? 1 : 0, {}, {}};
}

int32_t TFakeAccountingLink::WQRX_Status()
{
    // As in the other entry points, an unbound call returns before Take: it is not logged and uses
    // up no scripted answer.
    if (!IsBound(TWQRXEntry::Status))
        return kWQRXKeinInit;
    return Take(TWQRXEntry::Status, {}, {}).Result;
}

int32_t TFakeAccountingLink::WQRX_HoleMandantenNr(int32_t null, char *name)
{
    if (!IsBound(TWQRXEntry::HoleMandantenNr))
        return kWQRXKeinInit;
    const TFakeAnswer a = Take(TWQRXEntry::HoleMandantenNr, {null}, {});
    Put(a, 0, name, kWQRXNameBreite);
    return a.Result;
}

int32_t TFakeAccountingLink::WQRX_HoleStapelNr(int32_t null, int32_t mandantenNr, char *name)
{
    if (!IsBound(TWQRXEntry::HoleStapelNr))
        return kWQRXKeinInit;
    const TFakeAnswer a = Take(TWQRXEntry::HoleStapelNr, {null, mandantenNr}, {});
    Put(a, 0, name, kWQRXNameBreite);
    return a.Result;
}

int32_t TFakeAccountingLink::WQRX_ExistiertKonto(int32_t mandantenNr, const char *kontoNr, int32_t kontoArt)
{
    if (!IsBound(TWQRXEntry::ExistiertKonto))
        return kWQRXKeinInit;
    // Numbers and texts are logged in separate lists, so kontoArt is Numbers[1] although the text
    // stands between the two parameters.
    return Take(TWQRXEntry::ExistiertKonto, {mandantenNr, kontoArt}, {Sent(kontoNr)}).Result;
}

int32_t TFakeAccountingLink::WQRX_Peko(int32_t modus, int32_t kontoArt, const char *record, int32_t fehlerZeigen)
{
    if (!IsBound(TWQRXEntry::Peko))
        return kWQRXKeinInit;
    // The record is copied at its fixed size and not up to a NUL, so zero bytes inside it reach
    // the log. The caller's buffer must hold kPekoGroesse bytes.
    return Take(TWQRXEntry::Peko, {modus, kontoArt, fehlerZeigen}, {QByteArray(record, kPekoGroesse)}).Result;
}

int32_t TFakeAccountingLink::WQRX_Zahlungsziel(int32_t mandantenNr, int32_t eins, int32_t null,
                                               const char *kurzName, int32_t skontoTage, const char *prozent1,
                                               int32_t tageB, const char *prozent2, int32_t nettoTage, int32_t d,
                                               int32_t e, const char *bezeichnung, int32_t zahlart,
                                               int32_t fehlerZeigen)
{
    if (!IsBound(TWQRXEntry::Zahlungsziel))
        return kWQRXKeinInit;
    // The ten numbers keep their parameter order with the texts left out: skontoTage is
    // Numbers[3].
    return Take(TWQRXEntry::Zahlungsziel,
                {mandantenNr, eins, null, skontoTage, tageB, nettoTage, d, e, zahlart, fehlerZeigen},
                {Sent(kurzName), Sent(prozent1), Sent(prozent2), Sent(bezeichnung)})
        .Result;
}

int32_t TFakeAccountingLink::WQRX_HoleZahlungsziel(int32_t null, int32_t mandantenNr, char *kurzName,
                                                   int32_t *skontoTage, char *prozent1, int32_t *tageB,
                                                   char *prozent2, int32_t *nettoTage, int32_t *d, int32_t *e,
                                                   char *bezeichnung, int32_t *zahlart, int32_t nummer,
                                                   int32_t *naechsteNummer)
{
    if (!IsBound(TWQRXEntry::HoleZahlungsziel))
        return kWQRXKeinInit;
    // Only the inputs are logged, so nummer is Numbers[2] although it stands near the end of the
    // parameters.
    const TFakeAnswer a = Take(TWQRXEntry::HoleZahlungsziel, {null, mandantenNr, nummer}, {});
    Put(a, 0, kurzName, kWQRXKurzNameBreite);
    Put(a, 1, prozent1, kWQRXProzentBreite);
    Put(a, 2, prozent2, kWQRXProzentBreite);
    Put(a, 3, bezeichnung, kWQRXNameBreite);
    // This order fixes the meaning of the answer's Numbers: index 0 is skontoTage, 6 is
    // naechsteNummer. An answer with two numbers sets skontoTage and tageB and leaves the other
    // five alone.
    int32_t *numbers[] = {skontoTage, tageB, nettoTage, d, e, zahlart, naechsteNummer};
    for (qsizetype i = 0; i < qsizetype(std::size(numbers)); ++i)
        Put(a, i, numbers[i]);
    return a.Result;
}

int32_t TFakeAccountingLink::WQRX_BuchungEinfuegen(const char *record, int32_t fehlerZeigen)
{
    if (!IsBound(TWQRXEntry::BuchungEinfuegen))
        return kWQRXKeinInit;
    // The library reads the record of its own interface.
    const int size = F->LoadedFile.endsWith(QLatin1String("WQRX62.so")) ? kBuchungGroesse62 : kBuchungGroesse7;
    // The loaded file's name decides how many bytes are read: a name ending in WQRX62.so, in this
    // case, takes the 62 size, any other name the 7 size. The caller's record must be at least
    // that long.
    return Take(TWQRXEntry::BuchungEinfuegen, {fehlerZeigen}, {QByteArray(record, size)}).Result;
}

int32_t TFakeAccountingLink::WQRX_HoleKonto(int32_t null, int32_t mandantenNr, int32_t kontoArt, int32_t null2,
                                            int32_t null3, char *kontoNr, char *name, char *dritter)
{
    if (!IsBound(TWQRXEntry::HoleKonto))
        return kWQRXKeinInit;
    const TFakeAnswer a = Take(TWQRXEntry::HoleKonto, {null, mandantenNr, kontoArt, null2, null3}, {});
    // An answer with two texts fills kontoNr and name and leaves dritter untouched.
    Put(a, 0, kontoNr, kWQRXKontoNrBreite);
    Put(a, 1, name, kWQRXNameBreite);
    Put(a, 2, dritter, kWQRXDritterTextBreite);
    return a.Result;
}

TFakeLinkInstall::TFakeLinkInstall()
{
    // The lambda holds its own share of the state, so a link stays usable even if it outlives this
    // object.
    FPrevious = SetAccountingLinkFactory([state = FState] { return std::make_unique<TFakeAccountingLink>(state); });
}

TFakeLinkInstall::~TFakeLinkInstall()
{
    // Freed before the factory changes back, so that the program does not go on using a fake after
    // the scope.
    FreeWQRX();
    SetAccountingLinkFactory(std::move(FPrevious));
}
