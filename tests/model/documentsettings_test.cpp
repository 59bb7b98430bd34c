// The small tables around the documents: print forms with their printer
// rows and temporary file names, payment and delivery methods, text blocks
// and their group tree, and the staged imported orders.

#include "documentfixture.h"

#include "base/dberror.h"
#include "base/zndb.h"
#include "model/btobj.h"
#include "model/filtersource.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace {

class DocumentSettings : public TDocumentFixture {
protected:
    // Only the module code has its quotes doubled, so O'Kun goes in as 'O''Kun'; type and sorting
    // must come without quotes.
    void AddForm(int lfdnr, const char *modul, const char *typ, const char *sortierung)
    {
        Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, SORTIERUNG) values (%1, '%2', '%3', '%4')")
                 .arg(lfdnr)
                 .arg(QString::fromLatin1(modul).replace(u'\'', QStringLiteral("''")), QLatin1String(typ),
                      QLatin1String(sortierung)));
    }
};

// Creates the file empty. ASSERT_TRUE needs a function returning void, and a failure leaves only
// this function, not the calling test.
void SettingsTouch(const QString &file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST_F(DocumentSettings, PrintFormsAndTheirPrinterRows)
{
    // Forms 1 and 2 share module and type and differ in their sorting, "B" and "a", so the search
    // by sorting has to tell them apart.
    AddForm(1, "AtrLRG", "E", "B");
    AddForm(2, "AtrLRG", "E", "a");
    AddForm(3, "Art", "X", "1");
    AddForm(4, "O'Kun", "L", "1");
    // Form 2 gets two dependents, the link from form 1 and printer row 80; both are checked after
    // form 2 is deleted at the end.
    Exec(QStringLiteral("update DRUCKFORMULAR set FORMULARLINK=2 where LFDNR=1"));
    Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (70, 'TST', 'Test')"));
    Exec(QStringLiteral("insert into DRUCKFORMULARPRINTER (LFDNR, DRUCKFORMULARLFDNR, BENUTZERLFDNR, TREIBER) values "
                        "(80, 2, 70, 'PDF')"));

    TZNObjHandle<TDruckformular> formulare = TDruckformular::GetObjHandle();
    formulare->Set_FltModul(QStringLiteral("AtrLRG"));
    formulare->Set_FltTyp(QStringLiteral("E"));
    EXPECT_EQ(Selected(*formulare), (QList<int>{1, 2}));
    // Selected has walked to the end of the rows, yet form 2 is found, so the search does not
    // depend on the current position.
    EXPECT_TRUE(formulare->FindSortierung(QStringLiteral("A"))); // case ignored
    EXPECT_EQ(formulare->Get_LFDNR(), 2);
    EXPECT_EQ(formulare->Get_clcMODULTEXT(), QStringLiteral("Etikett <AtrLRG>"));
    EXPECT_FALSE(formulare->FindSortierung(QStringLiteral("Z")));
    // A failed search leaves the current record where it was.
    EXPECT_EQ(formulare->Get_LFDNR(), 2);
    // A quote is part of the module code searched for.
    formulare->InitFilter();
    // InitFilter came first because the type filter "E" would still apply and hide form 4, which
    // has type "L".
    formulare->Set_FltModul(QStringLiteral("O'Kun"));
    EXPECT_EQ(Selected(*formulare), QList<int>{4});
    EXPECT_EQ(formulare->Get_clcMODULTEXT(), QStringLiteral("Liste <O'Kun>"));
    formulare->InitFilter();
    ASSERT_TRUE(formulare->OpenLfdnr(3));
    // The text is the type's name, a blank and the module in angle brackets. Type "X" has no name,
    // so the leading blank remains.
    EXPECT_EQ(formulare->Get_clcMODULTEXT(), QStringLiteral(" <Art>"));

    // A new form.
    formulare->OpenEmpty();
    formulare->Insert();
    formulare->Set_MODUL(QStringLiteral("Kun"));
    formulare->Set_TYP(QStringLiteral("K"));
    formulare->Post();
    // Only module and type were set. In SQL one NULL makes the whole joined text NULL, so the
    // match also proves that each of the five columns got a value.
    EXPECT_EQ(Column(QStringLiteral("select AUSDRUCKE || AUSGABE || READONLY || EMAILANLAGENAME || EMAILANLAGETYP from "
                                    "DRUCKFORMULAR where MODUL='Kun'")),
              QStringList{QStringLiteral("1SNAnlagePDF")});

    // The printer rows of a user and form.
    TZNObjHandle<TDruckformularPrinter> drucker = TDruckformularPrinter::GetObjHandle();
    drucker->Set_FltDruckformularLfdnr(2);
    drucker->Set_FltBenutzerLfdnr(70);
    EXPECT_EQ(Selected(*drucker), QList<int>{80});
    // The form filter stays at 2 while the user changes, so an empty result shows that both
    // conditions must hold together.
    drucker->Set_FltBenutzerLfdnr(71);
    EXPECT_TRUE(Selected(*drucker).isEmpty());

    // Deleting a form takes its printer rows and the links to it.
    ASSERT_TRUE(formulare->OpenLfdnr(2));
    // Delete works on the current record, hence the ASSERT on opening form 2 before it.
    formulare->Delete();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULARPRINTER")), 0);
    EXPECT_TRUE(Value(QStringLiteral("select FORMULARLINK from DRUCKFORMULAR where LFDNR=1")).isNull());
}

// The name is module plus type, "Kun" and "L", with a number added when it is taken. The test
// creates files under these names itself and has to remove them again.
TEST_F(DocumentSettings, TemporaryFormNamesInAPrivateFolder)
{
    AddForm(1, "Kun", "L", "1");
    TZNObjHandle<TDruckformular> formular = TDruckformular::GetObjHandle();
    formular->OpenEmpty();
    EXPECT_TRUE(formular->GetTmpFormularname().isEmpty()); // no current form
    ASSERT_TRUE(formular->OpenLfdnr(1));
    const QString base = formular->GetTmpFormularname();
    const QFileInfo folder(QFileInfo(base).path());
    EXPECT_EQ(QFileInfo(base).fileName(), QStringLiteral("KunL"));
    EXPECT_TRUE(folder.isDir());
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Masks out the owner's rights and expects none of the six group and other bits to be left.
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());

    // Either file of a name makes it taken; the ".llp" file does not.
    SettingsTouch(base + QStringLiteral(".lld"));
    // KunL.lld takes the plain name, so the answer is KunL1. Next KunL1.lls takes that one too,
    // while KunL2.llp does not count, which gives KunL2.
    EXPECT_EQ(formular->GetTmpFormularname(), base + u'1');
    SettingsTouch(base + QStringLiteral("1.lls"));
    SettingsTouch(base + QStringLiteral("2.llp"));
    EXPECT_EQ(formular->GetTmpFormularname(), base + u'2');
    for (const QString &file : {base + QStringLiteral(".lld"), base + QStringLiteral("1.lls"),
                                base + QStringLiteral("2.llp")})
        QFile::remove(file);
    // With the files gone the plain name comes back: the number is found anew from the files
    // present, and asking for a name reserves nothing.
    EXPECT_EQ(formular->GetTmpFormularname(), base);
}

