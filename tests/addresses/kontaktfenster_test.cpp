// The contact persons of an address and the contact dialog: dialling with
// the one dialling window, the salutation rules, the commands to the mail
// product, new contacts from their masters, the document link by number,
// the assignment, the go-to, a new purchase order for a contact, the
// follow-up link to the task of its date and the remote "EditCont".

#include "kontakttest.h"

#include "addresses/adraufgabenfrm.h"
#include "addresses/ansprecheditfrm.h"
#include "addresses/ansprechfrm.h"
#include "addresses/kontakteeditfrm.h"
#include "addresses/kontaktefrm.h"
#include "addresses/kundenfrm.h"
#include "addresses/lieferantenfrm.h"
#include "base/verove.h"
#include "controls/zndbdateedit.h"
#include "db/field.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/navigatorpanelfra.h"
#include "forms/phonedial.h"
#include "forms/zndbedits.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"
#include "schema/btglobalsmod.h"
#include "shell/btkvcommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

// A purchase window as the contact dialog meets it: opened on a document.
class TfrmStandinBestellung : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Stays 0 until the window is opened on a document, so a comparison with a real key such as
    // 9100 also shows that OpenMDIForm ran at all.
    qint64 Geoeffnet = 0;

protected:
    void OpenMDIForm(qint64 lfdnr) override
    {
        // The key is noted before the base class takes over, so the test can read it whatever the
        // base does with the number afterwards.
        Geoeffnet = lfdnr;
        TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    }
};

namespace {

// Gives the tests short ways to the contact persons' list and to a contact dialog. Both go through
// real windows and can return null, so callers check the pointer before they use it.
class KontaktFenster : public TKontaktTest {
protected:
    TfrmAnsprech *Liste(int adresse) { return GetMDIForm<TfrmAnsprech>(nullptr, 0, adresse); }
    // A new contact in the dialog of the address's contact list.
    TfrmKontakteEdit *NeuerKontakt(int adresse)
    {
        // The dialog is reached through the list's own New action instead of being constructed
        // directly, so the new row gets its address and kind the way it does for a user. Null
        // means that the list did not open or that no dialog followed.
        auto *liste = GetMDIForm<TfrmKontakte>(nullptr, 0, adresse);
        if (!liste)
            return nullptr;
        liste->actTBNew->trigger();
        return Fenster<TfrmKontakteEdit>();
    }
    QString AuftragNr(const QString &nummer)
    {
        // The width comes from the AUFTRAGNR field itself, so the expected text keeps matching the
        // stored one if the column is made wider or narrower.
        TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
        return NumRight(nummer, auftrag->FindField(QStringLiteral("AUFTRAGNR"))->Size());
    }
};

} // namespace

TEST_F(KontaktFenster, ASecondDiallingRequestRaisesTheOpenWindow)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    // TELEFON1 is left out and TELEFON2 has blanks around it. The expected "0172 5" therefore
    // shows two rules at once: the mobile number takes the place of the missing one, and the outer
    // blanks go while the inner one stays.
    const int p = Ansprechpartner(a, QStringLiteral("VORNAME='Eva', NAME='Maier', TELEFON2=' 0172 5 ', EMAIL='e@m.de'"));
    TfrmAnsprech *liste = Liste(a);
    ASSERT_TRUE(liste);
    ASSERT_TRUE(liste->Ansprech()->FindLfdnr(p));
    liste->actTBTelefon->trigger();
    ASSERT_EQ(Waehlen.size(), 1);
    const QVariantMap erster = Waehlen.front();
    EXPECT_EQ(erster.value(ArgTitel).toString(), u"Ansprechpartner");
    // Without TELEFON1 the mobile number is dialled and the only one offered.
    EXPECT_EQ(erster.value(ArgNummern).toString(), u"\"0172 5\"");
    EXPECT_EQ(erster.value(ArgNummer).toString(), u"0172 5");
    // The info text is one line per entry, with a tab between label and value. First name and
    // surname are separate lines here, whereas the customer window sends them joined in one "Name"
    // line.
    EXPECT_EQ(erster.value(ArgInfo).toString(), u"Vorname\tEva\nName\tMaier");
    EXPECT_EQ(erster.value(ArgEMail).toString(), u"e@m.de");
    EXPECT_EQ(erster.value(ArgAdressenLfdnr).toLongLong(), a);
    // The partner of a contact made from the call.
    EXPECT_EQ(erster.value(ArgAP).toString(), u"Eva Maier");

    // Minimizing makes the raising visible: the second request must dial nothing, so the count
    // stays 1, but has to bring this window back. The message is scripted before the trigger
    // because it appears while the trigger is still running.
    WaehlFenster.front()->showMinimized();
    Answers.Answer(mrOk, QStringLiteral("Der Telefonwahldialog wurde bereits gestartet.\r\nBitte beenden Sie zunächst "
                                        "die aktive Sitzung."));
    liste->actTBTelefon->trigger();
    EXPECT_EQ(Waehlen.size(), 1);
    EXPECT_FALSE(WaehlFenster.front()->isMinimized());
    // With the list of dialling windows emptied no session is open any more, and the same command
    // dials again without a message, which brings the count to 2.
    WaehlFenster.clear();
    liste->actTBTelefon->trigger();
    EXPECT_EQ(Waehlen.size(), 2);
}

