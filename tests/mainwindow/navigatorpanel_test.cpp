// The record navigator panel on real rows of a company database: captions
// and values by the bound object's kind, the four move buttons, and a label
// click that opens the row's own list window by the row's kind.

#include "formssupport/listwindowhost.h"

#include "addresses/addressesmodule.h"
#include "articles/articlesmodule.h"
#include "documents/documentsmodule.h"
#include "forms/moduleregistry.h"
#include "forms/navigatorpanelfra.h"
#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "model/btobj_openitems.h"
#include "schema/btobj.h"

#include <QTest>
#include <gtest/gtest.h>

// The window the panel sits on.
class TfrmNavDetail : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
};

// Stands in for the list windows the panel opens; remembers the name it was
// registered under and the rows it was opened on.
class TfrmNavZiel : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    // Both the first opening and a later positioning of the open window arrive here, so Opened
    // grows with each: {11}, then {11, 11}.
    void OpenMDIForm(qint64 lfdnr) override
    {
        TfrmZNBaseMDI::OpenMDIForm(lfdnr);
        Opened.push_back(lfdnr);
    }
    QString Registered;
    std::vector<qint64> Opened;
};

namespace {

const char *const kNavWindowClasses[] = {"TfrmKunden",  "TfrmLieferanten", "TfrmMitarbeiter",
                                         "TfrmArtikel", "TfrmAuftrag",     "TfrmBestellung"};

class NavigatorPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterAddressesModule();
        RegisterArticlesModule();
        RegisterDocumentsModule();
        for (const char *name : kNavWindowClasses)
            RegisterStandIn(QString::fromLatin1(name));
        Detail = GetMDIForm<TfrmNavDetail>(nullptr);
        Panel = TfraZNBase::GetFrame<TfraNavigatorPanel>(Detail);
    }
    void TearDown() override
    {
        // The object handles local to the test body are gone by now, so the panel lets go of its
        // object first, while it still exists, and the windows close after that.
        Panel->Set_ZNDBObject(nullptr);
        Host.CloseAll();
    }

    static void RegisterStandIn(const QString &name)
    {
        TFormClass cls = TFormClass::Of<TfrmNavZiel>();
        cls.Name = name;
        // The registry keeps both functions after this call has returned, so they hold their own
        // copy of the name.
        cls.New = [name]() -> TfrmZNBase * {
            auto *window = new TfrmNavZiel;
            window->Registered = name;
            return window;
        };
        cls.IsInstance = [name](const TfrmZNBase &form) {
            const auto *window = dynamic_cast<const TfrmNavZiel *>(&form);
            return window && window->Registered == name;
        };
        ModuleRegistry().RegisterWindowClass(cls);
    }

    QStringList Texts(const std::array<QLabel *, 4> &labels) const
    {
        QStringList texts;
        for (const QLabel *label : labels)
            texts << label->text();
        return texts;
    }
    // Always nine texts in a fixed order: the number, the four A labels, then the four B labels.
    // The expected lists below follow this order, and kNavNoValues has the same length.
    QStringList Values() const { return QStringList{Panel->lblID->text()} + Texts(Panel->lblA) + Texts(Panel->lblB); }

    std::vector<TfrmNavZiel *> OpenStandIns() const
    {
        std::vector<TfrmNavZiel *> windows;
        // The list holds guarded pointers. A window already deleted gives null, which the cast
        // passes on and the test skips, as it skips windows of other classes such as Detail.
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *window = qobject_cast<TfrmNavZiel *>(form.data()))
                windows.push_back(window);
        return windows;
    }

    // Goes straight to the database, past the objects. One that is already open needs a Refresh
    // before it shows the change.
    void Exec(const QString &sql) { Host.Data->Db.Exec(sql); }

    TListWindowHost Host;
    TfrmNavDetail *Detail = nullptr;
    TfraNavigatorPanel *Panel = nullptr;
};

// Nine null strings. QString compares null and empty as equal, so labels with empty text match
// them.
const QStringList kNavNoValues(9);

