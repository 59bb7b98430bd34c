#pragma once
// The document and definition a staged order row carries, read through the
// bare client library as the raw sides of the imported-order benchmarks
// start from them: the rows of one run share one document, kept by one of
// them.

#include "benchrawconnection.h"

#include "base/codepage.h"
#include "base/exceptions.h"

#include <QString>

struct TStagedTexts {
    QString Document, Definition;
};

// Runs in the caller's transaction.
inline TStagedTexts ReadFirstStagedTexts(TRawConnection &raw)
{
    TRawDa out(2);
    isc_stmt_handle select = raw.Prepare(
        "select first 1 XMLDATA, DEFDATA from IMPAUFTRAG where XMLDATA is not null order by LFDNR", out.Area);
    ISC_QUAD ids[2]{};
    short nulls[2]{};
    for (int i = 0; i < 2; ++i) {
        out.Area->sqlvar[i].sqldata = reinterpret_cast<char *>(&ids[i]);
        out.Area->sqlvar[i].sqlind = &nulls[i];
    }
    raw.Execute(select);
    if (!raw.Fetch(select, out.Area))
        throw Exception(QStringLiteral("no staged row"));
    TStagedTexts texts{FromAnsi(raw.GetBlob(ids[0])), FromAnsi(raw.GetBlob(ids[1]))};
    raw.Drop(select);
    return texts;
}