TEST_F(KontaktFenster, TheCustomerWindowDialsOfferingTheNumbersOfTheAddressAndItsContactPersons)
{
    // Again no TELEFON1, so the search for a first number has to pass an empty field and ends at
    // TELEFON2, trimmed from " 030 1 " to "030 1".
    const int a = Adresse(QStringLiteral("7"), QStringLiteral("K"),
                          QStringLiteral("VORNAME='Eva', NAME='Maier', PLZ='24103', ORT='Kiel', TELEFON2=' 030 1 ', "
                                         "TELEFON3='0170 2', EMAIL='e@m.de'"));
    Ansprechpartner(a, QStringLiteral("NAME='Zeller', TELEFON1='040 3', TELEFON2='0171 4'"));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, a);
    ASSERT_TRUE(kunden);
    ASSERT_TRUE(kunden->actTBTelefon->isVisible());
    kunden->actTBTelefon->trigger();
    ASSERT_EQ(Waehlen.size(), 1);
    const QVariantMap wahl = Waehlen.front();
    EXPECT_EQ(wahl.value(ArgTitel).toString(), u"Adresse");
    // Without a focused phone field the first number the address has.
    EXPECT_EQ(wahl.value(ArgNummer).toString(), u"030 1");
    // The order matters: first the address's own numbers in field order, then those of its contact
    // persons. Each number is quoted, so the blanks inside it cannot be taken for separators.
    EXPECT_EQ(wahl.value(ArgNummern).toString(), u"\"030 1\",\"0170 2\",\"040 3\",\"0171 4\"");
    EXPECT_EQ(wahl.value(ArgInfo).toString(), u"Kundennr.\t7\nName\tEva Maier\nL - Plz Ort\t24103 Kiel");
    EXPECT_EQ(wahl.value(ArgEMail).toString(), u"e@m.de");
    EXPECT_EQ(wahl.value(ArgAdressenLfdnr).toLongLong(), a);
}

TEST_F(KontaktFenster, ContactPersonCommandsNameThePerson)
{
    const int l = Adresse(QStringLiteral("5"), QStringLiteral("L"));
    const int p = Ansprechpartner(l, QStringLiteral("ANREDE='Herrn', NAME='Vogt', EMAIL='v@l.de'"));
    // Provides a print form for the module name the print window is expected to filter by below:
    // "Ansprech" followed by the kind of the address, here L.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'AnsprechL', 'L', "
                           "'Liste')"));
    TfrmAnsprech *liste = Liste(l);
    ASSERT_TRUE(liste);
    ASSERT_TRUE(liste->Ansprech()->FindLfdnr(p));
    liste->actTBNeueAufgabe->trigger();
    liste->actTBNeuerTermin->trigger();
    // Both commands carry the key of the person, not that of the address, and they are expected in
    // the order in which the actions were triggered.
    EXPECT_EQ(KuvaraBefehle(), (QStringList{QStringLiteral("/NewTaskByCP=%1").arg(p),
                                            QStringLiteral("/NewAppmntByCP=%1").arg(p)}));
    liste->actTBSendMail->trigger();
    ASSERT_EQ(Urls.size(), 1);
    EXPECT_EQ(Urls.front().toString(), u"mailto:v@l.de");

    liste->actTBDrucken->trigger();
    TfrmDrucken *drucken = Fenster<TfrmDrucken>();
    ASSERT_TRUE(drucken);
    EXPECT_EQ(drucken->Formulare().Get_FltModul(), u"AnsprechL");
    drucken->close();

    // A new contact of the person: its address, kind and partner.
    liste->actTBNeuerKontakt->trigger();
    TfrmKontakteEdit *dialog = Fenster<TfrmKontakteEdit>();
    ASSERT_TRUE(dialog);
    TKontakte &k = *dialog->Kontakt();
    EXPECT_EQ(k.Get_ART(), u"L");
    EXPECT_EQ(k.Get_ADRESSENLFDNR(), l);
    // The partner is put together from the salutation and the name, since this person has no first
    // name. It is checked before saving, and the count after DoPost then shows that the same text
    // reached the table.
    EXPECT_EQ(k.Get_KONTAKTMIT(), u"Herrn Vogt");
    dialog->DoPost();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from KONTAKTE where ADRESSENLFDNR=%1 and KONTAKTMIT='Herrn Vogt'")
                           .arg(l)),
              1);
}

