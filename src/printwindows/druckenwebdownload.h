#pragma once
// The standard print forms of the program: a catalogue "_formulare.xml"
// lists them, each with module code, kind, caption, remark and the paths
// of its project and sketch file; TDruckenWebdownload inserts every listed
// form the company does not have yet (same module and kind, caption in
// any letter case) into DRUCKFORMULAR.
//
//   TDruckformularKatalogOrdner quelle(DruckformularKatalogOrdner());
//   const int neu = TDruckenWebdownload(quelle).Execute();
//
// The catalogue is UTF-8 XML: one root element (any name) with one child
// element per form, each holding "Modul", "Typ", "Bezeichnung", "Data",
// "Sketch" and "Bemerkung" (missing elements read as empty). It is read
// without a document type and without entities of its own, and the paths
// it names never leave its folder.

#include "base/zdhttpget.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>


struct TDruckformularKatalogEintrag {
    QString Modul, Typ, Bezeichnung, Data, Sketch, Bemerkung;
};

// False with a message for a text that is no catalogue of this shape.
bool ParseDruckformularKatalog(const QByteArray &xml, QList<TDruckformularKatalogEintrag> &eintraege,
                               QString &fehler);

// Where the catalogue and its files come from.
class IDruckformularQuelle {
public:
    virtual ~IDruckformularQuelle() = default;
    // The bytes of a file named relative to the catalogue's folder; raises
    // an Exception when it cannot be read.
    virtual QByteArray Get(const QString &path) = 0;
};

// A catalogue in a folder (also a resource folder ":/...").
class TDruckformularKatalogOrdner : public IDruckformularQuelle {
public:
    explicit TDruckformularKatalogOrdner(const QString &folder) : FFolder(folder) {}
    QByteArray Get(const QString &path) override;

private:
    QString FFolder;
};

// The catalogue that comes with the program.
QString DruckformularKatalogOrdner();

// The maker's update server: the catalogue and its files under
// "/updates/formulare/" of the base address, over HTTP or HTTPS, through
// the company's proxy settings when the settings stores are open.
class TDruckformularServer : public IDruckformularQuelle {
public:
    explicit TDruckformularServer(const QString &baseUrl, int timeoutMs = 30000);
    ~TDruckformularServer() override;
    QByteArray Get(const QString &path) override;

private:
    QString FBase;
    int FTimeoutMs;
    THttpProxy FProxy;
};

// The server of the company setting "DruckformularServer" when one is set,
// else the catalogue that comes with the program.
std::unique_ptr<IDruckformularQuelle> DruckformularQuelle();

class TDruckformular;

// A new row of the form object for the catalogue's entry: its module, kind,
// caption and remark, the two files as the source gives them, not
// write-protected (the rest the object's defaults), posted.
void DruckformularEinfuegen(TDruckformular &formulare, const TDruckformularKatalogEintrag &eintrag,
                            IDruckformularQuelle &quelle);

class TDruckenWebdownload {
public:
    explicit TDruckenWebdownload(IDruckformularQuelle &quelle) : FQuelle(quelle) {}
    // Inserts the missing forms, each in its own transaction; the number
    // inserted. Forms inserted before a cancel or an error stay.
    int Execute();

private:
    bool FetchKatalog(QList<TDruckformularKatalogEintrag> &eintraege);

    IDruckformularQuelle &FQuelle;
};
