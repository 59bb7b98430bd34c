/*
 * Runs the user administration on two database objects, the users and the rights of the user
 * shown. When the users object reports a row through OnData, an open right is saved and the rights
 * are loaded for that user. Saving goes through PostObject: UserBeforePost checks the row and
 * notes a rename, UserAfterDBWrite moves the settings inside the transaction, and UserAfterPost
 * does what needs the finished row. FBeforeEdit, FWasNew and FRenamedFrom carry facts from one of
 * these steps to the next and hold only for the edit in progress. Close saves both rows or
 * refuses, while Discard drops what is open.
 */
#include "tools/useradmin.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "base/secrettext.h"
#include "base/zdlogfile.h"
#include "base/zdmsgbox.h"
#include "db/appterminate.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "db/znfilteritems.h"
#include "base/dberror.h"
#include "db/znpoolobject.h"
#include "forms/znbasefrm.h"
#include "schema/btobj_system.h"
#include "schema/setupstores.h"
#include "schema/userpassword.h"
#include "shell/loggeduser.h"
#include "shell/userconsts.h"
#include "shell/userrighttable.h"
#include "shell/usrrightchecker.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// Starts with a blank line because it is appended to a warning; ConfirmSelfDelete trims it to use
// it alone.
const QString kContinue = QStringLiteral("\r\n\r\nMöchten Sie diesen Vorgang fortsetzen?");
const QString kValueMissing = QStringLiteral("Bitte geben Sie einen Wert für das Feld \"%s\" ein.");

// A question whose Yes loses or changes data: a run without a person takes No.
int AskKeepingData(QWidget *owner, const QString &headline, const QString &text, TMsgBoxFlags flags)
{
    TMsgBoxRequest request =
        TMsgBoxRequest::Modal(owner, headline, text, QString(), flags, TPoint{-1, -1}, 0);
    request.KeepDataResult = mrNo;
    const TMsgBoxAnswer answer = MsgBoxPresenter().Show(request);
    return request.Result(answer.ModalResult, answer.NeverShowAgain);
}

bool AskYesKeepingData(QWidget *owner, const QString &headline, const QString &text, TMsgBoxFlags icon)
{
    // No is the preselected button, and every answer other than Yes, such as a closed box, counts
    // as No.
    return AskKeepingData(owner, headline, text, MB_YESNO | icon | MB_DEFBUTTON2) == mrYes;
}

void ShowError(QWidget *owner, const QString &text)
{
    MsgBox(owner, text, MB_OK | MB_ICONERROR);
}

} // namespace

// The handles are held as long as the administration exists; Users() and Rights() give out
// references to what they hold.
struct TUserAdmin::TObjects {
    TZNObjHandle<TBenutzer> Users = TBenutzer::GetObjHandle();
    TZNObjHandle<TBenrecht> Rights = TBenrecht::GetObjHandle();
};

TUserAdmin::TUserAdmin(QWidget *owner) : FOwner(owner), FObjects(std::make_unique<TObjects>())
{
    OnSelfDeleted = [] {
        // Windows leave their edit mode; the program then ends as it
        // normally does, without asking whether it should.
        SendFormMessage(nullptr, fmDropEditMode);
        TerminateApplication();
    };
    AssignDBObjects();
}

TUserAdmin::~TUserAdmin()
{
    // The callbacks capture this, so none may stay on an object that is still in use after the
    // administration has gone.
    for (TZNDBObject *object : BothObjects()) {
        object->OnData = nullptr;
        object->OnBeforeEdit = object->OnNewRecord = object->OnBeforePost = object->OnAfterDBWrite = nullptr;
        object->WorkDataset().OnPostError = nullptr;
    }
}

TBenutzer &TUserAdmin::Users() const
{
    return *FObjects->Users;
}

TBenrecht &TUserAdmin::Rights() const
{
    return *FObjects->Rights;
}

std::array<TZNDBObject *, 2> TUserAdmin::BothObjects() const
{
    return {&Users(), &Rights()};
}

