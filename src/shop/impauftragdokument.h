#pragma once
// The order document and definition of a staged order. Every order of one
// document shares its batch number (XMLID), and one row of the batch keeps
// the document for all of them: the row whose record number is the batch
// number, or, after that row was deleted, the row it was handed to
// (impauftragnodataobj.h). Rows staged by older versions each keep their own
// copy, which is read first.
//
//   TImpAuftragDokumentLeser leser(provider);
//   const TImpAuftragDokument dokument = leser.Lesen(row.Get_LFDNR(), row.Get_XMLID());
//   if (!dokument.XML.isEmpty()) ...
//
// The statements are prepared on first use and kept. Database errors pass.

#include <QString>
#include <memory>

class TBoundStatement;
class TZNDBProvider;

struct TImpAuftragDokument {
    QString XML;        // XMLDATA: the whole order document
    QString Definition; // DEFDATA
};

class TImpAuftragDokumentLeser {
public:
    explicit TImpAuftragDokumentLeser(TZNDBProvider &provider);
    ~TImpAuftragDokumentLeser();
    TImpAuftragDokumentLeser(const TImpAuftragDokumentLeser &) = delete;
    TImpAuftragDokumentLeser &operator=(const TImpAuftragDokumentLeser &) = delete;

    // The document of the row lfdnr of the batch xmlid (0: none); empty
    // texts when neither the row nor its batch keeps one.
    TImpAuftragDokument Lesen(qint64 lfdnr, qint64 xmlid);

private:
    TZNDBProvider &FProvider;
    std::unique_ptr<TBoundStatement> FDirekt, FImStapel;
};