TEST_F(KontaktFenster, SalutationShortcutsAndTheLetterSalutation)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("NAME='Bau GmbH', ORT='Ulm'"));
    TfrmAnsprech *liste = Liste(a);
    ASSERT_TRUE(liste);
    liste->actTBNew->trigger();
    TfrmAnsprechEdit *dialog = Fenster<TfrmAnsprechEdit>();
    ASSERT_TRUE(dialog);
    TAnsprech &p = *dialog->Ansprech();
    EXPECT_EQ(p.Get_ADRESSENLFDNR(), a);
    EXPECT_EQ(p.Get_ART(), u"K");
    EXPECT_EQ(dialog->lblAdresse1->text(), u"Bau GmbH");
    EXPECT_EQ(dialog->lblAdresse2->text(), u"Ulm");

    // "Fr" is no shortcut and stays as typed, while "FI" further down becomes "Firma" although it
    // is written in capitals. The two inputs mark both sides of the rule.
    Tippe(dialog->comAnrede->lineEdit(), QStringLiteral("Fr"));
    EXPECT_EQ(p.Get_ANREDE(), u"Fr");
    Tippe(dialog->dbedtName, QStringLiteral("Maier"));
    Tippe(dialog->comAnrede->lineEdit(), QStringLiteral("FI"));
    EXPECT_EQ(p.Get_ANREDE(), u"Firma");
    // Builds the expected letter salutation with the same generator the program offers, from the
    // fields as they are at the moment of the call. The test thus checks when the text is renewed,
    // not how it is worded.
    const auto brief = [&p] {
        return BTGBrAnrede().GenerateBriefAnrede(p.Get_ANREDE(), p.Get_TITEL(), p.Get_VORNAME(), p.Get_NAME(), QString(),
                                                 QString());
    };
    // An empty letter salutation is filled without a question.
    EXPECT_EQ(p.Get_BRIEFANREDE(), brief());

    // A hand-written one is asked about; No keeps it.
    Tippe(dialog->dbedtBriefanrede, QStringLiteral("Lieber Hans"));
    // "Dr." is passed by hand because the answer has to be scripted before the title is typed; at
    // this point the row still has no such title, so brief() would give the wrong text for the
    // question.
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie, dass die Briefanrede folgendermaßen aktualisiert wird:\r\n\"%1\"")
                             .arg(BTGBrAnrede().GenerateBriefAnrede(p.Get_ANREDE(), QStringLiteral("Dr."),
                                                                    p.Get_VORNAME(), p.Get_NAME(), QString(), QString())));
    Tippe(dialog->comTitel->lineEdit(), QStringLiteral("Dr."));
    EXPECT_EQ(p.Get_BRIEFANREDE(), u"Lieber Hans");
    dialog->DoPost();
    dialog->close();
    // A deletion deferred by Qt runs only when its event is delivered, and no event loop turns
    // between these steps. Sending the events now keeps the closed dialog from being found when
    // the next one is looked up by its type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With the question switched off the title overwrites it.
    UserSetting(QStringLiteral("AdrBrAnredeAbfrage"), QStringLiteral("N"));
    liste->actTBChange->trigger();
    dialog = Fenster<TfrmAnsprechEdit>();
    ASSERT_TRUE(dialog);
    Tippe(dialog->comTitel->lineEdit(), QStringLiteral("Prof."));
    EXPECT_EQ(dialog->Ansprech()->Get_BRIEFANREDE(), brief());
    EXPECT_NE(dialog->Ansprech()->Get_BRIEFANREDE(), u"Lieber Hans");

    // A salutation picked from the cached list is a change like a typed one:
    // leaving the box runs the rule and saving stores the pick.
    const int frau = dialog->comAnrede->findText(QStringLiteral("Frau"));
    ASSERT_GE(frau, 0);
    dialog->comAnrede->setCurrentIndex(frau);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself. The editingFinished that follows stands for leaving the box, which is the
    // moment the salutation rule runs.
    Q_EMIT dialog->comAnrede->activated(frau);
    Q_EMIT dialog->comAnrede->lineEdit()->editingFinished();
    EXPECT_EQ(dialog->Ansprech()->Get_BRIEFANREDE(), brief());
    dialog->DoPost();
    EXPECT_EQ(Wert(QStringLiteral("select ANREDE from ANSPRECH where ADRESSENLFDNR=%1").arg(a)).toString(), u"Frau");
}