void TUserAdmin::AssignDBObjects()
{
    for (TZNDBObject *object : BothObjects()) {
        object->DisableFetchDynamic();
        object->AutoTransaction = true;
        object->AutoRefresh = true;
        object->AutoLock = true;
    }
    Users().Set_FltHauptprogramm(true);
    // The rows are of this program (1 or 16), the other one or both (17):
    // all but the other program's own. A bound value, so that the rows can
    // be edited in the transaction of their object.
    TFilterItem &program = Rights().FilterItems().Add();
    program.TableName = Rights().MainTable();
    program.FieldName = QStringLiteral("PROGRAMM");
    program.ValueType = vtInteger;
    program.Op = foNE;
    // The main program filters out 16 and keeps the rows with 1 and 17; the mail program filters
    // out 1 and keeps 16 and 17.
    program.IValue = ProgIdent() == ProgMail ? ProgMain : ProgMail;
    Rights().MustGenQuery();
    Users().OnData = [this](TZNDBObject &) { ShowCurrentUser(); };
    Users().OnBeforeEdit = [this](TZNDBObject &) { UserBeforeEdit(); };
    Users().OnNewRecord = [this](TZNDBObject &) { UserNewRecord(); };
    Users().OnBeforePost = [this](TZNDBObject &) { UserBeforePost(); };
    Users().OnAfterDBWrite = [this](TZNDBObject &) { UserAfterDBWrite(); };
    // PostError has already told the user, so the post is aborted; PostObject stays silent on
    // EAbort and only answers false.
    for (TZNDBObject *object : BothObjects())
        object->WorkDataset().OnPostError = [this, object](TDataSet &data, EDatabaseError &error, TDataAction &action) {
            PostError(data, object->ClassName(), error);
            action = TDataAction::daAbort;
        };
}

void TUserAdmin::Open()
{
    // Keeps bound views from following the jump from the first row to the logged-in user. The
    // guard switches them on again even when opening throws.
    Users().DisableControls();
    const auto enable = qScopeGuard([this] { Users().EnableControls(); });
    Users().Open();
    // An ID of 0 means there is no user to look for, and the list stays where it opened.
    if (LoggedUser().Get_ID() != 0)
        Users().FindLfdnr(LoggedUser().Get_ID());
    ShowCurrentUser();
}

void TUserAdmin::ShowCurrentUser()
{
    // The rights come first, so a listener of OnUserChanged already finds those of the user now
    // shown.
    LoadRights();
    if (OnUserChanged)
        OnUserChanged();
}

// Points the rights at the current user. An open right still belongs to the user shown before, so
// it is posted before the filter changes. Without a saved user the filter gets -1 in place of a
// user number.
void TUserAdmin::LoadRights()
{
    TBenrecht &rights = Rights();
    if (rights.ExistsDS() && rights.State() != TDataSetState::dsBrowse)
        SaveRight();
    // A new user has no rows yet; the mail product's own rights (16) are not kept here.
    const qint64 user = FNewUserPending || !Users().ExistsDS() ? -1 : Users().Get_LFDNR();
    rights.Set_FltBenutzerLfdnr(user);
    rights.Open();
}

// A new row does not count as the logged-in user until it is posted, whatever number it holds.
bool TUserAdmin::IsLoggedUserRow() const
{
    return Users().ExistsDS() && !FNewUserPending && Users().Get_LFDNR() == LoggedUser().Get_ID();
}

QString TUserAdmin::Caption() const
{
    QString caption = QStringLiteral("Benutzerverwaltung");
    if (IsLoggedUserRow())
        caption += QStringLiteral(" - Eingeloggter Benutzer");
    return caption;
}

// ---- users ------------------------------------------------------------------------------------

void TUserAdmin::NewUser()
{
    // Insert leaves the current row, so its open changes are posted first. If they are refused, no
    // new row is started and the user can correct them.
    if (!PostObject(Users()))
        return;
    Users().Insert();
}

