// Text blocks put into input fields: the field names the subgroups go by,
// writing into one-line fields and memos, the window "Auswahlliste" on the
// customer window's name field (groups made on the first opening, taking a
// block, hot keys, renaming, deleting and moving), and the pop-up list under
// the field. A real company database; rows by SQL, questions scripted.

#include "adressenfenstertest.h"

#include "addresses/kundenfrm.h"
#include "addresses/textbausauswahl.h"
#include "addresses/textbausfrm.h"
#include "addresses/textbauspopup.h"
#include "forms/zndbedits.h"
#include "forms/zndbtree.h"
#include "model/adressen.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

// The break is a CRLF on purpose: a one-line field must show it as a single space, a memo as a
// plain \n, so the same constant has two expected results below.
const QString kZweiZeilen = QStringLiteral("Mit freundlichen Grüßen\r\nIhr Team");

// Every test starts with one customer in the database and drives the real windows on it. Rows are
// written through the program's own provider, and a message box is answered from a script, so its
// answer has to be queued in Answers before the call that raises it. The text functions get the
// customer window, not a field: the field with the focus is the target, which is why the tests set
// the focus before each call.
class Textbausteine : public TAdressenFensterTest {
protected:
    void SetUp() override
    {
        TAdressenFensterTest::SetUp();
        Kunde = Db.Adresse(QStringLiteral("1001"), QStringLiteral("K"));
        // A name that is not empty lets the tests show that selected text is replaced and not
        // merely added to.
        Db.Exec(QStringLiteral("update ADRESSEN set NAME='Alt' where LFDNR=%1").arg(Kunde));
    }
    void TearDown() override
    {
        // The pop-up list is a top-level widget of its own, so it is looked for here and closed
        // before the base class takes down windows and database. The loop runs over a copy of the
        // widget list, which closing does not change.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmTextbausPopup *>(w))
                w->close();
        TAdressenFensterTest::TearDown();
    }
    // The customer window with the focus in the name field.
    TfrmKunden *KundenMitFokus()
    {
        auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, Kunde, false);
        EXPECT_TRUE(kunden);
        kunden->dbedtName->setFocus();
        return kunden;
    }
    // Returns the LFDNR of a group, or 0 when there is none. Without vater only top-level groups
    // match; with it, only direct children of the top-level group of that name, so Gruppe("NAME",
    // "Kunde") never finds a "NAME" elsewhere in the tree. The inner arg() fills in the parent's
    // name before the outer one sees the text, so both can use %1.
    int Gruppe(const QString &name, const QString &vater = QString())
    {
        return Db.Value(QStringLiteral("select LFDNR from TBGRUP where GRUPPE='%1' and %2")
                            .arg(name, vater.isEmpty() ? QStringLiteral("VATERLFDNR is null")
                                                       : QStringLiteral("VATERLFDNR=(select LFDNR from TBGRUP "
                                                                        "where GRUPPE='%1' and VATERLFDNR is null)")
                                                             .arg(vater)))
            .toInt();
    }
    // Rows by SQL in the program's transaction, also while windows are open.
    void Sql(const QString &sql) { ExecBound(Db.Provider(), sql); }
    // Inserts a block and returns its LFDNR; gruppe 0 stores null, a block without group. The
    // texts are set between quotes as they are, so they must not contain an apostrophe. Unless a
    // test passes a description, all blocks are called "x".
    int Block(int gruppe, const QString &text, const QString &hotkey = QString(), const QString &bezeichnung = "x")
    {
        const int lfdnr = Db.NewLfdnr();
        Sql(QStringLiteral("insert into TEXTBAUS (LFDNR, TBGRUPLFDNR, HOTKEY, BEZEICHNUNG, TEXTUNFORMATIERT) "
                               "values (%1, %2, '%3', '%4', '%5')")
                    .arg(lfdnr)
                    .arg(gruppe ? QString::number(gruppe) : QStringLiteral("null"), hotkey, bezeichnung, text));
        return lfdnr;
    }
    // The group "Kunde" (when missing) with its subgroup "NAME", made by SQL.
    int NameGruppe()
    {
        if (Gruppe(QStringLiteral("Kunde")) == 0)
            Sql(QStringLiteral("insert into TBGRUP (LFDNR, GRUPPE) values (%1, 'Kunde')").arg(Db.NewLfdnr()));
        // Inserted without looking for an existing row, so call this once per test: a second
        // "NAME" below "Kunde" would make the lookup by name ambiguous.
        Sql(QStringLiteral("insert into TBGRUP (LFDNR, VATERLFDNR, GRUPPE) values (%1, %2, 'NAME')")
                    .arg(Db.NewLfdnr())
                    .arg(Gruppe(QStringLiteral("Kunde"))));
        return Gruppe(QStringLiteral("NAME"), QStringLiteral("Kunde"));
    }
    // Only a visible pop-up counts, since a closed one can still be among the top-level widgets
    // until it is deleted.
    static TfrmTextbausPopup *Popup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *popup = qobject_cast<TfrmTextbausPopup *>(w); popup && popup->isVisible())
                return popup;
        return nullptr;
    }

    // LFDNR of the customer made in SetUp; not to be confused with the text group "Kunde".
    int Kunde = 0;
};

} // namespace

