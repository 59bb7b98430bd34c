/*
 * Declares four sibling classes on top of TZNDBObject that turn the untyped fields of a dataset
 * row into QString, int, bool and QDateTime values. They share no data with each other; what they
 * have in common is the inherited base and the same shape of public accessors over protected field
 * pointers. An object is constructed first, then CreateFields fills its pointers, and after that
 * the accessors can reach the fields. Derived classes may use the pointers directly, other code
 * goes through the accessors.
 */
#pragma once
// The generated tier of the user, version and filter table objects: one class per query model
// with a field object per model field and typed accessors named after the field IDs
// (see tableclassfields.h for the creation and the accessor rules). The class
// follows its model: a field added to the model needs its member, its accessors and
// its slot in CreateFields here; CreateTableFields rejects a slot list that does not
// match the model.

#include "base/bcd.h"
#include "db/zndbobject.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// ---- TBaseBenutzer ------------------------------------------------------------------------------
// Model znqBenutzer: BENUTZER.
class TBaseBenutzer : public TZNDBObject {
public:
    using TZNDBObject::TZNDBObject;

    // BENUTZER
    QString Get_KUERZEL() const;
    // The setters return nothing, so a caller gets no result value that tells whether the write
    // changed the field.
    void Set_KUERZEL(const QString &value);
    bool Get_ISADMIN() const;
    void Set_ISADMIN(bool value);
    QString Get_VORNAME() const;
    void Set_VORNAME(const QString &value);
    QString Get_NAME() const;
    void Set_NAME(const QString &value);
    QString Get_ABTEILUNG() const;
    void Set_ABTEILUNG(const QString &value);
    QString Get_TELEFON() const;
    void Set_TELEFON(const QString &value);
    QString Get_FAX() const;
    void Set_FAX(const QString &value);
    QString Get_EMAIL() const;
    void Set_EMAIL(const QString &value);
    QString Get_PASSWORT() const;
    void Set_PASSWORT(const QString &value);
    bool Get_PROTOKOLL() const;
    void Set_PROTOKOLL(bool value);
    // A plain int has no value of its own for null, so a caller can't tell an unset field from a
    // number by the result alone.
    int Get_LOGINVERSUCHE() const;
    void Set_LOGINVERSUCHE(int value);
    QDateTime Get_LOGOUT() const;
    void Set_LOGOUT(const QDateTime &value);
    QDateTime Get_LOGIN() const;
    void Set_LOGIN(const QDateTime &value);
    int Get_PROGRAMM() const;
    void Set_PROGRAMM(int value);
    bool Get_PRIVAT() const;
    void Set_PRIVAT(bool value);
    bool Get_AKTIV() const;
    void Set_AKTIV(bool value);

    // calculated fields
    QString Get_ClcLastChange() const;
    // Nothing in the declaration marks this field as calculated; its accessors and its pointer
    // have the same form as those of a column.
    void Set_ClcLastChange(const QString &value);
    QString Get_ClcPassword() const;
    void Set_ClcPassword(const QString &value);

protected:
    // Must run after construction. A virtual call from the base constructor would not reach this
    // override, and the nullptr initialisers below run after the base has been built, so they
    // would wipe pointers filled earlier.
    void CreateFields() override;

    // The class declares no destructor and so never deletes these field objects itself. The
    // pointers of LFDNR and of the change and creation stamps are inherited; declaring them again
    // here would hide the base members and leave those unfilled.
    TField *FFldKUERZEL = nullptr;
    TField *FFldISADMIN = nullptr;
    TField *FFldVORNAME = nullptr;
    TField *FFldNAME = nullptr;
    TField *FFldABTEILUNG = nullptr;
    TField *FFldTELEFON = nullptr;
    TField *FFldFAX = nullptr;
    TField *FFldEMAIL = nullptr;
    TField *FFldPASSWORT = nullptr;
    TField *FFldPROTOKOLL = nullptr;
    TField *FFldLOGINVERSUCHE = nullptr;
    TField *FFldLOGOUT = nullptr;
    TField *FFldLOGIN = nullptr;
    TField *FFldPROGRAMM = nullptr;
    TField *FFldPRIVAT = nullptr;
    TField *FFldAKTIV = nullptr;
    TField *FFldClcLastChange = nullptr;
    TField *FFldClcPassword = nullptr;
};

// ---- TBaseBenrecht ------------------------------------------------------------------------------
// Model znqBenrecht: BENRECHT.
class TBaseBenrecht : public TZNDBObject {
public:
    using TZNDBObject::TZNDBObject;