void TUserAdmin::UserBeforeEdit()
{
    // UserBeforePost compares with these values to find a withdrawn administrator flag, changed
    // names and a changed Kürzel.
    FBeforeEdit = UserDataOf(Users());
}

void TUserAdmin::UserNewRecord()
{
    // Stays set until the row is posted, cancelled or discarded. Meanwhile LoadRights filters on
    // -1 and CreateRights refuses, since rights need the number of a stored user.
    FNewUserPending = true;
    // Without this the new row would be compared with the snapshot of the row edited before it.
    ClearUserData(FBeforeEdit);
    Users().Set_PRIVAT(true);
    Users().Set_PROGRAMM(ProgIdent());
    // Even no password is kept in the stored form, which HasPassword recognises as empty.
    Users().Set_PASSWORT(StoredPasswordForm(QString()));
}

// Answers the first broken rule as a message with the field it concerns; an empty message means
// that the values are accepted. It reads no state of the object, only the two texts given.
TUserAdmin::TCheck TUserAdmin::CheckUser(const QString &kuerzel, const QString &name)
{
    const QString trimmed = kuerzel.trimmed();
    if (trimmed.isEmpty())
        return {Format(kValueMissing, {QStringLiteral("Kürzel")}), QStringLiteral("KUERZEL")};
    // "SYS" keys the company-wide settings.
    if (trimmed.compare(QStringLiteral("SYS"), Qt::CaseInsensitive) == 0)
        return {Format(QStringLiteral("Bitte verwenden Sie nicht den Wert \"%s\" als Benutzerkürzel."), {kuerzel}),
                QStringLiteral("KUERZEL")};
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9]+$"));
    // Tests the text as typed, not the trimmed one: "AB1" passes, while "AB " fails for its blank
    // and "MÜ" for its umlaut.
    if (!allowed.match(kuerzel).hasMatch())
        return {Format(QStringLiteral("Das Benutzerkürzel \"%s\" beinhaltet unzulässige Zeichen."), {kuerzel}),
                QStringLiteral("KUERZEL")};
    if (name.trimmed().isEmpty())
        return {Format(kValueMissing, {QStringLiteral("Name")}), QStringLiteral("NAME")};
    return {};
}