// The data field wins over the object name: "dbedtName" bound to NAME gives "NAME", not "Name".
// Without a data field the object name is used less its prefix, whatever the prefix's case
// ("EDTplz" gives "plz"), and a name without prefix stays whole ("Telefon"). A field without any
// name gives an empty result, and so does a label, even though "edtLabel" looks like an input
// field's name.
TEST_F(Textbausteine, TheFieldNameOfAnInputField)
{
    QWidget fenster;
    TzdDataSource quelle;
    const auto dbedit = [&](const char *name, const char *feld) {
        return NewDBEdit(&fenster, &quelle, QLatin1String(name), QLatin1String(feld));
    };
    const auto memo = [&](const char *name, const char *feld) {
        auto *m = new TZNDBMemo(&fenster);
        m->setObjectName(QLatin1String(name));
        m->SetDataField(QLatin1String(feld));
        return m;
    };
    const auto plain = [&](const char *name) {
        auto *e = new QLineEdit(&fenster);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    auto *label = new QLabel(&fenster);
    label->setObjectName(QStringLiteral("edtLabel"));
    const std::pair<QWidget *, const char *> faelle[] = {
        {dbedit("dbedtName", "NAME"), "NAME"},   {dbedit("dbedtOrt", ""), "Ort"},
        {dbedit("EDTplz", ""), "plz"},           {dbedit("Telefon", ""), "Telefon"},
        {memo("memBemerkung", "BEMERKUNG"), "BEMERKUNG"}, {memo("dbmemNotiz", ""), "Notiz"},
        {memo("memText", ""), "Text"},           {plain("edtFltName"), "FltName"},
        {plain("cbxName"), "Name"},              {new QPlainTextEdit(&fenster), ""},
        {label, ""}};
    for (const auto &[feld, name] : faelle)
        EXPECT_EQ(GetEditFieldname(feld), QLatin1String(name)) << feld->objectName().toStdString();
    EXPECT_FALSE(IsEingabefeld(label));
}

TEST_F(Textbausteine, WritingIntoOneLineFieldsAndMemos)
{
    QWidget fenster;
    auto *zeile = new QLineEdit(QStringLiteral("Gruß: X!"), &fenster);
    auto *memo = new QPlainTextEdit(QStringLiteral("A"), &fenster);
    // Selects the "X" at index 6, so the text has to land between "Gruß: " and "!" and replace
    // just that character.
    zeile->setSelection(6, 1);
    // The blanks in front and the line break at the end must be gone in the result, while the CRLF
    // in the middle becomes one space.
    WriteText(zeile, QStringLiteral("  ") + kZweiZeilen + QStringLiteral("\n"));
    EXPECT_EQ(zeile->text(), u"Gruß: Mit freundlichen Grüßen Ihr Team!");
    // QLineEdit::setText() clears this flag, so the check fails if the text is set as a whole
    // instead of being inserted like typing.
    EXPECT_TRUE(zeile->isModified());
    // A new QPlainTextEdit has its cursor at the start; without this the block would go in front
    // of the "A".
    memo->moveCursor(QTextCursor::End);
    WriteText(memo, kZweiZeilen);
    EXPECT_EQ(memo->toPlainText(), u"AMit freundlichen Grüßen\nIhr Team");

    // Read-only or disabled fields take nothing.
    zeile->setText(QStringLiteral("fest"));
    zeile->setReadOnly(true);
    WriteText(zeile, QStringLiteral("x"));
    memo->setEnabled(false);
    WriteText(memo, QStringLiteral("x"));
    EXPECT_EQ(zeile->text(), u"fest");
    EXPECT_EQ(memo->toPlainText(), u"AMit freundlichen Grüßen\nIhr Team");

    // A data-aware field starts its row's edit; the text is saved with the row.
    auto *kunden = KundenMitFokus();
    kunden->dbedtName->selectAll();
    WriteText(kunden->dbedtName, kZweiZeilen);
    // Nobody called Edit() here: writing into the field alone has to bring the row into edit
    // state, or DoPost() would have nothing to save.
    EXPECT_EQ(kunden->Adresse()->State(), TDataSetState::dsEdit);
    kunden->DoPost();
    EXPECT_EQ(Db.Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=%1").arg(Kunde)).toString(),
              u"Mit freundlichen Grüßen Ihr Team");
}

TEST_F(Textbausteine, TheListMakesTheGroupsAndPutsTheBlockIntoTheNameField)
{
    // Made before any group exists, to see that the first opening puts such a block into
    // "Allgemein".
    const int ohneGruppe = Block(0, QStringLiteral("ohne Gruppe"));
    auto *kunden = KundenMitFokus();
    TextbausteinAuswahl(*kunden, QString());
    auto *liste = Fenster<TfrmTextbaus>();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->KontextGruppe(), u"Kunde");
    // Ordering by LFDNR also checks that the groups were made in the order of DefaultGruppen().
    EXPECT_EQ(Db.Column(QStringLiteral("select GRUPPE from TBGRUP where VATERLFDNR is null order by LFDNR")),
              TCustomTBGrup::DefaultGruppen());
    const int name = Gruppe(QStringLiteral("NAME"), QStringLiteral("Kunde"));
    ASSERT_NE(name, 0);
    // The list opens on the subgroup of the focused field, not on the window's group above it.
    EXPECT_EQ(liste->Gruppen().Get_LFDNR(), name);
    EXPECT_EQ(Db.Value(QStringLiteral("select TBGRUPLFDNR from TEXTBAUS where LFDNR=%1").arg(ohneGruppe)).toInt(),
              Gruppe(QStringLiteral("Allgemein")));
    EXPECT_FALSE(kunden->isEnabled()); // the caller waits for its dialog
    liste->close();
    FensterSchliessen();

    // Again: the block of the subgroup into the one-line field, then the window closes.
    Block(name, kZweiZeilen);
    // The former customer window was closed, so its pointer must not be used any further; a new
    // one is fetched.
    kunden = KundenMitFokus();
    kunden->dbedtName->selectAll();
    TextbausteinAuswahl(*kunden, QString());
    liste = Fenster<TfrmTextbaus>();
    ASSERT_TRUE(liste);
    // The 12 are the default groups and the subgroup "NAME" from the first opening; a second
    // "NAME" would make it 13.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from TBGRUP")), 12); // nothing made twice
    ASSERT_EQ(liste->Texte().GetCount(), 1);
    EXPECT_TRUE(liste->actUebernehmen->isEnabled());
    liste->actUebernehmen->trigger();
    // Carries out pending deleteLater() calls, which otherwise wait for the event loop; until then
    // the closed list could still be found as an open window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenster<TfrmTextbaus>());
    EXPECT_EQ(kunden->dbedtName->text(), u"Mit freundlichen Grüßen Ihr Team");

    // An empty block says where the text belongs, and puts nothing.
    Sql(QStringLiteral("update TEXTBAUS set TEXTUNFORMATIERT=null"));
    kunden->dbedtName->setFocus();
    TextbausteinAuswahl(*kunden, QString());
    Answers.Answer(mrOk, QStringLiteral("Es ist kein Text zum Einfügen vorhanden."));
    Fenster<TfrmTextbaus>()->Uebernehmen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kunden->dbedtName->text(), u"Mit freundlichen Grüßen Ihr Team");

    // Without an input field in focus.
    kunden->pgcMain->setFocus();
    // The two answers are used up in order: the first belongs to TextbausteinAuswahl, the second,
    // shorter one to SimpleTextbausteinAuswahl.
    Answers.Answer(mrOk, QStringLiteral("Auswahlliste kann nicht aufgerufen werden, da kein Eingabeelement aktiv ist."))
        .Answer(mrOk, QStringLiteral("Auswahlliste kann nicht aufgerufen werden"));
    TextbausteinAuswahl(*kunden, QString());
    SimpleTextbausteinAuswahl(*kunden, QString());
    EXPECT_FALSE(Fenster<TfrmTextbaus>());
}

