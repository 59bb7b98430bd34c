// The customer, supplier and staff windows on a real company: opening on a
// record or on the remembered one, letter tabs and the search panel, the
// fixed saved filters run on the database, saving, picks, new addresses,
// deleting, the kind values, rights, toolbar marks, turnover clearing and
// the prints as the print window receives them. Rows are written by SQL,
// questions scripted, rights recorded.

#include "adressenfenstertest.h"
#include "druckensupport/druckensupport.h"

#include "addresses/addressesmodule.h"
#include "addresses/adressenfilter.h"
#include "addresses/kundenfrm.h"
#include "addresses/lieferantenfrm.h"
#include "addresses/mitarbeiterfrm.h"
#include "base/zdmsgboxscript.h"
#include "db/znfilter.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znfiltertree.h"
#include "forms/zndbedits.h"
#include "forms/znprogressform.h"
#include "model/btobj.h"
#include "model/druckformularobj.h"
#include "printing/btdrucken.h"
#include "printwindows/druckenfrm.h"
#include "schema/markobj.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "controls/zdbuttons.h"

namespace {

// Fixture of the tests below: it opens windows, writes and reads address rows by SQL and types
// into fields. Db, Answers, Rights and Refused come from the base class: Answers takes the reply
// to a question before the step that asks it, Rights is searched for the rights asked for, and
// Refused lists those to be denied.
class AdressenFenster : public TAdressenFensterTest {
protected:

    // Opens the window of class T without a caller. With an LFDNR it shows that record alone; with
    // 0 it uses the remembered one.
    template <class T>
    T *Oeffne(qint64 lfdnr = 0)
    {
        return GetMDIForm<T>(nullptr, 0, lfdnr, false);
    }
    // Creates an address and returns its LFDNR. The assignments go into the SQL text as they are,
    // so a quote inside a value must be doubled, as in 'Abel''s', and a percent sign followed by a
    // digit would be taken for a place marker by the second arg call.
    int Adresse(const QString &nr, const QString &art, const QString &assignments = QString())
    {
        const int lfdnr = Db.Adresse(nr, art);
        if (!assignments.isEmpty())
            Db.Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR=%2").arg(assignments).arg(lfdnr));
        return lfdnr;
    }
    // Reads the stored row, not the window's record, and so shows whether something was really
    // saved. The column may also be an expression, such as "cast(GEBURTSTAG as date)".
    QString Spalte(int lfdnr, const char *spalte)
    {
        return Db.Value(QStringLiteral("select %1 from ADRESSEN where LFDNR=%2").arg(QLatin1String(spalte)).arg(lfdnr))
            .toString();
    }
    // The numbers (trimmed) of the rows the window lists.
    static QStringList Nummern(TfrmAdressen &w)
    {
        QStringList nummern;
        TCustomAdressen &a = *w.Adresse();
        // The walk uses the window's own record set and leaves it at the end, so a test that needs
        // a certain current record must position it afterwards.
        for (a.First(); !a.Eof(); a.Next())
            nummern << a.Get_NR().trimmed();
        return nummern;
    }
    // The open print window (none when nothing was printed).
    static TfrmDrucken *Druckfenster()
    {
        // A form deleted meanwhile leaves a null QPointer in the list; qobject_cast passes null
        // through, so it is skipped.
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *drucken = qobject_cast<TfrmDrucken *>(form.data()))
                return drucken;
        return nullptr;
    }
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        // Selecting the old content first makes the typed text replace it. An empty text has no
        // keys to type, hence the Delete key. Typing neither presses Enter nor moves the focus, so
        // editingFinished is emitted by hand to set off whatever the window does on leaving the
        // field.
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        Q_EMIT edit->editingFinished();
    }
    static void FreeFormPool() { FreeBTPool(); }
};

} // namespace

// The kind windows differ in values only.
TEST_F(AdressenFenster, EachKindBringsItsValues)
{
    // The expected values follow AdrArt: the window right is 17 plus AdrArt, the filter 5 plus
    // AdrArt, and the right for new records 4096 times AdrArt plus 1, with those for changing and
    // deleting next to it. For suppliers (1) that gives 18, 6, 8192, 8193 and 8194.
    const struct {
        int AdrArt;
        const char *Klasse, *Caption, *Nummer, *Modul, *Grid;
        int Recht, Neu, Aendern, Loeschen, FilterID;
    } faelle[] = {
        {0, "TfrmKunden", "Kundenverwaltung", "Kundennr.", "Kun", "KUN", 17, 4096, 4097, 4098, 5},
        {1, "TfrmLieferanten", "Lieferantenverwaltung", "Lieferantennr.", "Lfr", "LFR", 18, 8192, 8193, 8194, 6},
        {2, "TfrmMitarbeiter", "Mitarbeiterverwaltung", "Mitarbeiternr.", "Mab", "MAB", 19, 12288, 12289, 12290, 7},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Klasse);
        // The class is looked up by its name, so this also fails when a kind is missing from the
        // module registry.
        const TFormClass *cls = ModuleRegistry().FindWindowClass(QLatin1String(f.Klasse));
        ASSERT_TRUE(cls);
        EXPECT_EQ(cls->GetRightIdent(), f.Recht);
        auto *w = dynamic_cast<TfrmAdressen *>(GetMDIForm(*cls, nullptr, 0, 0, false));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.Caption));
        EXPECT_EQ(w->lblNummer->text(), QString::fromUtf8(f.Nummer));
        EXPECT_EQ(w->Werte().AdrArt, f.AdrArt);
        EXPECT_EQ(QLatin1String(w->Werte().Prefix), QLatin1String(f.Modul));
        EXPECT_EQ(w->ActiveGridFrame->GridSettingsPrefix, QLatin1String(f.Grid));
        EXPECT_EQ(w->NewRightIdent, f.Neu);
        EXPECT_EQ(w->ChangeRightIdent, f.Aendern);
        EXPECT_EQ(w->DeleteRightIdent, f.Loeschen);
        EXPECT_EQ(w->ncftMain->FilterID, f.FilterID);
        w->close();
    }
    // Opening the three windows must have asked for the right of each.
    EXPECT_TRUE(Rights.contains(17) && Rights.contains(18) && Rights.contains(19));
}