TEST_F(DocumentSettings, PaymentAndDeliveryMethods)
{
    Exec(QStringLiteral("insert into ZAHLWEISE (LFDNR, ZAHLWEISE, ATRFUSSTEXT) values (1, 'Überweisung', 'Zahlbar')"));
    Exec(QStringLiteral("insert into ZAHLWEISE (LFDNR, ZAHLWEISE) values (2, 'Bar')"));
    TZNObjHandle<TZahlweise> zahlweise = TZahlweise::GetObjHandle();
    // Stored with a capital Ü and searched with a small one, so the filter ignores case for
    // umlauts too.
    zahlweise->Set_FltZahlweise(QStringLiteral("überweisung"));
    EXPECT_EQ(Selected(*zahlweise), QList<int>{1});
    EXPECT_EQ(zahlweise->Get_ATRFUSSTEXT(), QStringLiteral("Zahlbar"));

    // A second method of one name is refused with the database's typed error.
    Exec(QStringLiteral("insert into LIEFERART (LFDNR, LIEFERART) values (1, 'Post')"));
    TZNObjHandle<TLieferart> lieferart = TLieferart::GetObjHandle();
    lieferart->OpenEmpty();
    lieferart->Insert();
    lieferart->Set_LIEFERART(QStringLiteral("Post"));
    try {
        lieferart->Post();
        // Without FAIL the test would pass silently if Post threw nothing.
        FAIL() << "a second delivery method Post was stored";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(IsUniqueException(e));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("LIEFERART_UK"))) << e.Message().toStdString();
    }
    // The refused record is not discarded; the object is still inserting after the error.
    EXPECT_EQ(lieferart->State(), TDataSetState::dsInsert);
}

