/*
 * Splits the group text of an import row and links the address to each group named in it.
 * ImpGruppeText prepares the text stored with the address, ImpGruppenListe the entries that Check
 * works through. For each entry Check calls Find, then Create if nothing was found, then
 * ZuordExists and CreateZuord, so the address record must already have its key. Failed lookups are
 * only reported, since the insert after them still decides, whereas failed inserts leave Check as
 * exceptions.
 */
#include "tools/impkundengruppen.h"

#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "schema/boundstatement.h"

#include <QDateTime>

namespace {

constexpr int kGruppeTextBreite = 80; // ADRESSEN.GRUPPE
constexpr int kKurzbezBreite = 25;    // GRUPPEN.KURZBEZ
constexpr int kBezeichnungBreite = 60;

// It only reports; whether the work goes on is up to the handler that calls it.
void ShowGruppenFehler(const char *prefix, const std::exception &e)
{
    MsgBox(QLatin1String(prefix) + QStringLiteral("\n\r") + ExceptionClassName(e) + QStringLiteral(" - ")
           + ExceptionText(e));
}

} // namespace

QString ImpGruppeText(const QString &text)
{
    QStringList entries;
    for (const QString &entry : text.left(kGruppeTextBreite).split(u';'))
        if (!entry.trimmed().isEmpty())
            entries << entry.trimmed();
    QString result = entries.join(u';');
    // A joined text that still fills all 80 characters gives up its last entry, which may be a
    // fragment. With 78 characters, ";" and one letter, truncating at the ";" leaves the 78. A
    // single entry without ";" is kept as it is.
    if (result.contains(u';') && result.size() >= kGruppeTextBreite && result.at(kGruppeTextBreite - 1) != u';')
        result.truncate(result.lastIndexOf(u';'));
    if (result.endsWith(u';'))
        result.chop(1);
    return result;
}

QStringList ImpGruppenListe(const QString &text)
{
    QStringList entries;
    for (const QString &entry : text.left(kGruppeTextBreite).split(u';')) {
        // Unlike ImpGruppeText, which skips blank entries, this list stops at the first one:
        // "A;;C" gives only A here but "A;C" there. A text that begins with ";" gives an empty
        // list, for which Check returns -1.
        if (entry.trimmed().isEmpty())
            break;
        entries << entry.trimmed();
    }
    return entries;
}

TImpKundengruppen::TImpKundengruppen(TZNDBProvider &provider, const QString &userKuerzel)
    : FProvider(provider), FKuerzel(userKuerzel),
      FFind(std::make_unique<TBoundStatement>(
          provider, QStringLiteral("SELECT LFDNR FROM GRUPPEN WHERE UPPER(KURZBEZ) = UPPER(:NAME)"))),
      FMake(std::make_unique<TBoundStatement>(
          provider, QStringLiteral("INSERT INTO GRUPPEN(LFDNR, KURZBEZ, BEZEICHNUNG, ANGELEGTAM, ANGELEGTVON) "
                                   "VALUES(:LFDNR, :KURZBEZ, :BEZEICHNUNG, :ANGELEGTAM, :ANGELEGTVON)"))),
      FZuordExists(std::make_unique<TBoundStatement>(
          provider, QStringLiteral("SELECT COUNT(*) FROM GRZUORD WHERE KUNDENLFDNR = :ADRESSE AND GRUPPELFDNR = :GRUPPE"))),
      FMakeZuord(std::make_unique<TBoundStatement>(
          provider, QStringLiteral("INSERT INTO GRZUORD(LFDNR, KUNDENLFDNR, GRUPPELFDNR, ZUORDNUNGSDATUM, ANGELEGTAM, "
                                   "ANGELEGTVON) VALUES(GEN_ID(GEN_LFDNR, 1), :ADRESSE, :GRUPPE, :JETZT, :JETZT, "
                                   ":ANGELEGTVON)")))
{
}

TImpKundengruppen::~TImpKundengruppen() = default;

qint64 TImpKundengruppen::Find(const QString &name)
{
    // The name is trimmed and then cut exactly as Create does it for KURZBEZ. A name of 30
    // characters is therefore found again by its first 25 and not created twice.
    const QString kurz = name.trimmed().left(kKurzbezBreite);
    if (kurz.isEmpty())
        return 0;
    // When no group matches, the empty result converts to 0, the value Check takes for not found.
    return FFind->Value({{QStringLiteral("NAME"), kurz}}).toLongLong();
}

qint64 TImpKundengruppen::Create(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // The key is drawn before the INSERT because the caller needs it for the assignment.
    // RDB$DATABASE is Firebird's system table with one row, so the SELECT yields exactly one
    // value.
    const qint64 lfdnr =
        SelectValue(FProvider, QStringLiteral("SELECT GEN_ID(GEN_LFDNR, 1) FROM RDB$DATABASE")).toLongLong();
    FMake->Exec({{QStringLiteral("LFDNR"), lfdnr},
                 {QStringLiteral("KURZBEZ"), trimmed.left(kKurzbezBreite)},
                 {QStringLiteral("BEZEICHNUNG"), trimmed.left(kBezeichnungBreite)},
                 {QStringLiteral("ANGELEGTAM"), QDateTime::currentDateTime()},
                 {QStringLiteral("ANGELEGTVON"), FKuerzel}});
    return lfdnr;
}

bool TImpKundengruppen::ZuordExists(qint64 adresse, qint64 gruppe)
{
    return FZuordExists->Value({{QStringLiteral("ADRESSE"), adresse}, {QStringLiteral("GRUPPE"), gruppe}}).toInt() > 0;
}

void TImpKundengruppen::CreateZuord(qint64 adresse, qint64 gruppe)
{
    // JETZT is bound once but stands twice in the statement, so ZUORDNUNGSDATUM and ANGELEGTAM get
    // the same time.
    FMakeZuord->Exec({{QStringLiteral("ADRESSE"), adresse},
                      {QStringLiteral("GRUPPE"), gruppe},
                      {QStringLiteral("JETZT"), QDateTime::currentDateTime()},
                      {QStringLiteral("ANGELEGTVON"), FKuerzel}});
}

qint64 TImpKundengruppen::Check(const QString &text, qint64 adresse)
{
    qint64 gruppe = -1;
    for (const QString &entry : ImpGruppenListe(text)) {
        // Reset for each entry, so that a lookup that throws leaves 0 and leads to Create instead
        // of reusing the previous entry's group.
        gruppe = 0;
        try {
            gruppe = Find(entry);
        } catch (const Exception &e) {
            ShowGruppenFehler("frmSMImport.IsKundenGruppe", e);
        }
        if (gruppe == 0) {
            try {
                gruppe = Create(entry);
            } catch (const Exception &e) {
                ShowGruppenFehler("TfrmVQImpDlg.CreateKundenGrp", e);
                // Without a group there is no key to assign, so the exception goes on to the
                // caller, whose transaction covers the row.
                throw;
            }
        }
        // If the check itself throws, this stays false and the insert is tried anyway.
        bool exists = false;
        try {
            exists = ZuordExists(adresse, gruppe);
        } catch (const Exception &e) {
            ShowGruppenFehler("TfrmSMImport.KuGrpZuordExists", e);
        }
        if (exists)
            continue;
        try {
            CreateZuord(adresse, gruppe);
        } catch (const Exception &e) {
            // An address stored without a group its file names would be
            // taken for complete: the row fails and is rolled back whole.
            ShowGruppenFehler("frmSMImport.CreateKuGrpZuord", e);
            throw;
        }
    }
    return gruppe;
}