TEST_F(AdressenFenster, OpensOnARecordAloneElseOnTheRememberedOne)
{
    // Two customers and a supplier: the single-record opening must show one of two, and the list
    // further down must leave the supplier out.
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int b = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    Adresse(QStringLiteral("3"), QStringLiteral("L"));
    auto *w = Oeffne<TfrmKunden>(b);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetAdressenLfdnr(), b);
    EXPECT_EQ(w->RecordCount, 1);
    EXPECT_EQ(w->lblRecordCount->text(), u"Einzeldatensatz");
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    w->close();
    // Carries out pending deleteLater calls now. Without a running event loop the closed window
    // could otherwise still exist when the next one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The window wrote its record; a stored main page 3 shows the list.
    UserSetting(QStringLiteral("KunKartei"), QStringLiteral("3"));
    // Set after the first window has closed, because that one stored its own record b; the value
    // is the LFDNR, not the address number.
    UserSetting(QStringLiteral("KunCursor"), QString::number(a));
    // Drops pooled forms, so that the next opening builds a window from the settings just written.
    FreeFormPool();
    w = Oeffne<TfrmKunden>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsListe);
    EXPECT_EQ(w->GetAdressenLfdnr(), a);
    EXPECT_EQ(Nummern(*w), (QStringList{"1", "2"}));
    EXPECT_FALSE(w->cbxMark->isEnabled());
}

TEST_F(AdressenFenster, LetterTabsAndTheSearchPanel)
{
    // The letters are spread so that the searched field shows in the result: M finds 1 and 2 by
    // NAME but 3 by NAME2, and A finds 1 by SUCHBEGRIFF. Supplier 4 also begins with M and must
    // never appear.
    Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("NAME='Meier', NAME2='Zander', SUCHBEGRIFF='Ast'"));
    const int b = Adresse(QStringLiteral("2"), QStringLiteral("K"), QStringLiteral("NAME='Müller', NRKTO='10000'"));
    Adresse(QStringLiteral("3"), QStringLiteral("K"), QStringLiteral("NAME='Abel''s', NAME2='Maier'"));
    Adresse(QStringLiteral("4"), QStringLiteral("L"), QStringLiteral("NAME='Mahler'"));
    auto *w = Oeffne<TfrmKunden>();
    ASSERT_TRUE(w);
    // Gives the index of the tab with exactly this text, letter case included, or -1; "M" and "m"
    // are different tabs.
    const auto tab = [&](const QString &text) {
        for (int i = 0; i < w->tcFlt->count(); ++i)
            if (w->tcFlt->tabText(i) == text)
                return i;
        return -1;
    };
    // "Exakt" becomes "Teilweise am Anfang"; the empty tab searches like "*".
    w->comFltArt->setCurrentIndex(0);
    w->LetterTab(tab(QStringLiteral("M")));
    EXPECT_EQ(w->comFltArt->currentIndex(), 1);
    EXPECT_EQ(Nummern(*w), (QStringList{"1", "2"}));
    w->LetterTab(tab(QString()));
    EXPECT_EQ(Nummern(*w), (QStringList{"1", "2", "3"}));
    w->LetterTab(tab(QStringLiteral("*")));
    EXPECT_EQ(Nummern(*w), (QStringList{"1", "2", "3"}));
    // Another kind of search stays.
    w->comFltArt->setCurrentIndex(2);
    // Kind 2 also finds the letter inside a name: Müller and Abel's contain an l, Meier does not.
    w->LetterTab(tab(QStringLiteral("L")));
    EXPECT_EQ(w->comFltArt->currentIndex(), 2);
    EXPECT_EQ(Nummern(*w), (QStringList{"2", "3"}));

    // The target field by KunSuchIndexZiel: "F" the second name, "S" the search term.
    w->comFltArt->setCurrentIndex(1);
    // "X" names no field and falls back to the first name field, so M gives 1 and 2 again.
    for (const auto &[ziel, erwartet] : {std::pair{"F", QStringList{"3"}}, std::pair{"S", QStringList{"1"}},
                                         std::pair{"X", QStringList{"1", "2"}}}) {
        UserSetting(QStringLiteral("KunSuchIndexZiel"), QLatin1String(ziel));
        // Message 1 makes the open window take up the changed setting; the letter is applied after
        // it.
        w->RcvFormMessage(nullptr, 1, 0, QString());
        // For the search term the letter is A, since "Ast" of address 1 is the one term given
        // above.
        w->LetterTab(tab(ziel == QLatin1String("S") ? QStringLiteral("A") : QStringLiteral("M")));
        EXPECT_EQ(Nummern(*w), erwartet) << ziel;
    }

    // Ctrl+Shift+M on the list page picks the marked ones, not the letter.
    w->Mark()->ToggleMark(b);
    w->pgcMain->setCurrentWidget(w->tsListe);
    w->edtFltName->setFocus();
    QTest::keyClick(w->edtFltName, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->tcFlt->tabText(w->tcFlt->currentIndex()), u"m");
    EXPECT_EQ(Nummern(*w), QStringList{"2"});

    // The number search; quotes and wildcards are data, the hidden account field is ignored.
    w->SearchNr(QStringLiteral("3"));
    EXPECT_EQ(Nummern(*w), QStringList{"3"});
    w->ClearFilter();
    // The quote is typed as it is, not doubled: the search itself has to make it harmless to the
    // SQL text.
    w->edtFltName->setText(QStringLiteral("Abel's"));
    w->SucheBeginnen();
    EXPECT_EQ(Nummern(*w), QStringList{"3"});
    w->ClearFilter();
    w->edtFltNrKto->setText(QStringLiteral("10000"));
    // The text "10000" stays in the field while it is hidden. The search then lists all three
    // customers, and the same text narrows it to address 2 once the field is visible again.
    w->edtFltNrKto->setVisible(false);
    w->SucheBeginnen();
    EXPECT_EQ(Nummern(*w), (QStringList{"1", "2", "3"}));
    w->edtFltNrKto->setVisible(true);
    w->SucheBeginnen();
    EXPECT_EQ(Nummern(*w), QStringList{"2"});

    // Nothing found with "Exakt": the second question switches to "Teilweise am Anfang".
    w->ClearFilter();
    w->comFltArt->setCurrentIndex(0);
    // "Mei" is no whole name, so "Exakt" finds nothing; as a beginning it fits Meier, address 1.
    w->edtFltName->setText(QStringLiteral("Mei"));
    Answers.Answer(mrYes, QStringLiteral("Sie haben als Suchart \"Exakt\" eingestellt."));
    w->SucheBeginnen();
    EXPECT_EQ(w->comFltArt->currentIndex(), 1);
    EXPECT_EQ(Nummern(*w), QStringList{"1"});
}

