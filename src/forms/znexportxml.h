#pragma once
// TZNXMLExport: a flat element tree. The prolog promises ISO 8859-1; every
// character from 128 on goes out as a character reference, so the file reads
// the same in any encoding. Columns marked IsXMLTag become attributes of the
// row element, the others its child elements. There is no title; a title
// asked for still counts as a written row.

#include "forms/znexportstream.h"

class TZNXMLExport : public TZNStreamExport {
public:
    QString Topname;
    QString Levelname;

    void Close() override;
    void ExportRow() override;
    bool Open() override;
};