TEST_F(NavigatorPanel, AddressesShowNumberNameAndPlaceAndMoveWithTheButtons)
{
    // The numbers are padded on the left, and as text more leading blanks sort first: 3, 20,
    // 10023. Without the padding the order would be the reverse. The panel shows them trimmed, and
    // the discount 1234.5 as "1.234,50". The rows differ in country and town to cover the forms of
    // the place line.
    Exec(QStringLiteral(
        "insert into ADRESSEN (LFDNR, ART, NR, VORNAME, NAME, NAME2, NAME3, LAND, PLZ, ORT, RABATT, PREISGRUPPE) values "
        "(1, 'K', '   10023', 'Anna', 'Berg', 'Berg GmbH', 'Einkauf', null, '12345', 'Y', 1234.5, 2);\n"
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, LAND, PLZ, ORT) values (2, 'L', '    20', 'Lager AG', 'D', '12345', 'Y');\n"
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, PLZ) values (3, 'M', '     3', 'Meier', '99999');\n"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(1));
    int displays = 0;
    Panel->OnAfterPrintData = [&displays] { ++displays; };
    Panel->Set_ZNDBObject(adressen.get());

    EXPECT_EQ(Texts(Panel->lblBT), QStringList({QStringLiteral("Rabatt %:"), QStringLiteral("VK-Preisgruppe:"), {}, {}}));
    // The values line up in one column, 10 pixels right of the widest caption. With captions 60
    // and 90 wide, each value starts 100 to the right of the first caption's left edge. The two
    // empty captions do not count.
    const int widest = std::max(Panel->lblBT[0]->width(), Panel->lblBT[1]->width());
    for (const QLabel *value : Panel->lblB)
        EXPECT_EQ(value->x(), Panel->lblBT[0]->x() + widest + 10);
    // No country: the postcode and town without a leading "-".
    EXPECT_EQ(Values(), QStringList({"10023", "Anna Berg", "Berg GmbH", "Einkauf", "12345 Y", "1.234,50", "2", "", ""}));

    // The buttons move the bound object (in number order) and show where it stands.
    const struct {
        QToolButton *Button;
        qint64 Lfdnr;
        const char *ID;
        const char *Place;
    } moves[] = {{Panel->btnFirst, 3, "3", "99999"},
                 {Panel->btnNext, 2, "20", "D-12345 Y"},
                 {Panel->btnLast, 1, "10023", "12345 Y"},
                 {Panel->btnPrior, 2, "20", "D-12345 Y"}};
    // The moves build on each other, so their order matters. From row 1, the last in number order,
    // First goes to 3, Next to 20, Last to 10023 and Prior back to 20.
    for (const auto &m : moves) {
        SCOPED_TRACE(m.ID);
        const int before = displays;
        QTest::mouseClick(m.Button, Qt::LeftButton);
        EXPECT_EQ(adressen->Get_LFDNR(), m.Lfdnr);
        EXPECT_EQ(Panel->lblID->text(), QString::fromLatin1(m.ID));
        EXPECT_EQ(Panel->lblA[3]->text(), QString::fromLatin1(m.Place));
        // One click shows the data exactly once, neither skipping the display nor repeating it.
        EXPECT_EQ(displays, before + 1);
    }

    // A list without rows, and no object: empty values, the buttons move nothing.
    Exec(QStringLiteral("delete from ADRESSEN"));
    // The rows were deleted past the object, so it must reload before PrintData can find it empty.
    adressen->Refresh(false);
    Panel->PrintData();
    EXPECT_EQ(Values(), kNavNoValues);
    // Here an object without rows is bound, at the last click below none at all. Both clicks only
    // have to return without harm.
    QTest::mouseClick(Panel->btnNext, Qt::LeftButton);
    Panel->Set_ZNDBObject(nullptr);
    EXPECT_EQ(Values(), kNavNoValues);
    EXPECT_EQ(Texts(Panel->lblBT), QStringList(4));
    QTest::mouseClick(Panel->btnLast, Qt::LeftButton);
}