// Each fixed entry run on the database with today's date; the birthday
// windows also with a date fixed at the turn of the year.
TEST_F(AdressenFenster, TheFixedSavedFiltersFindTheirAddresses)
{
    // The rows lie 0, 5 and 20 days back for the change and 1 day before, 1 day after and 20 days
    // after today for VORLAGEAM, so that each span of days catches a different set. Rows 2 and 3
    // set both GEAENDERTAM and ANGELEGTAM back, because one recent date is enough for a match.
    Adresse(QStringLiteral("1"), QStringLiteral("K"),
            QStringLiteral("GEAENDERTAM=current_date, VORLAGEAM=current_date-1"));
    Adresse(QStringLiteral("2"), QStringLiteral("K"),
            QStringLiteral("GEAENDERTAM=current_date-5, ANGELEGTAM=current_date-5, VORLAGEAM=current_date+1"));
    Adresse(QStringLiteral("3"), QStringLiteral("K"),
            QStringLiteral("GEAENDERTAM=current_date-20, ANGELEGTAM=current_date-20, VORLAGEAM=current_date+20"));
    const auto vorgaben = AdressenFilterVorgaben();
    // Finds an entry by folder and name. ADD_FAILURE marks the test as failed but lets it run on,
    // which matters for "alle": its rightly empty condition looks the same as the empty result for
    // a missing entry.
    const auto finde = [&](const QString &ordner, const QString &name) -> QString {
        for (const TFilterTreeVorgabe &v : vorgaben)
            if (v.Ordner == ordner && v.Name == name)
                return v.Bedingungen;
        ADD_FAILURE() << name.toStdString();
        return QString();
    };
    // The condition of a fixed entry on the customers, today as given.
    const auto gefiltert = [&](const QString &bedingungen, const QString &heute = QStringLiteral("current_date")) {
        // Cuts the condition out of the stored filter text: what follows "SQLText0=" is the SQL,
        // in the example below from "K.GEAENDERTAM" on. A value stored in double quotes loses its
        // first and last character.
        QString sql = bedingungen.section(QStringLiteral("SQLText0="), 1);
        if (sql.startsWith(u'"'))
            sql = sql.mid(1, sql.size() - 2);
        // Putting a fixed date in place of current_date makes a result independent of the day the
        // test runs.
        sql.replace(QStringLiteral("current_date"), heute);
        // The brackets around the condition are needed because it may contain "or"; without them
        // the part after "or" would also let suppliers through.
        return Db.Column(QStringLiteral("select trim(K.NR) from ADRESSEN K where K.ART='K' and (%1) order by K.NR").arg(sql));
    };
    EXPECT_TRUE(finde(QString(), QStringLiteral("alle")).isEmpty());
    // The whole stored text is compared here, line breaks included. The condition uses >=, so
    // "gestern" takes in today's changes as well.
    EXPECT_EQ(finde(QStringLiteral("neue/geänderte"), QStringLiteral("gestern")),
              u"Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=K.GEAENDERTAM>=current_date-1 or K.ANGELEGTAM>=current_date-1");
    // Traced for VORLAGEAM: yesterday is overdue (1), nobody is due today, tomorrow lies within 7
    // days (2), and day 20 joins within 30 days (3).
    const QList<std::pair<QStringList, QStringList>> faelle{
        {{"neue/geänderte", "heute"}, {"1"}},
        {{"neue/geänderte", "letzte 7 Tage"}, {"1", "2"}},
        {{"neue/geänderte", "letzte 30 Tage"}, {"1", "2", "3"}},
        {{"Fällige Vorlagen", "überfällige"}, {"1"}},
        {{"Fällige Vorlagen", "heute"}, {}},
        {{"Fällige Vorlagen", "morgen"}, {"2"}},
        {{"Fällige Vorlagen", "nächste 7 Tage"}, {"2"}},
        {{"Fällige Vorlagen", "nächste 30 Tage"}, {"2", "3"}},
    };
    for (const auto &[wo, erwartet] : faelle) {
        SCOPED_TRACE(wo.join(u'/').toStdString());
        EXPECT_EQ(gefiltert(finde(wo[0], wo[1])), erwartet);
    }

    // The years of birth differ from the year of the check, so a match must rest on day and month
    // alone.
    Db.Exec(QStringLiteral("update ADRESSEN set GEBURTSTAG='1980-01-02' where NR='1';"
                           "update ADRESSEN set GEBURTSTAG='1975-12-30' where NR='2';"
                           "update ADRESSEN set GEBURTSTAG='1990-06-15' where NR='3'"));
    // Seven days from 28 December reach into January and must catch both 30 December and 2
    // January. The day after is 29 December, on which nobody has a birthday.
    const QString jahresende = QStringLiteral("cast('2026-12-28' as date)");
    // From 14 June the next day is the 15th, the birthday of address 3, and 30 days reach to
    // mid-July without touching the other two.
    const QString sommer = QStringLiteral("cast('2026-06-14' as date)");
    EXPECT_EQ(gefiltert(finde(QStringLiteral("Geburtstag"), QStringLiteral("nächste 7 Tage")), jahresende),
              (QStringList{"1", "2"}));
    EXPECT_EQ(gefiltert(finde(QStringLiteral("Geburtstag"), QStringLiteral("morgen")), jahresende), QStringList{});
    EXPECT_EQ(gefiltert(finde(QStringLiteral("Geburtstag"), QStringLiteral("morgen")), sommer), QStringList{"3"});
    EXPECT_EQ(gefiltert(finde(QStringLiteral("Geburtstag"), QStringLiteral("nächste 30 Tage")), sommer),
              QStringList{"3"});
    EXPECT_EQ(gefiltert(finde(QStringLiteral("Geburtstag"), QStringLiteral("heute")),
                        QStringLiteral("cast('2026-01-02' as date)")),
              QStringList{"1"});

    // In the window's tree each folder stands once with its entries.
    auto *w = Oeffne<TfrmKunden>();
    ASSERT_TRUE(w);
    const TZNFilterTreeNode *geburtstag = w->ncftMain->FindNode(QStringLiteral("Geburtstag"));
    ASSERT_TRUE(geburtstag);
    // The four entries are today, tomorrow, 7 and 30 days. A folder created again for each entry
    // would hold fewer.
    EXPECT_EQ(w->ncftMain->Children(geburtstag).size(), 4);
    // The inner call finds the folder and the outer one searches below it, so the entry must stand
    // in the right folder.
    EXPECT_TRUE(w->ncftMain->FindNode(QStringLiteral("letzte 30 Tage"), w->ncftMain->FindNode(QStringLiteral("neue/geänderte"))));
}

