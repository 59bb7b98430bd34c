// The query models of users and rights, table versions, saved filters, the document store, intranet messages
// and mini queries.
// Tables, joins, fields in model order and calculated fields as data, one block per
// model; querymodels.cpp builds the TZNQuery objects from it.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// znqBenutzer: table class TBaseBenutzer, leaf class TBenutzer.
const TModelTableDecl kBenutzerTables[] = {
    {.TableName = "BENUTZER"},
};
const TInternalFieldDecl kBenutzerInternalFields[] = {
    {.FieldName = "ClcLastChange", .Type = Varchar(30)},
    {.FieldName = "ClcPassword", .Type = Varchar(10)},
};

// znqBenrecht: table class TBaseBenrecht, leaf class TBenrecht.
const TModelTableDecl kBenrechtTables[] = {
    {.TableName = "BENRECHT"},
};
const TInternalFieldDecl kBenrechtInternalFields[] = {
    {.FieldName = "ClcDeclaration", .Type = Varchar(1)},
    {.FieldName = "ClcLastChange", .Type = Varchar(30)},
    {.FieldName = "ClcModule", .Type = Varchar(1)},
    {.FieldName = "ClcPassword", .Type = Varchar(10)},
};

// znqTableVersions: table class TBaseTableVersions, leaf class TTableVersions.
const TModelTableDecl kTableVersionsTables[] = {
    {.TableName = "TABLEVERSIONS"},
};

// znqFilterdata: table class TBaseFilterdata, leaf class TFilterdata.
const TModelTableDecl kFilterdataTables[] = {
    {.TableName = "FILTERDATA"},
};

// znqDokumente: no table class in this program.
const TModelTableDecl kDokumenteTables[] = {
    {.TableName = "DOKUMENTE"},
};

// znqDokumentliste: no table class in this program.
const TModelTableDecl kDokumentlisteTables[] = {
    {.TableName = "DOKUMENTLISTE",
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, DOKUMENTELFDNR, ARTIKELLFDNR, "
       "ADRESSENLFDNR, AUFTRAGLFDNR, POS, FLAGS, EBAYARTIKELLFDNR, TYP, SPEICHERART, VATERLFDNR, BEZEICHNUNG"},
    {.TableName = "DOKUMENTE",
     .Aliasname = "DOK",
     .Prefix = "DOK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"DOKUMENTLISTE", "DOKUMENTELFDNR", "DOK", "LFDNR"},
     .FillBack = 1},
};

// znqIntranetMsg: no table class in this program.
const TModelTableDecl kIntranetMsgTables[] = {
    {.TableName = "INTRANETMSG"},
    // not re-read: the read mark belongs to message and user, and a re-read by one key would look the message
    // number up as the mark's own number; the single-row select reads it with the join condition
    {.TableName = "INTRANETMSGGELESEN",
     .Aliasname = "IMG",
     .Prefix = "IMG",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"INTRANETMSG", "LFDNR", "IMG", "INTRANETMSGLFDNR"},
     .JoinAddon = "IMG.BENUTZERLFDNR=:JOINBENUTZERLFDNR",
     .Fields = "LFDNR, INTRANETMSGLFDNR, GELESENAM"},
};

// znqIntranetMsgGelesen: no table class in this program.
const TModelTableDecl kIntranetMsgGelesenTables[] = {
    {.TableName = "INTRANETMSGGELESEN"},
};

// znqMiniQueries: no table class in this program.
const TModelTableDecl kMiniQueriesTables[] = {
    {.TableName = "MINIQUERIES"},
    {.TableName = "MINIQUERYDISPLAY",
     .Aliasname = "MQD",
     .Prefix = "MQD",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"MINIQUERIES", "LFDNR", "MQD", "MINIQUERIESLFDNR"},
     .JoinAddon = "MQD.BENUTZERLFDNR=:JOINBENUTZERLFDNR",
     .Fields = "LFDNR, DISPLAYMODE, MINIQUERIESLFDNR, POS"},
};

// znqMiniQueryDisplay: no table class in this program.
const TModelTableDecl kMiniQueryDisplayTables[] = {
    {.TableName = "MINIQUERYDISPLAY"},
};

const TModelDecl kModels[] = {
    {.Name = "znqBenutzer", .Tables = kBenutzerTables, .InternalFields = kBenutzerInternalFields},
    {.Name = "znqBenrecht", .Tables = kBenrechtTables, .InternalFields = kBenrechtInternalFields},
    {.Name = "znqTableVersions", .Tables = kTableVersionsTables},
    {.Name = "znqFilterdata", .Tables = kFilterdataTables},
    {.Name = "znqDokumente", .Tables = kDokumenteTables},
    {.Name = "znqDokumentliste", .Tables = kDokumentlisteTables},
    {.Name = "znqIntranetMsg", .Tables = kIntranetMsgTables},
    {.Name = "znqIntranetMsgGelesen", .Tables = kIntranetMsgGelesenTables},
    {.Name = "znqMiniQueries", .Tables = kMiniQueriesTables},
    {.Name = "znqMiniQueryDisplay", .Tables = kMiniQueryDisplayTables},
};

} // namespace

std::span<const TModelDecl> SystemModels()
{
    return kModels;
}

} // namespace SchemaData