TEST_F(NavigatorPanel, ArticlesDocumentsAndOpenItemsShowTheirOwnColumns)
{
    Exec(QStringLiteral(
        "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, VK1BRUTTO, EKPREIS, EKMITTEL, LETZTERVERKAUF) "
        "values (1, 'A-100', 'Schraube', 10, 11.9, 5, 4.25, '2026-03-01');\n"
        "insert into AUFTRAG (LFDNR, ART, AUFTRAGNR, KUNDENNR, NAME2, VORNAME, NAME, NAME3, LAND, PLZ, ORT) values "
        "(1, 'A', '    4711', '   10023', 'Berg GmbH', 'Anna', 'Berg', 'Einkauf', 'D', '12345', 'Y');\n"
        "insert into AUFTRAG (LFDNR, ART, AUFTRAGNR, NAME, PLZ, ORT) values (2, 'B', '    4712', 'Lager AG', '', 'Y');\n"
        "insert into OFFPOS (LFDNR, AUFTRAGLFDNR) values (1, 1);\n"
        "insert into BENUTZER (LFDNR, KUERZEL, NAME) values (1, 'ADM', 'Verwalter');\n"));
    // Used for both article objects below, which must show the same captions.
    const QStringList articleCaptions{"Listenpreis Netto:", "Brutto:", "Einkaufspreis:", "Ø:"};

    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->Open();
    artikel->First();
    Panel->Set_ZNDBObject(artikel.get());
    EXPECT_EQ(Texts(Panel->lblBT), articleCaptions);
    // Expected prices come from the fields' own display text, so the checks do not depend on how
    // the fields format numbers and dates.
    const auto display = [&artikel](const char *name) { return artikel->FieldByName(QLatin1String(name)).DisplayText(); };
    const QStringList prices{display("VK1"), display("VK1BRUTTO"), display("EKPREIS")};
    EXPECT_EQ(Values(), QStringList({"A-100", "Schraube", "", "", ""}) + prices + QStringList{display("EKMITTEL")});
    // With the last sale shown, its date takes the fourth place.
    Panel->Set_ShowLastSale(true);
    EXPECT_EQ(Panel->lblBT[3]->text(), QStringLiteral("letzer Verkauf:"));
    EXPECT_EQ(Panel->lblB[3]->text(), display("LETZTERVERKAUF"));
    // Keeps the check above meaningful: if both texts were equal, it could not tell the date from
    // the average price.
    EXPECT_NE(display("LETZTERVERKAUF"), display("EKMITTEL"));
    // Switched back because the next object expects EKMITTEL in the fourth place again.
    Panel->Set_ShowLastSale(false);

    TZNObjHandle<TQArtikel> qartikel = TQArtikel::GetObjHandle();
    qartikel->Open();
    qartikel->First();
    Panel->Set_ZNDBObject(qartikel.get());
    EXPECT_EQ(Texts(Panel->lblBT), articleCaptions);
    EXPECT_EQ(Panel->lblID->text(), QStringLiteral("A-100"));
    EXPECT_EQ(Panel->lblB[3]->text(), qartikel->FieldByName(QStringLiteral("EKMITTEL")).DisplayText());

    // A document and an open item of it: numbers trimmed, the name line
    // after the company, no captions.
    const QStringList belegValues{"4711", "10023", "Berg GmbH, Anna Berg", "Einkauf", "D-12345 Y", "", "", "", ""};
    TZNObjHandle<TAtrBst> belege = TAtrBst::GetObjHandle();
    belege->Open();
    ASSERT_TRUE(belege->FindLfdnr(1));
    Panel->Set_ZNDBObject(belege.get());
    EXPECT_EQ(Texts(Panel->lblBT), QStringList(4));
    EXPECT_EQ(Values(), belegValues);
    // Moves the bound object directly, not by the panel's buttons, so PrintData is called to show
    // the new row. This row has only a name and a town: no comma before "Lager AG", and no dash or
    // blank before "Y".
    ASSERT_TRUE(belege->FindLfdnr(2));
    Panel->PrintData();
    EXPECT_EQ(Values(), QStringList({"4712", "", "Lager AG", "", "Y", "", "", "", ""}));

    // The open item itself holds just its own number and AUFTRAGLFDNR = 1. All values shown must
    // therefore come from the document it points to, which is why the same list is expected.
    TZNObjHandle<TOffpos> offpos = TOffpos::GetObjHandle();
    offpos->Open();
    offpos->First();
    Panel->Set_ZNDBObject(offpos.get());
    EXPECT_EQ(Values(), belegValues);

    // Any other object: no captions, no values.
    TZNObjHandle<TBenutzer> benutzer = TBenutzer::GetObjHandle();
    // This table has a row, so the empty labels come from the kind of object and not from a lack
    // of data.
    benutzer->Open();
    benutzer->First();
    Panel->Set_ZNDBObject(benutzer.get());
    EXPECT_EQ(Texts(Panel->lblBT), QStringList(4));
    EXPECT_EQ(Values(), kNavNoValues);
}

