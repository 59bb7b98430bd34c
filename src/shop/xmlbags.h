#pragma once
// The three bags of an imported order: TXMLAdresse (customer, document and
// delivery address alike), TXMLAtrpos (one position) and TXMLAuftrag (the
// order, owning its three addresses and its positions). Their fields are
// the lists of model/xmlimportfields.h. What each Arrange does after the
// walk is said at the class.

#include "shop/xmldata.h"

class TXMLAuftrag;

// An address. The name VORNAME_NAME is no field: writing it splits the
// trimmed text at its first blank into VORNAME and NAME (a text without a
// blank goes to NAME, and only while NAME is empty); reading it gives
// VORNAME, a blank and NAME.
// Arrange: LAND through CONVERTLAND, then emptied when INLAND lists it;
// ZAHLWEISE and LIEFERART through their lists; ANREDE "m" becomes "Herrn",
// "f" "Frau" (any case).
class TXMLAdresse : public TXMLData {
public:
    explicit TXMLAdresse(TXMLAtrImport &engine);
    QString ClassName() const override { return QStringLiteral("TXMLAdresse"); }
    QString GetValue(const QString &name) const override;
    void SetValue(const QString &name, const QString &text) override;
    void Arrange() override;
};

// A position. Arrange: with the order's currency rate written, EKPREIS
// and EPREIS (where written) become value x rate rounded as unit prices,
// GPREIS as a total price. A rate of zero converts nothing and counts an
// error: prices of zero would be booked as given away.
class TXMLAtrpos : public TXMLData {
public:
    explicit TXMLAtrpos(TXMLAtrImport &engine);
    QString ClassName() const override { return QStringLiteral("TXMLAtrpos"); }
    // Set by the order's Arrange.
    TXMLAuftrag *Auftrag() const { return FAuftrag; }
    void SetAuftrag(TXMLAuftrag *auftrag) { FAuftrag = auftrag; }
    void Arrange() override;

private:
    TXMLAuftrag *FAuftrag = nullptr;
};

// An order with its addresses and positions.
// Functions: TOTAL_CLASS, TOTAL_PREFIX and TOTAL_TAX take a total line of
// the shop (title and value written to TOTAL_TITLE and TOTAL_VALUE before
// them) into shipping, cash-on-delivery, final amount or voucher by its
// class ("ot_shipping", "ot_cod_fee", "ot_total", "ot_gv", any case).
// Arrange: the three addresses; with UMRECHNUNGSKURS written, the written
// amounts VERSANDKOSTEN, NACHNAHMEKOSTEN, ENDBETRAG and GUTSCHEINBETRAG
// multiplied by it unrounded (a rate of zero converts nothing and counts
// an error); ZAHLWEISE and LIEFERART through their lists; then each
// position, with this order as its order.
class TXMLAuftrag : public TXMLData {
public:
    explicit TXMLAuftrag(TXMLAtrImport &engine);
    ~TXMLAuftrag() override;
    QString ClassName() const override { return QStringLiteral("TXMLAuftrag"); }

    TXMLAdresse &KunAdresse() const { return *FKunAdresse; }
    TXMLAdresse &AtrAdresse() const { return *FAtrAdresse; }
    TXMLAdresse &LfrAdresse() const { return *FLfrAdresse; }
    int AtrposCount() const { return int(FAtrpos.size()); }
    TXMLAtrpos &Atrpos(int index) const { return *FAtrpos.at(size_t(index)); }
    // The last position, or null when there is none.
    TXMLAtrpos *LastAtrpos() const { return FAtrpos.empty() ? nullptr : FAtrpos.back().get(); }
    TXMLAtrpos &AddAtrpos();

    // Whether the order was read from a document that broke off within it:
    // it is not staged and not taken over.
    bool Incomplete() const { return FIncomplete; }
    void MarkIncomplete() { FIncomplete = true; }

    void Arrange() override;

protected:
    bool DoExecute(const QString &name, const QString &argument) override;

private:
    bool TotalClassIs(const char *totalClass) const;

    std::unique_ptr<TXMLAdresse> FKunAdresse;
    std::unique_ptr<TXMLAdresse> FAtrAdresse;
    std::unique_ptr<TXMLAdresse> FLfrAdresse;
    std::vector<std::unique_ptr<TXMLAtrpos>> FAtrpos;
    bool FIncomplete = false;
};
