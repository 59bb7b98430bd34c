/*
 * Holds the data objects of an order export and turns placeholders into text. The constructor
 * links positions and both addresses to the order, and the article to the position, then registers
 * their fields with the replacer under one prefix per object. For a placeholder the replacer calls
 * back into FieldReplacerEncode, which chooses the text by the field and then applies the trim,
 * file name and XML switches. CopyFilter decides which orders are taken and in what sequence.
 */
#include "forms/atrexportmod.h"

#include "base/format.h"
#include "base/formatdatetime.h"
#include "base/verove.h"
#include "base/zdstr.h"
#include "base/exceptionname.h"
#include "db/field.h"
#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "schema/fieldreplacer.h"
#include "schema/miscdbmod.h"

#include <algorithm>

namespace {

// A word's place, counted from 1, is its command number: "!EncodeXML" is 5. Inserting or moving a
// word changes what FindAtrExportCommand answers.
const char *const kCommandWords[] = {"!BeginAuftrag", "!EndAuftrag", "!BeginAtrpos", "!EndAtrpos",
                                     "!EncodeXML",    "!Trim",       "!FormatDateTime"};
// ComputedValue tests for these places as 1 and 2, so the order here and the branches there must
// change together.
const char *const kComputedNames[] = {"Atrpos.RecordCount", "Auftrag.DatumJJJJMMTT"};

// Answers the place counted from 1, ignoring case; 0 means the text is not in the table.
int FindIn(const auto &table, const QString &text)
{
    int number = 0;
    for (const char *entry : table) {
        ++number;
        if (text.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return number;
    }
    return 0;
}

// Day 0 of the old program's dates, which it stored for "no date".
const QDate kDayZero(1899, 12, 30);

bool IsDateField(const TField &field)
{
    switch (field.DataType()) {
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: return true;
    default: return false;
    }
}

// A value of a file name must not lead out of its folder or name a drive.
QString WithoutPathCharacters(QString value)
{
    value.remove(u'/');
    value.remove(u'\\');
    value.remove(u':');
    return value;
}

} // namespace

TAtrExport::TAtrExport()
    : FAtrBst(TAtrBst::GetObjHandle()), FAtrpos(TAtrpos::GetObjHandle()), FKunAdresse(TKunde::GetObjHandle()),
      FLfrAdresse(TKunde::GetObjHandle()), FArtikel(TArtikel::GetObjHandle()),
      FReplacer(std::make_unique<TFieldReplacer>()), FDateTimeFormat(DefaultDateTimeFormat)
{
    for (TZNDBObject *object : std::initializer_list<TZNDBObject *>{FAtrBst.get(), FAtrpos.get(), FKunAdresse.get(),
                                                                   FLfrAdresse.get(), FArtikel.get()}) {
        object->AutoTransaction = true;
        object->AutoLock = true;
        object->AutoRefresh = true;
    }
    FAtrpos->Set_LinkAtrBst(FAtrBst.get());
    // Both addresses are TKunde objects, told apart only by the order field that feeds them.
    FKunAdresse->Set_Linkfield(FAtrBst->FindField(QStringLiteral("KUNDENLFDNR")));
    FLfrAdresse->Set_Linkfield(FAtrBst->FindField(QStringLiteral("LFDNRZWEITADRESSE")));
    FArtikel->Set_Linkfield(FAtrpos->FindField(QStringLiteral("ARTIKELLFDNR")));
    // Both fields are called GRUPPE, so FieldReplacerEncode recognises them by pointer, not by
    // name.
    FKunGruppe = FKunAdresse->FindField(QStringLiteral("GRUPPE"));
    FLfrGruppe = FLfrAdresse->FindField(QStringLiteral("GRUPPE"));
    FReplacer->OnReplace = [this](TFieldReplacer &, const QString &name, TField *field, QString &value) {
        FieldReplacerEncode(name, field, value);
    };
    FillFieldlist();
}

TAtrExport::~TAtrExport() = default;

void TAtrExport::FillFieldlist()
{
    FReplacer->AddObjectFields(*FAtrBst, QStringLiteral("AUFTRAG."));
    FReplacer->AddObjectFields(*FAtrpos, QStringLiteral("ATRPOS."));
    FReplacer->AddObjectFields(*FKunAdresse, QStringLiteral("KUNADRESSE."));
    FReplacer->AddObjectFields(*FLfrAdresse, QStringLiteral("LFRADRESSE."));
    FReplacer->AddObjectFields(*FArtikel, QStringLiteral("ARTIKEL."));
    // Computed names have no field behind them; the null pointer is what later leads them to
    // ComputedValue.
    for (const char *name : kComputedNames)
        FReplacer->AddField(QLatin1String(name), nullptr);
}

// Without a list the filter stays as it was; the order is set in either case.
void TAtrExport::CopyFilter(const TZNDBObject *list, const TOrderByData &order)
{
    if (list)
        FAtrBst->CopyFilter(*list);
    FAtrBst->OrderBy(order, QStringLiteral("ISO8859_1"));
}

int TAtrExport::FindAtrExportCommand(const QString &word)
{
    return FindIn(kCommandWords, word);
}

int TAtrExport::FindAtrExportField(const QString &name)
{
    return FindIn(kComputedNames, name);
}

QStringList TAtrExport::CommandWords()
{
    QStringList words;
    for (const char *word : kCommandWords)
        words << QLatin1String(word);
    return words;
}

QStringList TAtrExport::FieldNames() const
{
    return FReplacer->Names();
}

// Commands come first in table order; only the placeholders, each with its leading "#", are
// sorted.
QStringList TAtrExport::CompletionList() const
{
    QStringList placeholders;
    for (const QString &name : FieldNames())
        placeholders << u'#' + name;
    placeholders.sort(Qt::CaseInsensitive);
    return CommandWords() + placeholders;
}

void TAtrExport::Log(const QString &text)
{
    if (OnLog)
        OnLog(*this, text);
}

void TAtrExport::LogFmt(const QString &format, const QVariantList &args)
{
    Log(Format(format, args));
}

// The group fields are tested first; a field that is neither group nor date keeps the value the
// replacer passed in. A null field with an unknown name gets number 0 and so an empty text.
void TAtrExport::FieldReplacerEncode(const QString &name, TField *field, QString &value)
{
    if (field && (field == FKunGruppe || field == FLfrGruppe))
        value = AddressGroups(field == FKunGruppe ? *FKunAdresse : *FLfrAdresse);
    else if (field && IsDateField(*field))
        value = DateText(name, *field);
    else if (!field)
        value = ComputedValue(FindAtrExportField(name));
    // File names are trimmed even with FTrim off, and are never XML-encoded: " A/B:1 " becomes
    // "AB1".
    if (FTrim || FInFileName)
        value = Trim(value);
    if (FInFileName)
        value = WithoutPathCharacters(value);
    else if (FEncodeXML)
        value = XMLEncode(value);
}

QString TAtrExport::AddressGroups(const TZNDBObject &address) const
{
    return address.ExistsDS() ? PrcAdressGruppen(address.Get_LFDNR()) : QString();
}

// A failing format does not stop the export: the error text is counted, logged and returned as the
// placeholder's value.
QString TAtrExport::DateText(const QString &name, const TField &field)
{
    const QDateTime value = field.AsDateTime();
    if (!value.isValid() || value.date() == kDayZero)
        return QString();
    try {
        return FormatDateTime(FDateTimeFormat, value);
    } catch (const std::exception &e) {
        const QString text = Format(QStringLiteral("Fehler bei Datumsformatierung von %s mit \"%s\": %s.%s"),
                                    {name, FDateTimeFormat, ExceptionClassName(e), ExceptionText(e)});
        ++FErrorCount;
        Log(text);
        return text;
    }
}

QString TAtrExport::ComputedValue(int computed)
{
    if (computed == 1) {
        // The document's positions are open: once all of them are read,
        // their number is known without asking the server again.
        const TDataSet &rows = FAtrpos->WorkDataset();
        // A closed, forward-only or partly read set fails this test, and GetCount supplies the
        // number instead.
        const bool complete = rows.Active() && !rows.Unidirectional() && rows.AllFetched();
        return QString::number(complete ? rows.RecordCount() : FAtrpos->GetCount());
    }
    // The format is fixed here, independent of FDateTimeFormat: 5 March 2024 gives "20240305".
    if (computed == 2) {
        const QDateTime datum = FAtrBst->Get_DATUM();
        return datum.isValid() && datum.date() != kDayZero ? FormatDateTime(QStringLiteral("yyyymmdd"), datum)
                                                           : QString();
    }
    return QString();
}
