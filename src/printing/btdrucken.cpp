/*
 * Drives the print loop over table objects: a step moves the master's or detail's cursor and then
 * opens the links of that side, so linked rows fit the record about to be printed. The detail of a
 * single master, as in a list, is read once for a run and rewound for further passes. AddZNDBObj
 * binds report items to an object's fields, and InitLayout opens closed objects empty so that
 * these fields exist in the designer. TCustomBTHauptDrucken puts one main object on the master or
 * detail side by print type and calls Zeile on each row reached.
 */
#include "printing/btdrucken.h"

#include "base/formatsettings.h"
#include "db/zndbobject.h"
#include "db/znmetadata.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "model/btobj_addresses.h"
#include "model/btobj_documents.h"
#include "printing/llitems.h"
#include "printing/llvalue.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/setupstores.h"

#include <algorithm>

TCustomBTDrucken::TCustomBTDrucken(const QString &druckTyp) : TCustomDrucken(druckTyp)
{
    LoadLaender();
    TBcd rate;
    // A rate that cannot be parsed leaves Eurokurs at the value it already had.
    if (LLParseNumber(SysSetup().ReadString(QStringLiteral("Eurokurs")), rate))
        Eurokurs = rate;
    if (!UserSetup().ReadBool(QStringLiteral("DruckenSMPTText")))
        EMailAdressTyp.clear();
    DefineCommon();
}

void TCustomBTDrucken::LoadLaender()
{
    TZNObjHandle<TLaender> laender = TLaender::GetObjHandle();
    laender->OrderBy({laender->FldLFDNR()}, false);
    laender->Open();
    // Both lists gain one entry per row, which lets FindLand use one index for the two.
    for (laender->First(); !laender->Eof(); laender->Next()) {
        LandKuerzel << laender->Get_LANDESKUERZEL();
        LandNamen << laender->Get_LAND();
    }
}

QString TCustomBTDrucken::FindLand(const QString &code) const
{
    // When a code occurs twice, the first row read counts.
    for (qsizetype i = 0; i < LandKuerzel.size(); ++i)
        if (LandKuerzel[i].compare(code, Qt::CaseInsensitive) == 0)
            return LandNamen.value(i);
    return {};
}

// ---- navigation -----------------------------------------------------------------------------------

void TCustomBTDrucken::FirstMaster()
{
    TCustomDrucken::FirstMaster();
    if (MasterObj)
        MasterObj->First();
    // Last, because the links' filters take their values from the master row that is now current.
    OpenLinks(true, false);
}

void TCustomBTDrucken::NextMaster()
{
    TCustomDrucken::NextMaster();
    if (MasterObj)
        MasterObj->Next();
    OpenLinks(true, false);
}

bool TCustomBTDrucken::EOFMaster()
{
    // Without a master object the base decides when the master side has been passed, as it does
    // for a list.
    return MasterObj ? MasterObj->Eof() : TCustomDrucken::EOFMaster();
}

int TCustomBTDrucken::RecordCountMaster()
{
    return MasterObj ? MasterObj->WorkDataset().RecordCount() : 0;
}

void TCustomBTDrucken::OpenDetail()
{
    TCustomDrucken::OpenDetail();
    if (DetailObj) {
        // The flag alone is not enough: an object closed in the meantime has to be read again.
        if (FDetailGelesen && DetailObj->Get_Active()) {
            DetailObj->First();
        } else {
            DetailObj->Open();
            // The first record's pass read it; the copies print that read.
            FDetailGelesen = SingleMaster;
        }
    }
    OpenLinks(false, true);
}

void TCustomBTDrucken::DetailGelesen()
{
    // For a detail that follows a master the flag stays false, since its rows change with each
    // master record.
    FDetailGelesen = SingleMaster && DetailObj && DetailObj->Get_Active();
}

// The next run reads the rows again (Init may not run before it).
void TCustomBTDrucken::RunEnded()
{
    FDetailGelesen = false;
}

void TCustomBTDrucken::NextDetail()
{
    TCustomDrucken::NextDetail();
    if (DetailObj)
        DetailObj->Next();
    OpenLinks(false, true);
}

bool TCustomBTDrucken::EOFDetail()
{
    // Without a detail object the detail loop ends before its first row.
    return DetailObj ? DetailObj->Eof() : true;
}

int TCustomBTDrucken::RecordCountDetail()
{
    return DetailObj ? DetailObj->WorkDataset().RecordCount() : 0;
}

bool TabelleVorhanden(const QString &tabelle)
{
    // An empty table list means the structure is not loaded; answering false would keep the
    // objects closed in the designer.
    if (!dmBTKV || dmBTKV->nmdMain.Tables().Count() == 0)
        return true;
    return dmBTKV->nmdMain.Tables().Find(tabelle) != nullptr;
}

namespace {

// An object over a table the company's database lacks stays closed, and
// its items stay empty in the designer.
bool KannLeerOeffnen(const TZNDBObject *object)
{
    // An object that is already open keeps its rows.
    if (!object || object->Get_Active())
        return false;
    const TZNQuery &model = object->ZNQuery();
    // One missing table of a join is enough to keep the whole object closed.
    for (int t = 0; t < model.Tables().Count(); ++t)
        if (!TabelleVorhanden(model.Tables()[t].TableName))
            return false;
    return true;
}

} // namespace

void TCustomBTDrucken::InitLayout()
{
    // Objects opened empty here must not pass for a list already read; the next OpenDetail opens
    // the detail again.
    FDetailGelesen = false;
    for (TZNDBObject *object : {MasterObj, DetailObj})
        if (KannLeerOeffnen(object))
            object->OpenEmpty();
    for (const TLLLink &link : Links)
        if (KannLeerOeffnen(link.DBObj))
            link.DBObj->OpenEmpty();
}

