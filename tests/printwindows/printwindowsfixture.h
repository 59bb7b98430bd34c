#pragma once
// The print-window tests run in the list windows' test host: a fresh
// company database with every table and the settings stores of one user,
// here logged in as user 7 ("TST"), every right granted unless a test
// refuses it, the report engine's scripted hooks, and helpers that write print forms and read
// them back by SQL, and the files of a small valid list form (project,
// sketch, printer file) as our engine writes them.

#include "../common/prgdataguard.h"
#include "formssupport/listwindowhost.h"
#include "../printing/printtestsupport.h"
#include "printing/llprinterfile.h"

#include <gtest/gtest.h>

class TfrmDrucken;

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class TPrintWindowsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const QString &sql) { Host->Data->Db.Exec(sql); }
    QVariant Value(const QString &sql) { return Host->Data->Db.Value(sql); }
    int Count(const QString &sql) { return Value(sql).toInt(); }
    // A DRUCKFORMULAR row without blobs.
    void AddForm(int lfdnr, const QString &modul, const QString &typ, const QString &bezeichnung,
                 const QString &sortierung = QString());

    // A project file our engine parses, a PNG sketch and a printer file naming the printer.
    static QByteArray ProjectBytes();
    static QByteArray SketchBytes();
    static QByteArray PrinterBytes(const QString &printer,
                                   TLLPrinterSettings::TOrientation orientation = TLLPrinterSettings::FormOrientation);
    static void WriteFile(const QString &file, const QByteArray &bytes);
    static QByteArray ReadFile(const QString &file);
    // Prints the window's form to the PDF file, asking nothing.
    void PrintToPdf(TfrmDrucken &window, const QString &pdf);
    // Prints the window's form to a PDF file of a private folder, asking
    // nothing, and answers the file's text (pdftotext must be installed).
    QString PrintToPdfText(TfrmDrucken &window);

    std::unique_ptr<TListWindowHost> Host;
    TPrintTestHooks Hooks;
    // The rights asked, in order; those in Refused are refused.
    QList<int> Rights, Refused;
    decltype(TemporaryValue(PrgData().BenutzerID, 7)) User = TemporaryValue(PrgData().BenutzerID, 7);
};
