#pragma once
// The print-module registry: every print form belongs to a module, a short
// code in its MODUL column ("AtrLRG" the invoice, "Kun" the customer ...).
// Windows that print know their print-data class; where a form must be
// designed or edited without such a window (the list of all forms), the
// registry maps the stored code to the class, so that an object of the
// right class can be made with the form's print type and opened empty
// (InitLayout) for the designer.
//
//   if (const TDruckModulItem *item = DruckModule().FindModul(form.MODUL))
//       if (item->DruckenClass) {
//           std::unique_ptr<TCustomBTDrucken> drucken = item->DruckenClass(form.TYP);
//           drucken->InitLayout(); ...
//       }
//
// The registry knows all 58 modules with their captions in a fixed order;
// each print-data class puts its factory in place with SetDruckenClass
// when it is built into the program (until then the module cannot be
// designed from the list). Main thread only.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TCustomBTDrucken;

// The virtual constructor of a print-data class: an object of the class
// with the print type.
using TDruckenClass = std::function<std::unique_ptr<TCustomBTDrucken>(const QString &druckTyp)>;

struct TDruckModulItem {
    QString Modul;          // at most 15 characters (the MODUL column)
    QString ClassName;      // "TDruckenAuftrag"
    TDruckenClass DruckenClass;
    QString Bezeichnung;    // the German caption
};

class TDruckModule {
public:
    // Registers the 58 modules.
    TDruckModule();

    // The first module of the code (any letter case), none when unknown.
    const TDruckModulItem *FindModul(const QString &name) const;
    int count() const { return int(FItems.size()); }
    const TDruckModulItem &Get_Items(int index) const { return FItems.at(size_t(index)); }
    // In the program's debug mode a code longer than the column ("Modulname
    // zu groß") or already registered ("Modulname existiert schon") raises
    // EAssertionFailed.
    void Add(const QString &modul, const QString &className, const TDruckenClass &druckenClass,
             const QString &bezeichnung);
    // The factory of every module of the class.
    void SetDruckenClass(const QString &className, const TDruckenClass &druckenClass);

    static constexpr int ModulSize = 15;

private:
    std::vector<TDruckModulItem> FItems;
};

// The registry, made at the first call.
TDruckModule &DruckModule();
void FreeDruckModule();
