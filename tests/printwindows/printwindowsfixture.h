#pragma once
// The print-window tests run in the list windows' test host: a fresh
// company database with every table, the settings stores of one user and
// every right granted, here with helpers that write print forms and read
// them back by SQL, and the files of a small valid list form (project,
// sketch, printer file) as our engine writes them.

#include "../forms/listwindowhost.h"

#include <gtest/gtest.h>

#include <QByteArray>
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
    static QByteArray PrinterBytes(const QString &printer);
    static void WriteFile(const QString &file, const QByteArray &bytes);
    static QByteArray ReadFile(const QString &file);

    std::unique_ptr<TListWindowHost> Host;
};
