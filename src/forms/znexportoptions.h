#pragma once
// The options of the export formats that write no byte stream (dBase,
// Access/ADO, Excel, Excel file, Word), as the wizard and the settings file
// hold them. The exports of these formats take them over before a run.

#include <QString>

struct TZNDBaseOptions {
    QString FileName;
};

struct TZNADOOptions {
    bool UseAccess = true; // "Access": a database file; else a connection the user names
    bool CreateAccessDB = false;
    QString AccessDB;
    bool Access2000 = false;
    QString ConnectionString;
    QString TableName;
    bool CreateTable = false;
    bool DeleteTable = false;
};

struct TZNExcelOptions {
    bool NewSheet = false;
    bool WithTitle = true;
    QString SheetName;
    int StartRow = 1;
    int StartCol = 1;
};

struct TZNFastExcelOptions {
    QString FileName;
    bool WithTitle = true;
    int StartRow = 1;
    int StartCol = 1;
};

struct TZNWordOptions {
    bool AsTable = true;
    bool WithTitle = true;
    bool NoCRLF = true;
    bool Trim = true;
};
