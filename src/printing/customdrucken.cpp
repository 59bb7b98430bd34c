/*
 * Manages the report items of a print, hands their values to the engine and turns engine errors
 * into messages. Items enter through AddItem, which keeps ownership in FItems and gives out bare
 * pointers. Define passes the used ones to the engine, while ReplaceFields puts their values into
 * titles and e-mail templates. Two flags avoid repeated work: FItemsSorted for the order by name
 * length and FUsedTested for the check of which items are used. Engine calls are wrapped in
 * IsLLError, which reports the error and ends the job.
 */
#include "printing/customdrucken.h"

#include "base/diagnosissink.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"

#include <algorithm>

TCustomDrucken::TCustomDrucken(const QString &druckTyp) : DruckTyp(druckTyp)
{
}

TCustomDrucken::~TCustomDrucken() = default;

// With Ausdrucke at 3 a list answers 1, a label or card 3.
int TCustomDrucken::PrintMasterCount()
{
    return DruckTyp == QLatin1String("L") ? 1 : Ausdrucke;
}

// Only the first letter counts, and anything other than "E" or "K" is treated as a list.
int TCustomDrucken::GetLLDruckTyp() const
{
    if (DruckTyp.startsWith(u'E'))
        return LL_PROJECT_LABEL;
    if (DruckTyp.startsWith(u'K'))
        return LL_PROJECT_CARD;
    return LL_PROJECT_LIST;
}

// ---- items --------------------------------------------------------------------------------------------

TLLBaseItem *TCustomDrucken::AddItem(std::unique_ptr<TLLBaseItem> item)
{
    // The name must be unique only within its kind, so a variable and a field may share one. A
    // second variable "Gruppe" becomes "Gruppe_1", a third "Gruppe_2".
    if (FindItem(item->IsVariable, item->IsField, item->Name)) {
        const QString base = item->Name;
        for (int n = 1; n <= 10000; ++n) {
            item->Name = base + u'_' + QString::number(n);
            if (!FindItem(item->IsVariable, item->IsField, item->Name))
                break;
        }
    }
    FItems.push_back(std::move(item));
    FItemsSorted = false;
    // The pointer outlives growth and sorting of the vector, since only the unique_ptrs move; it
    // ends with DeleteItem or ClearItems.
    return FItems.back().get();
}

TLLBaseItem *TCustomDrucken::FindItem(bool isVariable, bool isField, const QString &name) const
{
    for (const auto &item : FItems)
        if (item->Name.compare(name, Qt::CaseInsensitive) == 0 &&
            ((isVariable && item->IsVariable) || (isField && item->IsField)))
            return item.get();
    return nullptr;
}

// Compares the field's address, not its name, and so finds the item even after AddItem renamed it.
TLLFieldItem *TCustomDrucken::FindFieldItem(bool isVariable, bool isField, const TField *field) const
{
    for (const auto &item : FItems) {
        auto *fieldItem = dynamic_cast<TLLFieldItem *>(item.get());
        if (fieldItem && fieldItem->Field() == field &&
            ((isVariable && item->IsVariable) || (isField && item->IsField)))
            return fieldItem;
    }
    return nullptr;
}

void TCustomDrucken::DeleteItem(TLLBaseItem *item)
{
    const auto it =
        std::find_if(FItems.begin(), FItems.end(), [item](const auto &owned) { return owned.get() == item; });
    // A null or unknown pointer is ignored, which lets DeleteFieldItem pass on a failed search.
    // Erasing keeps the order of the rest, so FItemsSorted stays true.
    if (it != FItems.end())
        FItems.erase(it);
}

void TCustomDrucken::DeleteFieldItem(bool isVariable, bool isField, const TField *field)
{
    DeleteItem(FindFieldItem(isVariable, isField, field));
}

// Destroys the items, so pointers from Add must not be used afterwards. ItemsCleared comes last
// and finds the list already empty.
void TCustomDrucken::ClearItems()
{
    FItems.clear();
    FItemsSorted = false;
    FUsedTested = false;
    ItemsCleared();
}

