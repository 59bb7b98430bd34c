#include "shell/passwordupgrade.h"

#include "base/diagnosissink.h"
#include "base/zdstr.h"
#include "db/znprovider.h"
#include "schema/userpassword.h"

#include <QList>
#include <QScopeGuard>
#include <utility>

namespace {

// Neither empty nor of the hash kind; a damaged hash starts like one and is not picked.
const QString kEarlierForms = QStringLiteral(" where PASSWORT <> '' and PASSWORT not starting with '$pbkdf2-'");

QList<std::pair<qint64, QString>> SelectEarlierForms(TZNDBProvider &provider, const QString &table)
{
    QList<std::pair<qint64, QString>> rows;
    std::unique_ptr<TZNDBQuery> query =
        provider.GetZNDBQuery(QStringLiteral("select LFDNR, PASSWORT from ") + table + kEarlierForms, false);
    TDataSet &data = query->Dataset();
    data.Open();
    for (data.First(); !data.Eof(); data.Next())
        rows.append({data.Fields()[0].AsLargeInt(), data.Fields()[1].AsString()});
    data.Close();
    return rows;
}

// The password an earlier form holds: unscrambled, or the text itself.
QString EarlierPassword(const QString &stored)
{
    try {
        return Decrypt(stored);
    } catch (const Exception &) {
        return stored; // digits out of the scrambler's range were a clear password
    }
}

int ReplaceIn(TZNDBProvider &provider, const QString &table)
{
    const QList<std::pair<qint64, QString>> rows = SelectEarlierForms(provider, table);
    if (rows.isEmpty())
        return 0;
    std::unique_ptr<TZNDBQuery> update = provider.GetZNDBQuery(
        QStringLiteral("update ") + table + QStringLiteral(" set PASSWORT = :PASSWORT where LFDNR = :LFDNR"), false);
    for (const auto &[lfdnr, stored] : rows) {
        update->Params().ParamByName(QStringLiteral("PASSWORT")).SetAsString(StoredPasswordForm(EarlierPassword(stored)));
        update->Params().ParamByName(QStringLiteral("LFDNR")).SetAsLargeInt(lfdnr);
        update->ExecSQL();
    }
    return int(rows.size());
}

} // namespace

int ReplaceEarlierPasswordForms(TZNDBProvider &provider)
{
    provider.StartTransaction();
    auto rollback = qScopeGuard([&provider] {
        try {
            provider.Rollback();
        } catch (const std::exception &) {
            // the error that left the scope is the one to report
        }
    });
    const int replaced = ReplaceIn(provider, QStringLiteral("BENUTZER")) + ReplaceIn(provider, QStringLiteral("BENRECHT"));
    provider.Commit();
    rollback.dismiss();
    if (replaced > 0)
        WriteDiagnosis(QStringLiteral("Passwort"),
                       QStringLiteral("%1 Passwörter früherer Versionen wurden als Hash gespeichert.").arg(replaced));
    return replaced;
}
