#pragma once
// The one save dialog of the grid saves ("Exportieren nach..."), made on first
// use and shared by every grid frame. Its filter lists the formats asked for
// (and the default format), each once, in a fixed order, the default
// format's entry chosen. The caller sets the file name and runs it.

class TzdSaveDialog;

enum TGridExportFormat : unsigned {
    gefHTML = 1,
    gefExcel = 2,
    gefText = 4,
    gefXML = 8,
};

// formats: a set of TGridExportFormat bits; defaultFormat: 0 HTML, 1 Excel,
// 2 text, 3 XML (another value: no default, the first entry chosen).
TzdSaveDialog &GetExportGridDialog(unsigned formats, int defaultFormat);
