/*
 * Holds the helpers that contact windows share for setting up table objects and grids and for
 * reaching other windows. Windows are opened through the registry by class name, so this code
 * needs no header of the customer, supplier or staff window. An address goes from its kind to a
 * class name, from there to the registered class, and then to the window.
 */
#include "addresses/kontaktfenster.h"

#include "db/zndbobject.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"
#include "shell/btkvcommunicate.h"

void EditSchalterAn(TZNDBObject &object)
{
    object.AutoTransaction = true;
    object.AutoLock = true;
    object.AutoRefresh = true;
}

void KontaktGrid(TfraGridQG5 &frame, const char *name, bool mark, std::initializer_list<TKontaktSpalte> spalten,
                 const char *sortField)
{
    TGridView view;
    view.Name = QLatin1String(name);
    // The returned pointer is good only until the next column is appended, since growing the list
    // may move its elements. The callers below set their values at once.
    const auto spalte = [&view](const QString &colName, const QString &field, const QString &caption, int width) {
        TGridColumn column;
        column.Name = colName;
        column.FieldName = field;
        column.Caption = caption;
        column.Width = width;
        view.Columns.push_back(column);
        return &view.Columns.back();
    };
    TGridColumn *key = spalte(QStringLiteral("colLFDNR"), QStringLiteral("LFDNR"), QStringLiteral("LFDNR"), 40);
    key->Visible = false;
    key->Hidden = true;
    if (mark)
        spalte(QStringLiteral("colMark"), QString(), QStringLiteral("m"), 20);
    for (const TKontaktSpalte &s : spalten) {
        TGridColumn *column = spalte(QStringLiteral("col") + QString::fromUtf8(s.Field),
                                     QString::fromUtf8(s.Field), QString::fromUtf8(s.Caption), s.Width);
        // The second test keeps an empty sortField from matching a column whose field name is
        // empty.
        if (qstrcmp(s.Field, sortField) == 0 && *sortField) {
            column->SortOrder = TGridSortOrder::Ascending;
            column->SortIndex = 0;
        }
    }
    frame.Design.Views = {view};
}

TfrmZNBaseMDI *OeffneFenster(const QString &klasse, TfrmZNBase *caller, qint64 lfdnr)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse);
    return cls ? GetMDIForm(*cls, caller, 0, lfdnr, false) : nullptr;
}

QString AdressenFensterKlasse(const QString &art)
{
    // Blanks and case do not matter: " k" becomes "K" and gives "TfrmKunden".
    const QString a = art.trimmed().toUpper();
    if (a == QLatin1String("K"))
        return QStringLiteral("TfrmKunden");
    if (a == QLatin1String("L"))
        return QStringLiteral("TfrmLieferanten");
    if (a == QLatin1String("M"))
        return QStringLiteral("TfrmMitarbeiter");
    return QString();
}

bool OeffneAdresse(const QString &art, qint64 adressenLfdnr, TfrmZNBase *caller)
{
    const QString klasse = AdressenFensterKlasse(art);
    if (klasse.isEmpty())
        return false;
    // The result is not looked at: true says that the kind is known, even if its window class is
    // not registered and no window opens.
    OeffneFenster(klasse, caller, adressenLfdnr);
    return true;
}

void SendeAnKuvara(int befehl, qint64 nummer)
{
    SendOrRunBrelvikPrgMessage(BrelvikRowMail, MakeParamCmd(befehl, nummer));
}