// Makes the first letter a capital, but only when more than upper and lower case has changed.
// "berg" typed over "Schmidt" becomes "Berg". A user who wants "von Berg" first gets "Von Berg";
// when he then corrects it to "von Berg", the two differ only in case and his spelling stays.
QString TUserAdmin::CapitalisedChange(const QString &text, const QString &before)
{
    if (text.isEmpty() || text.compare(before, Qt::CaseInsensitive) == 0)
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

void TUserAdmin::UserBeforePost()
{
    TBenutzer &users = Users();
    const TCheck check = CheckUser(users.Get_KUERZEL(), users.Get_NAME());
    if (!check.Message.isEmpty()) {
        // Remembered so that it is known after the refusal which field has to be corrected.
        FRefusedField = check.Field;
        MsgBox(FOwner, check.Message, MB_OK | MB_ICONERROR);
        // Stops the post before anything is written; the text is empty because the message has
        // just been shown.
        throw EAbort(QString());
    }
    // May set the administrator flag again but does not stop the post, so the other changes are
    // saved either way.
    CheckAdminFlag();
    users.Set_VORNAME(CapitalisedChange(users.Get_VORNAME(), FBeforeEdit.Vorname));
    users.Set_NAME(CapitalisedChange(users.Get_NAME(), FBeforeEdit.Name));
    users.Set_ABTEILUNG(CapitalisedChange(users.Get_ABTEILUNG(), FBeforeEdit.Abteilung));
    // Has to be read here, because the row is no longer in the insert state once it is posted.
    FWasNew = users.State() == TDataSetState::dsInsert;
    // The comparison respects case, so a change from "ab" to "AB" is a rename and moves the
    // settings too. A new user has no earlier name and leaves this empty.
    FRenamedFrom = !FWasNew && users.Get_KUERZEL() != FBeforeEdit.Initial ? FBeforeEdit.Initial : QString();
}

void TUserAdmin::CheckAdminFlag()
{
    TBenutzer &users = Users();
    // Only taking the flag away needs a check; giving it or leaving it alone ends here.
    if (!FBeforeEdit.IsAdmin || users.Get_ISADMIN())
        return;
    // The last administrator keeps the flag, otherwise no one could open the user administration
    // any more.
    if (!OtherAdminsDefined(users.Get_LFDNR())) {
        MsgBox(FOwner,
               QStringLiteral("Das Administrator-Recht konnte nicht entzogen werden, da dies der zur Zeit\r\n"
                              "einzige Benutzer ist, der dieses Recht besitzt."),
               MB_OK | MB_ICONWARNING);
        users.Set_ISADMIN(true);
        return;
    }
    // Taking the flag from someone else needs no question; only the logged-in user is warned about
    // himself.
    if (users.Get_LFDNR() != LoggedUser().Get_ID())
        return;
    if (!AskYesKeepingData(FOwner, QString(),
                           QStringLiteral("<B>Sie sind im Begriff, sich selbst das Administrator-Recht zu "
                                          "entziehen.</B>\r\n\r\nOhne dieses Recht werden Sie in Zukunft nicht mehr "
                                          "in der Lage sein,\r\ndie Benutzerverwaltung aufzurufen.")
                               + kContinue,
                           MB_ICONWARNING | MB_TAGGEDTEXT))
        users.Set_ISADMIN(true);
}

// Counts the administrators other than this user who belong to the running program or to both. In
// the main program (1) that means rows with 1 or 17; an administrator of the mail program alone
// (16) does not count.
bool TUserAdmin::OtherAdminsDefined(qint64 userId) const
{
    std::unique_ptr<TZNDBQuery> query = Users().ZNDBProvider().GetZNDBQuery(
        QStringLiteral("SELECT COUNT(*) FROM BENUTZER WHERE (ISADMIN = 'J') AND (LFDNR <> :LFDNR) AND "
                       "(PROGRAMM IN (:PROGRAMM, :BEIDE))"),
        false);
    query->Params().ParamByName(QStringLiteral("LFDNR")).SetAsLargeInt(userId);
    query->Params().ParamByName(QStringLiteral("PROGRAMM")).SetAsInteger(ProgIdent());
    query->Params().ParamByName(QStringLiteral("BEIDE")).SetAsInteger(ProgBoth);
    TDataSet &data = query->Dataset();
    data.Open();
    const bool others = data.Fields()[0].AsLargeInt() > 0;
    data.Close();
    return others;
}

// FRenamedFrom comes from UserBeforePost and is empty for a new user or an unchanged Kürzel, so
// nothing moves then.
void TUserAdmin::UserAfterDBWrite()
{
    // Still inside the row's transaction: the settings move with the name or not at all.
    if (!FRenamedFrom.isEmpty())
        MoveSettings(FRenamedFrom, Users().Get_KUERZEL());
}

void TUserAdmin::MoveSettings(const QString &from, const QString &to)
{
    // A table name cannot be a bound parameter, so it is put into the text from this fixed list;
    // the two user names are bound. An exception here passes on to the post that caused it.
    for (const char *table : {"SETUP", "SETUPBIN"}) {
        std::unique_ptr<TZNDBQuery> update = Users().ZNDBProvider().GetZNDBQuery(
            QStringLiteral("UPDATE %1 SET BENUTZERKUERZEL = :NEU WHERE BENUTZERKUERZEL = :ALT")
                .arg(QLatin1String(table)),
            false);
        update->Params().ParamByName(QStringLiteral("NEU")).SetAsString(to);
        update->Params().ParamByName(QStringLiteral("ALT")).SetAsString(from);
        update->ExecSQL();
    }
}

// PostObject calls this only after Post has returned without an exception, so the row and its
// number are final here.
void TUserAdmin::UserAfterPost()
{
    TBenutzer &users = Users();
    if (FWasNew) {
        // Cleared before LoadRights, which would otherwise still filter on -1 and not show the new
        // rights.
        FNewUserPending = false;
        // A failure is only reported: the user is already stored and stays, and CreateRights can
        // be called for him later.
        if (!InsertRights(1, users.Get_LFDNR()))
            ShowError(FOwner, QStringLiteral("Die Benutzerrechte konnten nicht angelegt werden."));
        LoadRights();
    }
    if (users.Get_LFDNR() == LoggedUser().Get_ID()) {
        // The program keeps its own copy of the logged-in user's data, which has to follow a
        // change to his row.
        AssignLoggedUser(users);
        // The per-user stores read and write under the new name from now on.
        if (!FRenamedFrom.isEmpty() && SetupStoresExist())
            SetSetupUser(users.Get_KUERZEL());
    }
    // Both facts are used up; left standing, they would be there for the next post to inherit.
    FWasNew = false;
    FRenamedFrom.clear();
    if (OnUserChanged)
        OnUserChanged();
}

// The one way to save either object. It answers true when the row is stored or nothing was open,
// and false when the post was refused, in which case the row stays as the user typed it.
bool TUserAdmin::PostObject(TZNDBObject &object)
{
    // Belongs to this attempt only; a field named by an earlier refusal must not linger.
    FRefusedField.clear();
    if (!object.ExistsDS() && object.State() == TDataSetState::dsBrowse)
        return true;
    if (object.State() == TDataSetState::dsBrowse || object.State() == TDataSetState::dsInactive)
        return true;
    try {
        object.Post();
    } catch (const EAbort &) {
        // Whoever raised EAbort has shown the reason already, so a second message would only
        // repeat it.
        return false;
    } catch (const std::exception &e) {
        ShowError(FOwner, QString::fromUtf8(e.what()));
        return false;
    }
    // Saving a user has follow-up work. Saving a right of the logged-in user is only noted, and
    // EndClose then refreshes the rights in force.
    if (&object == &Users())
        UserAfterPost();
    else if (Rights().Get_BENUTZERLFDNR() == LoggedUser().Get_ID())
        FLoggedRightSaved = true;
    return true;
}

bool TUserAdmin::SaveUser()
{
    return PostObject(Users());
}

// Logs every failed post, then tells the user about it. A clash of the Kürzel gets its own
// explanation, because the other user may be one that this program's list leaves out.
void TUserAdmin::PostError(TDataSet &data, const QString &name, EDatabaseError &error)
{
    const QString text = QString::fromUtf8(error.what());
    WriteErrorLog(data, name, text);
    // The database names the violated constraint in its error text, and that name is the only sign
    // of a duplicate Kürzel used here.
    if (text.contains(QStringLiteral("BENUTZER_UK"))) {
        FRefusedField = QStringLiteral("KUERZEL");
        MsgHeadline(FOwner, QStringLiteral("Bitte geben Sie ein eindeutiges Benutzerkürzel ein."),
                    Format(QStringLiteral("Hinweis:\r\nDie Eindeutigkeit des Benutzerkürzels bezieht sich\r\nauf "
                                          "die gesamte Benutzertabelle, d. h. auch auf evtl.\r\nnicht angezeigte "
                                          "\"%s\"-Benutzer."),
                           {QStringLiteral("Brelvik ") + TheOtherProgram()}),
                    MB_OK | MB_ICONERROR);
        return;
    }
    ShowError(FOwner, text);
}

// Writes the error and the fields of the refused row to a text file, and answers its path, or an
// empty text when the log could not be written.
QString TUserAdmin::WriteErrorLog(const TDataSet &data, const QString &dataSetName, const QString &error)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The name goes down to the minute, so errors within the same minute share it.
    const QString file = QDir(PrgDatenPfad()).filePath(QStringLiteral("UserAdmin Error ")
                                                       + now.toString(QStringLiteral("yyyy-MM-dd hh.mm"))
                                                       + QStringLiteral(".log"));
    // No password goes into the log, not even its hash or scrambled form:
    // its columns are left out, and their values out of the error text
    // (a refused value may be quoted there).
    const TFields &fields = data.Fields();
    QString text = error;
    // Empty values are skipped, because replacing an empty text would put the mask between all the
    // characters.
    for (int i = 0; i < fields.Count(); ++i)
        if (const QString value = fields[i].AsString(); IsSecretName(fields[i].FieldName()) && !value.isEmpty())
            text.replace(value, QLatin1String(MaskedSecret));
    try {
        // The program's log writer: the file is the user's alone.
        TzdLogfile log(file);
        log.Log(dataSetName);
        // Underlines the heading with as many signs as the name has letters.
        log.Log(QString(dataSetName.size(), u'='));
        // The messages use \r\n; splitting at \n leaves a \r at the end of a line, which is cut
        // off here.
        for (const QString &line : text.split(u'\n'))
            log.Log(line.endsWith(u'\r') ? line.chopped(1) : line);
        log.Log(QString());
        // "NAME:" is filled with blanks to 20 characters so that the values line up; a longer
        // field name is not shortened.
        for (int i = 0; i < fields.Count(); ++i) {
            const TField &field = fields[i];
            if (!IsSecretName(field.FieldName()))
                log.Log((field.FieldName() + u':').leftJustified(20, u' ') + field.AsString());
        }
    } catch (const Exception &) {
        // A failing log must not push aside the database error that is still to be shown.
        return QString();
    }
    return file;
}