TEST_F(AdressenFenster, ABlankNumberIsNeverSaved)
{
    // Numbers are stored right-aligned in eight characters, here five blanks and "101".
    const int a = Adresse(QStringLiteral("     101"), QStringLiteral("K"), QStringLiteral("NAME='Alt'"));
    auto *w = Oeffne<TfrmKunden>(a);
    ASSERT_TRUE(w);
    w->Adresse()->Edit();
    w->Adresse()->Set_NAME(QStringLiteral("Neu"));
    // Three blanks rather than an empty text: a number of nothing but blanks has to count as
    // empty.
    w->Adresse()->Set_NR(QStringLiteral("   "));
    Answers.Answer(mrOk, QStringLiteral("Eine Adresse mit leerer Nummer kann nicht gespeichert werden!"));
    w->DoPost();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    // The name was changed in the same edit, so the old one in the database proves that nothing of
    // the record was written.
    EXPECT_EQ(Spalte(a, "NAME"), u"Alt");
    // The record is still being edited, so the user can correct the number without losing the
    // other changes.
    EXPECT_NE(w->Adresse()->State(), TDataSetState::dsBrowse);
}

// Ctrl+T copies the first phone into an empty second phone or fax; Ctrl+2
// shows the card's second page.
TEST_F(AdressenFenster, CardKeys)
{
    // TELEFON2 is left empty and FAX filled: the same key must fill the first and leave the second
    // alone.
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("TELEFON1='0731 1', FAX='0731 9'"));
    auto *w = Oeffne<TfrmKunden>(a);
    ASSERT_TRUE(w);
    // The casts give both fields one common type, which the list in the loop needs.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(w->dbedtTelefon2), static_cast<QLineEdit *>(w->dbedtFax)}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_T, Qt::ControlModifier);
    }
    EXPECT_EQ(w->Adresse()->Get_TELEFON2(), u"0731 1");
    EXPECT_EQ(w->Adresse()->Get_FAX(), u"0731 9");
    w->DoPost();
    EXPECT_EQ(Spalte(a, "TELEFON2"), u"0731 1");
    QTest::keyClick(w->dbedtName, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w->pgcKartei->currentWidget(), w->tsTessaro);
}

TEST_F(AdressenFenster, PicksOfDeliveryAddressesAndContactPersons)
{
    const int kunde = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int anderer = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    const int liefer = Adresse(QStringLiteral("3"), QStringLiteral("K"));
    // Link 900 belongs to the other customer and 901 to the one in the window, while both point to
    // the same delivery address. The refusal of 900 can therefore depend only on the owner.
    // Contact person 910 also belongs to the other customer.
    Db.Exec(QStringLiteral("insert into KUNLIEF (LFDNR, KUNDENLFDNR, LFDNRZWEITADRESSE) values (900, %1, %2);"
                           "insert into KUNLIEF (LFDNR, KUNDENLFDNR, LFDNRZWEITADRESSE) values (901, %3, %2);"
                           "insert into ANSPRECH (LFDNR, ADRESSENLFDNR, ANREDE, VORNAME, NAME) values (910, %1, 'Herrn', "
                           "'Hans', 'Meier')")
                .arg(anderer)
                .arg(liefer)
                .arg(kunde));
    auto *w = Oeffne<TfrmKunden>(kunde);
    ASSERT_TRUE(w);
    // The record is opened here and handed to RcvAuswahl directly, which spares the test a
    // selection window.
    TZNObjHandle<TKunlief> lieferadressen = TKunlief::GetObjHandle();
    ASSERT_TRUE(lieferadressen->OpenLfdnr(900));
    Answers.Answer(mrOk, QStringLiteral("Die Lieferadresse kann diesem Kunden nicht zugewiesen werden, da sie zu einem "
                                        "anderen Kunden gehört"));
    w->RcvAuswahl(nullptr, lieferadressen.get());
    // After the refusal the column must still be null, not just different from the address
    // offered.
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select LFDNRZWEITADRESSE from ADRESSEN where LFDNR=%1").arg(kunde)));
    ASSERT_TRUE(lieferadressen->OpenLfdnr(901));
    w->RcvAuswahl(nullptr, lieferadressen.get());
    // What is stored is the LFDNR of the address behind the link, not the 901 of the link itself.
    // It is in the database without a DoPost.
    EXPECT_EQ(Spalte(kunde, "LFDNRZWEITADRESSE").toInt(), liefer);

    TZNObjHandle<TAnsprech> ansprech = TAnsprech::GetObjHandle();
    ASSERT_TRUE(ansprech->OpenLfdnr(910));
    // A contact person of another customer is accepted, unlike a delivery address. Name, first
    // name and a search term built as "Meier, Hans" are saved at once.
    w->RcvAuswahl(nullptr, ansprech.get());
    EXPECT_EQ(Spalte(kunde, "NAME"), u"Meier");
    EXPECT_EQ(Spalte(kunde, "VORNAME"), u"Hans");
    EXPECT_EQ(Spalte(kunde, "SUCHBEGRIFF"), u"Meier, Hans");
    EXPECT_FALSE(Spalte(kunde, "BRIEFANREDE").isEmpty());
}