// Staff member, priority and E/A are choices: what the user picks on a shown
// contact goes into the row, as the value the row holds.
TEST_F(KontaktFenster, TheContactDialogsChoicesStoreTheirValues)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int k = Kontakt(a, QStringLiteral("EINGANGAUSGANG='E', MITARBEITER='TST'"));
    auto *liste = GetMDIForm<TfrmKontakte>(nullptr, 0, a);
    ASSERT_TRUE(liste && liste->ActiveZNDBObj->FindLfdnr(k));
    liste->actTBChange->trigger();
    TfrmKontakteEdit *dialog = Fenster<TfrmKontakteEdit>();
    ASSERT_TRUE(dialog);
    EXPECT_NE(dialog->comMitarbeiter->findText(QStringLiteral("TST")), -1);
    EXPECT_EQ(dialog->comMitarbeiter->currentText(), u"TST");
    EXPECT_EQ(dialog->comPrioritaet->currentText(), u"Normal");
    EXPECT_EQ(dialog->comEingangAusgang->currentText(), u"Eingang");
    // Every entry of these two boxes must carry a picture, not just the selected one; the entry's
    // text is printed on failure to show which one lacks it.
    for (QComboBox *box : {dialog->comPrioritaet, dialog->comEingangAusgang})
        for (int item = 0; item < box->count(); ++item)
            EXPECT_FALSE(box->itemIcon(item).isNull()) << box->itemText(item).toStdString();

    // Real key presses are used because they count as a user's choice. Up goes from "Normal" to
    // the entry above it, End to the last entry of the direction box, which was at "Eingang"
    // before.
    QTest::keyClick(dialog->comPrioritaet, Qt::Key_Up);
    QTest::keyClick(dialog->comEingangAusgang, Qt::Key_End);
    // Without selecting the old text first, the typed letters would be added to "TST" instead of
    // replacing it.
    dialog->comMitarbeiter->lineEdit()->selectAll();
    QTest::keyClicks(dialog->comMitarbeiter->lineEdit(), QStringLiteral("AB"));
    dialog->DoPost();
    // The three columns are read as one text: "1" for the priority, "I" for the direction that was
    // "E" before, and "AB" for the staff member. It shows that the boxes store the values of the
    // row and not the words they display.
    EXPECT_EQ(Wert(QStringLiteral("select PRIORITAET||EINGANGAUSGANG||MITARBEITER from KONTAKTE where LFDNR=%1").arg(k))
                  .toString(),
              u"1IAB");
}

// "Datum" is a moment (a new contact's is now, with its time), "Vorlage am" a
// day: what the pickers show goes into the row when it is saved, an emptied
// picker clears the follow-up date, and the link label is red exactly while
// the picker holds a date, before the row is saved and for a shown row.
TEST_F(KontaktFenster, TheDatePickersWriteTheRowAndColourTheFollowUpLabel)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    TfrmKontakteEdit *dialog = NeuerKontakt(a);
    ASSERT_TRUE(dialog);
    // Any style sheet on the label counts as red here; the colour itself is not compared.
    const auto rot = [&] { return !dialog->lblVorlageAm->styleSheet().isEmpty(); };
    // The database turns the value into text, so the time of day is compared as well, and an empty
    // column comes back as a null string. The row is found by its address, which works as long as
    // the address has a single contact.
    const auto gespeichert = [&](const char *spalte) {
        return Wert(QStringLiteral("select cast(%1 as varchar(24)) from KONTAKTE where ADRESSENLFDNR=%2")
                        .arg(QLatin1String(spalte))
                        .arg(a))
            .toString();
    };
    // A new contact's "now" is compared with a fixed moment, so this holds only while the clock
    // the program reads is set to 15 March 2026, 10:30.
    EXPECT_EQ(dialog->dtpDatum->Zeitpunkt(), QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    EXPECT_EQ(dialog->dtpDatum->text(), u"15.03.2026 10:30");
    EXPECT_FALSE(dialog->dtpVorlageAm->Datum().isValid());
    EXPECT_FALSE(rot());

    dialog->dtpVorlageAm->setDate(QDate(2026, 3, 20));
    EXPECT_TRUE(rot());
    dialog->DoPost();
    EXPECT_EQ(gespeichert("DATUM"), u"2026-03-15 10:30:00.0000");
    EXPECT_EQ(gespeichert("VORLAGEAM"), u"2026-03-20 00:00:00.0000");

    // A shown row: its time of day changes, its follow-up date is deleted.
    dialog->dtpDatum->setDateTime(QDateTime(QDate(2026, 3, 14), QTime(8, 15)));
    // The date is removed with the keyboard, as a user would do it. The label must lose its colour
    // at once, before DoPost writes the null.
    dialog->dtpVorlageAm->setFocus();
    QTest::keyClick(dialog->dtpVorlageAm, Qt::Key_Delete);
    EXPECT_FALSE(rot());
    dialog->DoPost();
    EXPECT_EQ(gespeichert("DATUM"), u"2026-03-14 08:15:00.0000");
    EXPECT_TRUE(gespeichert("VORLAGEAM").isNull());
    CloseAll();

    // Shown rows: a follow-up time of day stays a date; the day zero is none.
    for (const auto &[vorlage, datum] : {std::pair{"'2026-04-01 09:00'", QDate(2026, 4, 1)},
                                         {"'1899-12-30'", QDate()}, {"null", QDate()}}) {
        // The value goes into the SQL as it stands, so the quotes belong to the table entry and
        // null can be given without them. Each pass makes a contact of its own, and the label has
        // to be red only for the first of the three.
        const int k = Kontakt(a, QStringLiteral("VORLAGEAM=%1").arg(QLatin1String(vorlage)));
        dialog = TfrmKontakteEdit::RemoteEditCont(k);
        ASSERT_TRUE(dialog) << vorlage;
        EXPECT_EQ(dialog->dtpVorlageAm->Datum(), datum) << vorlage;
        EXPECT_EQ(rot(), datum.isValid()) << vorlage;
        CloseAll();
    }
}

