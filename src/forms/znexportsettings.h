#pragma once
// The export settings file: everything the user set up in the export wizard
// (column choice and order, lock and XML-tag flags, the format and the
// options of all eight formats) in an INI file, to be loaded again for the
// same list. [Export] Version must be "2"; Minor is written as "0" and never
// read, so later minor versions still load. Booleans are "1"/"0" and any
// non-zero integer reads as true.
//
// Loading applies what matches by column name: columns the file does not
// name end deselected, and the order changes only when the file places every
// column. A refused or unreadable file changes nothing. Messages go through
// the program's message box, owned by the given window.

#include "forms/znexportoptions.h"

class QWidget;
class TZNExportPipe;
class TZNTextExport;
class TZNHTMLExport;
class TZNXMLExport;
class TzdCustomIniFile;

// What the settings file stores; the wizard fills it from its pages.
struct TZNExportChoice {
    TZNExportPipe *Pipe = nullptr;
    int Exportformat = 0;
    bool MachineReadable = false;
    bool Mark = false;
    TZNTextExport *ASCII = nullptr;
    TZNHTMLExport *HTML = nullptr;
    TZNXMLExport *XML = nullptr;
    TZNDBaseOptions DBase;
    TZNADOOptions ADO;
    TZNExcelOptions Excel;
    TZNFastExcelOptions FastExcel;
    TZNWordOptions Word;
};

// Both return false after showing why.
bool SaveExportSettings(QWidget *owner, const QString &fileName, const TZNExportChoice &choice);
bool LoadExportSettings(QWidget *owner, const QString &fileName, TZNExportChoice &choice);
