#pragma once
// The company database as data: every declared table with its columns,
// keys, indices and structure version, and every query model with its
// tables, joins, fields and calculated fields. The tables_*.cpp and
// models_*.cpp files hold one plain block per table or model, grouped by
// subject; schemadeclarations.cpp and querymodels.cpp build the objects of
// the meta connection from them. tableclassitems.cpp names the table
// classes built on the models; the object modeller (modeller/) writes those
// classes from all of it at build time. Kept as constant data so that adding
// a column is one line and the build stays quick.
//
// Lists of names (key and index columns, model fields) are written as one
// text, separated by commas.
//
// The data files include nothing but this header and need no Qt, so they
// compile in a fraction of a second. For that the header repeats the few
// enumerations of db/znmetatypes.h and db/znquery.h it uses, with the same
// enumerators and values (schemalookup.h checks that they agree).

#include <span>

namespace SchemaData {

// TZNFieldTypes
enum TFieldType : unsigned char {
    znftNone, znftDomain, znftBlob, znftChar, znftDate, znftDecimal, znftDouble, znftFloat,
    znftInteger, znftMemo, znftNumeric, znftSmallint, znftTime, znftTimestamp, znftVarchar
};
// TZNKeyTypes
enum TKeyType : unsigned char { ktNone, ktPrimaryKey, ktForeignKey, ktUnique, ktNotNull, ktInternal };
// TZNReferenceRules
enum TReferenceRule : unsigned char { rrNone, rrCascade, rrSetNull, rrSetDefault };
// TZNVerwendungszweck: the display format
enum TPurpose : unsigned char { vzNone, vzBTKVMenge, vzBTKVPreis, vzBTKVGPreis, vzDate, vzDateTime, vzTime };
// TZNSelectType
enum class TSelectType : unsigned char { stNone, stFrom, stInnerJoin, stLeftOuterJoin, stRightOuterJoin };

// ---- tables -------------------------------------------------------------------------

struct TColumnType {
    TFieldType Type = znftNone;
    int Size = 0; // char and varchar
    int Precision = 0;
    int Scale = 0;
};

inline constexpr TColumnType Integer{znftInteger};
inline constexpr TColumnType Smallint{znftSmallint};
inline constexpr TColumnType Timestamp{znftTimestamp};
inline constexpr TColumnType Date{znftDate};
inline constexpr TColumnType Time{znftTime};
inline constexpr TColumnType Blob{znftBlob};
inline constexpr TColumnType Memo{znftMemo}; // blob sub_type 1
constexpr TColumnType Varchar(int size) { return {znftVarchar, size, 0, 0}; }
constexpr TColumnType Char(int size) { return {znftChar, size, 0, 0}; }
constexpr TColumnType Decimal(int precision, int scale) { return {znftDecimal, 0, precision, scale}; }

// Column flags, combined with "|".
enum TColumnFlags : unsigned {
    Plain = 0,
    NotNull = 1,
    YesNo = 2,       // isBoolean: holds "J" or "N"
    NullIfEmpty = 4, // autonull: the empty value is stored as NULL
};

struct TColumnDecl {
    const char *Name;
    TColumnType Type;
    unsigned Flags = Plain;
    TPurpose Purpose = vzNone; // display format
    const char *Ver = "";                 // version tag
    const char *Label = "";               // Displaylabel; "-" means no caption
    const char *Remark = "";              // Bemerkung
    const char *Default = "";             // SQL default
    const char *AfterCreate = "";         // statement run after the column was created
};

struct TKeyDecl {
    const char *Name;
    TKeyType Type;
    const char *Fields;
    const char *Desttable = "";
    const char *Destfields = "";
    TReferenceRule OnUpdate = rrNone;
    TReferenceRule OnDelete = rrNone;
    const char *BeforeCreate = ""; // script run before the key is created
    const char *Remark = "";
};

inline constexpr bool SortDescending = true;

struct TIndexDecl {
    const char *Name;
    const char *Fields;
    bool Descending = false;
    const char *Remark = "";
    // "computed by" this expression over Fields (TZNIndex::Expression).
    const char *Expression = "";
};

// A stored procedure or trigger that uses the column and has to go before
// the column is changed or dropped.
struct TDependencyDecl {
    const char *Column;
    const char *Procedure;
};

struct TTableDecl {
    const char *Name;
    int MajorVersion = 1;
    int MinorVersion = 0;
    const char *Nickname = ""; // DBNickname
    const char *Remark = "";
    std::span<const TColumnDecl> Columns;
    std::span<const TKeyDecl> Keys = {};
    std::span<const TIndexDecl> Indices = {};
    std::span<const TDependencyDecl> Dependencies = {};
};

// The tables by subject, each list in the order its file gives.
std::span<const TTableDecl> AddressTables();
std::span<const TTableDecl> ArticleTables();
std::span<const TTableDecl> DocumentTables();
std::span<const TTableDecl> DocumentSettingTables();
std::span<const TTableDecl> OpenItemTables();
std::span<const TTableDecl> SystemTables();
std::span<const TTableDecl> MailTables();
std::span<const TTableDecl> CalendarTables();
std::span<const TTableDecl> LinkTables();
std::span<const TTableDecl> MarketplaceTables();
std::span<const TTableDecl> BankingTables();
std::span<const TTableDecl> ExtraTables();

// ---- query models ---------------------------------------------------------------------

// A model table that selects every declared column of its table in declared order.
inline constexpr const char *AllColumns = "*";

struct TJoinDecl {
    const char *LonTable = "";
    const char *LonField = "";
    const char *RonTable = "";
    const char *RonField = "";
};

struct TModelTableDecl {
    const char *TableName;
    const char *Aliasname = "";
    const char *Nickname = ""; // caption in the free filter
    const char *Prefix = "";
    TSelectType SelectType = TSelectType::stFrom;
    TJoinDecl On = {};
    const char *JoinAddon = "";
    int FillBack = 0;
    bool WriteBack = false;
    const char *Key = "LFDNR";
    const char *Fields = AllColumns;
    const char *Except = "";        // with AllColumns: the columns left out
    const char *Aliases = "";       // "COLUMN as ALIAS, ..."
    const char *Inactive = "";      // fields marked Inaktiv
    const char *VirtualGetSet = ""; // fields with overridable accessors
};

struct TInternalFieldDecl {
    const char *FieldName;
    TColumnType Type;
    TPurpose Purpose = vzNone;
    bool Autonull = false;
    const char *OrderBy = "";
    const char *Label = "";
};

struct TModelDecl {
    const char *Name;
    bool PrepareOnLoad = false;
    bool Distinct = false;
    std::span<const TModelTableDecl> Tables;
    std::span<const TInternalFieldDecl> InternalFields = {};
    // The column behind every order a list takes from its column titles, so
    // that rows equal in the sorted column come in one order read from the
    // start and its reverse read from the end ("K.LFDNR"); empty for none.
    // Not behind the fields named unique (each of its lists of one kind
    // holds a value once), whose index may take no second column.
    const char *TieOrder = "";
    const char *UniqueFields = "";
};

// The models by subject.
std::span<const TModelDecl> AddressModels();
std::span<const TModelDecl> ArticleModels();
std::span<const TModelDecl> DocumentModels();
std::span<const TModelDecl> OpenItemModels();
std::span<const TModelDecl> SystemModels();
std::span<const TModelDecl> MailModels();

// ---- table classes ---------------------------------------------------------------------

// A further kind of object on the model of a table class: the leaf class T<Name> on the
// hand-written TCustom<Name> (in the unit of the model's hand-written class, derived from
// it), taking its objects from a sub-pool of its own.
struct TKindDecl {
    const char *Name;
    int SubPool;
};

// One item of the object modeller: which classes are built on a query model. With a Name,
// the object modeller writes the generated class TBase<Name> and the leaf class T<Name>
// (sub-pool 0) into the build folder; the hand-written class TCustom<Name> between them
// lives in the unit <name>obj.h. Without a Name the model has no table class in this
// program and the item only keeps its marks.
struct TTableClassDecl {
    const char *Model;
    const char *Name = "";
    bool BCDProperties = false; // decimals also through Get_BCD_ and Set_BCD_
    const char *OrderBy = "";   // field sorted by (ascending) unless told otherwise
    bool HandWritten = true;    // false: no TCustom<Name>, the leaf class derives from TBase<Name>
    std::span<const TKindDecl> Kinds = {};
};

// The items in model order (tableclassitems.cpp).
std::span<const TTableClassDecl> TableClassItems();
// The columns whose field objects the base table object holds itself: the generated
// classes declare no member and no accessors for them.
std::span<const char *const> GlobalColumns();

} // namespace SchemaData