// The per-address windows carry the navigator panel on their address: a step
// goes to the next address of the same kind and the list follows.
TEST_F(KontaktFenster, PerAddressWindowsStepThroughAddressesOfTheirKind)
{
    const int k1 = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    // Lies between the two customers, so a step that ignored the kind would stop here instead of
    // at the third address.
    Adresse(QStringLiteral("2"), QStringLiteral("L"));
    const int k3 = Adresse(QStringLiteral("3"), QStringLiteral("K"));
    const int p3 = Ansprechpartner(k3, QStringLiteral("NAME='Roth'"));
    // Starts from a window on the first customer and takes one step. An ASSERT inside a lambda
    // leaves only the lambda, which is why it returns nothing and why the remaining windows are
    // still checked after a failure.
    const auto pruefe = [&](TfrmAdresseDetail *fenster) {
        ASSERT_TRUE(fenster && fenster->fraNavigator);
        EXPECT_EQ(fenster->fraNavigator->ZNDBObject(), fenster->Adresse());
        EXPECT_FALSE(fenster->fraNavigator->isHidden());
        fenster->fraNavigator->btnNextClick();
        EXPECT_EQ(fenster->AdressenLfdnr(), k3) << fenster->metaObject()->className();
    };
    pruefe(Liste(k1));
    // The window's address moving on is not enough: the list must now stand on the person of the
    // third address.
    EXPECT_EQ(Fenster<TfrmAnsprech>()->Ansprech()->Get_LFDNR(), p3);
    pruefe(GetMDIForm<TfrmKontakte>(nullptr, 0, k1));
    pruefe(GetMDIForm<TfrmAdrAufgaben>(nullptr, 0, k1));
}

TEST_F(KontaktFenster, ANewContactTakesItsAddressAndStampsTheLastContact)
{
    // LETZTERKONTAKT starts at an old date, so the later comparison can succeed only if opening
    // the new contact has changed it.
    const int m = Adresse(QStringLiteral("7"), QStringLiteral("M"),
                          QStringLiteral("NAME='Vogt', VORNAME='Ina', NAME2='Vertrieb', LAND='D', PLZ='89073', "
                                         "ORT='Ulm', LETZTERKONTAKT='2020-01-01'"));
    TfrmKontakteEdit *dialog = NeuerKontakt(m);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Kontakt()->Get_ART(), u"M");
    EXPECT_EQ(dialog->Kontakt()->Get_ADRESSENLFDNR(), m);
    EXPECT_EQ(dialog->lblAdresse1->text(), u"Vertrieb, Ina Vogt");
    EXPECT_EQ(dialog->lblAdresse2->text(), u"D-89073 Ulm");
    // Read before DoPost: the last contact is stamped when the new contact is started, not when it
    // is saved.
    EXPECT_EQ(Wert(QStringLiteral("select cast(LETZTERKONTAKT as date) from ADRESSEN where LFDNR=%1").arg(m)).toDate(),
              QDate(2026, 3, 15));
    dialog->DoPost();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from KONTAKTE where ADRESSENLFDNR=%1 and ART='M'").arg(m)), 1);
}