TEST_F(DocumentSettings, TextBlockGroupTree)
{
    TZNObjHandle<TTBGrup> gruppen = TTBGrup::GetObjHandle();
    gruppen->SetDefaults(true);
    // Reading by record number also checks that the default groups were written in list order,
    // with no parent.
    EXPECT_EQ(Column(QStringLiteral("select GRUPPE from TBGRUP where VATERLFDNR is null order by LFDNR")),
              TCustomTBGrup::DefaultGruppen());
    // Parent 0 stands for a top-level group, whose VATERLFDNR is NULL in the table.
    ASSERT_TRUE(gruppen->FindGruppe(QStringLiteral("Kunde"), 0));
    const int kunde = gruppen->Get_LFDNR();

    // Case is ignored, Latin-1 letters fold as in the database; the parent counts.
    gruppen->AddGruppe(QStringLiteral("Ärger"), kunde);
    gruppen->Open();
    EXPECT_TRUE(gruppen->FindGruppe(QStringLiteral("äRGER"), kunde));
    EXPECT_FALSE(gruppen->FindGruppe(QStringLiteral("Ärger"), 0));
    EXPECT_TRUE(gruppen->FindGruppe(QStringLiteral("allgemein"), 0));
    EXPECT_FALSE(gruppen->FindGruppe(QStringLiteral("Allgemein"), kunde));
    // Differs from the stored group only in case, so under the same parent nothing is added and
    // the count stays 1.
    gruppen->AddGruppe(QStringLiteral("ärger"), kunde); // there already
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TBGRUP where VATERLFDNR=%1").arg(kunde)), 1);

    // Only into an empty table, or only the missing ones.
    Exec(QStringLiteral("delete from TBGRUP where not GRUPPE='Kunde'"));
    // One remaining row is enough for true to add nothing. With false the ten missing groups are
    // added, which makes 11, and Kunde is not doubled.
    gruppen->SetDefaults(true);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TBGRUP")), 1);
    gruppen->SetDefaults(false);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TBGRUP")), 11);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from TBGRUP where GRUPPE='Kunde'")), 1);
}

TEST_F(DocumentSettings, TextBlocksDescribedByTheirText)
{
    Exec(QStringLiteral("insert into TBGRUP (LFDNR, GRUPPE) values (5, 'Allgemein')"));
    TZNObjHandle<TTextbaus> texte = TTextbaus::GetObjHandle();
    texte->OpenEmpty();
    struct TCase {
        const char *Bezeichnung;
        const char *Text;
        const char *Expected;
    } cases[] = {
        {"", "  Erste Zeile\r\nzweite Zeile\r\n", "Erste Zeile\\zweite Zeile"},
        {"  ", "Eine\nZeile", "Eine\\Zeile"},
        {"Eigene", "Text", "Eigene"},
    };
    // A blank description is built from the text: outer blanks and the final line break go, and
    // each inner break, CRLF or LF, becomes one backslash. A description that was set, like
    // "Eigene", is kept.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Expected);
        texte->Insert();
        EXPECT_EQ(texte->Get_TBGRUPLFDNR(), 0); // no group filter: no group
        texte->Set_BEZEICHNUNG(QString::fromLatin1(c.Bezeichnung));
        texte->Set_TEXTUNFORMATIERT(QString::fromLatin1(c.Text));
        texte->Post();
        EXPECT_EQ(texte->Get_BEZEICHNUNG(), QString::fromLatin1(c.Expected));
    }
    // Cut to the column's width; a new block lands in the group shown.
    texte->Set_FltTBGrupLfdnr(5);
    texte->Open();
    texte->Insert();
    EXPECT_EQ(texte->Get_TBGRUPLFDNR(), 5);
    // No description is set here, so it comes from the 200 characters of text and is cut to 120 on
    // posting.
    texte->Set_TEXTUNFORMATIERT(QString(200, u'x'));
    texte->Post();
    EXPECT_EQ(Value(QStringLiteral("select char_length(BEZEICHNUNG) from TEXTBAUS where TBGRUPLFDNR=5")).toInt(), 120);
}