// ---- table objects -----------------------------------------------------------------------------------

void TCustomBTDrucken::AddZNDBObj(bool asVariable, bool asField, TZNDBObject *dbObj, int tableIndex,
                                  bool stripTablePrefix, const QString &prefix, bool withInternalFields)
{
    if (!dbObj)
        return;
    const TZNQuery &model = dbObj->ZNQuery();
    for (int t = 0; t < model.Tables().Count(); ++t) {
        // A negative tableIndex takes the tables of every join.
        if (tableIndex >= 0 && t != tableIndex)
            continue;
        const TZNQueryTable &table = model.Tables()[t];
        for (const TZNQueryField &modelField : table.Fields()) {
            if (modelField.NotUse())
                continue;
            TField *field = dbObj->FindField(modelField.FieldID());
            if (!field)
                continue; // the column is missing in this database
            QString name = modelField.FieldID();
            // With table prefix "ADR_" and prefix "Kunde", the field "ADR_ORT" becomes "KundeORT".
            // The item is still bound to the field found under its full name.
            if (stripTablePrefix && !table.Prefix.isEmpty() && name.startsWith(table.Prefix))
                name = name.mid(table.Prefix.size());
            Add<TLLFieldItem>(asVariable, asField, prefix + name, field);
        }
    }
    if (!withInternalFields)
        return;
    for (const TZNQueryInternalField &internal : model.InternalFields())
        if (TField *field = dbObj->FindField(internal.FieldName))
            Add<TLLFieldItem>(asVariable, asField, prefix + internal.FieldName, field);
}

void TCustomBTDrucken::AddLink(bool onMaster, bool onDetail, TZNDBObject *dbObj)
{
    Links.push_back({dbObj, onMaster, onDetail});
}

void TCustomBTDrucken::OpenLinks(bool onMaster, bool onDetail)
{
    // A link entered for both sides is opened by steps of either.
    for (const TLLLink &link : Links)
        if (link.DBObj && ((onMaster && link.OnMaster) || (onDetail && link.OnDetail)))
            link.DBObj->Open();
}

// ---- helpers -------------------------------------------------------------------------------------------------

QString LLZahlFormat(int decimals)
{
    QString format = QStringLiteral("--,---,--&");
    // Two decimals give "--,---,--&.##".
    if (decimals > 0)
        format += u'.' + QString(decimals, u'#');
    return format;
}

QString DateToStrNull(const QDateTime &date)
{
    return date.isValid() && !date.isNull() ? date.toString(FormatSettings().ShortDateFormat) : QStringLiteral("-");
}

QString BcdToPlainText(const TBcd &value)
{
    if (value.IsZero())
        return QStringLiteral("0");
    const TBcd betrag = value.Abs();
    int decimals = 15;
    const TBcd ganz = betrag.Trunc();
    if (!ganz.IsZero()) {
        // Digits before the separator use up the 15: 1234.5 leaves room for 11 decimals. A whole
        // part of more than 15 digits makes this negative, which the clamp below turns into 0.
        decimals -= int(ganz.ToString().size());
    } else {
        // Leading zeros after the separator are no significant digits.
        for (TBcd x = betrag * TBcd(10); x < TBcd(1) && decimals < TBcd::kMaxScale; x *= TBcd(10))
            ++decimals;
    }
    return value.Round(std::clamp(decimals, 0, int(TBcd::kMaxScale))).ToString(-1, FormatSettings().DecimalSeparator);
}

// ---- one main object ------------------------------------------------------------------------------

void TCustomBTHauptDrucken::SetHaupt(TZNDBObject *haupt)
{
    FHaupt = haupt;
    // The print type must be set before this call, as it decides the side. A list has no master
    // object, so SingleMaster stands for its one pass.
    if (Liste()) {
        DetailObj = haupt;
        SingleMaster = true;
    } else {
        MasterObj = haupt;
    }
}

void TCustomBTHauptDrucken::FirstMaster()
{
    TCustomBTDrucken::FirstMaster();
    // Called after the base has moved the cursor and opened the links, so Zeile can read both;
    // with no rows it is not called.
    if (!Liste() && !EOFMaster())
        Zeile(true);
}

void TCustomBTHauptDrucken::NextMaster()
{
    TCustomBTDrucken::NextMaster();
    if (!Liste() && !EOFMaster())
        Zeile(false);
}

void TCustomBTHauptDrucken::OpenDetail()
{
    TCustomBTDrucken::OpenDetail();
    if (Liste() && !EOFDetail())
        Zeile(true);
}

void TCustomBTHauptDrucken::NextDetail()
{
    TCustomBTDrucken::NextDetail();
    if (Liste() && !EOFDetail())
        Zeile(false);
}

int ArtikelAuswahlAnzahl(const QList<qint64> &artikel, bool zuDrucken, qint64 artikelLfdnr)
{
    if (artikel.isEmpty())
        return 1;
    // With articles 5 and 8 listed and zuDrucken false, 5 gives 0 and 7 gives 1.
    return artikel.contains(artikelLfdnr) == zuDrucken ? 1 : 0;
}

int EtikettenAnzahl(bool anzeigen, const TBcd &menge, int ausdrucke, bool nachMenge)
{
    if (!anzeigen)
        return 0;
    // Two copies at a quantity of -3.7 give 2 * 3 = 6 labels; a quantity below one gives none.
    return nachMenge ? ausdrucke * int(menge.Abs().Trunc().ToInt64()) : ausdrucke;
}