TEST_F(KontaktFenster, TheDocumentNumberLinksASalesDocument)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int rechnung = Db.Beleg("A", 4, QStringLiteral("123"));
    Db.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR) values (9001, 'A', 1, 'AB-7')"));
    // Makes sure of the starting point: the document's number is stored right-aligned to the field
    // width. Only then does finding it by a plain "123" prove that the dialog aligns the input
    // too.
    ASSERT_EQ(Wert(QStringLiteral("select AUFTRAGNR from AUFTRAG where LFDNR=%1").arg(rechnung)).toString(),
              AuftragNr(QStringLiteral("123")));
    TfrmKontakteEdit *dialog = NeuerKontakt(a);
    ASSERT_TRUE(dialog);
    TKontakte &k = *dialog->Kontakt();

    // Digits only: right-aligned to the field; anything else as typed.
    Tippe(dialog->edtAuftragnr, QStringLiteral("123"));
    // The first assignment asks nothing, because no link exists yet. From here on each change of
    // the number raises the question, and its answer is scripted before the typing.
    EXPECT_EQ(k.Get_AUFTRAGLFDNR(), rechnung);
    dialog->DoPost();
    Answers.Answer(mrYes, QStringLiteral("Soll die Auftragszuweisung wirklich geändert werden?"));
    Tippe(dialog->edtAuftragnr, QStringLiteral("AB-7"));
    EXPECT_EQ(k.Get_AUFTRAGLFDNR(), 9001);
    dialog->DoPost();

    // No keeps the link and shows the old number again.
    Answers.Answer(mrNo, QStringLiteral("Soll die Auftragszuweisung wirklich geändert werden?"));
    Tippe(dialog->edtAuftragnr, QString());
    EXPECT_EQ(k.Get_AUFTRAGLFDNR(), 9001);
    EXPECT_EQ(dialog->edtAuftragnr->text(), u"AB-7");

    // An unknown number is reported; the link stays.
    Answers.Answer(mrYes, QStringLiteral("Soll die Auftragszuweisung wirklich geändert werden?"));
    // Two dialogs follow one another here: first the question whether to change the link, then the
    // message. The message names the number as typed, "999", without the blanks used for the
    // search.
    Answers.Answer(mrOk, QStringLiteral("Die Auftragnr 999 existiert nicht!"));
    Tippe(dialog->edtAuftragnr, QStringLiteral("999"));
    EXPECT_EQ(k.Get_AUFTRAGLFDNR(), 9001);

    // Yes to an empty number unlinks.
    Answers.Answer(mrYes, QStringLiteral("Soll die Auftragszuweisung wirklich geändert werden?"));
    Tippe(dialog->edtAuftragnr, QString());
    // Zero stands for no document. The count after saving would also pass over a null, since a
    // comparison with null is never true in SQL.
    EXPECT_EQ(k.Get_AUFTRAGLFDNR(), 0);
    dialog->DoPost();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from KONTAKTE where AUFTRAGLFDNR<>0")), 0);
}