TEST_F(DocumentSettings, ImportedOrders)
{
    AddAuftrag(9, "A", 2, QStringLiteral("9"));
    // Order 1 is taken over and linked to document 9, and its number has blanks around it. Order 2
    // has no mark at all, and its source differs from S1 only in case.
    Exec(QStringLiteral("insert into IMPAUFTRAG (LFDNR, ART, AUFTRAGNR, HERKUNFT, DATUM, UEBERNOMMEN, AUFTRAGLFDNR, "
                        "XMLDATA) values (1, 'A', ' ab-1 ', 'S1', '2024-05-01 00:00', 'J', 9, '<xml/>')"));
    Exec(QStringLiteral("insert into IMPAUFTRAG (LFDNR, ART, AUFTRAGNR, HERKUNFT, DATUM) values "
                        "(2, 'A', 'AB-2', 's1', '2024-05-01 14:00')"));

    TZNObjHandle<TImpAuftragNoData> importe = TImpAuftragNoData::GetObjHandle();
    importe->Open();
    // The XML texts are never read.
    const QString select = importe->ZNDBQuery().Get_Commandtext().toUpper();
    // Upper case makes the search independent of how the statement is written; the field list is
    // checked as well.
    EXPECT_FALSE(select.contains(QStringLiteral("XMLDATA")) || select.contains(QStringLiteral("DEFDATA")));
    EXPECT_FALSE(importe->FindField(QStringLiteral("XMLDATA")) || importe->FindField(QStringLiteral("DEFDATA")));

    // Finds the stored ' ab-1 ', so outer blanks and case do not count in the number filter.
    importe->Set_FltAuftragnr(QStringLiteral("  AB-1"));
    EXPECT_EQ(Selected(*importe), QList<int>{1});
    // This number comes from the linked document and is stored right-aligned in 12 characters,
    // hence the trim.
    EXPECT_EQ(importe->Get_ATRAUFTRAGNR().trimmed(), QStringLiteral("9"));
    importe->InitFilter();
    importe->Set_FltHerkunft(QStringLiteral("S1"));
    // Unlike the number, the source is compared with its case: 's1' of order 2 does not match.
    EXPECT_EQ(Selected(*importe), QList<int>{1});
    importe->Set_FltHerkunft(QString());
    // The value 2 leaves out order 1, marked 'J', and also order 2, whose mark is NULL. Setting 0
    // afterwards lifts this filter.
    importe->Set_FltUebernommen(2);
    EXPECT_TRUE(Selected(*importe).isEmpty()); // an empty mark is neither
    importe->Set_FltUebernommen(0);
    importe->Set_FltDatumVon(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    // Both bounds are included and compared with their time: midnight to midnight finds the order
    // of 00:00 but not the one of 14:00. To cover the whole day the caller must pass its last
    // millisecond.
    importe->Set_FltDatumBis(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(Selected(*importe), QList<int>{1});
    importe->Set_FltDatumBis(QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59, 999)));
    EXPECT_EQ(Selected(*importe), (QList<int>{1, 2}));

    TZNObjHandle<TImpAuftragNoData> kopie = TImpAuftragNoData::GetObjHandle();
    kopie->CopyFilter(*importe);
    EXPECT_EQ(kopie->FltDatum().Bis, importe->FltDatum().Bis);
    TZNObjHandle<TAuftrag> fremd = TAuftrag::GetObjHandle();
    // A document object is no valid source for this filter and is refused with an exception.
    EXPECT_THROW(kopie->CopyFilter(*fremd), EFilterSourceError);
    kopie->InitFilter();
    EXPECT_FALSE(kopie->FltDatum().HasVon() || kopie->FltDatum().HasBis());

    // A new staged order is not taken over; its XML stays untouched by the object.
    importe->InitFilter();
    importe->OpenEmpty();
    importe->Insert();
    EXPECT_FALSE(importe->Get_UEBERNOMMEN());
    importe->Set_ART(QStringLiteral("A"));
    importe->Set_AUFTRAGNR(QStringLiteral("AB-3"));
    importe->Post();
    // The object stores an explicit 'N', not the NULL that the plain insert left in order 2.
    EXPECT_EQ(Column(QStringLiteral("select UEBERNOMMEN from IMPAUFTRAG where AUFTRAGNR='AB-3'")),
              QStringList{QStringLiteral("N")});
    // Edits an order that has XML: the object has no field for that column, so posting the remark
    // must leave the text as it was.
    ASSERT_TRUE(importe->OpenLfdnr(1));
    importe->Edit();
    importe->Set_BEMERKUNG(QStringLiteral("geprüft"));
    importe->Post();
    EXPECT_EQ(Value(QStringLiteral("select XMLDATA from IMPAUFTRAG where LFDNR=1")).toString(), QStringLiteral("<xml/>"));

    // The document goes, the mark stays.
    Exec(QStringLiteral("delete from AUFTRAG where LFDNR=9"));
    // The link becomes NULL when its document is deleted. Coalesce turns it into 0, as the joined
    // text would otherwise be NULL and hide the mark.
    EXPECT_EQ(Column(QStringLiteral("select UEBERNOMMEN || coalesce(AUFTRAGLFDNR, 0) from IMPAUFTRAG where LFDNR=1")),
              QStringList{QStringLiteral("J0")});
}
