/*
 * Copies the current BENUTZER row into a plain record, adds the birthday by a query of its own,
 * and compares two such records. The short code must be copied before the birthday is read,
 * because the setting is looked up by it.
 */
#include "shell/userdata.h"

#include "db/znprovider.h"
#include "schema/benutzerobj.h"

#include <tuple>

namespace {

QString ReadBirthday(TZNDBProvider &provider, const QString &kuerzel)
{
    try {
        std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(
            QStringLiteral("SELECT WERT FROM SETUP WHERE BENUTZERKUERZEL = :KUERZEL AND SCHLUESSEL = :SCHLUESSEL"),
            false);
        query->Params().ParamByName(QStringLiteral("KUERZEL")).SetAsString(kuerzel);
        query->Params().ParamByName(QStringLiteral("SCHLUESSEL")).SetAsString(QString::fromLatin1(BirthdaySetupKey));
        TDataSet &data = query->Dataset();
        data.Open();
        // A user without the setting has no row, which gives the empty text just as a failed read
        // does.
        const QString value = data.IsEmpty() ? QString() : data.Fields()[0].AsString();
        data.Close();
        return value;
    } catch (const std::exception &) {
        return QString(); // a birthday is a greeting, never a reason to fail a log-in
    }
}

// The tuple holds references, so the record must outlive it. A member added to TUserData has to be
// added here too, or CompareUserData misses its changes; ID is left out because it is compared
// first.
auto Fields(const TUserData &d)
{
    return std::tie(d.Initial, d.IsAdmin, d.Vorname, d.Name, d.Abteilung, d.Telefon, d.Fax, d.EMail, d.Protokoll,
                    d.Privat, d.Birthday);
}

} // namespace

TUserData UserDataOf(const TCustomBenutzer &benutzer)
{
    TUserData data;
    data.ID = benutzer.Get_LFDNR();
    data.Initial = benutzer.Get_KUERZEL();
    data.IsAdmin = benutzer.Get_ISADMIN();
    data.Vorname = benutzer.Get_VORNAME();
    data.Name = benutzer.Get_NAME();
    data.Abteilung = benutzer.Get_ABTEILUNG();
    data.Telefon = benutzer.Get_TELEFON();
    data.Fax = benutzer.Get_FAX();
    data.EMail = benutzer.Get_EMAIL();
    data.Protokoll = benutzer.Get_PROTOKOLL();
    data.Privat = benutzer.Get_PRIVAT();
    data.Birthday = ReadBirthday(benutzer.ZNDBProvider(), data.Initial);
    return data;
}

void ClearUserData(TUserData &data)
{
    // A fresh record brings back the defaults of the members, so Privat becomes true and not
    // false.
    data = TUserData();
}

void GetDefaultUser(TUserData &data)
{
    ClearUserData(data);
    data.Initial = QStringLiteral("ADM");
    data.IsAdmin = true;
    data.Name = QStringLiteral("Administrator");
}

TUserDataChange CompareUserData(const TUserData &a, const TUserData &b)
{
    // Another ID outweighs equal texts. With the same ID, a changed Telefon alone gives udcData.
    if (a.ID != b.ID)
        return udcUser;
    return Fields(a) == Fields(b) ? udcNone : udcData;
}