TEST_F(AdressenFenster, SimpleOpenFindsTheWindowOfTheKind)
{
    const int kunde = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int lieferant = Adresse(QStringLiteral("2"), QStringLiteral("L"));
    // Kind X has no window, so SimpleOpen must return null for it just as for LFDNR 0.
    const int fremd = Adresse(QStringLiteral("3"), QStringLiteral("X"));
    const int klein = Adresse(QStringLiteral("4"), QStringLiteral("m"));
    EXPECT_EQ(TfrmAdressen::SimpleOpen(nullptr, 0), nullptr);
    EXPECT_EQ(TfrmAdressen::SimpleOpen(nullptr, fremd), nullptr);
    auto *k = qobject_cast<TfrmKunden *>(TfrmAdressen::SimpleOpen(nullptr, kunde));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->GetAdressenLfdnr(), kunde);
    auto *l = qobject_cast<TfrmLieferanten *>(TfrmAdressen::SimpleOpen(nullptr, lieferant));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->GetAdressenLfdnr(), lieferant);
    // The service takes kind and number instead of an LFDNR. It must use the supplier window
    // already open, which changes from its single record to the list.
    EXPECT_EQ(ModuleRegistry().CallService(ServiceAdresseSuchen, {{ArgArt, QStringLiteral("L")}, {ArgNummer, QStringLiteral("2")}}),
              QVariant(true));
    EXPECT_EQ(l->pgcMain->currentWidget(), l->tsListe);
    // The kind letter counts without regard to case.
    EXPECT_TRUE(qobject_cast<TfrmMitarbeiter *>(TfrmAdressen::SimpleOpen(nullptr, klein)));
}

// "Neu" from the template: a number of the generator that another kind
// holds is taken, the account proposed; typing a name fills the search term.
TEST_F(AdressenFenster, NewCustomerFromTheTemplate)
{
    // Number 0 is the template: its town, Ulm, must turn up in the new record.
    Adresse(QStringLiteral("       0"), QStringLiteral("K"), QStringLiteral("NAME='Vorlage', ORT='Ulm'"));
    Adresse(QStringLiteral("    5000"), QStringLiteral("L"));
    // The generator's next value is 5000, which supplier 5000 already holds. Numbers are unique
    // within a kind, so the customer still gets it.
    Db.Exec(QStringLiteral("set generator GEN_KUNNR to 4999"));
    auto *w = Oeffne<TfrmKunden>();
    ASSERT_TRUE(w);
    w->actTBNew->trigger();
    TCustomAdressen &a = *w->Adresse();
    EXPECT_EQ(a.Get_NR(), u"    5000");
    EXPECT_EQ(a.Get_ORT(), u"Ulm");
    // The proposed account for number 5000 is 15000.
    EXPECT_EQ(a.Get_NRKTO(), u"15000");
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    // Typed rather than set on the record, since the search term is filled when the field is left.
    Tippe(w->dbedtName, QStringLiteral("Kern"));
    w->DoPost();
    // Read by kind and number because the test does not know the LFDNR of the new row.
    EXPECT_EQ(Db.Value(QStringLiteral("select SUCHBEGRIFF from ADRESSEN where ART='K' and NR='    5000'")).toString(), u"Kern");
    EXPECT_TRUE(Rights.contains(4096));
    // Without the right to make one, nothing happens.
    Refused << 4096;
    // The template must not leave a row behind either, so the whole table is counted before and
    // after.
    const int vorher = Db.Count(QStringLiteral("select count(*) from ADRESSEN"));
    w->actTBNew->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN")), vorher);
}

TEST_F(AdressenFenster, DeletingAsksWithTheCountsAndTheRight)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int b = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    // One order is linked to address 2, so deleting it names the count and needs a further right;
    // address 1 has no links.
    Db.Beleg("A", 1, QStringLiteral("AN1"), QStringLiteral("KUNDENLFDNR=%1").arg(b));
    auto *w = Oeffne<TfrmKunden>(b);
    ASSERT_TRUE(w);
    const QString frage = QStringLiteral("Dieser Kunde ist mit 1 Aufträgen verknüpft.\r\n\r\nWollen Sie diesen Kunden "
                                         "wirklich löschen?");
    Answers.Answer(mrYes, frage);
    // The yes alone must not delete: with 4113 refused the row stays. The line with Rights below
    // shows that both the general right to delete and this one were asked for.
    Refused << 4113;
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN where LFDNR=%1").arg(b)), 1);
    EXPECT_TRUE(Rights.contains(4098) && Rights.contains(4113));
    // Now the right is granted and the question is declined, so the answer alone must keep the
    // row.
    Answers.Answer(mrNo, frage);
    Refused.clear();
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN where LFDNR=%1").arg(b)), 1);
    Answers.Answer(mrYes, frage);
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN where LFDNR=%1").arg(b)), 0);

    // The same window moves on to the address without links, where the plain question without
    // counts is expected.
    w->OpenActiveZNDBObj(false, 0, a);
    Answers.Answer(mrYes, QStringLiteral("Wollen Sie diese Adresse wirklich löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN where LFDNR=%1").arg(a)), 0);
}

