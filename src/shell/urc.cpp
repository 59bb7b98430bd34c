// The program's one rights checker and the functions around it.

#include "shell/usrrightchecker.h"

#include "db/prgdata.h"
#include "db/znprovider.h"
#include "shell/systemmessagehandler.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

namespace {

// An empty pointer means that there is no checker; PasswordOK then answers false and
// UsrRightBarred true.
std::unique_ptr<TUsrRightChecker> &Checker()
{
    static std::unique_ptr<TUsrRightChecker> checker;
    return checker;
}

} // namespace

bool PasswordOK(int ident)
{
    return Checker() && Checker()->PasswordOK(ident);
}

bool UsrRightBarred(int ident)
{
    return !Checker() || Checker()->AnyBarrier(ident) == urcBarred;
}

TUsrRightChecker &AssignURC(bool savePassInput)
{
    // savePassInput counts only for the call that makes the checker; a later call with another
    // value changes nothing.
    if (!Checker()) {
        Checker() = std::make_unique<TUsrRightChecker>();
        Checker()->SavePassInput = savePassInput;
    }
    return *Checker();
}

bool URCAssigned()
{
    return bool(Checker());
}

void ReleaseURC()
{
    // There may be no handler; then only Qt's own closing down holds the release back.
    const TSystemMessageHandler *handler = TSystemMessageHandler::Current();
    if ((handler && handler->SessionEnding()) || QCoreApplication::closingDown())
        return;
    DestroyURC();
}

void DestroyURC()
{
    // References handed out by AssignURC end here. The next AssignURC makes a new checker, which
    // remembers no verified password.
    Checker().reset();
}

void RefreshURC()
{
    if (Checker())
        Checker()->ForceRefresh();
}

bool NewUser(const TUserData &userData, TUserData &newData)
{
    return AssignURC(true).NewUser(userData, newData);
}

bool InsertRights(int mode, qint64 data)
{
    return AssignURC(true).InsertRights(mode, data);
}

int ProgIdent()
{
    switch (PrgData().Produkt) {
    case 1:
        return ProgMain;
    case 2:
        return ProgMail;
    default:
        return ProgNone;
    }
}

QString SqlSelectAllUser()
{
    if (ProgIdent() == ProgNone)
        return QString();
    return QStringLiteral("SELECT BENUTZER.LFDNR FROM BENUTZER WHERE BENUTZER.PROGRAMM IN (:PROGRAMM, :BEIDE)");
}

QList<qint64> SelectAllUserIds(TZNDBProvider &provider)
{
    QList<qint64> ids;
    const QString sql = SqlSelectAllUser();
    // No statement means a product without users of its own, so the database is not asked.
    if (sql.isEmpty())
        return ids;
    std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
    query->Params().ParamByName(QStringLiteral("PROGRAMM")).SetAsInteger(ProgIdent());
    // Users of both programs belong to each: product 1 selects ProgMain and ProgBoth, product 2
    // ProgMail and ProgBoth.
    query->Params().ParamByName(QStringLiteral("BEIDE")).SetAsInteger(ProgBoth);
    TDataSet &data = query->Dataset();
    data.Open();
    for (data.First(); !data.Eof(); data.Next())
        ids.append(data.Fields()[0].AsLargeInt());
    data.Close();
    return ids;
}

bool ResultsOK(const HRESULTS &results)
{
    // An empty list counts as success; a single code other than 0 makes the whole result false.
    return std::all_of(results.begin(), results.end(), [](TRightResult r) { return r == 0; });
}
