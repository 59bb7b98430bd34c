#pragma once
// Texts from outside made to fit their columns. An import takes names and
// descriptions as a shop or a file gives them; a text longer than its
// column would make the database refuse the whole row ("string right
// truncation"), so the import cuts it to the column's width and says so.
//
//   if (SetAsStringFitted(row.FieldByName("KUNNAME"), name)) log("... gekürzt");
//   for (const TFieldCut &cut : FitTextFields(artikel.WorkDataset())) ...
//
// Widths count characters, as the columns of the company's character set do.
//
// A row being written checks each value it writes against its column
// (CheckFitsColumn): the database itself would refuse the whole row naming
// only a parameter of the statement ("C3"), which no user can place.

#include <QList>
#include <QString>

class TDataSet;
class TField;

struct TFieldCut {
    QString Field;  // the field's name
    int Width = 0;  // the characters it holds
    QString Text;   // the text before it was cut
};

// Sets the text, cut to the field's width when it is longer; true when it was cut.
bool SetAsStringFitted(TField &field, const QString &text);

// Cuts every text of the current row that is longer than its column (fields
// of the row's own table; joined and calculated ones are left alone) and
// names the fields it cut, in field order.
QList<TFieldCut> FitTextFields(TDataSet &dataset);

// Raises EDatabaseError naming the field by its label when its value does
// not fit its column: a text longer than the field's width, a decimal with
// more digits before the separator than its column holds.
void CheckFitsColumn(const TField &field);