TEST_F(AdressenFenster, RightsGuardTheTessaroPageAndTheAccount)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("NRKTO='10001'"));
    auto *w = Oeffne<TfrmKunden>(a);
    ASSERT_TRUE(w);
    // Both rights are refused together: the page must jump back to tsDaten, and a typed account
    // must return to 10001.
    Refused << 4107 << 4104;
    w->pgcKartei->setCurrentWidget(w->tsTessaro);
    EXPECT_EQ(w->pgcKartei->currentWidget(), w->tsDaten);
    Tippe(w->dbedtNrKto, QStringLiteral("12345"));
    EXPECT_EQ(w->Adresse()->Get_NRKTO(), u"10001");
    // The same two steps with the rights granted show that it was the refusal that stopped them,
    // not the typing or the page change.
    Refused.clear();
    w->pgcKartei->setCurrentWidget(w->tsTessaro);
    EXPECT_EQ(w->pgcKartei->currentWidget(), w->tsTessaro);
    Tippe(w->dbedtNrKto, QStringLiteral("12345"));
    w->DoPost();
    EXPECT_EQ(Spalte(a, "NRKTO"), u"12345");
}

TEST_F(AdressenFenster, ToolbarMarksFollowTheCounts)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int b = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    // An open item and a contact person for address 1, and nothing for address 2; these rows
    // should light actTBOP and actTBAP.
    Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, KUNDENLFDNR) values (950, %1);"
                           "insert into ANSPRECH (LFDNR, ADRESSENLFDNR, NAME) values (951, %1, 'Kontakt')")
                .arg(a));
    auto *w = Oeffne<TfrmKunden>(a);
    ASSERT_TRUE(w);
    // The marks are worked out in TimerTick. Calling it by hand spares the test waiting for the
    // timer, and 12 calls must be enough for both marks.
    for (int i = 0; i < 12; ++i)
        w->TimerTick();
    EXPECT_EQ(w->MarkierteButtons(), (QStringList{"actTBOP", "actTBAP"}));
    // Buttons whose window is not part of the program yet stay hidden, marks and all.
    for (const char *name : {"btnactTBOP", "btnactTBTelefon"}) {
        auto *button = w->findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        // isVisibleTo asks whether the button would show inside the window and so does not depend
        // on the window being on the screen. The mark on actTBOP exists all the same.
        EXPECT_FALSE(button->isVisibleTo(w)) << name;
    }
    for (const char *name : {"btnactTBDokumente", "btnactTBAP", "btnactTBKontakte", "btnactTBSendMail"})
        EXPECT_TRUE(w->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(w)) << name;
    // Moving to the address without rows must take the old marks away, not merely add none.
    w->OpenActiveZNDBObj(false, 0, b);
    for (int i = 0; i < 12; ++i)
        w->TimerTick();
    EXPECT_TRUE(w->MarkierteButtons().isEmpty());
}

TEST_F(AdressenFenster, ClearingTurnoverInTheSupplierWindowLeavesCustomers)
{
    // Both kinds start with a turnover, so an update without a condition on the kind would show in
    // the customer's row.
    const int k = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("UMSATZ=100"));
    const int l = Adresse(QStringLiteral("2"), QStringLiteral("L"), QStringLiteral("UMSATZ=200"));
    auto *w = Oeffne<TfrmLieferanten>(l);
    ASSERT_TRUE(w);
    Answers.Answer(mrYes, QStringLiteral("Soll jetzt bei allen Lieferanten das Umsatzfeld geleert werden/auf Null "
                                         "gesetzt werden?"));
    w->actUmsatzfelderLeeren->trigger();
    // The column becomes null and not 0, although the question speaks of both.
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(l)));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(k)), Bcd("100"));
    EXPECT_TRUE(Rights.contains(8205));
}

