// The company, general and master-data pages: every binding with its store
// and the default a fresh company shows, written back after a change; the
// number ranges through their generators; the page rights; option codes
// the page does not know, integer fields holding no number, a single
// changed free field, and what is kept per user.

#include "einsttestsupport.h"

#include "controls/zdcheckbox.h"
#include "options/einstbelege.h"
#include "schema/btsetupbinobj.h"

#include <QPlainTextEdit>

using namespace Options;

namespace {

// Where a binding keeps its value: company-wide, per user, per user as a long text.
enum TSpeicher { Sys, User, UserBin };

// Checks the option pages from a table in which a row ties a setup key to its page, its store and
// its expected default. Bindungen builds the rows, and EinstStamm uses them in three steps: Shown
// reads the control, Change alters it and returns the value expected after saving, and Stored
// reads that value from the row's store. Both Shown and Change find the control by its object
// name, which must equal the key. The remaining tests cover what the table cannot express, such as
// generators, rights, odd stored values and changes made by other users.
struct TBindung {
    int Page;
    const char *Key;
    TSpeicher Store;
    // Null marks the one row whose default is the address mask kMaske, which the comparison then
    // uses instead.
    const char *Default; // UTF-8; an option group's code
    const char *Codes;   // an option group's codes, "|"-separated; null for other controls
};

// The lines end in \r\n because that is the stored form, and Shown brings the memo's text into it
// before comparing.
const QString kMaske = QStringLiteral("[[#Anrede]]\r\n[#Vorname ]#Name\r\n[[#Name2]]\r\n[[#Name3]]\r\n[[#Strasse]]\r\n"
                                      "[[#PLZ #Ort]]");

// Puts the fixed rows first and appends the free fields, whose keys are built from a prefix and a
// number. The order carries no meaning for the pages, but callers match results to rows by index.
QList<TBindung> Bindungen()
{
    QList<TBindung> rows = {
        {tsFirma, "FirmaName", Sys, "", nullptr},         {tsFirma, "FirmaStrasse", Sys, "", nullptr},
        {tsFirma, "FirmaLand", Sys, "", nullptr},         {tsFirma, "FirmaPLZ", Sys, "", nullptr},
        {tsFirma, "FirmaOrt", Sys, "", nullptr},          {tsFirma, "FirmaTelefon", Sys, "", nullptr},
        {tsFirma, "FirmaTelefon2", Sys, "", nullptr},     {tsFirma, "FirmaTelefax", Sys, "", nullptr},
        {tsFirma, "FirmaEMail", Sys, "", nullptr},        {tsFirma, "FirmaInternet", Sys, "", nullptr},
        {tsFirma, "FirmaUstIdNr", Sys, "", nullptr},      {tsFirma, "FirmaSteuernr", Sys, "", nullptr},
        // A new company's own bank accounts are empty.
        {tsFirma, "Bank1", Sys, "", nullptr},             {tsFirma, "BLZ1", Sys, "", nullptr},
        {tsFirma, "KtoNr1", Sys, "", nullptr},            {tsFirma, "BIC1", Sys, "", nullptr},
        {tsFirma, "IBAN1", Sys, "", nullptr},             {tsFirma, "Bank2", Sys, "", nullptr},
        {tsFirma, "BLZ2", Sys, "", nullptr},              {tsFirma, "KtoNr2", Sys, "", nullptr},
        {tsFirma, "BIC2", Sys, "", nullptr},              {tsFirma, "IBAN2", Sys, "", nullptr},
        {tsFirma, "Bank3", Sys, "", nullptr},             {tsFirma, "BLZ3", Sys, "", nullptr},
        {tsFirma, "KtoNr3", Sys, "", nullptr},            {tsFirma, "BIC3", Sys, "", nullptr},
        {tsFirma, "IBAN3", Sys, "", nullptr},

        {tsAllgemein1, "FelderMitMessage", User, "J", nullptr},
        {tsAllgemein1, "AnzahlDatenZeigen", User, "J", nullptr},
        {tsAllgemein1, "DesktopRestore", User, "M", "M|W"},
        {tsAllgemein1, "TaskbarHide", User, "N", nullptr},
        {tsAllgemein1, "TaskbarPosition", User, "B", "T|B"},
        {tsAllgemein1, "ShowSidebarBT8", User, "J", nullptr},
        {tsAllgemein2, "BackupIntervall", Sys, "5", nullptr},
        {tsAllgemein2, "GFixIntervall", Sys, "8", nullptr},
        {tsAllgemein2, "Msg.QryCloseAppBT", User, "J", nullptr},

        {tsAdressen1, "AdrBrAnredeAbfrage", User, "J", nullptr},
        {tsAdressen1, "AdrLetzterKontaktOnChange", User, "N", nullptr},
        {tsAdressen1, "AdrLetzterKontaktOnPrtEtikett", User, "N", nullptr},
        {tsAdressen1, "AdrLetzterKontaktOnKontakt", User, "J", nullptr},
        {tsAdressen1, "AdrClpbdCopy", UserBin, nullptr, nullptr}, // the mask, below
        {tsAdressen2, "AdrDublettenCheck", User, "K", "K|S|I|E"},
        {tsAdressen2, "AdrDublettenCheckStdVorname", User, "N", nullptr},
        {tsAdressen2, "AdrDublettenCheckStdName", User, "N", nullptr},
        {tsAdressen2, "AdrDublettenCheckStdName2", User, "J", nullptr},
        {tsAdressen2, "AdrDublettenCheckStdStrasse", User, "N", nullptr},
        {tsAdressen2, "AdrDublettenCheckStdPLZ", User, "J", nullptr},
        {tsAdressen2, "AdrDublettenCheckStdOrt", User, "N", nullptr},
        {tsAdressen2, "AdrDublettenCheckStdTelefon1", User, "N", nullptr},
        {tsAdressen2, "AdrDublettenCheckStdGeburtstag", User, "N", nullptr},

        {tsKunden1, "KunNameToSuchbegriff", Sys, "N", nullptr},
        {tsKunden1, "KunName2ToSuchbegriff", Sys, "N", nullptr},
        {tsKunden1, "KunUmsatzAnzeigen", Sys, "J", nullptr},
        {tsKunden1, "KunRabattgruppenAnzeigen", Sys, "J", nullptr},
        {tsKunden1, "KunDublettenEMailCheck", Sys, "J", nullptr},
        {tsKunden1, "KunFibuKtoVorgArt", Sys, "K", "K|A|S"},
        {tsKunden1, "KunFibuKtoDifferenz", Sys, "10000", nullptr},
        {tsKunden1, "KunFibuKtoDiffGrenze", Sys, "10000", nullptr},
        {tsKunden1, "KunFibuKtoNr", Sys, "10001", nullptr},
        {tsKunden1, "KunFibuKtoSamKtoNr", Sys, "10000", nullptr},
        {tsKunden1, "KunFibuKtoDoppelte", Sys, "J", nullptr},
        {tsKunden1, "KunFibuKtoVon", Sys, "0", nullptr},
        {tsKunden1, "KunFibuKtoBis", Sys, "7000000", nullptr},
        {tsKunden1, "KunFibuKtoAnz", Sys, "J", nullptr},
        {tsKunden2, "KunFltMaxQuestion", User, "200", nullptr},
        {tsKunden2, "KunSuchIndexZiel", User, "N", "N|F|S"},

        {tsLieferanten1, "LfrNameToSuchbegriff", Sys, "N", nullptr},
        {tsLieferanten1, "LfrName2ToSuchbegriff", Sys, "N", nullptr},
        {tsLieferanten1, "LfrFibuKtoVorgArt", Sys, "K", "K|A|S"},
        {tsLieferanten1, "LfrFibuKtoDifferenz", Sys, "0", nullptr},
        {tsLieferanten1, "LfrFibuKtoDiffGrenze", Sys, "3333", nullptr},
        {tsLieferanten1, "LfrFibuKtoNr", Sys, "", nullptr},
        {tsLieferanten1, "LfrFibuKtoSamKtoNr", Sys, "", nullptr},
        {tsLieferanten1, "LfrFibuKtoDoppelte", Sys, "N", nullptr},
        {tsLieferanten1, "LfrFibuKtoVon", Sys, "0", nullptr},
        {tsLieferanten1, "LfrFibuKtoBis", Sys, "999999", nullptr},
        {tsLieferanten1, "LfrFibuKtoAnz", Sys, "J", nullptr},
        {tsLieferanten2, "LfrFltMaxQuestion", User, "200", nullptr},
        {tsLieferanten2, "LfrSuchIndexZiel", User, "N", "N|F|S"},

        {tsMitarbeiter, "MabNameToSuchbegriff", Sys, "N", nullptr},
        {tsMitarbeiter, "MabName2ToSuchbegriff", Sys, "N", nullptr},
        {tsMitarbeiter, "MabFltMaxQuestion", User, "200", nullptr},
        {tsMitarbeiter, "MabSuchIndexZiel", User, "N", "N|F|S"},

        {tsArtikel1, "ArtNrGross", Sys, "N", nullptr},
        {tsArtikel1, "ArtBezText", Sys, "J", nullptr},
        {tsArtikel1, "ArtVKNeuberechnen", Sys, "N", nullptr},
        {tsArtikel1, "ArtBestDivPreiseinheit", Sys, "N", nullptr},
        {tsArtikel1, "ArtPreiseinheitAnzeigen", User, "N", nullptr},
        {tsArtikel1, "ArtUmsatzAnzeigen", User, "J", nullptr},
        {tsArtikel1, "ArtBemerkungAnzeigen", User, "N", nullptr},
        {tsArtikel1, "ArtText1", Sys, "Text 1", nullptr},
        {tsArtikel1, "ArtText2", Sys, "Text 2", nullptr},
        {tsArtikel1, "ArtText3", Sys, "Text 3", nullptr},
        {tsArtikel1, "ArtText4", Sys, "Text 4", nullptr},
        {tsArtikel1, "ArtFltMaxQuestion", User, "200", nullptr},
    };
    // The place in the list gives the number of the field: the third default under "Kun",
    // "Händler", belongs to KunFreifeld3. The article list has seven entries and the others ten,
    // so the loop goes by the size of the list.
    const struct {
        int Page;
        const char *Prefix;
        QList<const char *> Defaults;
    } freifelder[] = {
        {tsKunden2, "Kun", {"Freifeld 1", "Interessen", "Händler", "Kontakt über", "Kontakt-Art", "Branche",
                            "Anzahl Mitarb.", "Freifeld 8", "Freifeld 9", "Freifeld 10"}},
        {tsLieferanten2, "Lfr", {"Branche", "Lieferzeit", "Freifeld 3", "Freifeld 4", "Kontakt über", "Zuverlässig?",
                                 "Anzahl Mitarb.", "Freifeld 8", "Freifeld 9", "Freifeld 10"}},
        {tsMitarbeiter, "Mab", {"Freifeld 1", "Ledig", "Kinder", "Religionszugeh.", "Schulabschluß", "Ausbildung",
                                "Freifeld 7", "Freifeld 8", "Freifeld 9", "Freifeld 10"}},
        {tsArtikel2, "Art", {"Größe", "Freifeld 2", "Freifeld 3", "Ersatzartikel", "Freifeld 5", "Freifeld 6",
                             "Hersteller"}},
    };
    // Static, because the rows returned keep bare pointers into these texts; with a local list
    // they would dangle once the function ends. Adding to a std::list leaves its earlier elements
    // where they are, so a second call does not disturb the rows of the first.
    static std::list<QByteArray> keys; // the rows point into them
    for (const auto &f : freifelder)
        for (int i = 0; i < f.Defaults.size(); ++i) {
            // With prefix "Kun" and i = 2 this gives "KunFreifeld3".
            keys.push_back(QByteArray(f.Prefix) + "Freifeld" + QByteArray::number(i + 1));
            // The pointer is taken from the element just stored in the list and not from the
            // temporary it was built from. Free fields are company-wide and plain edits, hence Sys
            // and no codes.
            rows << TBindung{f.Page, keys.back().constData(), Sys, f.Defaults[i], nullptr};
        }
    return rows;
}

class EinstStamm : public TEinstFixture {
protected:
    // Reads the value from the store the row names, so a setting saved to the wrong store fails
    // the comparison. Having the same name, it hides the fixture's Stored inside this class.
    QString Stored(const TBindung &b)
    {
        const QString key = QLatin1String(b.Key);
        return b.Store == Sys ? SysSetup().ReadString(key)
               : b.Store == User ? UserSetup().ReadString(key)
                                 : UserSetupBin().ReadString(key);
    }
    // What the control of the key shows, in the stored form.
    static QString Shown(QWidget *page, const TBindung &b)
    {
        QObject *control = page->findChild<QObject *>(QLatin1String(b.Key));
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            return edit->text();
        // The memo separates lines with \n alone while the store uses \r\n, so the text is
        // converted before it is compared.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            return memo->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n"));
        if (auto *box = qobject_cast<TzdCheckBox *>(control))
            return box->Checked() ? QStringLiteral("J") : QStringLiteral("N");
        // A missing control, or one of unknown kind without codes, gives a text that equals no
        // default, so the test reports the key and does not stop at a null pointer.
        if (!control || !b.Codes)
            return QStringLiteral("<kein Feld>");
        const QStringList codes = QString::fromLatin1(b.Codes).split(QLatin1Char('|'));
        QStringList ticked;
        // The boxes are matched to the codes by position, so a group must create them in the order
        // of Codes: with "K|S|I|E" the second box ticked gives "S".
        const QList<TzdCheckBox *> boxes = static_cast<QWidget *>(control)->findChildren<TzdCheckBox *>();
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes[i]->Checked())
                ticked << codes.value(i);
        // Joining makes a group with two ticked boxes visible as, say, "M+W", and one with none as
        // an empty text; neither equals a default code.
        return ticked.join(QLatin1Char('+'));
    }
    // Changes the control as a user would; the value it stores then.
    static QString Change(QWidget *page, const TBindung &b)
    {
        QObject *control = page->findChild<QObject *>(QLatin1String(b.Key));
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            // A default that is a number gets another number, so that integer fields accept it:
            // "10000" becomes "4711", while "Text 1" and an empty default get the word. "0" is
            // asked for separately because toInt also returns 0 for text.
            const QString neu = QString::fromUtf8(b.Default).toInt() > 0 || QByteArray(b.Default) == "0"
                                    ? QStringLiteral("4711")
                                    : QStringLiteral("Geändert");
            Type(edit, neu);
            return neu;
        }
        if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
            // Everything is selected first so that the typing replaces the mask instead of adding
            // to it.
            memo->selectAll();
            QTest::keyClicks(memo, QStringLiteral("Zeile"));
            return QStringLiteral("Zeile");
        }
        if (auto *box = qobject_cast<TzdCheckBox *>(control)) {
            // Read after the click, so the expected value is the opposite of the one shown: a
            // default of "J" must be stored as "N".
            box->Click();
            return box->Checked() ? QStringLiteral("J") : QStringLiteral("N");
        }
        // What is left here is an option group, so Codes must be set. The last box and the last
        // code belong together: "N|F|S" is expected to store "S".
        const QList<TzdCheckBox *> boxes = static_cast<QWidget *>(control)->findChildren<TzdCheckBox *>();
        boxes.last()->Click();
        return QString::fromLatin1(b.Codes).split(QLatin1Char('|')).last();
    }
    int Generator(const char *name)
    {
        // A step of 0 reads the generator without moving it, and RDB$DATABASE is the usual one-row
        // table to select from, so checking uses up no number.
        return Db.Value(QStringLiteral("select gen_id(%1, 0) from RDB$DATABASE").arg(QLatin1String(name))).toInt();
    }
};

