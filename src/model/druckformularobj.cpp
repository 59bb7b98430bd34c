/*
 * Filters and orders the print forms, fills new rows with defaults and derives the text that names
 * the print job. FindSortierung moves the current row, and GetTmpFormularname builds its file name
 * from the MODUL and TYP of whichever row is current, so the search comes first. The name also
 * depends on which files already lie in the temporary folder.
 */
#include "model/druckformularobj.h"

#include "base/runtempfolder.h"
#include "schema/btobjmodell.h"

#include <QFileInfo>

void TCustomDruckformular::InitOnce()
{
    TBaseDruckformular::InitOnce();
    const QString table = QStringLiteral("DRUCKFORMULAR");
    FFltModul = FilterList().AddSimple(MainTable(), QStringLiteral("MODUL"), MetaFieldSize(table, QStringLiteral("MODUL")));
    FFltTyp = FilterList().AddSimple(MainTable(), QStringLiteral("TYP"), MetaFieldSize(table, QStringLiteral("TYP")));
}

void TCustomDruckformular::Init()
{
    TBaseDruckformular::Init();
    // A field pointer can be null, so this order is set only when all three columns are there.
    if (FFldMODUL && FFldTYP && FFldSORTIERUNG)
        OrderBy({FFldMODUL, FFldTYP, FFldSORTIERUNG}, false, QStringLiteral("ISO8859_1"));
}

void TCustomDruckformular::Set_FltModul(const QString &modul) { FFltModul->Set_Value(modul); }
QString TCustomDruckformular::Get_FltModul() const { return FFltModul->Value(); }
void TCustomDruckformular::Set_FltTyp(const QString &typ) { FFltTyp->Set_Value(typ); }
QString TCustomDruckformular::Get_FltTyp() const { return FFltTyp->Value(); }

void TCustomDruckformular::cbOnNewRecord()
{
    TBaseDruckformular::cbOnNewRecord();
    Set_AUSDRUCKE(1);
    Set_AUSGABE(QStringLiteral("S"));
    Set_READONLY(false);
    Set_EMAILANLAGENAME(QStringLiteral("Anlage"));
    Set_EMAILANLAGETYP(QStringLiteral("PDF"));
}

// The print job in words: "Liste <Kun>", "Etikett <AtrLRG>", " <Art>" ...
void TCustomDruckformular::cbCalcFields()
{
    TBaseDruckformular::cbCalcFields();
    const QString modul = Get_MODUL();
    // Without a module code the text is emptied, otherwise it would read as a bare pair of angle
    // brackets.
    if (modul.isEmpty()) {
        Set_clcMODULTEXT(QString());
        return;
    }
    const QString typ = Get_TYP();
    const QString art = typ == QStringLiteral("E")   ? QStringLiteral("Etikett")
                        : typ == QStringLiteral("L") ? QStringLiteral("Liste")
                        : typ == QStringLiteral("K") ? QStringLiteral("Kartei")
                                                     : QString();
    Set_clcMODULTEXT(art + QStringLiteral(" <") + modul + u'>');
}

bool TCustomDruckformular::FindSortierung(const QString &sortierung)
{
    // Locate leaves the current row, so an open edit is posted before the search.
    Post();
    if (!ExistsDS() || !FFldSORTIERUNG)
        return false;
    TLocateOptions options;
    options.CaseInsensitive = true;
    return WorkDataset().Locate(FFldSORTIERUNG->FieldName(), sortierung, options);
}

namespace {

bool FormularFilesExist(const QString &base)
{
    return QFileInfo::exists(base + QStringLiteral(".lld")) || QFileInfo::exists(base + QStringLiteral(".lls"));
}

// A module code is a short word; a separator in it must not lead out of the folder.
QString FormularFileNamePart(QString text)
{
    // For example module "A/B" with kind "L" arrives as "A/BL" and becomes "A_BL".
    text.replace(u'/', u'_').replace(u'\\', u'_');
    return text;
}

} // namespace

QString TCustomDruckformular::GetTmpFormularname() const
{
    if (!ExistsDS())
        return QString();
    const QString folder = RunTempFolder();
    if (folder.isEmpty())
        return QString();
    // Folder and name are joined without a separator, so RunTempFolder has to deliver the folder
    // with its trailing one.
    const QString base = folder + FormularFileNamePart(Get_MODUL() + Get_TYP());
    if (!FormularFilesExist(base))
        return base;
    // If files exist for "AtrLRGL" and "AtrLRGL1", the result is "AtrLRGL2". Nothing is reserved:
    // a second call before the files are written returns the same name again.
    for (int number = 1; number <= 1000; ++number) {
        const QString candidate = base + QString::number(number);
        if (!FormularFilesExist(candidate))
            return candidate;
    }
    return QString();
}