// Labels and lists reach the print window with the kind's module, the print
// type and the rows: the current one alone or all listed ones.
TEST_F(AdressenFenster, PrintsReachThePrintWindow)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("LETZTERKONTAKT='2020-01-01'"));
    Adresse(QStringLiteral("2"), QStringLiteral("K"), QStringLiteral("LETZTERKONTAKT='2020-01-01'"));
    const int m = Adresse(QStringLiteral("3"), QStringLiteral("M"));
    // With this setting a printed label stamps today's date as the last contact; the rows start in
    // 2020 so that the stamp can be counted.
    UserSetting(QStringLiteral("AdrLetzterKontaktOnPrtEtikett"), QStringLiteral("J"));
    auto *w = Oeffne<TfrmKunden>();
    ASSERT_TRUE(w);
    w->LetterTab(1);
    // The label is printed for the current record, so the position is set explicitly to address 1.
    ASSERT_TRUE(w->Adresse()->FindLfdnr(a));
    // Today as the program's clock has it, whatever the server's date.
    const QString heute = QStringLiteral("select count(*) from ADRESSEN where LETZTERKONTAKT='%1'")
                              .arg(QDate::currentDate().toString(Qt::ISODate));
    const auto gedruckt = [] { return Gedruckt(QStringLiteral("NR")); };
    // One form for each combination of module and print type used below; the staff module needs
    // one for labels alone.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'Kun', 'E', 'Etikett');"
                           "insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (991, 'Kun', 'L', 'Liste');"
                           "insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (992, 'Mab', 'E', 'Etikett')"));
    w->actPrtEtikett->trigger();
    EXPECT_EQ(gedruckt(), std::pair(QStringLiteral("Kun/E"), QStringList{"1"}));
    // One label, one stamp: address 2 is listed too but keeps its old date.
    EXPECT_EQ(Db.Count(heute), 1);
    w->actPrtListe->trigger();
    EXPECT_EQ(gedruckt(), std::pair(QStringLiteral("Kun/L"), QStringList{"1", "2"}));

    // A cancelled progress over all labels prints nothing; what was stamped stays.
    Db.Exec(QStringLiteral("update ADRESSEN set LETZTERKONTAKT='2020-01-01'"));
    // The dates were reset by SQL behind the window's back, so its records have to be read again.
    w->Adresse()->Refresh(true);
    // Queued before the action starts, because trigger returns only when the printing is over. The
    // click runs as soon as the progress window lets events through.
    QTimer::singleShot(0, [] {
        if (TZNProgressForm *progress = SharedProgressForm())
            progress->CancelButton()->click();
    });
    w->actPrtEtiketten->trigger();
    EXPECT_EQ(Druckfenster(), nullptr);
    // The cancel may come after the first label was stamped, so none or one is right, but not
    // both.
    EXPECT_LT(Db.Count(heute), 2);
    // A second run without cancelling must print both labels, which shows that the cancel does not
    // linger.
    w->actPrtEtiketten->trigger();
    EXPECT_EQ(gedruckt(), std::pair(QStringLiteral("Kun/E"), QStringList{"1", "2"}));
    EXPECT_EQ(Db.Count(heute), 2);

    // The customer prints need their right; the staff window's need none.
    Refused << 4102;
    // The same action printed above with the right granted, so the missing print window is due to
    // the refusal.
    w->actPrtListe->trigger();
    EXPECT_EQ(Druckfenster(), nullptr);
    // 4102 is still refused while the staff window prints.
    auto *mab = Oeffne<TfrmMitarbeiter>(m);
    ASSERT_TRUE(mab);
    mab->actPrtEtikett->trigger();
    EXPECT_EQ(gedruckt(), std::pair(QStringLiteral("Mab/E"), QStringList{"3"}));
}

// A representative typed by number or picked from a second customer window.
TEST_F(AdressenFenster, RepresentativeFromASecondCustomerWindow)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int b = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    // Stored as six blanks and "77"; typing "77" must find it all the same.
    Adresse(QStringLiteral("      77"), QStringLiteral("M"), QStringLiteral("NAME='Vertreter'"));
    auto *w = Oeffne<TfrmKunden>(a);
    ASSERT_TRUE(w);
    Tippe(w->dbedtVertreterNr, QStringLiteral("77"));
    EXPECT_EQ(w->Adresse()->FieldByName(QStringLiteral("VERTRETERNR")).AsString().trimmed(), u"77");
    EXPECT_EQ(w->lblVertreter->text(), u"Vertreter");
    // The class name decides which kind of window is opened for the choice, here customers instead
    // of staff.
    w->VertreterWaehlen(QStringLiteral("TfrmKunden"));
    TfrmKunden *zweites = nullptr;
    // Two customer windows are open now; comparing with w picks out the new one.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *k = qobject_cast<TfrmKunden *>(form.data()); k && k != w)
            zweites = k;
    ASSERT_TRUE(zweites);
    // The second window must know its caller, since ChooseSelection sends the chosen record back
    // there.
    EXPECT_EQ(zweites->SelectionCaller(), w);
    zweites->OpenActiveZNDBObj(false, 0, b);
    zweites->ChooseSelection();
    // The link holds the LFDNR of customer 2 and is in the database without a DoPost in between.
    EXPECT_EQ(Spalte(a, "VERTRETERLFDNR").toInt(), b);
}


TEST_F(AdressenFenster, TheCustomersDeliveryAddressShowsAndIsClearedWithTheRecord)
{
    // The four parts are all different, so the label shows their order: NAME2, then first name and
    // NAME, then the town.
    const int liefer = Adresse(QStringLiteral("3"), QStringLiteral("K"),
                               QStringLiteral("NAME='Lager', VORNAME='Nord', NAME2='Meier GmbH', ORT='Köln'"));
    const int kunde = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("LFDNRZWEITADRESSE=%1").arg(liefer));
    auto *w = Oeffne<TfrmKunden>(kunde);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblLieferadresse->text(), u"Meier GmbH, Nord Lager, Köln");
    // The field shows the number of the linked address, 3, not the LFDNR that the customer's
    // record holds.
    EXPECT_EQ(w->dbedtNrZweitadresse->text().trimmed(), u"3");
    EXPECT_TRUE(w->actLieferadresseWaehlen->isVisible());

    // The label empties at once, but the database keeps the link until DoPost; leaving the record
    // unsaved would preserve it.
    w->actKeineLieferadresse->trigger();
    EXPECT_TRUE(w->lblLieferadresse->text().isEmpty());
    EXPECT_EQ(Spalte(kunde, "LFDNRZWEITADRESSE").toInt(), liefer) << "saved only with the record";
    w->DoPost();
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select LFDNRZWEITADRESSE from ADRESSEN where LFDNR=%1").arg(kunde)));
}