void TCustomDrucken::SetAllItemsUsed()
{
    // Marking everything used overrides an earlier test, so the next TestAllItemsUsed must run
    // again.
    FUsedTested = false;
    for (const auto &item : FItems)
        item->SetFullUsed();
}

void TCustomDrucken::TestAllItemsUsed()
{
    // An empty list is not recorded as tested, so items added later still get their test.
    if (FUsedTested || FItems.empty())
        return;
    for (const auto &item : FItems)
        item->TestUsed();
    FUsedTested = true;
}

void TCustomDrucken::Define()
{
    TLLComponent &ll = *LLComponent;
    // The designer has no running page count, so it is shown page 1.
    const QString page = AusgabeArt == 2 ? QStringLiteral("1") : QString::number(Seite);
    // IsLLError has already reported the error and ended the job, so defining more would be
    // pointless.
    if (IsLLError(ll.ZNDefineVariableExt(QStringLiteral("Seite"), page, LL_NUMERIC)))
        return;
    if (IsLLError(ll.ZNDefineVariableExt(QStringLiteral("Exemplar"), QString::number(Exemplar), LL_NUMERIC)))
        return;
    for (const auto &item : FItems)
        if (item->Used)
            item->Define();
}

// ---- placeholders --------------------------------------------------------------------------------------

void TCustomDrucken::SortItemsByNameLength()
{
    if (FItemsSorted)
        return;
    // Longer names come first so that "#Land" cannot eat the start of "#Land_Name". The sort is
    // stable, so a variable and a field of the same name keep their order and FindItem still
    // answers the same one.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto &a, const auto &b) { return a->Name.size() > b->Name.size(); });
    FItemsSorted = true;
}

// Starts from the unchanged text and swaps in the trimmed values of the items of the kinds asked
// for. Placeholders that match no item stay in the result as they are.
void TCustomDrucken::ReplaceFields(bool asVariable, bool asField, const QString &text, QString &result,
                                   const std::function<QString(const QString &)> &valueFilter)
{
    result = text;
    if (FItems.empty() || text.isEmpty() || !text.contains(u'#'))
        return;
    SortItemsByNameLength();
    // The search runs on this copy, from which handled placeholders are removed. A "#" name
    // brought in by a value therefore does not trigger a replacement by itself, and an item's text
    // is fetched only when the template names it.
    QString work = text;
    for (const auto &item : FItems) {
        if (!((asVariable && item->IsVariable) || (asField && item->IsField)))
            continue;
        const QString placeholder = u'#' + item->Name;
        if (!work.contains(placeholder, Qt::CaseInsensitive))
            continue;
        QString value = item->Get_TEXT().trimmed();
        if (valueFilter)
            value = valueFilter(value);
        result.replace(placeholder, value, Qt::CaseInsensitive);
        work.remove(placeholder, Qt::CaseInsensitive);
    }
}

void TCustomDrucken::ReplaceTitel(QString &text)
{
    ReplaceFields(true, false, Titel, text);
}

// Goes through the virtual ReplaceTitel, so a class that overrides the title changes the proposed
// name too. The values are those of the current record.
QString TCustomDrucken::Dateivorschlag()
{
    QString title;
    ReplaceTitel(title);
    return title;
}

void TCustomDrucken::ReplaceEMailFields()
{
    // Moves the master to its first record, so a caller in the middle of a walk loses its
    // position.
    FirstMaster();
    ReplaceFields(true, false, EMailToVorlage, EMailTo);
    ReplaceFields(true, false, EMailCCVorlage, EMailCC);
    ReplaceFields(true, false, EMailBCCVorlage, EMailBCC);
    ReplaceFields(true, false, EMailBetreffVorlage, EMailBetreff);
    ReplaceFields(true, false, EMailTextVorlage, EMailText);
    // The filter sees the values only, so the template's own separators survive: "Post/#Name.pdf"
    // with the value "A/B" gives "Post/AB.pdf".
    ReplaceFields(true, false, EMailAnlageVorlage, EMailAnlage, [](QString value) {
        value.remove(u'/');
        value.remove(u'\\');
        value.remove(u':');
        return value;
    });
}

// ---- errors ----------------------------------------------------------------------------------------------

