#pragma once
// Small table classes of the three tiers on a two-table model, as the object
// model builds them: addresses (ADRESSEN) with their group (GRUPPE) joined
// and written back. The tests' stand-in for the shared data module holds the
// model; the fixture creates the schema in a fresh database.

#include "db/znpoolobject.h"

class TZNQuery;
class TZNMetaConnection;

// The shared data module's model, set by the fixture.
struct TTestModule {
    static TZNQuery *znqAdressen;
};

// The model "znqAdressen": ADRESSEN, left outer join GRUPPE G (prefix GR).
TZNQuery *CreateAdressenModel(TZNMetaConnection &connection);
// The declared tables of the model (for full-text search and display formats).
void DeclareAdressenTables(TZNMetaConnection &connection);
// The statements that create the schema.
QString AdressenSchema();

// Generated tier: fields and typed accessors.
class TBaseAdressen : public TZNDBObject {
public:
    using TZNDBObject::TZNDBObject;

    QString NAME() const { return FieldByName(QStringLiteral("NAME")).AsString(); }
    void SetNAME(const QString &value) { FieldByName(QStringLiteral("NAME")).SetAsString(value); }
    QString ORT() const { return FieldByName(QStringLiteral("ORT")).AsString(); }
    void SetORT(const QString &value) { FieldByName(QStringLiteral("ORT")).SetAsString(value); }
    int KUNDENNR() const { return FieldByName(QStringLiteral("KUNDENNR")).AsInteger(); }
    void SetKUNDENNR(int value) { FieldByName(QStringLiteral("KUNDENNR")).SetAsInteger(value); }

protected:
    void CreateFields() override;
};

// Hand-written tier: search items, default order, own conditions.
class TCustomAdressen : public TBaseAdressen {
public:
    using TBaseAdressen::TBaseAdressen;

    TZNQueryFilterStringItem *FltName = nullptr;
    TZNQueryFilterIntItem *FltGruppe = nullptr;
    // Test switches: overrides that forget the inherited call.
    bool SkipInheritedFilterListe = false;
    bool SkipInheritedParameter = false;

    void Init() override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;
};

// Leaf: all addresses, pool kind 0.
class TAdressen : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
    static constexpr int PoolKindOf = 0;

    static TAdressen *GetObj();
    static TAdressen *GetUDObj();
    static TAdressen *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAdressen *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TAdressen> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TAdressen> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
    void EnableSingleDS() override;
};

// Leaf: customers only (rows with a KUNDENNR), pool kind 1 on the same model.
class TKunde : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
    static constexpr int PoolKindOf = 1;

    static TKunde *GetObj();
    static TZNObjHandle<TKunde> GetObjHandle() { return PoolHandle(GetObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;

protected:
    void PrepareFilterListe() override;
};
