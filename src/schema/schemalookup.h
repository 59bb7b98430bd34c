#pragma once
// Lookups over the schema data, and its vocabulary in the types of the
// database layer, for the builders of the meta connection's objects and for
// the field-size metadata.

#include "db/znmetatypes.h"
#include "db/znquery.h"
#include "schema/schemadata.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace SchemaData {

// Every declared table in declaration order (the order the check walks).
const std::vector<const TTableDecl *> &DeclaredTables();
// The declared table of that name (case ignored), or none.
const TTableDecl *FindTableDecl(const QString &name);
// Every model, subject by subject.
const std::vector<const TModelDecl *> &DeclaredModels();

// "A, B ,C" -> {"A", "B", "C"}; an empty text gives no names.
QStringList SplitNames(const char *text);

// ---- the same values in the types of the database layer -----------------------------------

static_assert(int(znftNone) == int(::znftNone)
              && int(znftDomain) == int(::znftDomain)
              && int(znftBlob) == int(::znftBlob)
              && int(znftChar) == int(::znftChar)
              && int(znftDate) == int(::znftDate)
              && int(znftDecimal) == int(::znftDecimal)
              && int(znftDouble) == int(::znftDouble)
              && int(znftFloat) == int(::znftFloat)
              && int(znftInteger) == int(::znftInteger)
              && int(znftMemo) == int(::znftMemo)
              && int(znftNumeric) == int(::znftNumeric)
              && int(znftSmallint) == int(::znftSmallint)
              && int(znftTime) == int(::znftTime)
              && int(znftTimestamp) == int(::znftTimestamp)
              && int(znftVarchar) == int(::znftVarchar));
static_assert(int(ktNone) == int(::ktNone)
              && int(ktPrimaryKey) == int(::ktPrimaryKey)
              && int(ktForeignKey) == int(::ktForeignKey)
              && int(ktUnique) == int(::ktUnique)
              && int(ktNotNull) == int(::ktNotNull)
              && int(ktInternal) == int(::ktInternal));
static_assert(int(rrNone) == int(::rrNone)
              && int(rrCascade) == int(::rrCascade)
              && int(rrSetNull) == int(::rrSetNull)
              && int(rrSetDefault) == int(::rrSetDefault));
static_assert(int(vzNone) == int(::vzNone)
              && int(vzBTKVMenge) == int(::vzBTKVMenge)
              && int(vzBTKVPreis) == int(::vzBTKVPreis)
              && int(vzBTKVGPreis) == int(::vzBTKVGPreis)
              && int(vzDate) == int(::vzDate)
              && int(vzDateTime) == int(::vzDateTime)
              && int(vzTime) == int(::vzTime));
static_assert(int(TSelectType::stNone) == int(::TZNSelectType::stNone)
              && int(TSelectType::stFrom) == int(::TZNSelectType::stFrom)
              && int(TSelectType::stInnerJoin) == int(::TZNSelectType::stInnerJoin)
              && int(TSelectType::stLeftOuterJoin) == int(::TZNSelectType::stLeftOuterJoin)
              && int(TSelectType::stRightOuterJoin) == int(::TZNSelectType::stRightOuterJoin));

inline TZNFieldTypes FieldTypeOf(TFieldType type) { return TZNFieldTypes(type); }
inline TZNKeyTypes KeyTypeOf(TKeyType type) { return TZNKeyTypes(type); }
inline TZNReferenceRules RuleOf(TReferenceRule rule) { return TZNReferenceRules(rule); }
inline TZNVerwendungszweck PurposeOf(TPurpose purpose) { return TZNVerwendungszweck(purpose); }
inline TZNSelectType SelectTypeOf(TSelectType type) { return TZNSelectType(type); }

} // namespace SchemaData