QString TCustomDrucken::LLErrorText(int code) const
{
    switch (code) {
    case -46:
        return QStringLiteral("Eine Temporärdatei konnte nicht erzeugt werden.\r\nBitte überprüfen sie den "
                              "Temporärpfad und ggfs. die tmp-Umgebungsvariable.");
    case -29: return QStringLiteral("Im Formular/Etikett sind keine zu druckende Objekte vorhanden.");
    case -28: return QStringLiteral("In dem Formular ist kein Tabellenobjekt vorhanden.");
    case -24: return QStringLiteral("Druckformular hat falsches Format, ist defekt oder fehlt.");
    case -23:
        return QStringLiteral("Einer der im Formular verwendeten Ausdrücke enthält einen Fehler.\r\nRufen Sie über "
                              "den \"Bearbeiten/Layout\"-Button den Entwurfsmodus auf und korrigieren Sie bitte den "
                              "Fehler.");
    case -22: return QStringLiteral("Druckformular wurde nicht gefunden.");
    case -17: return QStringLiteral("Keine Vorschau-Dateien gefunden.");
    case -15: return QStringLiteral("Kein Drucker verfügbar.");
    case -12:
        return QStringLiteral(
            "Während des Druckens trat ein Fehler auf. Häufigste Ursache:\r\nDruckspooler voll, bzw. der vom "
            "Druckspooler benötigte Platz\r\nist auf dem Laufwerk auf das TEMP zeigt nicht mehr vorhanden\r\n(Pro "
            "Seite kann je nach Druckauflösung und verwendeter Grafik\r\nein Platzbedarf von einigen MB entstehen. "
            "Abhilfe schafft\r\nmeist auch die Einstellung des Direktdrucks ohne Spooler).\r\nMögliche Ursache bei "
            "Direktdruck: allg. Druckerfehler,\r\nPapierstau, etc.");
    case -11:
        return QStringLiteral("Druckerjob konnte nicht gestartet werden, da kein\r\nDrucker-Device geöffnet werden "
                              "konnte.");
    case -10: return QStringLiteral("Es ist kein Druckformular vorhanden.");
    case -2:
        return QStringLiteral("Pro Applikation darf nur ein Designerfenster geöffnet sein,\r\nSie haben versucht, ein "
                              "zweites zu öffnen.");
    default: break;
    }
    // The program's own engine explains the errors it adds (an export
    // format it cannot write names the format).
    const QString engineText = LLComponent ? LLComponent->ZNGetErrorText() : QString();
    return !engineText.isEmpty() ? engineText : QStringLiteral("Zu diesem Fehler ist keine Fehlerbeschreibung vorhanden.");
}

// Meant to wrap each engine call: true tells the caller to stop. A cancel only sets Abgebrochen; a
// real error also fills LetzterFehler and Fehlertexte, is logged and shown.
bool TCustomDrucken::IsLLError(int code)
{
    if (code == LL_OK)
        return false;
    if (code == LL_ERR_USER_ABORTED) {
        Abgebrochen = true;
    } else {
        LetzterFehler = code;
        QString message = LLErrorText(code);
        // The engine's own account (the faulty expression and where) follows the fixed text.
        const QString detail = LLComponent ? LLComponent->ZNGetErrorText() : QString();
        // For codes without a fixed text LLErrorText already returned the engine's words, so they
        // are not appended twice.
        if (!detail.isEmpty() && !message.contains(detail))
            message += QStringLiteral("\r\n\r\n") + detail;
        Fehlertexte += message + QStringLiteral("\r\n");
        const QString caption = Format(QStringLiteral("Fehler (Nr.%s)"), QString::number(code));
        // The log gets the message on one line; the replacement works on a copy, so the message
        // box keeps its line breaks.
        WriteDiagnosis(QStringLiteral("ListLabel"),
                       caption + QStringLiteral(": ") + QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        MsgBox(nullptr, message, caption, MB_ICONERROR);
    }
    // Runs after a cancel as well as after an error, so the caller need not end the job itself.
    if (LLComponent)
        LLComponent->ZNPrintEnd(0);
    return true;
}