TEST_F(NavigatorPanel, ALabelClickOpensTheListWindowOfTheRowsKindOnTheRow)
{
    // Every row has its own LFDNR across all tables, so the number a window was opened on
    // identifies the row. Had the open item 41 led to its document, a window on 21 would appear.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (11, 'M', '     7', 'Meier');\n"
                        "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (12, 'K', '     8', 'Kunde');\n"
                        "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (13, 'A', '     9', 'Ansprechpartner');\n"
                        "insert into AUFTRAG (LFDNR, ART, AUFTRAGNR) values (21, 'B', '4712');\n"
                        "insert into ARTIKEL (LFDNR, ARTIKELNR) values (31, 'A-100');\n"
                        "insert into OFFPOS (LFDNR, AUFTRAGLFDNR) values (41, 21);\n"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    TZNObjHandle<TAtrBst> belege = TAtrBst::GetObjHandle();
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    TZNObjHandle<TOffpos> offpos = TOffpos::GetObjHandle();
    const struct {
        TZNDBObject *Object;
        qint64 Lfdnr;
        const char *Opens; // nullptr: nothing
    } cases[] = {
        {adressen.get(), 11, "TfrmMitarbeiter"}, {adressen.get(), 12, "TfrmKunden"},
        {adressen.get(), 13, nullptr}, // a contact person's address
        {belege.get(), 21, "TfrmBestellung"},    {artikel.get(), 31, "TfrmArtikel"},
        {offpos.get(), 41, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Lfdnr);
        c.Object->Open();
        ASSERT_TRUE(c.Object->FindLfdnr(c.Lfdnr));
        Panel->Set_ZNDBObject(c.Object);
        QTest::mouseClick(Panel->lblA[0], Qt::LeftButton);
        const std::vector<TfrmNavZiel *> opened = OpenStandIns();
        // Kinds without a list window: the click must open nothing, not even a window for a
        // related row.
        if (!c.Opens) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]->Registered, QString::fromLatin1(c.Opens));
        EXPECT_EQ(opened[0]->Opened, std::vector<qint64>{c.Lfdnr});
        // The opened window knows the panel's window as its caller, not the panel itself.
        EXPECT_EQ(opened[0]->Caller(), Detail);
        // A second click positions the open window again instead of opening another.
        QTest::mouseClick(Panel->lblID, Qt::LeftButton);
        // Compares the pointers, so it must be the same window and not a new one of the same kind.
        EXPECT_EQ(OpenStandIns(), opened);
        EXPECT_EQ(opened[0]->Opened, (std::vector<qint64>{c.Lfdnr, c.Lfdnr}));
        opened[0]->close();
        TListWindowHost::FlushClosedWindows();
    }

    // Without a row nothing opens.
    Exec(QStringLiteral("delete from ADRESSEN"));
    adressen->Refresh(false);
    // The object is bound and open but has no current row, unlike the cases above, where the row
    // exists and its kind decides.
    Panel->Set_ZNDBObject(adressen.get());
    QTest::mouseClick(Panel->lblA[0], Qt::LeftButton);
    EXPECT_TRUE(OpenStandIns().empty());
}

} // namespace

#include "navigatorpanel_test.moc"
