/*
 * Fills text templates with values from an object's current row. FillReplaceFields builds a list
 * of names and field pointers, and StringReplaceFields runs through it in order, each entry
 * working on the text the previous ones left. The list holds pointers and no values, so it can
 * serve many rows but must not outlive the object's fields.
 */
#include "model/replacefields.h"

#include "db/field.h"
#include "db/znquery.h"
#include "model/atrbstobj.h"
#include "model/offposobj.h"

namespace {

void ReplaceFieldsAdd(const TZNDBObject &object, QList<TReplaceField> &list, const QString &name,
                      const QString &fieldName)
{
    // A column the object lacks adds no entry, so the replacement can use entry.Field without a
    // null test.
    if (const TField *field = object.FindField(fieldName))
        list.append({name, field});
}

bool ReplaceFieldsHas(const QList<TReplaceField> &list, const QString &name)
{
    return std::any_of(list.begin(), list.end(), [&](const TReplaceField &entry) { return entry.Name == name; });
}

QString ReplaceFieldsTrimRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

void FillReplaceFields(const TZNDBObject &object, QList<TReplaceField> &list)
{
    const TZNQuery &model = object.ZNQuery();
    for (int t = 0; t < model.Tables().Count(); ++t) {
        const TZNQueryTable &table = model.Tables()[t];
        for (int f = 0; f < table.Fields().Count(); ++f) {
            const TZNQueryField &field = table.Fields()[f];
            if (field.NotUse() || !object.FindField(field.FieldID()))
                continue;
            QString name = (field.Nickname.isEmpty() ? field.FieldName : field.Nickname).toUpper();
            // Two joined tables may both have a column of one name: the first keeps the plain
            // name, the later one is reached by its dataset name.
            if (ReplaceFieldsHas(list, name))
                name = field.FieldID().toUpper();
            ReplaceFieldsAdd(object, list, name, field.FieldID());
        }
    }
    // Added without the name check: where a column already has the name, its entry comes first and
    // replaces first.
    for (const auto &field : object.WorkDataset().Fields())
        if (field->Calculated())
            list.append({field->FieldName().toUpper(), field.get()});

    QString nummer, kunde;
    if (dynamic_cast<const TCustomAtrBst *>(&object)) {
        nummer = QStringLiteral("AUFTRAGNR");
        kunde = QStringLiteral("KUNDENNR");
    } else if (dynamic_cast<const TCustomOffpos *>(&object)) {
        nummer = QStringLiteral("ATRAUFTRAGNR");
        kunde = QStringLiteral("ADRNR");
    } else {
        return;
    }
    ReplaceFieldsAdd(object, list, QStringLiteral("RGNR"), nummer);
    ReplaceFieldsAdd(object, list, QStringLiteral("RG.NR."), nummer);
    ReplaceFieldsAdd(object, list, QStringLiteral("KDNNR"), kunde);
    ReplaceFieldsAdd(object, list, QStringLiteral("KDNR"), kunde);
    // Only the open-item branch sets ADRNR, so this test singles it out.
    if (kunde == QStringLiteral("ADRNR"))
        ReplaceFieldsAdd(object, list, QStringLiteral("KDKTO"), QStringLiteral("ADRNRKTO"));
}

QString StringReplaceFields(const QString &vorlage, const TZNDBObject &object, TReplaceValue wert)
{
    if (!vorlage.contains(u'#'))
        return vorlage;
    QList<TReplaceField> list;
    FillReplaceFields(object, list);
    return StringReplaceFields(vorlage, list, wert);
}

QString StringReplaceFields(const QString &vorlage, const QList<TReplaceField> &list, TReplaceValue wert)
{
    QString result = vorlage;
    if (!result.contains(u'#') || list.isEmpty())
        return result;
    for (const TReplaceField &entry : list) {
        // Neither form of the placeholder can stand where the name does not.
        if (!result.contains(entry.Name, Qt::CaseInsensitive))
            continue;
        // Read only once the name occurs in the text, which spares formatting the columns a
        // template doesn't mention.
        const QString value = entry.Field->AsString();
        result.replace(QStringLiteral("[#") + entry.Name + u']', value.trimmed(), Qt::CaseInsensitive);
        // The added blank lets a placeholder at the very end match: "RG #RGNR" is searched as "RG
        // #RGNR ". The match takes in the blank, so the replacement puts one back after the value.
        result += u' ';
        result.replace(u'#' + entry.Name + u' ',
                       (wert == TReplaceValue::Trimmed ? value.trimmed() : value) + u' ', Qt::CaseInsensitive);
        result = ReplaceFieldsTrimRight(result);
    }
    // Also reached when no entry matched, so a template with "#" loses its trailing blanks even
    // then.
    return ReplaceFieldsTrimRight(result);
}
