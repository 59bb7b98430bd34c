#pragma once
// TXMLAtrImport: the XML order import. It reads an order document (a shop's
// order export, an order file, a marketplace list turned into XML) by an
// XMLImportDefinition into orders held in field bags (xmlbags.h), then
// normalises each order. It knows nothing of the order document's layout:
// the definition mirrors it (xmlfolower.h) and says at each element what
// its attributes and text mean:
//
//   NewData="Auftrag"      a new order; it and its bag become current
//           "KunAdresse", "AtrAdresse", "LfrAdresse"
//                          the current order's address becomes the bag
//           "Atrpos"       a new position of the current order becomes the bag
//           "AuftragData"  the current order becomes the bag
//           "AtrposData"   its last position becomes the bag
//   X="#REF"               the order element's attribute X is written to REF
//   X="@FUNC"              FUNC is called with the order element's attribute X
//   text "#REF" / "@FUNC"  the same with the order element's text, but only
//                          while there is a bag
//
// REF is a field name, optionally after an object word and a full stop:
// KUNADRESSE, ATRADRESSE, LFRADRESSE, AUFTRAG or ATRPOS (the last position,
// made when there is none) address that bag of the current order, which is
// made when there is none; without one, or with another word, the name goes
// to the current bag. Values are entity-decoded.
//
// Defines (first child "Defines" of the definition root, any case): the
// formats (see xmlfolower.h), STEUERINKL ("J", "N" or "0"),
// CONVERTVERSANDKOSTEN and CONVERTNACHNAHMEKOSTEN ("-" or "+"), and the
// comma lists CONVERTLAND, CONVERTZAHLWEISE, CONVERTLIEFERART (name=value)
// and INLAND (names) that the bags' Arrange applies. All but the formats
// are cleared at every run.
//
// A run never raises: parse errors, a failed walk and a shop's status answer
// give false with their lines in the error sink; what does not convert only
// counts in the bag concerned. A run that went on past a parse error marks
// each order that took anything from the broken part of the document (or
// every order, when the definition broke) as incomplete. The orders found stay in the list (also after
// a failure) until the next run. One engine runs once at a time; main thread.

#include "base/stringlist.h"
#include "shop/xmlbags.h"
#include "shop/xmlfolower.h"

#include <QHash>

#include <memory>
#include <vector>

struct TXMLImportDefines {
    QString SteuerInkl;             // "J", "N", "0" or empty
    QString ConvertVersandkosten;   // "-": received gross, booked net; "+": the other way
    QString ConvertNachnahmekosten; // the same for cash-on-delivery fees
    TStringList ConvertLand;        // name=value, names in any case
    TStringList ConvertZahlweise;
    TStringList ConvertLieferart;
    TStringList Inland;             // names in any case
};

class TXMLAtrImport : public TXMLFolower {
public:
    TXMLAtrImport();
    ~TXMLAtrImport() override;

    // Reads the order text by the definition text into the order list and
    // arranges every order found (see the file comment). A document that
    // arrives as bytes is read with XMLDocumentText (xmldocumenttext.h).
    bool Start(const QString &orderText, const QString &definitionText) override;

    // The orders of the last run, in the order they were made.
    int Count() const { return int(FAuftraege.size()); }
    TXMLAuftrag &Auftrag(int index) const { return *FAuftraege.at(size_t(index)); }

    const TXMLImportDefines &Defines() const { return FDefines; }

protected:
    void DefAttributes(const pugi::xml_node &orderElement, const TXMLDefElement &definitionElement) override;
    void XMLTextNode(const pugi::xml_node &orderText, const TXMLDefElement &definitionElement) override;
    void SetDefines(const QString &name, const QString &value) override;

private:
    // False for a value that is none of NewData's.
    bool NewData(const QString &value);
    bool NewDataSelect(const QString &value);
    // The current order is incomplete when it takes anything from the broken part.
    void MarkIfBroken();
    TXMLAuftrag &NewAuftrag();
    // A reference ("#REF" or "@REF") taken apart once: the definition
    // gives the same few for every order.
    enum class TTarget { CurrentBag, KunAdresse, AtrAdresse, LfrAdresse, Auftrag, Atrpos };
    struct TReference {
        bool Function = false;
        TTarget Target = TTarget::CurrentBag;
        QString Name;
    };
    const TReference &ReferenceOf(const QString &reference);
    // The bag a reference addresses; null when it addresses the current
    // bag and there is none.
    TXMLData *Resolve(TTarget target);
    // "#REF": writes value into the field; "@REF": calls the function with it.
    void Assign(const QString &reference, const QString &value);
    bool ArrangeAll();

    std::vector<std::unique_ptr<TXMLAuftrag>> FAuftraege;
    TXMLAuftrag *FCurrentAuftrag = nullptr;
    TXMLData *FCurrentBag = nullptr;
    TXMLImportDefines FDefines;
    QHash<QString, TReference> FReferences;
};