// ---- deleting ---------------------------------------------------------------------------------

bool TUserAdmin::DeleteUser()
{
    // Deletes the current user, or just drops a new row that was not yet posted, which needs no
    // question. False means that nothing was deleted, whether by the user's No, by the
    // administrator rule or by an error.
    TBenutzer &users = Users();
    if (FNewUserPending && users.State() == TDataSetState::dsInsert) {
        // The row shown again is no new one: its title and its rights as before.
        FNewUserPending = false;
        users.Cancel();
        ShowCurrentUser();
        return true;
    }
    if (!users.ExistsDS() || !ConfirmDelete())
        return false;
    // Asked for whoever is to be deleted: the program must keep at least one administrator besides
    // this user.
    if (!OtherAdminsDefined(users.Get_LFDNR())) {
        ShowError(FOwner,
                  QStringLiteral("Der Löschvorgang wurde abgebrochen.\r\n\r\nDer zu löschende Benutzer ist der einzige "
                                 "mit Administrator-Rechten.\r\nMindestens ein weiterer Benutzer muss mit diesen "
                                 "Rechten versehen\r\nsein, bevor Sie den aktuellen Datensatz löschen."));
        return false;
    }
    // Has to be settled before the deletion, because afterwards another row is the current one.
    const bool self = IsLoggedUserRow();
    if (self && !ConfirmSelfDelete())
        return false;
    try {
        // Drops an open edit, so that changes to a row about to go are neither checked nor posted.
        users.Cancel();
        users.Delete();
    } catch (const std::exception &e) {
        ShowError(FOwner, QString::fromUtf8(e.what()));
        return false;
    }
    FNewUserPending = false;
    if (self) {
        // From here the program is about to end, so the list is not shown again for the next user.
        FSelfDeleted = true;
        EndAfterSelfDelete();
        return true;
    }
    ShowCurrentUser();
    return true;
}

