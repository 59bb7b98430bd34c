#pragma once
// TZNDBObjModeller: the settings that describe how the table-object classes
// are laid out (base classes, query names, output files). The generated
// table classes of the schema follow them; nothing in the running program
// acts on them.

#include "base/stringlist.h"

#include <QString>
#include <vector>

class TZNMetaConnection;

struct TZNDBObjModellerItem {
    bool GenerateFramework = true;
    QString ModellBasisKlasse, ModellBasisInterface, ModellKlasse, ModellQuery, ModellDataset, OrderBy;
    bool FldProperties = true;
    bool BCDProperties = false;
    bool GenerateObjUnit = true;
    QString ObjUnitname;
    bool GenerateStarter = true;
    QString StarterBasisKlasse, StarterBasisInterface, StarterKlasse, StarterQuery, StarterQueryPrefix;
    int StarterQueryPool = 0;
    bool StarterVarQuery = false;
    bool StarterVarObj = false;
    bool StarterGetObj = true;
    bool StarterGetThreadObj = true;

    // "StarterKlasse (ModellQuery)"
    QString DisplayName() const { return StarterKlasse + QStringLiteral(" (") + ModellQuery + u')'; }
};

class TZNDBObjModeller {
public:
    // ownerName: the name of the module that holds the modeller (empty: none).
    explicit TZNDBObjModeller(const QString &ownerName = QString())
        : DefQueryPrefix(ownerName.isEmpty() ? QStringLiteral("dmDB.znq") : ownerName + QStringLiteral(".znq"))
    {
    }

    TZNMetaConnection *ZNMetaConnection = nullptr; // not owned
    TStringList UsesModeller, UsesStarter, VarModeller, VarStarter;
    QString Outputpath, FileModeller, FileStarter;
    QString DefBasisKlasse = QStringLiteral("TZNDBObject");
    QString DefBasisInterface = QStringLiteral("IID_IZNDBObject");
    QString DefDataset = QStringLiteral("ds");
    QString DefQueryPrefix;
    bool DefVarQuery = false;
    bool DefStarterGetObj = true;
    bool DefStarterGetThreadObj = true;
    TStringList Globals;
    QString Benutzerkuerzel;
    std::vector<TZNDBObjModellerItem> Items;
};
