/*
 * Declares the fields of the XML order import once, for address, order and position, and derives
 * the sorted list of references from them. Each list is built by a lambda on the first call and
 * kept for the rest of the run, so callers may hold the returned reference.
 * XMLImportFieldReferences reads the same lists, so a field added to one of them also appears
 * among the references without further work.
 */
#include "model/xmlimportfields.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Appends in the order given, which becomes the declared order of the fields. The names are read
// as Latin-1, so they have to stay within that character set.
void AddFields(QList<TXMLFieldDecl> &list, TXMLFieldKind kind, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        list.append({QString::fromLatin1(name), kind});
}

// NAME1 .. NAMEn
void AddNumbered(QList<TXMLFieldDecl> &list, const char *name, int count)
{
    // Counts from 1 to count inclusive: "FREIFELD" with 6 gives FREIFELD1 to FREIFELD6. These
    // fields are text without exception.
    for (int i = 1; i <= count; ++i)
        list.append({QString::fromLatin1(name) + QString::number(i), TXMLFieldKind::Text});
}

// The prefix is joined as it stands, so it has to bring its own "#" and closing dot: "#AUFTRAG."
// and DATUM give "#AUFTRAG.DATUM".
void AddReferences(QStringList &out, const QString &prefix, const QList<TXMLFieldDecl> &fields)
{
    for (const TXMLFieldDecl &field : fields)
        out.append(prefix + field.Name);
}

} // namespace

const QList<TXMLFieldDecl> &XMLAdresseFields()
{
    static const QList<TXMLFieldDecl> fields = [] {
        QList<TXMLFieldDecl> list;
        AddFields(list, TXMLFieldKind::Text, {"ANREDE", "BANK", "BANKKTONR", "BEMERKUNG", "BLZ", "EMAIL", "FAX"});
        // Addresses have ten free fields, while orders and positions have six.
        AddNumbered(list, "FREIFELD", 10);
        AddFields(list, TXMLFieldKind::Text,
                  {"GRUPPE", "INTERNET", "LAND", "LIEFERART", "NAME", "NAME2", "NAME3", "NR", "ORT", "PLZ",
                   "STRASSE", "TELEFON1", "TELEFON2", "TELEFON3", "TITEL", "VORNAME", "ZAHLWEISE", "STEUERINKL",
                   "BANKEINZUG", "PREISGRUPPE", "USTIDNR", "KONTOINHABER"});
        AddFields(list, TXMLFieldKind::Date, {"GEBURTSTAG"});
        return list;
    }();
    return fields;
}

const QList<TXMLFieldDecl> &XMLAuftragFields()
{
    static const QList<TXMLFieldDecl> fields = [] {
        QList<TXMLFieldDecl> list;
        AddFields(list, TXMLFieldKind::Text,
                  {"TOTAL_TITLE", "TOTAL_VALUE", "TOTAL_CLASS", "TOTAL_PREFIX", "TOTAL_TAX", "AUFTRAGART",
                   "AUFTRAGNR", "BEMERKUNG"});
        AddNumbered(list, "FREIFELD", 6);
        // The kind cannot be told from the name: SKONTOTAGE is text, while SKONTO below is a
        // decimal.
        AddFields(list, TXMLFieldKind::Text,
                  {"LIEFERART", "NACHNAHMEBRUTTO", "NACHNAHMETITEL", "STEUERINKL", "VERSANDBRUTTO", "VERSANDTITEL",
                   "WAEHRUNG", "ZAHLWEISE", "GUTSCHEINTITEL", "ZAHLUNGIN", "SKONTOTAGE"});
        AddFields(list, TXMLFieldKind::Date, {"DATUM", "LIEFERTERMIN"});
        AddFields(list, TXMLFieldKind::Decimal,
                  {"UMRECHNUNGSKURS", "ENDBETRAG", "NACHNAHMEKOSTEN", "VERSANDKOSTEN", "VERSANDKOSTENSTEUER",
                   "GUTSCHEINBETRAG", "GUTSCHEINSTEUER", "SKONTO"});
        return list;
    }();
    return fields;
}

const QList<TXMLFieldDecl> &XMLAtrposFields()
{
    static const QList<TXMLFieldDecl> fields = [] {
        QList<TXMLFieldDecl> list;
        AddFields(list, TXMLFieldKind::Text,
                  {"ARTIKELNR", "BEZEICHNUNG", "EAN", "GRUPPE", "LIEFERANTARTIKELNR", "MENGENEINHEIT", "PREISTYP",
                   "STEUERSATZ", "TEXT", "RABATTGRUPPE", "LIEFERANTNR", "PROVISIONMOEGLICH"});
        AddNumbered(list, "FREIFELD", 6);
        AddFields(list, TXMLFieldKind::Text,
                  {"UMSATZFUEHREN", "KTOVERWENDEN", "ERLOESKTO", "ERLOESEGMITID", "ERLOESEGOHNEID", "ERLOESAUSLAND",
                   "EKKTO", "EKEGMITID", "EKEGOHNEID", "EKAUSLAND", "PASSIVERARTIKEL", "BEMERKUNG", "LAGER",
                   "SERIENNRAKTIV", "SHOPARTIKEL", "SKONTIERBAR"});
        AddFields(list, TXMLFieldKind::Decimal,
                  {"EKPREIS", "EPREIS", "GPREIS", "MENGE", "PREISEINHEIT", "STEUER", "VK1", "VK1BRUTTO", "VK2",
                   "VK2ABMENGE", "VK3", "VK3ABMENGE", "VK4", "VK4ABMENGE", "GEWICHT", "PROVISION",
                   "GARANTIEVERKAUFMONATE", "GARANTIEEINKAUFMONATE"});
        return list;
    }();
    return fields;
}

QStringList XMLImportFieldReferences()
{
    QStringList out;
    // One address list serves three prefixes, so its 40 fields give 120 references.
    for (const char *prefix : {"#KUNADRESSE.", "#LFRADRESSE.", "#ATRADRESSE."})
        AddReferences(out, QString::fromLatin1(prefix), XMLAdresseFields());
    AddReferences(out, QStringLiteral("#AUFTRAG."), XMLAuftragFields());
    AddReferences(out, QStringLiteral("#ATRPOS."), XMLAtrposFields());
    // Sorts over all prefixes together, so the order of the appends above does not show:
    // "#ATRADRESSE." comes before "#ATRPOS." and "#AUFTRAG.". Numbers compare as text, which puts
    // FREIFELD10 between FREIFELD1 and FREIFELD2.
    std::stable_sort(out.begin(), out.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}