bool TUserAdmin::ConfirmDelete()
{
    // Two questions in a row, and one No is enough to keep the user. For his own row the logged-in
    // user answers two more in ConfirmSelfDelete, four in all.
    if (!AskYesKeepingData(FOwner, QString(), QStringLiteral("Möchten Sie den aktuellen Benutzer wirklich löschen?"),
                           MB_ICONQUESTION))
        return false;
    return AskYesKeepingData(FOwner, QString(),
                             QStringLiteral("Warnung:\r\nDas Löschen eines Benutzers kann zur Folge haben dass\r\n"
                                            "E-Mails, Mail-Konten und Textbausteine nicht länger\r\nzur Verfügung "
                                            "stehen.")
                                 + kContinue,
                             MB_ICONWARNING);
}

bool TUserAdmin::ConfirmSelfDelete()
{
    if (!AskYesKeepingData(FOwner, QStringLiteral("Der Benutzer, den Sie löschen möchten, sind Sie selbst."),
                           kContinue.trimmed(), MB_ICONWARNING))
        return false;
    return AskYesKeepingData(
        FOwner, QString(),
        Format(QStringLiteral("<B>Sie möchten sich also wirklich selbst aus der Benutzerdatenbank löschen</B>\r\n<B>und "
                              "alle Ihnen zur Verfügung stehenden Rechte entfernen.</B>\r\n\r\nWenn Sie diesen "
                              "Vorgang fortsetzen, wird die Anwendung geschlossen.\r\nSie dürfen \"%s\" zukünftig "
                              "nicht mehr nutzen!\r\n\r\nMöchten Sie mit dem Löschen fortfahren?"),
               {QStringLiteral("Brelvik Tessaro")}),
        MB_ICONWARNING | MB_TAGGEDTEXT);
}