TEST_F(AdressenFenster, TheStaffCommissionButtonsAreWrittenAtOnce)
{
    const int mab = Adresse(QStringLiteral("7"), QStringLiteral("M"),
                            QStringLiteral("PROVISIONSBASIS='U', ABRECHNUNGSART='R'"));
    auto *w = Oeffne<TfrmMitarbeiter>(mab);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->rbUmsatz->isChecked());
    EXPECT_TRUE(w->rbRechnung->isChecked());
    // The rows build on one another, and each names both columns after its click. After
    // rbBezahlung the basis must still be E, which shows that the two groups do not disturb one
    // another.
    const struct {
        QRadioButton *Button;
        const char *Basis, *Abrechnung;
    } klicks[] = {{w->rbErtrag, "E", "R"}, {w->rbBezahlung, "E", "B"}, {w->rbUmsatz, "U", "B"}};
    for (const auto &k : klicks) {
        k.Button->click();
        EXPECT_EQ(Spalte(mab, "PROVISIONSBASIS"), QLatin1String(k.Basis));
        EXPECT_EQ(Spalte(mab, "ABRECHNUNGSART"), QLatin1String(k.Abrechnung));
        // Back in dsBrowse without a DoPost: the click has saved the record and left no open edit
        // behind.
        EXPECT_EQ(w->Adresse()->State(), TDataSetState::dsBrowse);
    }
}

TEST_F(AdressenFenster, LeavingTheBirthdayRunsTheDuplicateCheckAndTheLabelStampsTheContact)
{
    // Of the three fields the birthday alone is switched on, so the match cannot depend on second
    // name or postcode.
    for (const auto &[feld, an] : {std::pair{"Name2", false}, {"PLZ", false}, {"Geburtstag", true}})
        UserSetup().WriteBool(QStringLiteral("AdrDublettenCheckStd") + QLatin1String(feld), an);
    UserSetup().WriteString(QStringLiteral("AdrDublettenCheck"), QStringLiteral("S"));
    Adresse(QStringLiteral("8"), QStringLiteral("M"), QStringLiteral("NAME='Berg', GEBURTSTAG='1970-05-01'"));
    // This address gets no name, and the name Berg of address 8 does not keep the two from being
    // reported as duplicates.
    const int mab = Adresse(QStringLiteral("9"), QStringLiteral("M"));
    auto *w = Oeffne<TfrmMitarbeiter>(mab);
    ASSERT_TRUE(w);
    Answers.Answer(mrOk, QStringLiteral("Es wurde eine Dublette gefunden"));
    // The day is typed in German order and equals the 1970-05-01 of address 8; leaving the field
    // sets off the check.
    Tippe(w->ArtFeldVon(QStringLiteral("GEBURTSTAG")), QStringLiteral("01.05.1970"));
    // Nothing may remain in the script, or the message about the duplicate never came.
    EXPECT_EQ(Answers.Remaining(), 0);
    w->DoPost();
    EXPECT_EQ(Spalte(mab, "cast(GEBURTSTAG as date)"), u"1970-05-01");

    // A double click on "letzter Kontakt": customers get the day (stamped on the record, saved with it).
    const int kunde = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    auto *k = Oeffne<TfrmKunden>(kunde);
    ASSERT_TRUE(k);
    // The event is built by hand and sent straight to the label, which handles it before sendEvent
    // returns.
    QMouseEvent doppelklick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(k->lblLetzterKontakt, &doppelklick);
    k->DoPost();
    EXPECT_EQ(Spalte(kunde, "cast(LETZTERKONTAKT as date)"), QDate::currentDate().toString(Qt::ISODate));
    // The stamp carries the day without a time of day, so midnight is expected.
    EXPECT_EQ(Spalte(kunde, "cast(LETZTERKONTAKT as time)"), u"00:00:00.000");
}

TEST_F(AdressenFenster, SearchAndListActAndTheRepresentativeFieldHandsThemToTheStaffWindow)
{
    const int kunde = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    auto *w = Oeffne<TfrmKunden>(kunde);
    ASSERT_TRUE(w);
    // The text must be gone after the search action, which starts a fresh search on the list page.
    w->edtFltName->setText(QStringLiteral("Meier"));
    w->actTBLupe->trigger();
    EXPECT_TRUE(w->edtFltName->text().isEmpty());
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsListe);
    // Back to the card first, or the next check would pass without the action doing anything.
    w->pgcMain->setCurrentWidget(w->tsKartei);
    w->actKLShowList->trigger();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsListe);

    // From the representative number the staff window shows its list.
    w->pgcMain->setCurrentWidget(w->tsKartei);
    // The representative's number stands on this page, and a field on a hidden page cannot take
    // the focus.
    w->pgcKartei->setCurrentWidget(w->tsTessaro);
    w->window()->show();
    w->window()->activateWindow();
    // hasFocus is true only in the active window, so the test has to show it and wait for the
    // window system to activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    w->dbedtVertreterNr->setFocus();
    ASSERT_TRUE(w->dbedtVertreterNr->hasFocus());
    w->actKLShowList->trigger();
    TfrmMitarbeiter *mab = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *found = qobject_cast<TfrmMitarbeiter *>(form.data()))
            mab = found;
    ASSERT_TRUE(mab);
    EXPECT_EQ(mab->pgcMain->currentWidget(), mab->tsListe);
    // The customer window must stay on its card: the action went to the staff window instead of
    // being carried out twice.
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
}

TEST_F(AdressenFenster, FormMessage104RefillsTheGroupsAlsoWithoutAnAddress)
{
    auto *w = Oeffne<TfrmKunden>();
    ASSERT_TRUE(w);
    // Makes sure that the group is not there beforehand; findText gives -1 for no match.
    EXPECT_EQ(w->comFltGruppe->findText(QStringLiteral("Neu")), -1);
    Db.Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ, BEZEICHNUNG) values (960, 'Neu', 'Neue Gruppe')"));
    // The row was inserted by SQL, so the shared group list has to be told to load again before
    // message 104 refills the box from it.
    BTGGruppen().MustReload();
    w->RcvFormMessage(nullptr, 104, 0, QString());
    EXPECT_GE(w->comFltGruppe->findText(QStringLiteral("Neu")), 0);
}
