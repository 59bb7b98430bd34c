#pragma once
// The hand-written tier of the group assignments with their group (GRZUORD,
// model znqGrZuord): one row puts one address (KUNDENLFDNR) into one group
// (GRUPPELFDNR) at ZUORDNUNGSDATUM; the group's columns come joined (GRP...).
// Used to set an address's groups from a text and to copy the template's
// groups to a new address. The address's group text (GRUPPE) is rewritten by
// whoever changes assignments.

#include "model/btobjmodell_addresses.h"

// A new assignment is made now (ZUORDNUNGSDATUM), unless its caller copies
// the date of another one; nothing without the column.
void StampGrZuordAssignment(TField *zuordnungsdatum);

// What the objects on GRZUORD with a joined table share: the filters by
// group and by address, and the date of a new assignment.
template <class TBase>
class TCustomGrZuordOf : public TBase {
public:
    using TBase::TBase;

    // 0 clears; each acts at the next Open.
    void Set_FltGruppeLfdnr(qint64 gruppeLfdnr) { FFltGruppeLfdnr->Set_Value(gruppeLfdnr); }
    void Set_FltKundenLfdnr(qint64 kundenLfdnr) { FFltKundenLfdnr->Set_Value(kundenLfdnr); }

protected:
    void InitOnce() override
    {
        TBase::InitOnce();
        FFltGruppeLfdnr = this->FilterList().AddInt(this->MainTable(), QStringLiteral("GRUPPELFDNR"));
        FFltKundenLfdnr = this->FilterList().AddInt(this->MainTable(), QStringLiteral("KUNDENLFDNR"));
    }
    void cbOnNewRecord() override
    {
        TBase::cbOnNewRecord();
        StampGrZuordAssignment(this->FFldZUORDNUNGSDATUM);
    }

private:
    TZNQueryFilterIntItem *FFltGruppeLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltKundenLfdnr = nullptr;
};

class TCustomGrZuord : public TCustomGrZuordOf<TBaseGrZuord> {
public:
    using TCustomGrZuordOf::TCustomGrZuordOf;
};