void TUserAdmin::EndAfterSelfDelete()
{
    // The rows belong to a user who no longer exists. The message has to come before
    // OnSelfDeleted, since that callback ends the program by default.
    Rights().Close();
    MsgBox(FOwner,
           QStringLiteral("<B>Ihre Benutzerdaten und alle damit verbundenen Rechte wurden gelöscht.</B>\r\n\r\nSie "
                          "sind nun nicht mehr berechtigt, dieses Programm zu nutzen.\r\nDie Anwendung wird "
                          "geschlossen.\r\n\r\nIch wünsche Ihnen noch einen schönen Tag."),
           MB_OK | MB_ICONSMILE | MB_TOPMOST | MB_TAGGEDTEXT);
    if (OnSelfDeleted)
        OnSelfDeleted();
}

void TUserAdmin::RefreshUsers()
{
    if (!PostObject(Users()))
        return;
    // Opening again loses the position, so the row is found again by its number. 0 stands for an
    // empty list, where there is nothing to find.
    const qint64 current = Users().ExistsDS() ? Users().Get_LFDNR() : 0;
    Users().Open();
    if (current != 0)
        Users().FindLfdnr(current);
}

void TUserAdmin::SortUsers(const QString &fieldName)
{
    // Sorting reloads the rows, so open changes are posted first, and a refusal leaves order and
    // position alone.
    if (!PostObject(Users()))
        return;
    TField *field = Users().FindField(fieldName);
    if (!field)
        return;
    // The same field again turns the direction round and another field starts ascending: NAME
    // gives ascending, NAME again descending, then KUERZEL ascending.
    FSortDescending = fieldName == FSortField && !FSortDescending;
    FSortField = fieldName;
    const qint64 current = Users().ExistsDS() ? Users().Get_LFDNR() : 0;
    Users().OrderBy({field}, FSortDescending);
    // Opened only when it is not active after the new order was set.
    if (!Users().Get_Active())
        Users().Open();
    if (current != 0)
        Users().FindLfdnr(current);
}

// ---- rights -----------------------------------------------------------------------------------

void TUserAdmin::ToggleBarrier()
{
    TBenrecht &rights = Rights();
    if (!rights.ExistsDS())
        return;
    // The row stays in edit mode. The change is written by SaveRight, by Close or when LoadRights
    // moves on to another user.
    rights.Edit();
    rights.Set_SPERRE(!rights.Get_SPERRE());
}

bool TUserAdmin::SaveRight()
{
    return PostObject(Rights());
}