TEST_F(EinstStamm, EveryBindingShowsItsDefaultAndStoresAChange)
{
    // One dialog serves the whole table: the changes pile up on the pages and a single Ok has to
    // save them together.
    FDialog = Dialog();
    const QList<TBindung> rows = Bindungen();
    QStringList expected;
    for (const TBindung &b : rows) {
        FDialog->ShowSheet(b.Page);
        // Fatal, because on a wrong page the control would not be found and Change would work on
        // nothing.
        ASSERT_EQ(FDialog->VisiblePage(), b.Page) << b.Key;
        QWidget *page = FDialog->Page(b.Page);
        EXPECT_EQ(Shown(page, b), b.Default ? QString::fromUtf8(b.Default) : kMaske) << b.Key;
        // The default has to be compared before this changes the control. One entry is added per
        // row, so expected[i] belongs to rows[i] in the loop after the save.
        expected << Change(page, b);
    }
    ASSERT_TRUE(Ok());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Stored(rows[i]), expected[i]) << rows[i].Key;
}

TEST_F(EinstStamm, TheNumberRangesSetTheirGenerators)
{
    const struct {
        int Page;
        const char *Generator;
    } ranges[] = {{tsKunden1, "GEN_KUNNR"}, {tsLieferanten1, "GEN_LFRNR"}, {tsMitarbeiter, "GEN_MABNR"},
                  {tsArtikel1, "GEN_ARTNR"}};
    FDialog = Dialog();
    for (const auto &range : ranges) {
        FDialog->ShowSheet(range.Page);
        auto *edit = FDialog->Page(range.Page)->findChild<QLineEdit *>(QLatin1String(range.Generator));
        ASSERT_TRUE(edit) << range.Generator;
        // The page shows the next number to be given out, which is one above the generator's
        // present value.
        EXPECT_EQ(edit->text().toInt(), Generator(range.Generator) + 1) << range.Generator;
        Type(edit, QStringLiteral("7001"));
    }
    ASSERT_TRUE(Ok());
    for (const auto &range : ranges)
        EXPECT_EQ(Generator(range.Generator), 7000) << range.Generator;
}

