/*
 * Keeps document records for tests as rows of TABLEVERSIONS, with the kind in VERMAJOR, the number
 * in APPLICATION and the search term in TABLENAME. The constructor empties the table, sets up the
 * setup stores, registers the reader that turns such a row into a TDokumentRecord, and points the
 * shell folders into a test directory. Rows written by Add are then opened through TTableVersions
 * handles.
 */
#include "dokumenttestrecords.h"

#include "common/testsupport.h"
#include "forms/moduleregistry.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The range check comes before the cast, so a kind of -1 or of DokumentArtCount gives no record
// instead of an invalid enum value.
std::optional<TDokumentRecord> TestDokumentRecord(const TZNDBObject &object)
{
    const int art = object.FieldByName(QStringLiteral("VERMAJOR")).AsInteger();
    if (art < 0 || art >= DokumentArtCount)
        return std::nullopt;
    return TDokumentRecord{TDokumentArt(art), object.FieldByName(QStringLiteral("APPLICATION")).AsString(),
                           object.FieldByName(QStringLiteral("TABLENAME")).AsString()};
}

} // namespace

TDokumentTestRecords::TDokumentTestRecords()
    : Data(std::make_unique<TTableClassDatabase>()), FDir(MakeTestDir())
{
    Data->Db.Exec(QStringLiteral("delete from TABLEVERSIONS;\n"));
    CreateSetupStores(Data->Provider(), QStringLiteral("TST"));
    ModuleRegistry().AddDokumentRecordReader(TestDokumentRecord);
    FPreviousFolders = SetDokumentShellFolders({Path(QStringLiteral("Eigene Dateien")), Path(QStringLiteral("Vorlagen"))});
}

// The body runs before the members are destroyed, so the setup stores go while the database they
// were created on still exists.
TDokumentTestRecords::~TDokumentTestRecords()
{
    SetDokumentShellFolders(FPreviousFolders);
    FreeSetupStores();
}

void TDokumentTestRecords::Add(int lfdnr, int art, const QString &nummer, const QString &suchbegriff)
{
    // Doubles each quote inside the text, so O'Neil becomes 'O''Neil' and stays one SQL literal.
    auto quoted = [](const QString &text) { return QStringLiteral("'") + QString(text).replace(u'\'', QStringLiteral("''")) + u'\''; };
    Data->Db.Exec(QStringLiteral("insert into TABLEVERSIONS (LFDNR, APPLICATION, TABLENAME, VERMAJOR, VERMINOR) "
                                 "values (%1, %2, %3, %4, 0);\n")
                      .arg(lfdnr)
                      .arg(quoted(nummer), quoted(suchbegriff))
                      .arg(art));
}

TZNObjHandle<TTableVersions> TDokumentTestRecords::Open(int lfdnr)
{
    TZNObjHandle<TTableVersions> object = TTableVersions::GetObjHandle();
    object->EnableSingleDS();
    object->OpenLfdnr(lfdnr);
    return object;
}

TZNObjHandle<TTableVersions> TDokumentTestRecords::OpenAll()
{
    TZNObjHandle<TTableVersions> object = TTableVersions::GetObjHandle();
    object->OrderBy(TOrderByData{TZNDBObject::OrderByFieldData(QStringLiteral("LFDNR"), false)});
    object->Open();
    return object;
}

// Gives every document kind the same base folder. It writes to the user's setup store, so it needs
// the stores made by the constructor.
void TDokumentTestRecords::SetBaseFolders(const QString &folder)
{
    for (int art = 0; art < DokumentArtCount; ++art)
        UserSetupBin().WriteString(QString::fromLatin1(DokumentArtInfo(TDokumentArt(art)).SettingKey), folder);
}

QString TDokumentTestRecords::Path(const QString &relative) const
{
    return FDir->path() + u'/' + relative;
}

// Creates missing parent folders first. A failed or short write marks the test as failed but
// doesn't stop it, and the path is returned either way.
QString TDokumentTestRecords::WriteFile(const QString &relative, const QByteArray &content)
{
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}
