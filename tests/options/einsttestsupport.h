#pragma once
// The options dialog's company: the posting's company database (generators,
// tax rates, the settings stores of user "TST"), "TST" logged in as a user of
// this program (an administrator unless asked otherwise) with his right rows
// and the rights checker, the windows' rights check going to it, and the
// scripted answerer. Afterwards the page table holds the built pages again.
//
// Helpers: stand-in pages that count their loads and saves, test windows
// registered under the class names the dialog looks for, and running a step
// once the modal dialog shows.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "forms/moduleregistry.h"
#include "forms/znbasedm.h"
#include "forms/znbasefrm.h"
#include "forms/znformrights.h"
#include "options/einstellungenfrm.h"
#include "schema/btobj_system.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"
#include "shell/usrrightchecker.h"
#include "shell/dialogdriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// What a stand-in page's routine saw.
struct TSeitenProtokoll {
    int Loads = 0;
    int Saves = 0;
    int LoadingDuringLoad = 0; // the dialog's loading counter while it loaded
    QList<int> SaveOrder;      // shared by the pages of one test: their indices as they saved
};

class TEinstFixture : public ::testing::Test {
protected:
    void SetUp() override { LogIn(true); }
    void TearDown() override
    {
        FDialog.reset();
        Options::ResetEinstPages();
        SetFormRightCheck(FPreviousCheck);
        DestroyURC();
        FreeLoggedUser();
    }

    void LogIn(bool admin)
    {
        Db.Exec(QStringLiteral("delete from BENUTZER where KUERZEL = 'TST'"));
        Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                               "values (gen_id(GEN_LFDNR, 1), 'TST', 'Test', 'Benutzer', 1, '%1', 'J')")
                    .arg(admin ? QStringLiteral("J") : QStringLiteral("N")));
        TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
        users->Open();
        users->FindKuerzel(QStringLiteral("TST"));
        DestroyURC();
        AssignLoggedUser(*users);
        AssignURC(true).InsertRights(0, 0);
        FPreviousCheck = SetFormRightCheck([](int right) { return PasswordOK(right); });
    }

    // Bars the right; PasswordOK then refuses it with its message.
    void Sperren(int right)
    {
        Db.Exec(QStringLiteral("update BENRECHT set SPERRE = 'J' where IDENT = %1").arg(right));
        AssignURC(true).ForceRefresh();
    }
    void AnswerRefusal() { Answers.Answer(mrOk, QStringLiteral("Diese Funktion ist bei Ihnen gesperrt")); }

    // A stand-in page at the index whose routine records into the protocol.
    void StandIn(int index, TSeitenProtokoll &protokoll, const std::function<void(bool)> &extra = {})
    {
        Options::RegisterEinstPage(index, [index, &protokoll, extra](TfrmEinstellungen &dialog) {
            auto *page = new QLabel(QStringLiteral("Seite %1").arg(index), &dialog);
            QPointer<TfrmEinstellungen> owner(&dialog);
            return Options::TEinstPage{page, [index, &protokoll, extra, owner](bool load) {
                                           if (extra)
                                               extra(load);
                                           if (load) {
                                               ++protokoll.Loads;
                                               protokoll.LoadingDuringLoad = owner->Loading();
                                           } else {
                                               ++protokoll.Saves;
                                               protokoll.SaveOrder << index;
                                           }
                                       },
                                       {}};
        });
    }

    // The dialog as ShowDialog makes it, not yet shown.
    TFormPtr<TfrmEinstellungen> Dialog() { return CreateBaseForm<TfrmEinstellungen>(); }
    // A new dialog (the one before freed) showing the page; the page's widget.
    template <class TPage>
    TPage *Open(int index)
    {
        FDialog = Dialog();
        FDialog->ShowSheet(index);
        return static_cast<TPage *>(FDialog->Page(index));
    }
    // OK on that dialog; false when it stayed open.
    bool Ok()
    {
        FDialog->btnOkClick();
        return FDialog->result() == QDialog::Accepted;
    }
    static void Type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        edit->setModified(true);
    }

    QString Setting(const char *key) { return SysSetup().ReadString(QLatin1String(key)); }
    // The company-wide key's text as the table holds it (a password scrambled).
    QString Stored(const char *key)
    {
        return Db.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = '%1'")
                            .arg(QLatin1String(key)))
            .toString();
    }
    QString UserSetting(const char *key) { return UserSetup().ReadString(QLatin1String(key)); }

    TPostingDatabase Db;
    TScriptedAnswerer Answers;
    TFormPtr<TfrmEinstellungen> FDialog;

private:
    TFormRightCheck FPreviousCheck;
};

// Runs the step once the options dialog is the modal window; a dialog the
// step leaves open is cancelled with a failure.
void WhenOpen(std::function<void(TfrmEinstellungen &)> step, int attemptsLeft = 300);

// Typed into the edit as a user types, over its whole text.
inline void Tippe(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Test windows under the class names the dialog asks the registry for.
class TfrmKunden : public TfrmZNBase {
    Q_OBJECT
};
class TfrmKundenAuswahl : public TfrmKunden {
    Q_OBJECT
};
class TfrmArtikel : public TfrmZNBase {
    Q_OBJECT
};
class TfrmAuftrag : public TfrmZNBase {
    Q_OBJECT
};
// Counts the settings reloads (form message 1).
class TfrmZaehler : public TfrmZNBase {
    Q_OBJECT
public:
    void LoadSetupData() override { ++Reloads; }
    int Reloads = 0;
};
class TdmZaehler : public TdmZNBase {
    Q_OBJECT
public:
    void LoadSetupData() override { ++Reloads; }
    int Reloads = 0;
};
