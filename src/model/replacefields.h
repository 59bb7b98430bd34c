#pragma once
// Placeholders of the voucher and booking-text templates of the settings
// ("AR[#AUFTRAGNR]", "RG #RGNR vom #RGDATUM #KDNNR"): each names a field of
// a table object's current row. "[#NAME]" may stand anywhere and takes the
// trimmed value; "#NAME" needs a blank or the end of the text after it and
// takes the value as it is. Replacing over two objects in turn (document,
// then position) lets the second fill what the first left.

#include <QList>
#include <QString>

class TField;
class TZNDBObject;

struct TReplaceField {
    QString Name; // upper case, without "#"
    const TField *Field = nullptr;
};

// Adds the object's placeholders in the order of replacement: every used
// column of its model by nickname (or field name; a name already taken by
// its dataset name), the calculated fields, then the short names of a
// document (RGNR, RG.NR., KDNNR, KDNR) or an open item (also KDKTO).
void FillReplaceFields(const TZNDBObject &object, QList<TReplaceField> &list);

// How "#NAME" takes its value: as stored (a number right-aligned in its
// column keeps its blanks), or trimmed as "[#NAME]" takes it (the texts of
// accounting lines, which a number with blanks would pad).
enum class TReplaceValue { AsStored, Trimmed };

// The template with the placeholders replaced by the current row's values;
// a template without "#" comes back unchanged, trailing blanks included.
QString StringReplaceFields(const QString &vorlage, const TZNDBObject &object,
                            TReplaceValue wert = TReplaceValue::AsStored);
// The same with the list FillReplaceFields made once, for many rows of one
// object (the fields hold the current row's values).
QString StringReplaceFields(const QString &vorlage, const QList<TReplaceField> &list,
                            TReplaceValue wert = TReplaceValue::AsStored);