TEST_F(EinstStamm, TheMasterDataPagesAskTheirRights)
{
    const struct {
        int Page;
        int Right;
    } pages[] = {{tsKunden1, 0x13006}, {tsKunden2, 0x13006}, {tsLieferanten1, 0x13007},
                 {tsLieferanten2, 0x13007}, {tsArtikel1, 0x13000}, {tsArtikel2, 0x13000}};
    for (const auto &p : pages) {
        Sperren(p.Right);
        // Queued before opening, because the refusal message appears while the dialog tries to
        // show the page.
        AnswerRefusal();
        Open<QWidget>(p.Page);
        // A refused page leaves the dialog on the company page, and the page itself must not even
        // have been created.
        EXPECT_EQ(FDialog->VisiblePage(), tsFirma) << p.Page;
        EXPECT_FALSE(FDialog->PageLoaded(p.Page)) << p.Page;
        // Lifts the lock again so that the next case starts with its own right barred and no
        // other. The number goes into the statement in decimal: 0x13006 is written as 77830.
        Db.Exec(QStringLiteral("update BENRECHT set SPERRE = 'N' where IDENT = %1").arg(p.Right));
        // The row was changed directly in the database, so the rights already read have to be
        // loaded again before the next page is asked for.
        AssignURC(true).ForceRefresh();
    }
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(EinstStamm, UnknownOptionCodesAndTextsInIntegerFields)
{
    // "X" is in neither "N|F|S" nor "K|S|I|E". The two groups treat it differently, which is why
    // both are tested.
    UserSetup().WriteString(QStringLiteral("KunSuchIndexZiel"), QStringLiteral("X"));
    UserSetup().WriteString(QStringLiteral("AdrDublettenCheck"), QStringLiteral("X"));
    SysSetup().WriteString(QStringLiteral("KunFibuKtoDifferenz"), QStringLiteral("zehn"));
    auto *kunden = Open<TEinstFelderSeite>(tsKunden2);
    // This group shows an unknown code as no choice, which is what allows the "X" to survive the
    // save below.
    for (TzdCheckBox *box : kunden->Auswahl(QStringLiteral("KunSuchIndexZiel")).Boxes)
        EXPECT_FALSE(box->Checked());
    // The other pages are opened in the same dialog, so one Ok decides about the three settings
    // together.
    FDialog->ShowSheet(tsAdressen2);
    auto *adressen = static_cast<TEinstFelderSeite *>(FDialog->Page(tsAdressen2));
    const QList<TzdCheckBox *> dubletten = adressen->Auswahl(QStringLiteral("AdrDublettenCheck")).Boxes;
    EXPECT_EQ(dubletten[0]->Caption(), "Keine Prüfung");
    // Here an unknown code falls back to the first box, and saving therefore replaces "X" with its
    // code "K".
    EXPECT_TRUE(dubletten[0]->Checked());
    FDialog->ShowSheet(tsKunden1);
    auto *fibu = static_cast<TEinstFelderSeite *>(FDialog->Page(tsKunden1));
    // The text is shown as stored. As it is not edited, the save passes without a numeric
    // complaint and leaves "zehn" in place.
    EXPECT_EQ(fibu->Edit(QStringLiteral("KunFibuKtoDifferenz"))->text(), "zehn");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(UserSetting("KunSuchIndexZiel"), "X");
    EXPECT_EQ(UserSetting("AdrDublettenCheck"), "K");
    EXPECT_EQ(Setting("KunFibuKtoDifferenz"), "zehn");
}

TEST_F(EinstStamm, OnlyTheChangedFreeFieldIsWritten)
{
    // Opened before the update below, so the page still holds the old names of the other fields;
    // writing them all back on Ok would undo the other workstation's change.
    auto *page = Open<TEinstFelderSeite>(tsKunden2);
    // Another workstation renames the other fields meanwhile.
    Db.Exec(QStringLiteral("update SETUP set WERT = 'Anderswo' where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL "
                           "starting with 'KunFreifeld' and SCHLUESSEL <> 'KunFreifeld3'"));
    Type(page->Edit(QStringLiteral("KunFreifeld3")), QStringLiteral("Händler neu"));
    ASSERT_TRUE(Ok());
    // The distinct select gives one row only if none of the other fields was written; a single old
    // name put back would add a second value.
    EXPECT_EQ(Db.Column(QStringLiteral("select distinct WERT from SETUP where BENUTZERKUERZEL = 'SYS' and "
                                       "SCHLUESSEL starting with 'KunFreifeld' and SCHLUESSEL <> 'KunFreifeld3'")),
              QStringList{"Anderswo"});
    // Looks at the table itself, like the check above, so the result does not depend on values the
    // setup objects already hold.
    EXPECT_EQ(Db.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = "
                                      "'KunFreifeld3'"))
                  .toString(),
              "Händler neu");
}