TEST_F(KontaktFenster, AssignmentPickAndGoTo)
{
    const int l = Adresse(QStringLiteral("5"), QStringLiteral("L"));
    const int ohne = Kontakt(0);
    const int mit = Kontakt(l);
    auto *ohneDialog = TfrmKontakteEdit::RemoteEditCont(ohne);
    ASSERT_TRUE(ohneDialog);
    EXPECT_EQ(ohneDialog->lblAdresse1->text(), u"-");
    EXPECT_EQ(ohneDialog->lblAdresse2->text(), u"-");
    Answers.Answer(mrOk, QStringLiteral("Bitte ordnen Sie zuerst eine Adresse zu."));
    // Choosing a person and going to the address both need an assigned address. Without one each
    // ends in its own message, and no list of persons may have opened afterwards.
    ohneDialog->AnsprechpartnerWaehlen();
    Answers.Answer(mrOk, QStringLiteral("Es ist keine Adresse zugeordnet."));
    ohneDialog->GeheZu();
    EXPECT_EQ(Fenster<TfrmAnsprech>(), nullptr);
    ohneDialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto *dialog = TfrmKontakteEdit::RemoteEditCont(mit);
    ASSERT_TRUE(dialog);
    dialog->GeheZu();
    // The kind of the address decides which window opens: for L it is the supplier window,
    // standing on the address of the contact.
    TfrmLieferanten *lieferanten = Fenster<TfrmLieferanten>();
    ASSERT_TRUE(lieferanten);
    EXPECT_EQ(lieferanten->GetAdressenLfdnr(), l);
    lieferanten->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Answers.Answer(mrNo, QStringLiteral("Möchten Sie die Zuordnung wirklich aufheben?"));
    dialog->ZuordnungAufheben();
    // The query selects the column itself instead of a count, so Count returns the address key.
    // The refusal must leave l in the row; the consent further down must leave 0, and this without
    // a DoPost in between.
    EXPECT_EQ(Db.Count(QStringLiteral("select ADRESSENLFDNR from KONTAKTE where LFDNR=%1").arg(mit)), l);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Zuordnung wirklich aufheben?"));
    dialog->ZuordnungAufheben();
    EXPECT_EQ(Db.Count(QStringLiteral("select ADRESSENLFDNR from KONTAKTE where LFDNR=%1").arg(mit)), 0);
    EXPECT_EQ(dialog->lblAdresse1->text(), u"-");

    // An unknown key opens nothing; the remote handler wants a positive number.
    EXPECT_EQ(TfrmKontakteEdit::RemoteEditCont(999999), nullptr);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const TRemoteHandler handler = ModuleRegistry().RemoteHandlers().value(bcEditCont);
    // Looking up a command that nobody registered gives an empty handler, and calling that would
    // throw, so the test stops here first.
    ASSERT_TRUE(handler);
    // The negative number is the key of an existing contact with its sign turned. A handler that
    // dropped the sign would open that contact and fail the check.
    for (const qint64 nummer : {qint64(0), qint64(-mit), qint64(999999)}) {
        handler({bcEditCont, QString::number(nummer), nummer, 0, 0});
        EXPECT_EQ(Fenster<TfrmKontakteEdit>(), nullptr) << nummer;
    }
    handler({bcEditCont, QString::number(mit), mit, 0, 0});
    ASSERT_TRUE(Fenster<TfrmKontakteEdit>());
    EXPECT_EQ(Fenster<TfrmKontakteEdit>()->Kontakt()->Get_LFDNR(), mit);
}

TEST_F(KontaktFenster, APurchaseOrderForACustomersContactStartsWithoutSupplier)
{
    // Registered under the name of the purchase window, so that code which opens that window by
    // name gets this class, and the test can read the key it was opened with.
    TFormClass bestellung = TFormClass::Of<TfrmStandinBestellung>();
    bestellung.Name = QStringLiteral("TfrmBestellung");
    ModuleRegistry().RegisterWindowClass(bestellung);
    QList<QVariantMap> auftraege;
    // Takes the part of the service that makes documents: it keeps the arguments for the checks,
    // inserts a row and returns its key. The dialog is expected to link the contact to exactly
    // this key.
    ModuleRegistry().RegisterService(ServiceNeuerBeleg, [&](const QVariantMap &arguments) -> QVariant {
        auftraege << arguments;
        Db.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR) values (9100, 'B', 2, 'B-1')"));
        return 9100;
    });
    const int k = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    auto *dialog = TfrmKontakteEdit::RemoteEditCont(Kontakt(k));
    ASSERT_TRUE(dialog);
    dialog->NeuerBeleg(true, 2);
    ASSERT_EQ(auftraege.size(), 1);
    EXPECT_EQ(auftraege.front().value(ArgArt).toString(), u"B");
    EXPECT_EQ(auftraege.front().value(ArgKind).toInt(), 2);
    // The contact's address is a customer and cannot serve as the supplier of a purchase order, so
    // 0 is passed instead of k.
    EXPECT_EQ(auftraege.front().value(ArgAdressenLfdnr).toLongLong(), 0);
    EXPECT_EQ(dialog->Kontakt()->Get_AUFTRAGLFDNR(), 9100);
    // The link is already in the table although the test never calls DoPost.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from KONTAKTE where AUFTRAGLFDNR=9100")), 1);

    // From the number field the go-to opens the purchase window on it.
    dialog->show();
    dialog->activateWindow();
    dialog->edtAuftragnr->setFocus();
    QCoreApplication::processEvents();
    // Whether the field really gets the focus depends on the window system under which the test
    // runs. GeheZu chooses its target by the focus, so without it this last part is left out
    // instead of failing.
    if (dialog->edtAuftragnr->hasFocus()) {
        dialog->GeheZu();
        auto *offen = Fenster<TfrmStandinBestellung>();
        ASSERT_TRUE(offen);
        EXPECT_EQ(offen->Geoeffnet, 9100);
    }
}