bool TUserAdmin::CreateRights(int mode)
{
    // Rights hang on the number of a stored user, so a new one has to be saved first. Open changes
    // to an existing user are posted before his rights are created.
    if (FNewUserPending || !PostObject(Users()))
        return false;
    ShowStatusBox(FOwner, QStringLiteral("Benutzerrechte werden angelegt..."));
    // Takes the status box away on every way out, an exception included.
    const auto close = qScopeGuard([] { CloseStatusBox(); });
    const bool done = InsertRights(mode, Users().ExistsDS() ? Users().Get_LFDNR() : 0);
    // Loaded again even after a failure, so the list shows what is really there.
    LoadRights();
    return done;
}

// ---- passwords --------------------------------------------------------------------------------

bool TUserAdmin::HasPassword(const QString &stored)
{
    return !IsEmptyPasswordForm(stored);
}

QString TUserAdmin::PasswordDisplay(const QString &stored)
{
    // A set password shows as a fixed dummy text, so the display tells that there is one without
    // giving the stored form.
    return HasPassword(stored) ? S_DUMMYPASS() : QString();
}

bool TUserAdmin::SetStartPassword(const QString &password)
{
    // If the row was already being edited, the password joins the open changes and is saved with
    // them, and the answer is true. Otherwise this call opened the edit itself and has to post it.
    const bool wasEditing = Users().BeginEdit();
    Users().Set_PASSWORT(StoredPasswordForm(password));
    return wasEditing || SaveUser();
}

bool TUserAdmin::SetFunctionPassword(const QString &password)
{
    // Without a rights row there is nothing to protect. Otherwise it works like SetStartPassword,
    // on the current right.
    if (!Rights().ExistsDS())
        return false;
    const bool wasEditing = Rights().BeginEdit();
    Rights().Set_PASSWORT(StoredPasswordForm(password));
    return wasEditing || SaveRight();
}

// The user is posted before the right. If only the right is refused, the user is already stored,
// and the administration stays open for the correction.
bool TUserAdmin::Close()
{
    // A refusal keeps what was typed: the user corrects it, or drops it
    // himself (Discard), rather than losing a new user without a word.
    if (!PostObject(Users()) || !PostObject(Rights()))
        return false;
    EndClose();
    return true;
}

void TUserAdmin::Discard()
{
    FRefusedField.clear();
    // Cancel is called only on an object with something open; one that is browsing or closed is
    // left alone.
    for (TZNDBObject *object : BothObjects())
        if (object->State() != TDataSetState::dsBrowse && object->State() != TDataSetState::dsInactive)
            object->Cancel();
    FNewUserPending = false;
    // Rights saved before the discard still count, so the refresh may be due here as well.
    EndClose();
}

void TUserAdmin::EndClose()
{
    // The rights in force are read again once at the end, and only when a right of the logged-in
    // user was saved, rather than after each change.
    if (FLoggedRightSaved)
        RefreshURC();
    FLoggedRightSaved = false;
}

// ---- access choices ------------------------------------------------------------------------------

QString TheOtherProgram()
{
    // Any other program identity has no counterpart and gives an empty text.
    switch (ProgIdent()) {
    case ProgMain:
        return QStringLiteral("Kuvara");
    case ProgMail:
        return QStringLiteral("Tessaro");
    default:
        return QString();
    }
}

// The choices of which programs a user may use, seen from the running one: this program alone or
// both. The other program alone is not offered, and an unknown program identity gives an empty
// list.
QList<TPrgAccessItem> GetPrgAccessItems()
{
    // The numbers pick the arguments by position, so the running program, passed first, is also
    // named first.
    const QString both = QStringLiteral("%0:s und %1:s");
    switch (ProgIdent()) {
    case ProgMain:
        return {{QStringLiteral("Brelvik Tessaro"), ProgMain},
                {Format(both, {QStringLiteral("Tessaro"), QStringLiteral("Kuvara")}), ProgBoth}};
    case ProgMail:
        return {{QStringLiteral("Brelvik Kuvara"), ProgMail},
                {Format(both, {QStringLiteral("Kuvara"), QStringLiteral("Tessaro")}), ProgBoth}};
    default:
        return {};
    }
}