// Two blocks share the letter a, once small and once capital, so Ctrl+A has to choose between
// them; the descriptions "1" to "3" follow the order of insertion, which leaves no doubt that
// "erster" is shown first.
TEST_F(Textbausteine, HotKeysTakeTheFirstShownBlock)
{
    const int name = NameGruppe();
    Block(name, QStringLiteral("erster"), QStringLiteral("a"), QStringLiteral("1"));
    Block(name, QStringLiteral("zweiter"), QStringLiteral("A"), QStringLiteral("2"));
    Block(name, QStringLiteral("kopiert nicht"), QStringLiteral("c"), QStringLiteral("3"));
    auto *kunden = KundenMitFokus();
    kunden->dbedtName->selectAll();
    TextbausteinAuswahl(*kunden, QString());
    auto *liste = Fenster<TfrmTextbaus>();
    ASSERT_TRUE(liste);
    // Keyboard focus takes effect only in the active window, so the test waits for activation
    // before it sets the focus and sends keys.
    QApplication::setActiveWindow(liste);
    ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
    // Moves away from the first row, so that a search for a missing key that jumps to the start
    // would be noticed.
    liste->Texte().Last();
    const qint64 aktuell = liste->Texte().Get_LFDNR();
    liste->dbmemText->setFocus();

    // A key without block is consumed and changes nothing.
    QTest::keyClick(liste->dbmemText, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(liste->Texte().Get_LFDNR(), aktuell);
    ASSERT_EQ(Fenster<TfrmTextbaus>(), liste);
    // Ctrl+C in the memo is a hot key, not a copy.
    QTest::keyClick(liste->dbmemText, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kunden->dbedtName->text(), u"kopiert nicht");
    EXPECT_FALSE(Fenster<TfrmTextbaus>());

    kunden->dbedtName->setFocus();
    kunden->dbedtName->selectAll();
    TextbausteinAuswahl(*kunden, QString());
    liste = Fenster<TfrmTextbaus>();
    ASSERT_TRUE(liste);
    QApplication::setActiveWindow(liste);
    ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
    // The same keys must work from the grid as well, where Ctrl+A would normally select all rows.
    QWidget *grid = liste->fraTexte->GridControl();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(kunden->dbedtName->text(), u"erster");
}

TEST_F(Textbausteine, GroupsAreRenamedDeletedAndFilledByDragging)
{
    auto *kunden = KundenMitFokus();
    TextbausteinAuswahl(*kunden, QString());
    auto *liste = Fenster<TfrmTextbaus>();
    ASSERT_TRUE(liste);
    const int name = Gruppe(QStringLiteral("NAME"), QStringLiteral("Kunde"));
    // Inserted by SQL while the list is open, so it is expected in the list only after the group
    // is located again below.
    const int block = Block(name, QStringLiteral("Block"));
    const int kundeGruppe = Gruppe(QStringLiteral("Kunde"));
    const int allgemein = Gruppe(QStringLiteral("Allgemein"));
    TZNDBTree &baum = *liste->dxdbtTBGrup;

    // The default groups and the window's group keep their names; a subgroup or an own group does not.
    Sql(QStringLiteral("insert into TBGRUP (LFDNR, GRUPPE) values (%1, 'Eigene')").arg(Db.NewLfdnr()));
    const std::pair<int, bool> aenderbar[] = {
        {kundeGruppe, false}, {allgemein, false}, {name, true}, {Gruppe(QStringLiteral("Eigene")), true}};
    for (const auto &[gruppe, ja] : aenderbar)
        EXPECT_EQ(liste->GruppeAenderbar(gruppe), ja) << gruppe;

    ASSERT_TRUE(baum.Locate(kundeGruppe));
    Answers.Answer(mrOk, QStringLiteral("Die Vorgaben können nicht geändert werden."));
    // F2 on a default group must end in the message; the missing line edit inside the tree shows
    // that no editing was started.
    QTest::keyClick(&baum, Qt::Key_F2);
    EXPECT_FALSE(baum.findChild<QLineEdit *>());

    ASSERT_TRUE(baum.Locate(name));
    QTest::keyClick(&baum, Qt::Key_F2);
    auto *editor = baum.findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("NAMEN"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Gives work queued after Return, and anything that work queues in turn, a few passes of the
    // event loop before the row is read back.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Db.Value(QStringLiteral("select GRUPPE from TBGRUP where LFDNR=%1").arg(name)).toString(), u"NAMEN");

    // A block dropped on a group moves into it; the group becomes the current one.
    ASSERT_TRUE(baum.Locate(name)); // the group whose blocks are shown
    ASSERT_EQ(liste->Texte().GetCount(), 1);
    liste->BlockInGruppe(block, allgemein);
    EXPECT_EQ(Db.Value(QStringLiteral("select TBGRUPLFDNR from TEXTBAUS where LFDNR=%1").arg(block)).toInt(),
              allgemein);
    EXPECT_EQ(liste->Gruppen().Get_LFDNR(), allgemein);
    // "Allgemein" had no blocks until now, so the 1 is the moved block and shows that the list has
    // followed the new current group.
    ASSERT_EQ(liste->Texte().GetCount(), 1);
    // "Neu" starts a block in the current group; without description it is described by its text.
    liste->actTBNew->trigger();
    ASSERT_EQ(liste->Texte().State(), TDataSetState::dsInsert);
    // BEZEICHNUNG is left unset; Post() fills it from the text, with the line break turned into
    // one backslash: "neu", CRLF, "da" becomes "neu\da".
    liste->Texte().Set_TEXTUNFORMATIERT(QStringLiteral("neu\r\nda"));
    liste->Texte().Post();
    EXPECT_EQ(Db.Column(QStringLiteral("select BEZEICHNUNG from TEXTBAUS where TBGRUPLFDNR=%1 order by LFDNR")
                            .arg(allgemein)),
              (QStringList{QStringLiteral("x"), QStringLiteral("neu\\da")}));

    // A subgroup moves below another group, never below itself; a default group stays.
    Answers.Answer(mrOk, QStringLiteral("Eine vorgegebene Gruppe kann nicht verschoben werden."));
    EXPECT_FALSE(liste->GruppeZiehen(kundeGruppe));
    // No answer is queued for this call, as dragging a subgroup raises no message.
    EXPECT_TRUE(liste->GruppeZiehen(name));
    liste->GruppeVerschieben(name, allgemein);
    EXPECT_EQ(Db.Value(QStringLiteral("select VATERLFDNR from TBGRUP where LFDNR=%1").arg(name)).toInt(), allgemein);
    // "Allgemein" is by now the parent of this group. Carrying out the move would close a ring
    // without a root, so the parent must stay null.
    liste->GruppeVerschieben(allgemein, name);
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select VATERLFDNR from TBGRUP where LFDNR=%1").arg(allgemein)));

    // "Neu" below the current group; "Löschen" takes the subgroups along, also of a default group.
    ASSERT_TRUE(baum.Locate(kundeGruppe));
    Answers.AnswerInput(QStringLiteral("ORT"), QStringLiteral("Gruppe"));
    liste->NeueGruppe();
    EXPECT_NE(Gruppe(QStringLiteral("ORT"), QStringLiteral("Kunde")), 0);
    // Located again because "Löschen" works on the current group, which need not be "Kunde" after
    // a new group was made.
    ASSERT_TRUE(baum.Locate(kundeGruppe));
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Gruppe Kunde wirklich löschen?"));
    liste->GruppeLoeschen();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from TBGRUP where GRUPPE in ('Kunde', 'ORT')")), 0);
    // The tree must match the whole table, including "Eigene", which was inserted by SQL while the
    // tree was open. The renamed "NAMEN" survives because it was moved below "Allgemein" before
    // "Kunde" was deleted.
    EXPECT_EQ(baum.ItemCount(), Db.Count(QStringLiteral("select count(*) from TBGRUP")));
}

TEST_F(Textbausteine, ThePopUpListUnderTheField)
{
    // Without the field's subgroup nothing shows.
    auto *kunden = KundenMitFokus();
    Sql(QStringLiteral("insert into TBGRUP (LFDNR, GRUPPE) values (%1, 'Kunde')").arg(Db.NewLfdnr()));
    SimpleTextbausteinAuswahl(*kunden, QString());
    EXPECT_FALSE(Popup());
    FensterSchliessen();

    // "Kunde" exists already from the first part, so only "NAME" is added here.
    const int name = NameGruppe();
    // Numbers are padded to two digits, "Text 00" to "Text 29", so that sorting by text gives the
    // same order as counting.
    for (int i = 0; i < 30; ++i)
        Block(name, QStringLiteral("Text %1").arg(i, 2, 10, QLatin1Char('0')));
    Block(name, QStringLiteral("   "));
    // Inserted last but expected first: all descriptions are "x", so the order comes from the
    // text.
    Block(name, QStringLiteral("A-Zeile\r\nzweite"));
    kunden = KundenMitFokus();
    kunden->dbedtName->selectAll();
    SimpleTextbausteinAuswahl(*kunden, QString());
    TfrmTextbausPopup *popup = Popup();
    ASSERT_TRUE(popup);
    // 30 numbered blocks and "A-Zeile" make 31; the block of three blanks is the 33rd less one
    // that is left out.
    ASSERT_EQ(popup->count(), 31); // the blank block has no entry
    // An entry shows a line break as a backslash, but the field below gets a space: the display
    // text is not what is inserted.
    EXPECT_EQ(popup->item(0)->text(), u"A-Zeile\\zweite");
    EXPECT_EQ(popup->item(1)->text(), u"Text 00");
    EXPECT_EQ(popup->currentRow(), 0);
    // The height stops at 20 rows plus 10 pixels, although there are 31 entries; the rest is
    // reached by scrolling.
    EXPECT_EQ(popup->height(), 20 * popup->sizeHintForRow(0) + 10);
    EXPECT_EQ(popup->width(), kunden->dbedtName->width());
    // The list starts at the field's lower edge, in screen coordinates because it is a window of
    // its own.
    EXPECT_EQ(popup->geometry().top(), kunden->dbedtName->mapToGlobal(QPoint(0, kunden->dbedtName->height())).y());
    // Return takes the current row, which is row 0 right after opening, and closes the list.
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(kunden->dbedtName->text(), u"A-Zeile zweite");
    EXPECT_FALSE(Popup());

    // A read-only field gets no list.
    kunden->dbedtName->setReadOnly(true);
    SimpleTextbausteinAuswahl(*kunden, QString());
    EXPECT_FALSE(Popup());
}