TEST_F(KontaktFenster, TheFollowUpLinkOpensTheTaskOfItsDate)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int k = Kontakt(a, QStringLiteral("VORLAGEAM='2026-03-20 09:00'"));
    // Both tasks are linked to the same contact and differ in their start. VORLAGEAM is 20 March,
    // 09:00, so 702 must be chosen and 701, two days earlier, passed over. One arg call fills in
    // the contact's key at both places of %1.
    Db.Exec(QStringLiteral("insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, STARTDATETIME) values (701, 'x', 'TST', "
                           "'2026-03-18 09:00');"
                           "insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, STARTDATETIME) values (702, 'y', 'TST', "
                           "'2026-03-20 09:00');"
                           "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (801, "
                           "701, %1, 50, 1);"
                           "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (802, "
                           "702, %1, 50, 1)")
                .arg(k));
    auto *dialog = TfrmKontakteEdit::RemoteEditCont(k);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->lblVorlageAm->styleSheet().isEmpty()); // red while a date is set
    dialog->VorlageAm();
    // Reading the commands also empties the list: the next check expects only what was sent since
    // this one.
    EXPECT_EQ(KuvaraBefehle(), QStringList{QStringLiteral("/EditTask=702")});
    // The date moved after the task was made: no task matches.
    Db.Exec(QStringLiteral("update KONTAKTE set VORLAGEAM='2026-03-21 09:00' where LFDNR=%1").arg(k));
    // The update went past the dialog straight into the table, so the row has to be read again
    // before the dialog can know the new date.
    dialog->Kontakt()->RefreshRow();
    dialog->VorlageAm();
    // Without a matching task the command is still sent, with 0 as its number. That differs from
    // the case at the end, where nothing may be sent at all.
    EXPECT_EQ(KuvaraBefehle(), QStringList{QStringLiteral("/EditTask=0")});
    dialog->NeueAufgabe();
    EXPECT_EQ(KuvaraBefehle(), QStringList{QStringLiteral("/NewTaskByCont=%1").arg(k)});
    CloseAll();

    // A company without the mail product's task links sends nothing.
    FreeBTPool();
    // The table is dropped between closing and reopening, so the dialog opened next works on a
    // database that lacks it from the start.
    Db.Close();
    Db.Data.Module().OpenDatabaseByPrgData();
    Db.Exec(QStringLiteral("drop table AUFGABENZUORD"));
    Db.Data.Module().CloseDatabase();
    Db.Reopen();
    dialog = TfrmKontakteEdit::RemoteEditCont(k);
    ASSERT_TRUE(dialog);
    // The contact still has its follow-up date of 21 March, so the silence comes from the missing
    // table and not from an empty date.
    dialog->VorlageAm();
    EXPECT_TRUE(KuvaraBefehle().isEmpty());
}

// The customer window's "AP" and "K&ontakte": the lists, with Ctrl a new row of the address.
TEST_F(KontaktFenster, TheAddressWindowOpensPersonsAndContacts)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, a);
    ASSERT_TRUE(kunden);
    kunden->Ansprechpartner(false);
    ASSERT_TRUE(Fenster<TfrmAnsprech>());
    EXPECT_EQ(Fenster<TfrmAnsprech>()->AdressenLfdnr(), a);
    kunden->Ansprechpartner(true);
    ASSERT_TRUE(Fenster<TfrmAnsprechEdit>());
    EXPECT_EQ(Fenster<TfrmAnsprechEdit>()->Ansprech()->Get_ADRESSENLFDNR(), a);
    // The row is only begun here and not yet saved. The insert state tells it apart from an
    // existing person of the address opened for changing.
    EXPECT_EQ(Fenster<TfrmAnsprechEdit>()->Ansprech()->State(), TDataSetState::dsInsert);
    kunden->Kontakte(false);
    ASSERT_TRUE(Fenster<TfrmKontakte>());
    EXPECT_EQ(Fenster<TfrmKontakte>()->AdressenLfdnr(), a);
    kunden->Kontakte(true);
    ASSERT_TRUE(Fenster<TfrmKontakteEdit>());
    EXPECT_EQ(Fenster<TfrmKontakteEdit>()->Kontakt()->Get_ADRESSENLFDNR(), a);
}

TEST_F(KontaktFenster, TheCardsNewTaskButtonAsksTheMailProductForATaskOfTheAddress)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, a);
    ASSERT_TRUE(kunden && kunden->btnNeueAufgabe);
    // The real button is clicked, so its connection is tested too. The command carries the key of
    // the address, unlike those for a contact or a person, which use their own key and another
    // command word.
    kunden->btnNeueAufgabe->click();
    EXPECT_EQ(KuvaraBefehle(), QStringList{QStringLiteral("/NewTaskByAdr=%1").arg(a)});
}

#include "kontaktfenster_test.moc"
