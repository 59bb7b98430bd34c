#pragma once
// TZNDBaseExport: a dBase IV file (with a .dbt memo file when a column is a
// memo). Field names are cut to ten characters and numbered where they would
// clash: BEZEICHNUNG1 and BEZEICHNUNG2 become BEZEICHNUN and BEZEICHNU1.
//
// Types by kind: Text C (its size, up to 254; longer texts become memos),
// Memo and Binary M, Integer N(11), Numeric N(20) with the column's decimals
// (4 when the column has none), Boolean L, DateTime D: dates and points in
// time alike, as their day (dBase IV holds no time of day), so a reader
// finds a date where the other formats show one.
//
// Texts are written in code page 850, which lacks "€", "„", "“", "–" and
// more: such a character stands in the file as "?". Each text that lost
// one is named in Unmapped (record, field, the characters, the text), so
// the run can tell the user which rows to look at.

#include "forms/znexportdatabase.h"

#include <QDate>
#include <memory>

class TDBaseWriter;
struct TDBaseFieldDef;

class TZNDBaseExport : public TZNDatabaseExport {
public:
    TZNDBaseExport();
    ~TZNDBaseExport() override;

    QString FileName;
    QDate LastUpdate; // the header's date; today when not set

    bool Init() override;

    // The dBase name for a column name when the given names are already taken.
    static QString DBaseName(const QString &name, const QStringList &taken);

    // Of the last run: one line per text written with "?" in place of
    // characters code page 850 lacks (naming the field by its caption), and
    // the number of records they are in.
    const QStringList &Unmapped() const { return FUnmapped; }
    int UnmappedRecords() const { return FUnmappedRecords; }

protected:
    QStringList OpenDestination() override;
    void AppendDestinationRow(const std::vector<QVariant> &values) override;
    void CloseDestination() override;

private:
    TDBaseFieldDef FieldDefOf(const TZNExportBaseItem &item) const;
    void NoteUnmapped(const std::vector<QVariant> &values);
    std::unique_ptr<TDBaseWriter> FWriter;
    std::vector<int> FDateColumns;
    std::vector<TDBaseFieldDef> FFields;
    // Each field's name as the user reads it in the list and the wizard.
    QStringList FCaptions;
    int FRecord = 0;
    QStringList FUnmapped;
    int FUnmappedRecords = 0;
};
