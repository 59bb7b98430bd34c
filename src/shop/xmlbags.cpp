/*
 * Holds the field rules of addresses, positions and orders, and normalises them once an order has
 * been read. While reading, SetValue and DoExecute spread combined values over the real fields: a
 * full name into two, an order total into the fields of its class. Afterwards TXMLAuftrag::Arrange
 * drives the rest, from its addresses over its own amounts to its positions, applying the engine's
 * Defines and the currency rate.
 */
#include "shop/xmlbags.h"

#include "base/znbcd.h"
#include "base/zdstr.h"
#include "shop/xmlatrimportmod.h"

namespace {

const QString kVornameName = QStringLiteral("VORNAME_NAME");

bool IsName(const QString &name, const char *expected)
{
    return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- TXMLAdresse ----------------------------------------------------------------

TXMLAdresse::TXMLAdresse(TXMLAtrImport &engine) : TXMLData(engine)
{
    DeclareFields(XMLAdresseFields());
}

QString TXMLAdresse::GetValue(const QString &name) const
{
    // VORNAME_NAME is put together on reading and holds nothing itself; with both parts empty the
    // result is a single blank, not an empty text.
    if (name.compare(kVornameName, Qt::CaseInsensitive) == 0)
        return TXMLData::GetValue(QStringLiteral("VORNAME")) + u' ' + TXMLData::GetValue(QStringLiteral("NAME"));
    return TXMLData::GetValue(name);
}

void TXMLAdresse::SetValue(const QString &name, const QString &text)
{
    if (name.compare(kVornameName, Qt::CaseInsensitive) != 0) {
        TXMLData::SetValue(name, text);
        return;
    }
    const QString whole = Trim(text);
    // Trimmed first, so the split is at the first blank inside the name: "Anna Maria Muster" gives
    // VORNAME "Anna" and NAME "Maria Muster".
    const qsizetype blank = whole.indexOf(u' ');
    if (blank >= 0) {
        TXMLData::SetValue(QStringLiteral("VORNAME"), whole.left(blank));
        TXMLData::SetValue(QStringLiteral("NAME"), Trim(whole.mid(blank + 1)));
    } else if (TXMLData::GetValue(QStringLiteral("NAME")).isEmpty()) {
        // A single word fills NAME while that is empty; otherwise it is dropped, so a name
        // received earlier is not overwritten.
        TXMLData::SetValue(QStringLiteral("NAME"), whole);
    }
}

void TXMLAdresse::Arrange()
{
    const TXMLImportDefines &defines = Engine().Defines();
    ConvertByList(QStringLiteral("LAND"), defines.ConvertLand);
    const QString land = GetValue(QStringLiteral("LAND"));
    // Tested after the conversion, so Inland must list the converted names: with ConvertLand
    // "DE=Deutschland" it needs "Deutschland", and such a LAND is blanked.
    if (!land.isEmpty() && defines.Inland.IndexOf(land) >= 0)
        SetValue(QStringLiteral("LAND"), QString());
    ConvertByList(QStringLiteral("ZAHLWEISE"), defines.ConvertZahlweise);
    ConvertByList(QStringLiteral("LIEFERART"), defines.ConvertLieferart);
    const QString anrede = GetValue(QStringLiteral("ANREDE"));
    if (IsName(anrede, "m"))
        SetValue(QStringLiteral("ANREDE"), QStringLiteral("Herrn"));
    else if (IsName(anrede, "f"))
        SetValue(QStringLiteral("ANREDE"), QStringLiteral("Frau"));
}

// ---- TXMLAtrpos -----------------------------------------------------------------

TXMLAtrpos::TXMLAtrpos(TXMLAtrImport &engine) : TXMLData(engine)
{
    DeclareFields(XMLAtrposFields());
}

void TXMLAtrpos::Arrange()
{
    TBcd rate;
    // Needs SetAuftrag beforehand, as the rate comes from the order; without an order or a rate
    // the prices stay as received.
    if (!FAuftrag || !CurrencyRate(*FAuftrag, rate))
        return;
    for (const char *name : {"EKPREIS", "EPREIS", "GPREIS"}) {
        const QString field = QLatin1String(name);
        if (!Get_ValueWritten(field))
            continue;
        const TBcd converted = Get_Bcds(field) * rate;
        Set_Bcds(field, field == u"GPREIS" ? MyRoundGPreis(converted) : MyRoundPreis(converted));
    }
}

// ---- TXMLAuftrag ----------------------------------------------------------------

TXMLAuftrag::TXMLAuftrag(TXMLAtrImport &engine)
    : TXMLData(engine), FKunAdresse(std::make_unique<TXMLAdresse>(engine)),
      FAtrAdresse(std::make_unique<TXMLAdresse>(engine)), FLfrAdresse(std::make_unique<TXMLAdresse>(engine))
{
    DeclareFields(XMLAuftragFields());
}

TXMLAuftrag::~TXMLAuftrag() = default;

TXMLAtrpos &TXMLAuftrag::AddAtrpos()
{
    FAtrpos.push_back(std::make_unique<TXMLAtrpos>(Engine()));
    return *FAtrpos.back();
}

bool TXMLAuftrag::TotalClassIs(const char *totalClass) const
{
    return IsName(GetValue(QStringLiteral("TOTAL_CLASS")), totalClass);
}

bool TXMLAuftrag::DoExecute(const QString &name, const QString &argument)
{
    // Title and value are picked up here, so the definition must write TOTAL_TITLE and TOTAL_VALUE
    // before it calls TOTAL_CLASS. With "Versand" and "4.90" set, the argument "ot_shipping" fills
    // VERSANDTITEL and VERSANDKOSTEN.
    const QString title = GetValue(QStringLiteral("TOTAL_TITLE"));
    const QString value = GetValue(QStringLiteral("TOTAL_VALUE"));
    if (IsName(name, "TOTAL_CLASS")) {
        SetValue(QStringLiteral("TOTAL_CLASS"), argument);
        if (TotalClassIs("ot_shipping")) {
            SetValue(QStringLiteral("VERSANDTITEL"), title);
            SetValue(QStringLiteral("VERSANDKOSTEN"), value);
        } else if (TotalClassIs("ot_cod_fee")) {
            SetValue(QStringLiteral("NACHNAHMETITEL"), title);
            SetValue(QStringLiteral("NACHNAHMEKOSTEN"), value);
        } else if (TotalClassIs("ot_total")) {
            SetValue(QStringLiteral("ENDBETRAG"), value);
        } else if (TotalClassIs("ot_gv")) {
            SetValue(QStringLiteral("GUTSCHEINTITEL"), title);
            SetValue(QStringLiteral("GUTSCHEINBETRAG"), value);
        }
        // A class without fields of its own still counts as handled: it stays in TOTAL_CLASS and
        // nothing else changes.
        return true;
    }
    if (IsName(name, "TOTAL_PREFIX")) {
        SetValue(QStringLiteral("TOTAL_PREFIX"), argument);
        // Relies on the class stored by the last TOTAL_CLASS call, so prefix and tax must come
        // after it.
        if (TotalClassIs("ot_shipping"))
            SetValue(QStringLiteral("VERSANDBRUTTO"), argument);
        else if (TotalClassIs("ot_cod_fee"))
            SetValue(QStringLiteral("NACHNAHMEBRUTTO"), argument);
        return true;
    }
    if (IsName(name, "TOTAL_TAX")) {
        SetValue(QStringLiteral("TOTAL_TAX"), argument);
        if (TotalClassIs("ot_shipping"))
            SetValue(QStringLiteral("VERSANDKOSTENSTEUER"), argument);
        else if (TotalClassIs("ot_gv"))
            SetValue(QStringLiteral("GUTSCHEINSTEUER"), argument);
        return true;
    }
    return false;
}

void TXMLAuftrag::Arrange()
{
    FKunAdresse->Arrange();
    FAtrAdresse->Arrange();
    FLfrAdresse->Arrange();
    TBcd rate;
    if (CurrencyRate(*this, rate)) {
        // Amounts are replaced in place, so a second Arrange would start from converted ones;
        // unlike the position prices they are not rounded here.
        for (const char *name : {"VERSANDKOSTEN", "NACHNAHMEKOSTEN", "ENDBETRAG", "GUTSCHEINBETRAG"}) {
            const QString field = QLatin1String(name);
            if (Get_ValueWritten(field))
                Set_Bcds(field, Get_Bcds(field) * rate);
        }
    }
    const TXMLImportDefines &defines = Engine().Defines();
    ConvertByList(QStringLiteral("ZAHLWEISE"), defines.ConvertZahlweise);
    ConvertByList(QStringLiteral("LIEFERART"), defines.ConvertLieferart);
    for (const auto &atrpos : FAtrpos) {
        // Has to precede Arrange, which reads the currency rate through this order.
        atrpos->SetAuftrag(this);
        atrpos->Arrange();
    }
}
