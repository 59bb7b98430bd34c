#pragma once
// TImpAuftragUebernahme: staged orders (IMPAUFTRAG rows) taken over into
// sales documents. GUI-free: the imported-orders window asks its questions
// and hands the rows over one by one; a test does the same.
//
//   TImpAuftragUebernahme uebernahme(*rows, parser, abgleich, log);
//   uebernahme.UebernehmeAuftrag();           // the current row of rows
//   log.Add(uebernahme.Zusammenfassung());
//
// Before anything is written, an order is refused (logged, counted as
// failed, left staged) when its document broke off within it or when one
// of its numbers could not be read: a price of 0,00 is no price. Texts
// longer than their columns are cut with a warning, and the summary names
// the orders stored with texts cut. The address counts of the summary are
// those of stored orders.
//
// One row is one transaction: its addresses (the customer matching of
// TImpAuftragKunde), the document with its header, its positions built in
// the positions tree (articles found by number or EAN and, when the
// settings say so, written into the article master), the voucher, shipping
// and cash-on-delivery lines, and the row marked taken over. Any error of
// the program's exception base rolls the whole order back; it is logged
// ("Fehler: class.message") and counted, and the next row follows. Only an
// order block commits what it did (the address assignments) without a
// document.
//
// The positions tree may ask what it asks in the document editor; a
// refusal (an article refused, a quantity not allowed) fails the order,
// so that no document is made with lines missing. An article number longer
// than the column names no article: it is looked up by its EAN only, and a
// position without an article keeps no cut number (the cut one may be
// another article's) but the order's number at the end of its text. That,
// a negative quantity, a position without quantity (it takes 1) and a price
// of 0,00 are warned of in the log, and the summary names their orders. The tree's offer to
// write a changed price into the article master is not made: what goes
// into the master is decided by the import's own settings.

#include "base/bcd.h"

#include <QString>
#include <QStringList>
#include <functional>

class TCustomAtrBst;
class TCustomImpAuftragNoData;
class TCustomQArtikel;
class TImpAuftragKunde;
class TImpAuftragParser;
class TStringList;
class TXMLAtrpos;
class TXMLAuftrag;
class TXMLData;
class TZNDBObject;
class TAPNode;
class TAPRootNode;

// The company's settings of the take-over ("AtrXMLImp..." keys).
struct TImpUebernahmeEinstellungen {
    int AtrArt = 4;              // the document kind
    bool Nummernkreis = false;   // numbers always from the range
    bool DatumUebern = false;    // the order's date becomes the document's
    bool AdrFromKunde = false;   // the document address from the customer
    bool ArtikelNeu = false;     // missing articles are made
    bool ArtikelExists = false;  // found articles take the written fields
    bool ArtBezText = true;      // an empty text takes the description

    static TImpUebernahmeEinstellungen Lesen();
};

class TImpAuftragUebernahme {
public:
    TImpAuftragUebernahme(TCustomImpAuftragNoData &rows, TImpAuftragParser &parser, TImpAuftragKunde &abgleich,
                          TStringList &log);

    TImpUebernahmeEinstellungen Einstellungen;
    // Called after each log line that the user should see at once.
    std::function<void()> Repaint;

    // Takes the current row over (see the file comment). A row taken over
    // before is skipped with a message while its document exists, and asked
    // for again when it was deleted since.
    void UebernehmeAuftrag();
    // The log text of the counts.
    QString Zusammenfassung() const;

private:
    struct TLauf;
    bool SchonUebernommen();
    // Counts the order as failed and says why it stays staged.
    void Abgelehnt(const QString &grund);
    // False (said) for an order read incomplete or with a number that is none.
    bool Uebernehmbar(const TXMLAuftrag &auftrag);
    // The object's rows get their texts cut to their columns when posted.
    void TexteKuerzen(TZNDBObject &objekt);
    // True when the order's transaction was committed.
    bool Uebernehmen(const TXMLAuftrag &auftrag, int art);
    bool Adressen();
    void Kopf(TLauf &lauf);
    void Positionen(TLauf &lauf);
    // The position of the bag, the index-th (from 1) of the order.
    void AddAtrpos(TLauf &lauf, const TXMLAtrpos &bag, int index);
    // Warns of what the order's position holds that may be a mistake.
    void PruefePosition(const TLauf &lauf, const TXMLAtrpos &bag, const TAPNode &node, int index);
    void Warnung(const QString &text);
    TCustomQArtikel *FindArtikel(TLauf &lauf, const TXMLAtrpos &bag);
    void WriteIntoArtikel(TLauf &lauf, const TXMLAtrpos &bag, bool found);
    // An extra line: description, quantity, amount, the order's field of
    // its tax rate (none: the default key), the define converting the
    // amount and the order's field saying it came gross.
    struct TZusatzZeile {
        QString Titel;
        TBcd Menge, Betrag;
        QString SteuerFeld, Umrechnung, BruttoFeld;
    };
    void ZusatzZeile(TLauf &lauf, const TZusatzZeile &zeile);
    void AddGutschein(TLauf &lauf);
    void AddVersandkosten(TLauf &lauf);
    void AddNachnahmekosten(TLauf &lauf);
    void Log(const QString &line);

    TCustomImpAuftragNoData &FRows;
    TImpAuftragParser &FParser;
    TImpAuftragKunde &FAbgleich;
    TStringList &FLog;
    int FGekuerzt = 0;         // texts cut in the current order
    QStringList FGekuerztBei;  // the orders stored with texts cut
    int FGewarnt = 0;          // warnings of the current order's positions
    QStringList FGewarntBei;   // the orders stored with such warnings
};

// The document kind of an order: the setting, or the order's own
// AUFTRAGART when it reads as 1 to 6 or 9.
int ImpAuftragArt(int einstellung, const TXMLAuftrag &auftrag);
// The tax key of the first rate that equals the rate today (a rate below 1
// taken times 100); empty when no key has it.
QString ImpSteuersatzVonProzent(const TBcd &rate);
