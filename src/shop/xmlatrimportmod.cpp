#include "shop/xmlatrimportmod.h"

#include <pugixml.hpp>

namespace {

bool Is(const QString &text, const char *expected)
{
    return text.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// "#FIELD" or "@FUNCTION".
bool IsReference(const QString &value)
{
    return value.startsWith(u'#') || value.startsWith(u'@');
}

} // namespace

TXMLAtrImport::TXMLAtrImport() = default;

TXMLAtrImport::~TXMLAtrImport() = default;

bool TXMLAtrImport::Start(const QString &orderText, const QString &definitionText)
{
    FDefines = TXMLImportDefines();
    FCurrentAuftrag = nullptr;
    FCurrentBag = nullptr;
    FAuftraege.clear();
    const bool walked = TXMLFolower::Start(orderText, definitionText);
    const bool arranged = ArrangeAll();
    return walked && arranged;
}

bool TXMLAtrImport::ArrangeAll()
{
    bool arranged = true;
    for (const auto &auftrag : FAuftraege) {
        try {
            auftrag->Arrange();
        } catch (const std::exception &e) {
            ExceptionLine(e);
            arranged = false;
        }
    }
    return arranged;
}

void TXMLAtrImport::SetDefines(const QString &name, const QString &value)
{
    if (name == u"STEUERINKL") {
        if (value == u"J" || value == u"N" || value == u"0")
            FDefines.SteuerInkl = value;
    } else if (name == u"CONVERTVERSANDKOSTEN") {
        FDefines.ConvertVersandkosten = value;
    } else if (name == u"CONVERTNACHNAHMEKOSTEN") {
        FDefines.ConvertNachnahmekosten = value;
    } else if (name == u"CONVERTLAND") {
        FDefines.ConvertLand.SetCommaText(value);
    } else if (name == u"CONVERTZAHLWEISE") {
        FDefines.ConvertZahlweise.SetCommaText(value);
    } else if (name == u"CONVERTLIEFERART") {
        FDefines.ConvertLieferart.SetCommaText(value);
    } else if (name == u"INLAND") {
        FDefines.Inland.SetCommaText(value);
    } else {
        TXMLFolower::SetDefines(name, value);
    }
}

// ---- attributes and texts -------------------------------------------------------

void TXMLAtrImport::DefAttributes(const pugi::xml_node &orderElement, const TXMLDefElement &definitionElement)
{
    for (const TXMLDefElement::TAttribute &attribute : definitionElement.Attributes) {
        if (Is(attribute.Name, "NewData") && NewData(attribute.Value))
            continue;
        if (!IsReference(attribute.Value))
            continue;
        if (const pugi::xml_attribute source = orderElement.attribute(attribute.Key.constData()))
            Assign(attribute.Value, DecodedValue(source.value()));
    }
}

void TXMLAtrImport::XMLTextNode(const pugi::xml_node &orderText, const TXMLDefElement &definitionElement)
{
    if (FCurrentBag && IsReference(definitionElement.Text))
        Assign(definitionElement.Text, DecodedValue(orderText.value()));
}

bool TXMLAtrImport::NewData(const QString &value)
{
    if (Is(value, "Auftrag")) {
        FCurrentBag = &NewAuftrag();
        Trace(QStringLiteral("Neuer Auftrag"));
        return true;
    }
    const bool known = Is(value, "KunAdresse") || Is(value, "AtrAdresse") || Is(value, "LfrAdresse")
                       || Is(value, "Atrpos") || Is(value, "AuftragData") || Is(value, "AtrposData");
    if (!known) {
        ErrorLine(value + QStringLiteral(" zu NewData unbekannt"));
        return false;
    }
    if (!FCurrentAuftrag)
        return true;
    if (Is(value, "KunAdresse")) {
        FCurrentBag = &FCurrentAuftrag->KunAdresse();
        Trace(QStringLiteral("Aktiviere KunAdresse"));
    } else if (Is(value, "AtrAdresse")) {
        FCurrentBag = &FCurrentAuftrag->AtrAdresse();
        Trace(QStringLiteral("Aktiviere AtrAdresse"));
    } else if (Is(value, "LfrAdresse")) {
        FCurrentBag = &FCurrentAuftrag->LfrAdresse();
        Trace(QStringLiteral("Aktiviere LfrAdresse"));
    } else if (Is(value, "Atrpos")) {
        FCurrentBag = &FCurrentAuftrag->AddAtrpos();
        Trace(QStringLiteral("Neue Atrpos"));
    } else if (Is(value, "AuftragData")) {
        FCurrentBag = FCurrentAuftrag;
        Trace(QStringLiteral("Aktiviere Auftrag"));
    } else {
        FCurrentBag = FCurrentAuftrag->LastAtrpos();
        if (!FCurrentBag)
            throw ERangeError(QStringLiteral("AtrposData: Der Auftrag hat noch keine Position"));
        Trace(QStringLiteral("Aktiviere Atrpos"));
    }
    return true;
}

TXMLAuftrag &TXMLAtrImport::NewAuftrag()
{
    FAuftraege.push_back(std::make_unique<TXMLAuftrag>(*this));
    FCurrentAuftrag = FAuftraege.back().get();
    return *FCurrentAuftrag;
}

// ---- references -----------------------------------------------------------------

TXMLData *TXMLAtrImport::Resolve(const QString &reference, QString &name)
{
    const qsizetype dot = reference.indexOf(u'.');
    name = dot < 0 ? reference : reference.mid(dot + 1);
    if (dot < 0)
        return FCurrentBag;
    const QString word = reference.left(dot);
    const bool known = Is(word, "KUNADRESSE") || Is(word, "ATRADRESSE") || Is(word, "LFRADRESSE")
                       || Is(word, "AUFTRAG") || Is(word, "ATRPOS");
    if (!known)
        return FCurrentBag;
    TXMLAuftrag &auftrag = FCurrentAuftrag ? *FCurrentAuftrag : NewAuftrag();
    if (Is(word, "KUNADRESSE"))
        return &auftrag.KunAdresse();
    if (Is(word, "ATRADRESSE"))
        return &auftrag.AtrAdresse();
    if (Is(word, "LFRADRESSE"))
        return &auftrag.LfrAdresse();
    if (Is(word, "AUFTRAG"))
        return &auftrag;
    TXMLAtrpos *last = auftrag.LastAtrpos();
    return last ? last : &auftrag.AddAtrpos();
}

void TXMLAtrImport::Assign(const QString &reference, const QString &value)
{
    const bool function = reference.front() == u'@';
    QString name;
    TXMLData *bag = Resolve(reference.mid(1), name);
    if (!bag)
        return;
    if (function)
        bag->Execute(name, value);
    else
        bag->SetValue(name, value);
    if (Tracing())
        Trace(bag->ClassName() + u'.' + name + (function ? u'(' + value + u')' : u'=' + value));
}
