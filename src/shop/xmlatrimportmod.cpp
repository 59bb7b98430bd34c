/*
 * Builds orders from an XML document while the base class walks it beside its definition. The walk
 * calls back into DefAttributes and XMLTextNode, which switch the current bag through NewData or
 * write a value through Assign. Assign takes the reference apart, finds the bag it addresses and
 * sets a field or calls a function there. The current order and the current bag are the state
 * shared between these calls, so the sequence of elements decides where a value lands. After the
 * walk, Start arranges the orders found.
 */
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
    // Both pointers refer into FAuftraege and must be reset before it is cleared. FReferences
    // stays, since a parsed reference depends on its text alone.
    FCurrentAuftrag = nullptr;
    FCurrentBag = nullptr;
    FAuftraege.clear();
    const bool walked = TXMLFolower::Start(orderText, definitionText);
    // A definition read in part may have left out any field of any order.
    if (!DefinitionReadWhole())
        for (const auto &auftrag : FAuftraege)
            auftrag->MarkIncomplete();
    // Arranging also runs after a failed walk, so the orders kept from it are normalised too.
    const bool arranged = ArrangeAll();
    return walked && arranged;
}

bool TXMLAtrImport::ArrangeAll()
{
    bool arranged = true;
    for (const auto &auftrag : FAuftraege) {
        // Caught per order, so one that fails is reported and the rest are still arranged.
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
    // Attributes are handled in the order of the list, so a NewData ahead of a reference already
    // decides its bag.
    for (const TXMLDefElement::TAttribute &attribute : definitionElement.Attributes) {
        if (Is(attribute.Name, "NewData") && NewData(attribute.Value))
            continue;
        if (!IsReference(attribute.Value))
            continue;
        // An attribute missing from the order element writes nothing, whereas an empty one writes
        // an empty text.
        if (const pugi::xml_attribute source = orderElement.attribute(attribute.Key.constData()))
            Assign(attribute.Value, DecodedValue(source.value()));
    }
}

void TXMLAtrImport::XMLTextNode(const pugi::xml_node &orderText, const TXMLDefElement &definitionElement)
{
    // Without a bag even a qualified reference such as "#AUFTRAG.X" is skipped, unlike in
    // DefAttributes, where it would create an order.
    if (FCurrentBag && IsReference(definitionElement.Text))
        Assign(definitionElement.Text, DecodedValue(orderText.value()));
}

bool TXMLAtrImport::NewData(const QString &value)
{
    const bool known = NewDataSelect(value);
    // Marked after the selection, so a new order made from the broken part is the one marked, not
    // its predecessor.
    if (known)
        MarkIfBroken();
    return known;
}

void TXMLAtrImport::MarkIfBroken()
{
    if (WalkingBrokenPart() && FCurrentAuftrag)
        FCurrentAuftrag->MarkIncomplete();
}

bool TXMLAtrImport::NewDataSelect(const QString &value)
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
    // The word is known but there is no order to act on, so the bag stays as it is.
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
        // LastAtrpos gives null for an order without positions; the current bag is then already
        // null when the exception leaves.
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
    // FCurrentBag is left alone here: an order made on demand by Resolve does not become the
    // target of unqualified names.
    FCurrentAuftrag = FAuftraege.back().get();
    return *FCurrentAuftrag;
}

// ---- references -----------------------------------------------------------------

const TXMLAtrImport::TReference &TXMLAtrImport::ReferenceOf(const QString &reference)
{
    auto found = FReferences.constFind(reference);
    if (found != FReferences.cend())
        return *found;
    TReference parsed;
    parsed.Function = reference.front() == u'@';
    const QString rest = reference.mid(1);
    const qsizetype dot = rest.indexOf(u'.');
    // "#KUNADRESSE.NAME" has its full stop at index 10 of rest, giving the target KunAdresse and
    // the name NAME; "#FOO.NAME" also gives NAME but goes to the current bag.
    parsed.Name = dot < 0 ? rest : rest.mid(dot + 1);
    if (dot >= 0) {
        const QString word = rest.left(dot);
        parsed.Target = Is(word, "KUNADRESSE")   ? TTarget::KunAdresse
                        : Is(word, "ATRADRESSE") ? TTarget::AtrAdresse
                        : Is(word, "LFRADRESSE") ? TTarget::LfrAdresse
                        : Is(word, "AUFTRAG")    ? TTarget::Auftrag
                        : Is(word, "ATRPOS")     ? TTarget::Atrpos
                                                 : TTarget::CurrentBag;
    }
    // The returned reference points into the hash and a later insert can invalidate it, so it is
    // to be used before the next lookup.
    return *FReferences.insert(reference, parsed);
}

TXMLData *TXMLAtrImport::Resolve(TTarget target)
{
    if (target == TTarget::CurrentBag)
        return FCurrentBag;
    TXMLAuftrag &auftrag = FCurrentAuftrag ? *FCurrentAuftrag : NewAuftrag();
    switch (target) {
    case TTarget::KunAdresse: return &auftrag.KunAdresse();
    case TTarget::AtrAdresse: return &auftrag.AtrAdresse();
    case TTarget::LfrAdresse: return &auftrag.LfrAdresse();
    case TTarget::Auftrag: return &auftrag;
    default: break;
    }
    // Just Atrpos gets here, since CurrentBag returned at the top.
    TXMLAtrpos *last = auftrag.LastAtrpos();
    return last ? last : &auftrag.AddAtrpos();
}

void TXMLAtrImport::Assign(const QString &reference, const QString &value)
{
    const TReference &parsed = ReferenceOf(reference);
    TXMLData *bag = Resolve(parsed.Target);
    if (!bag)
        return;
    // Comes after Resolve, which may have just created the order to be marked.
    MarkIfBroken();
    if (parsed.Function)
        bag->Execute(parsed.Name, value);
    else
        bag->SetValue(parsed.Name, value);
    if (Tracing())
        Trace(bag->ClassName() + u'.' + parsed.Name + (parsed.Function ? u'(' + value + u')' : u'=' + value));
}
