// In the started program with its own registration a user dials a
// customer's number from the customer window: the call window offers the
// numbers of the customer and of his contact person, dials through the
// user's dial command (a script that records its arguments), reports the
// call and records it as a contact of the customer with the call's minutes.
// The task-bar icon brings the hidden call window back; the options' device
// list names the dial command.

#include "programtest.h"

#include "addresses/kontakteeditfrm.h"
#include "addresses/kundenfrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/phonedial.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/dialphonefrm.h"
#include "tools/tapidialdm.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using TelefonProgram = TProgramTest;

TEST_F(TelefonProgram, ACustomersNumberDialledThroughTheDialCommandBecomesAContact)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("waehle"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.nummer\"\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    UserSetup().WriteString(QStringLiteral("TelWaehlbefehl"), script);
    UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), QStringLiteral("Wählbefehl"));
    UserSetup().WriteString(QStringLiteral("TelTimeout"), QStringLiteral("N"));
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, TELEFON1) values (9101, 'K', '    4711', "
                        "'Zeller', '030 / 12 34')"));
    Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ART, ADRESSENLFDNR, NAME, TELEFON1) values (9102, 'K', 9101, "
                        "'Zeller', '0170 9')"));

    // The options page "Telefon" lists the devices.
    EXPECT_EQ(ModuleRegistry().CallService(ServiceTAPIGeraete).toStringList(),
              QStringList{QStringLiteral("Wählbefehl")});

    Seitenleiste(program.Main(), QStringLiteral("Kunden"));
    auto *kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    ASSERT_TRUE(kunden->Adresse()->FindLfdnr(9101));
    ASSERT_TRUE(kunden->actTBTelefon->isVisible());
    kunden->actTBTelefon->trigger();
    auto *anruf = qobject_cast<TfrmDialPhone *>(OpenPhoneDialWindow());
    ASSERT_TRUE(anruf);
    EXPECT_EQ(anruf->grpAngerufener->title(), QStringLiteral(" Adresse "));
    EXPECT_EQ(anruf->comPhone->currentText(), QStringLiteral("030 / 12 34"));
    EXPECT_NE(anruf->comPhone->findText(QStringLiteral("0170 9")), -1);
    EXPECT_EQ(anruf->findChild<QLabel *>(QStringLiteral("lbl_D1"))->text(), QStringLiteral("Zeller"));

    anruf->btnWaehlen->click();
    QTRY_VERIFY(QFileInfo(script + QStringLiteral(".nummer")).size() > 0);
    QFile nummer(script + QStringLiteral(".nummer"));
    ASSERT_TRUE(nummer.open(QIODevice::ReadOnly));
    EXPECT_EQ(nummer.readAll(), QByteArray("0301234"));
    QTRY_COMPARE(anruf->panStatus->text(), QStringLiteral("Aufgelegt"));
    EXPECT_TRUE(anruf->memStatus->toPlainText().contains(QStringLiteral("Wähle 0301234 ...")));
    EXPECT_TRUE(anruf->btnWaehlen->isEnabled());

    // The conversation was timed by hand: 1 minute 52 seconds.
    anruf->lblDauer->setText(QStringLiteral("00:01:52"));
    anruf->btnNeuerKontakt->click();
    EXPECT_FALSE(anruf->isVisible());
    auto *kontakt = Fenster<TfrmKontakteEdit>();
    ASSERT_TRUE(kontakt);
    kontakt->DoPost();
    EXPECT_EQ(Spalte(QStringLiteral("select KONTAKTART || '|' || EINGANGAUSGANG || '|' || cast(DAUER as "
                                    "numeric(15, 2)) from KONTAKTE where ADRESSENLFDNR=9101")),
              QStringList{QStringLiteral("Anruf|A|1.75")});
    kontakt->close();
    Aufraeumen();

    // The phone icon in the task bar brings the call window back.
    auto *icon = program.Main().panTaskbar->findChild<QToolButton *>(QStringLiteral("panPhoneIcon"));
    ASSERT_TRUE(icon);
    icon->click();
    EXPECT_TRUE(anruf->isVisible());
    anruf->close();
    Aufraeumen();
    EXPECT_EQ(OpenPhoneDialWindow(), nullptr);
    EXPECT_FALSE(program.Main().panTaskbar->findChild<QToolButton *>(QStringLiteral("panPhoneIcon")));
}
