#pragma once
// TZNQueryFilterList: the typed search fields of one table object. The object
// declares its items once (InitOnce) and keeps the returned pointers to set
// values; the list turns the items that are set into one condition joined
// with " and ", fills their parameters, copies values between objects of one
// kind and saves and restores them as name=value lines.
//
//   FltName = FilterList().Add("ADRESSEN", "NAME", 40, TZNQueryFilterStringItem::cwTrimUpper,
//                              TZNQueryFilterStringItem::vpTrimUpper);
//   FltName->Set_Value("Mei");       // Changed: the select is generated again
//   slave.AddAndFilter(FilterList().getFilter(Filterart));
//   FilterList().SetParameter(query.Params(), Filterart);
//
// Saved lines are locale-independent (znfiltervalues.h). Reading is all or
// nothing: a line that cannot be read raises EFilterError and leaves every
// item as it was.

#include "db/znqueryfilteritems.h"

#include <memory>
#include <vector>

class TZNQueryFilterList {
public:
    TZNQueryFilterList();
    ~TZNQueryFilterList();
    TZNQueryFilterList(const TZNQueryFilterList &) = delete;
    TZNQueryFilterList &operator=(const TZNQueryFilterList &) = delete;

    // Set by every change that alters the SQL text; the table object clears
    // it after generating its select and sets it for its own filter inputs.
    bool Changed() const { return FChanged; }
    void SetChanged(bool changed) { FChanged = changed; }

    // An empty parameter name means the column name.
    TZNQueryFilterStringItem *Add(const QString &tableAlias, const QString &columnName, int size, int columnWrap,
                                  int valuePrep, const QString &paramName = QString());
    TZNQueryFilterSimpleStringItem *AddSimple(const QString &tableAlias, const QString &columnName, int size,
                                              const QString &paramName = QString());
    TZNQueryFilterIntItem *AddInt(const QString &tableAlias, const QString &columnName,
                                  const QString &paramName = QString());
    TZNQueryFilterBoolItem *AddBool(const QString &tableAlias, const QString &columnName,
                                    const QString &paramName = QString());
    TZNQueryFilterGEDateItem *AddGEDate(const QString &tableAlias, const QString &columnName,
                                        const QString &paramName = QString());
    TZNQueryFilterLEDateItem *AddLEDate(const QString &tableAlias, const QString &columnName,
                                        const QString &paramName = QString());
    TZNQueryFilterLinkObjItem *AddLinkObj(const QString &tableAlias, const QString &columnName,
                                          const QString &paramName = QString());

    int count() const { return int(FItems.size()); }
    TZNQueryFilterBaseItem *GetItems(int index) const;
    // The first item with that parameter name (case ignored), or none.
    TZNQueryFilterBaseItem *FindFilter(const QString &paramName) const;

    // The conditions of the set items in declaration order, joined with " and ".
    QString getFilter(int filterart) const;
    void SetParameter(TParams &params, int filterart) const;
    // Raises EFilterError when a line of an item cannot be read.
    void CheckFilterList(const TStringList &lines) const;
    // Every item reads its line (an item without one is cleared); all or nothing.
    void ReadFromFilterList(const TStringList &lines);
    void WriteToFilterList(TStringList &lines) const;

    void ClearValues();
    void ClearLinkObjValues();
    // Copies the values of an object of the same kind, item by item (matched by
    // position, else by parameter name). A set source item without a
    // counterpart is reported with "CopyFilter: <name> nicht gefunden." and
    // ends the copy with false.
    bool CopyFilter(const TZNQueryFilterList &source);

private:
    friend class TZNQueryFilterBaseItem;
    template <class TItem, class... TArgs>
    TItem *AddItem(TArgs &&...args);
    TZNQueryFilterBaseItem *CopyTarget(int index, const TZNQueryFilterBaseItem &sourceItem) const;

    std::vector<std::unique_ptr<TZNQueryFilterBaseItem>> FItems;
    bool FChanged = false;
};
