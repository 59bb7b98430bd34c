/*
 * Gives two table objects typed access to their columns. The accessors hold no values of their
 * own: each call finds its field by column name and converts it to or from text or integer. The
 * fields come from the CreateFields overrides, so a column needs an entry there as well as its
 * accessor pair here.
 */
#pragma once
// PROVISIONAL: stands in for the generated classes until they are merged.

#include "db/znpoolobject.h"

class TBaseTableVersions : public TZNDBObject {
public:
    using TZNDBObject::TZNDBObject;
    QString Get_APPLICATION() const { return FieldByName(QStringLiteral("APPLICATION")).AsString(); }
    void Set_APPLICATION(const QString &v) { FieldByName(QStringLiteral("APPLICATION")).SetAsString(v); }
    QString Get_TABLENAME() const { return FieldByName(QStringLiteral("TABLENAME")).AsString(); }
    void Set_TABLENAME(const QString &v) { FieldByName(QStringLiteral("TABLENAME")).SetAsString(v); }
    int Get_VERMAJOR() const { return FieldByName(QStringLiteral("VERMAJOR")).AsInteger(); }
    void Set_VERMAJOR(int v) { FieldByName(QStringLiteral("VERMAJOR")).SetAsInteger(v); }
    int Get_VERMINOR() const { return FieldByName(QStringLiteral("VERMINOR")).AsInteger(); }
    void Set_VERMINOR(int v) { FieldByName(QStringLiteral("VERMINOR")).SetAsInteger(v); }

protected:
    // LFDNR is added too and kept in FFldLFDNR, but gets no accessor pair in this class.
    void CreateFields() override;
};

class TBaseFilterdata : public TZNDBObject {
public:
    using TZNDBObject::TZNDBObject;
    int Get_VATERLFDNR() const { return FieldByName(QStringLiteral("VATERLFDNR")).AsInteger(); }
    // Zero clears the field instead of being stored: 7 is written as 7, while 0 leaves the column
    // without a value. The other integer setters here store a zero as it is, so a caller cannot
    // swap one habit for the other.
    void Set_VATERLFDNR(int v)
    {
        if (v == 0)
            FieldByName(QStringLiteral("VATERLFDNR")).Clear();
        else
            FieldByName(QStringLiteral("VATERLFDNR")).SetAsInteger(v);
    }
    int Get_BENUTZERLFDNR() const { return FieldByName(QStringLiteral("BENUTZERLFDNR")).AsInteger(); }
    void Set_BENUTZERLFDNR(int v) { FieldByName(QStringLiteral("BENUTZERLFDNR")).SetAsInteger(v); }
    int Get_FILTERID() const { return FieldByName(QStringLiteral("FILTERID")).AsInteger(); }
    void Set_FILTERID(int v) { FieldByName(QStringLiteral("FILTERID")).SetAsInteger(v); }
    QString Get_BEZEICHNUNG() const { return FieldByName(QStringLiteral("BEZEICHNUNG")).AsString(); }
    void Set_BEZEICHNUNG(const QString &v) { FieldByName(QStringLiteral("BEZEICHNUNG")).SetAsString(v); }
    int Get_MODUS() const { return FieldByName(QStringLiteral("MODUS")).AsInteger(); }
    void Set_MODUS(int v) { FieldByName(QStringLiteral("MODUS")).SetAsInteger(v); }
    // ZNFILTERDATA and FILTERDATA are two separate memo fields; setting one leaves the other as it
    // was.
    QString Get_ZNFILTERDATA() const { return FieldByName(QStringLiteral("ZNFILTERDATA")).AsString(); }
    void Set_ZNFILTERDATA(const QString &v) { FieldByName(QStringLiteral("ZNFILTERDATA")).SetAsString(v); }
    QString Get_FILTERDATA() const { return FieldByName(QStringLiteral("FILTERDATA")).AsString(); }
    void Set_FILTERDATA(const QString &v) { FieldByName(QStringLiteral("FILTERDATA")).SetAsString(v); }

protected:
    void CreateFields() override;
};
