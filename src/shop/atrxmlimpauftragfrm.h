#pragma once
// TfrmAtrXMLImpAuftrag ("Importierte Aufträge"): the orders the XML import
// staged in IMPAUFTRAG, newest first, as a read-only list. The XML-import
// window refreshes it (form message 103) and brings it to the front after
// a run; the main menu opens it by its class name. Reviewing a staged order
// with its positions and taking it over into a sales document are not part
// of it yet.

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj_documents.h"

class TfraGridQG5ImpAuftrag : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAtrXMLImpAuftrag : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAtrXMLImpAuftrag(QWidget *parent = nullptr);
    ~TfrmAtrXMLImpAuftrag() override;

    TImpAuftragNoData *ImpAuftrag() const { return FImpAuftrag.get(); }

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    TZNObjHandle<TImpAuftragNoData> FImpAuftrag;
};