    // BENRECHT
    int Get_BENUTZERLFDNR() const;
    void Set_BENUTZERLFDNR(int value);
    int Get_PROGRAMM() const;
    void Set_PROGRAMM(int value);
    int Get_IDENT() const;
    void Set_IDENT(int value);
    QString Get_PASSWORT() const;
    void Set_PASSWORT(const QString &value);
    bool Get_SPERRE() const;
    void Set_SPERRE(bool value);
    QDateTime Get_LETZTERAUFRUF() const;
    // Callers supply the time themselves; reading or writing other fields of the row does not
    // update this one.
    void Set_LETZTERAUFRUF(const QDateTime &value);

    // calculated fields
    QString Get_ClcDeclaration() const;
    void Set_ClcDeclaration(const QString &value);
    QString Get_ClcLastChange() const;
    void Set_ClcLastChange(const QString &value);
    QString Get_ClcModule() const;
    void Set_ClcModule(const QString &value);
    QString Get_ClcPassword() const;
    void Set_ClcPassword(const QString &value);

protected:
    // Fills the ten pointers below and three inherited ones in a single call.
    void CreateFields() override;

    // BENUTZERLFDNR is declared here and again in TBaseFilterdata, not in a common base, so a
    // change to one class does not carry over to the other.
    TField *FFldBENUTZERLFDNR = nullptr;
    TField *FFldPROGRAMM = nullptr;
    TField *FFldIDENT = nullptr;
    TField *FFldPASSWORT = nullptr;
    TField *FFldSPERRE = nullptr;
    TField *FFldLETZTERAUFRUF = nullptr;
    TField *FFldClcDeclaration = nullptr;
    TField *FFldClcLastChange = nullptr;
    TField *FFldClcModule = nullptr;
    TField *FFldClcPassword = nullptr;
};

// ---- TBaseTableVersions -------------------------------------------------------------------------
// Model znqTableVersions: TABLEVERSIONS.
class TBaseTableVersions : public TZNDBObject {
public:
    using TZNDBObject::TZNDBObject;

    // TABLEVERSIONS
    QString Get_APPLICATION() const;
    void Set_APPLICATION(const QString &value);
    QString Get_TABLENAME() const;
    void Set_TABLENAME(const QString &value);
    int Get_VERMAJOR() const;
    void Set_VERMAJOR(int value);
    int Get_VERMINOR() const;
    void Set_VERMINOR(int value);
    QDateTime Get_DATUM() const;
    // Independent of the version setters: a new VERMAJOR or VERMINOR does not move this date.
    void Set_DATUM(const QDateTime &value);

protected:
    void CreateFields() override;

    // Null until CreateFields has run, as in the sibling classes.
    TField *FFldAPPLICATION = nullptr;
    TField *FFldTABLENAME = nullptr;
    TField *FFldVERMAJOR = nullptr;
    TField *FFldVERMINOR = nullptr;
    TField *FFldDATUM = nullptr;
};

// ---- TBaseFilterdata ----------------------------------------------------------------------------
// Model znqFilterdata: FILTERDATA.
class TBaseFilterdata : public TZNDBObject {
public:
    using TZNDBObject::TZNDBObject;

    // FILTERDATA
    int Get_VATERLFDNR() const;
    // Goes through the NullIfEmpty mode, unlike the other integer setters of these classes, so 0
    // is not treated like an ordinary number would be under KeepEmpty.
    void Set_VATERLFDNR(int value);
    int Get_BENUTZERLFDNR() const;
    void Set_BENUTZERLFDNR(int value);
    int Get_FILTERID() const;
    void Set_FILTERID(int value);
    QString Get_BEZEICHNUNG() const;
    void Set_BEZEICHNUNG(const QString &value);
    int Get_MODUS() const;
    void Set_MODUS(int value);
    QString Get_ZNFILTERDATA() const;
    void Set_ZNFILTERDATA(const QString &value);
    QString Get_FILTERDATA() const;
    void Set_FILTERDATA(const QString &value);

protected:
    void CreateFields() override;

    // Each pointer needs its own slot in CreateFields; without one it would stay null and its
    // accessors would have no field object to work on.
    TField *FFldVATERLFDNR = nullptr;
    TField *FFldBENUTZERLFDNR = nullptr;
    TField *FFldFILTERID = nullptr;
    TField *FFldBEZEICHNUNG = nullptr;
    TField *FFldMODUS = nullptr;
    TField *FFldZNFILTERDATA = nullptr;
    TField *FFldFILTERDATA = nullptr;
};
