#pragma once
// "Drucken" / "Formulare": every print form of the company in one list
// (module with its print type, sort key, name, copies) with "Löschen",
// "Ändern" (the properties; a right click opens the designer at once),
// "Neue Druckformulare aus dem Internet herunterladen" and "Kopieren".
// What the buttons do is written at once and stays after Cancel. A form
// whose module the program does not know is left alone by all buttons.
//
// The list object, the printer settings and the report component live
// until the dialog goes.

#include "model/btobj.h"
#include "options/einstgrid.h"
#include "options/einstseite.h"

#include <memory>

class QPushButton;
class TCustomBTDrucken;
class TLLComponent;

namespace Options {

class TfraGridQG5EinstDruckformular : public TfraGridQG5Einst {
    Q_OBJECT
public:
    using TfraGridQG5Einst::TfraGridQG5Einst;

protected:
    void StartCreate() override;
};

class TEinstDruckformular : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstDruckformular(TfrmEinstellungen &dialog);
    ~TEinstDruckformular() override;
    // Loading opens the list; saving does nothing.
    void LSDruckFormular(bool load);

    void btnDruckFormularChgClick();
    // The right mouse button: the designer on the form.
    void btnDruckFormularChgMouseDown();
    void btnDruckFormularDelClick();
    void btnDruckformularCopyClick();
    void btnDruckformularDownloadClick();

    TDruckformular *Formulare() const { return FFormulare.get(); }

    TfraGridQG5EinstDruckformular *fraGrid = nullptr;
    QPushButton *btnDruckFormularDel, *btnDruckFormularChg, *btnDruckformularDownload, *btnDruckformularCopy;

private:
    // The current form's module is known; false when there is no current form.
    bool ModulBekannt() const;
    // The module's report data for the current form's type; null when the
    // module's print-data class is not in the program.
    std::unique_ptr<TCustomBTDrucken> DruckDaten(bool initLayout) const;
    TLLComponent *LLComponent();

    TZNObjHandle<TDruckformular> FFormulare;
    TZNObjHandle<TDruckformularPrinter> FDrucker;
    TLLComponent *FLLComponent = nullptr;
};

TEinstPage MakeEinstDruckformular(TfrmEinstellungen &dialog);

} // namespace Options