TEST_F(EinstStamm, UserSettingsDifferPerUserCompanySettingsDoNot)
{
    auto *page = Open<TEinstFelderSeite>(tsKunden2);
    // One field from each store on the same page: KunFltMaxQuestion is kept per user, KunFreifeld1
    // for the company.
    Type(page->Edit(QStringLiteral("KunFltMaxQuestion")), QStringLiteral("50"));
    Type(page->Edit(QStringLiteral("KunFreifeld1")), QStringLiteral("Stammkunde"));
    ASSERT_TRUE(Ok());
    SetSetupUser(QStringLiteral("ABC"));
    // Switches back to the fixture's user even if the test ends early, so later tests do not work
    // with the settings of ABC.
    const auto back = qScopeGuard([] { SetSetupUser(QStringLiteral("TST")); });
    // Opened again so that the page loads its values for the new user.
    page = Open<TEinstFelderSeite>(tsKunden2);
    // The 50 belongs to the first user. ABC has stored nothing for this key and therefore gets the
    // default of 200.
    EXPECT_EQ(page->Edit(QStringLiteral("KunFltMaxQuestion"))->text(), "200");
    EXPECT_EQ(page->Edit(QStringLiteral("KunFreifeld1"))->text(), "Stammkunde");
}

} // namespace
