/*
 * Builds the surroundings the contact window tests run in and takes them down again. SetUp adds
 * users to the database, points the registry to a temporary file that names a pretend program
 * folder, and puts in a shell launcher and a dialling service that record what they are asked. The
 * row helpers insert by SQL and return the new LFDNR, on which a test then opens its windows.
 * TearDown closes the windows first, while all of this still stands, and then undoes it.
 */
#include "kontakttest.h"

#include "schemasupport/tableclasstestdb.h"

#include "addresses/addressesmodule.h"
#include "base/zdregistry.h"
#include "base/zdshellapi.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "shell/btkvcommunicate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

TKontaktTest::TKontaktTest() : TDruckenTest(FullDatabaseFile()) {}

void TKontaktTest::SetUp()
{
    TDruckenTest::SetUp();
    RegisterAddressesModule();
    // The calendar's creators and owners are users of the company.
    for (const char *kuerzel : {"TST", "XY", "AB", "O'N"})
        Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (gen_id(GEN_LFDNR, 1), '%1', 'B')")
                    .arg(QString::fromUtf8(kuerzel).replace(u'\'', QStringLiteral("''"))));
    RegistryDir = std::make_unique<QTemporaryDir>();
    SetRegistryFile(HKEY_LOCAL_MACHINE, RegistryDir->filePath(QStringLiteral("registry.ini")));
    const QString folder = RegistryDir->filePath(QStringLiteral("Kuvara"));
    QDir().mkpath(folder);
    // An empty file with the execute right is enough, since the launcher set below records the
    // start and runs nothing.
    QFile programm(folder + QStringLiteral("/Kuvara.exe"));
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    programm.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TzdRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Kuvara\\3.0"), true));
    registry.WriteString(QStringLiteral("Pfad"), folder);
    // The check has to follow the registry entry it looks for. TearDown repeats it after resetting
    // the registry file, so that this installation does not carry over.
    BrelvikPrgInstallCheck();
    // Returning true makes every start look successful. Other programs are accepted too, but their
    // arguments are not kept.
    SetShellLauncher({[this](const QUrl &url) {
                          Urls << url;
                          return true;
                      },
                      [this](const QString &program, const QStringList &arguments, const QString &) {
                          if (QFileInfo(program).fileName() == u"Kuvara.exe")
                              Kuvara << arguments;
                          return true;
                      }});
    ModuleRegistry().RegisterService(ServicePhoneDialDlg, [this](const QVariantMap &arguments) -> QVariant {
        Waehlen << arguments;
        // WaehlFenster owns the window; the caller gets a bare pointer that is valid until
        // TearDown clears the list.
        WaehlFenster.push_back(std::make_unique<QWidget>());
        WaehlFenster.back()->show();
        return QVariant::fromValue<QObject *>(WaehlFenster.back().get());
    });
}

void TKontaktTest::TearDown()
{
    CloseAll();
    FreeBTPool();
    WaehlFenster.clear();
    EXPECT_EQ(Answers.Remaining(), 0);
    SetShellLauncher({});
    SetRegistryFile(HKEY_LOCAL_MACHINE, QString());
    BrelvikPrgInstallCheck();
    TDruckenTest::TearDown();
}

void TKontaktTest::CloseAll()
{
    // Pending edits are cancelled in all windows before the first one closes, so that closing
    // meets no unsaved record.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms()) {
        auto *fenster = qobject_cast<TfrmZNBaseMDI *>(form.data());
        if (fenster && fenster->ActiveZNDBObj && fenster->ActiveZNDBObj->Get_Active()
            && fenster->ActiveZNDBObj->State() != TDataSetState::dsBrowse)
            fenster->ActiveZNDBObj->Cancel();
    }
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int TKontaktTest::Adresse(const QString &nr, const QString &art, const QString &assignments)
{
    const int lfdnr = Db.Adresse(nr, art);
    // The assignments go into the SQL as they are, so the caller quotes its values. They must hold
    // no %1 or the like, which the second arg() would fill.
    if (!assignments.isEmpty())
        Db.Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR=%2").arg(assignments).arg(lfdnr));
    return lfdnr;
}

int TKontaktTest::Ansprechpartner(int adresse, const QString &assignments)
{
    const int lfdnr = Db.NewLfdnr();
    Db.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, ART) values (%1, %2, (select ART from ADRESSEN "
                           "where LFDNR=%2))")
                .arg(lfdnr)
                .arg(adresse));
    if (!assignments.isEmpty())
        Db.Exec(QStringLiteral("update ANSPRECH set %1 where LFDNR=%2").arg(assignments).arg(lfdnr));
    return lfdnr;
}

int TKontaktTest::Kontakt(int adresse, const QString &assignments)
{
    const int lfdnr = Db.NewLfdnr();
    // Address 0 stands for none: nullif stores null, and coalesce gives an empty ART when there is
    // no address to take it from.
    Db.Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, ART, DATUM, ERLEDIGT, PRIORITAET, AUFTRAGLFDNR) "
                           "values (%1, nullif(%2, 0), coalesce((select ART from ADRESSEN where LFDNR=%2), ''), "
                           "'2026-03-15 09:00', 'N', 2, null)")
                .arg(lfdnr)
                .arg(adresse));
    if (!assignments.isEmpty())
        Db.Exec(QStringLiteral("update KONTAKTE set %1 where LFDNR=%2").arg(assignments).arg(lfdnr));
    return lfdnr;
}

void TKontaktTest::Tippe(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text would send no key and leave the old content, hence the Delete on the
    // selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    Q_EMIT edit->editingFinished();
}

QStringList TKontaktTest::KuvaraBefehle()
{
    // Taking the list also empties it, so each call returns just the commands since the last one.
    return std::exchange(Kuvara, {});
}
