// The widget-free part of the purchase-document window on the posting's
// company: its settings and their defaults, the page indexes written back
// only when changed, the kind boxes in the filter list, and the fixed saved
// filters, word for word and applied to stored documents.

#include "druckensupport/druckensupport.h"

#include "base/stringlist.h"
#include "documents/bestellungfilter.h"
#include "documents/bestellungsetup.h"
#include "forms/znfiltertree.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <algorithm>

namespace {

class BestellungFenster : public TDruckenTest {
protected:
    void DeleteUserKey(const QString &key) { UserSetup().DeleteKey(key); }
    QString StoredUser(const QString &key)
    {
        return Db.Value(QStringLiteral("select WERT from SETUP where upper(SCHLUESSEL) = upper('%1') and BENUTZERKUERZEL = 'TST'")
                            .arg(key))
            .toString();
    }
    // The numbers of the documents the object finds.
    static QStringList Nummern(TCustomAtrBst &beleg)
    {
        beleg.Open();
        QStringList nummern;
        for (beleg.First(); !beleg.Eof(); beleg.Next())
            nummern << beleg.Get_AUFTRAGNR().trimmed();
        std::sort(nummern.begin(), nummern.end());
        return nummern;
    }
    QStringList Gefiltert(const QString &bedingungen)
    {
        TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
        bestellung->FilterItems().SetData(bedingungen);
        return Nummern(*bestellung);
    }
};

const TBestellungFilterVorgabe *Vorgabe(const std::vector<TBestellungFilterVorgabe> &vorgaben, const QString &ordner,
                                        const QString &name)
{
    const auto it = std::find_if(vorgaben.begin(), vorgaben.end(), [&](const TBestellungFilterVorgabe &v) {
        return v.Ordner == ordner && v.Name == name;
    });
    return it == vorgaben.end() ? nullptr : &*it;
}

} // namespace

// A fresh company reads the defaults; a key a store lacks reads as its
// default too; a purchase request never creates an open item whatever is
// stored, and a stock mode nobody knows posts nothing.
TEST_F(BestellungFenster, SettingsStartWithTheirDefaults)
{
    TBestellungEinstellungen e;
    e.Load(SysSetup(), UserSetup());
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(e.MenBuchenModus(kind), QStringList({"N", "R", "B", "B", "B"})[kind - 1]);
        EXPECT_EQ(e.OPBuchenModus(kind), QStringList({"N", "N", "B", "N", "N"})[kind - 1]);
        EXPECT_EQ(e.SernrEing[std::size_t(kind - 1)], kind > 1);
        EXPECT_TRUE(e.SernrBuchen(kind));
    }
    EXPECT_EQ(e.FltMaxQuestion, 200);
    EXPECT_TRUE(e.PosEANAnzeigen);
    EXPECT_FALSE(e.LfrBemerkungAnzeigen);
    EXPECT_EQ(e.ZahlBedUebernehmen, u"F");
    EXPECT_EQ(e.Artsuchemax, 50);
    EXPECT_EQ(e.GeaendertAmTage1, 5);
    EXPECT_EQ(e.GeaendertAmTage2, 30);

    DeleteUserKey(QStringLiteral("BstFltMaxQuestion"));
    DeleteUserKey(QStringLiteral("BstposEANAnzeigen"));
    Setting(QStringLiteral("BstBAOPBuchen"), QStringLiteral("J"));
    Setting(QStringLiteral("BstSTOPBuchen"), QStringLiteral("J"));
    Setting(QStringLiteral("BstBEMenBuchen"), QStringLiteral("X"));
    Setting(QStringLiteral("BstWEMenBuchen"), QStringLiteral(" r"));
    UserSetting(QStringLiteral("BstGeaendertAmTage1"), QStringLiteral("3"));
    TBestellungEinstellungen g;
    g.Load(SysSetup(), UserSetup());
    EXPECT_EQ(g.FltMaxQuestion, 200);
    EXPECT_TRUE(g.PosEANAnzeigen);
    EXPECT_EQ(g.OPBuchenModus(1), u"N");
    EXPECT_EQ(g.OPBuchenModus(4), u"B");
    EXPECT_EQ(g.MenBuchenModus(2), u"N");
    EXPECT_EQ(g.MenBuchenModus(3), u"R");
    EXPECT_EQ(g.GeaendertAmTage1, 3);
    EXPECT_EQ(g.MenBuchenModus(0), u"N");
    EXPECT_EQ(g.OPBuchenModus(6), u"N");
}

// The pages are read modulo their counts and written back only when the
// user changed them: an untouched window leaves the stored values alone.
TEST_F(BestellungFenster, PageIndexesAreWrittenOnlyWhenChanged)
{
    UserSetting(QStringLiteral("BstKartei"), QStringLiteral("5"));
    UserSetting(QStringLiteral("BstPKartei"), QStringLiteral("-2"));
    TBestellungFensterStand stand;
    stand.Load(UserSetup(), 0, 0);
    EXPECT_EQ(stand.Kartei(), 1);
    EXPECT_EQ(stand.PKartei(), 2);

    stand.Save(UserSetup(), 1, 2);
    EXPECT_EQ(StoredUser(QStringLiteral("BstKartei")), u"5");
    EXPECT_EQ(StoredUser(QStringLiteral("BstPKartei")), u"-2");

    stand.Save(UserSetup(), 1, 3);
    EXPECT_EQ(StoredUser(QStringLiteral("BstKartei")), u"5");
    EXPECT_EQ(StoredUser(QStringLiteral("BstPKartei")), u"3");
    stand.Save(UserSetup(), 0, 2);
    EXPECT_EQ(StoredUser(QStringLiteral("BstKartei")), u"0");

    // Without a stored key the control's value is the default.
    DeleteUserKey(QStringLiteral("BstPKartei"));
    stand.Load(UserSetup(), 0, 7);
    EXPECT_EQ(stand.PKartei(), 3);
}

// ClearFilter ticks all five boxes; the filter list carries them as "J" or
// "N" and back; a line that is missing or holds anything but "J" unticks;
// the boxes reach the document object's search.
TEST_F(BestellungFenster, KindBoxesRoundTripAndFilterTheDocuments)
{
    TBestellungArtFilter filter;
    filter.ClearFilter();
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_TRUE(filter.Checked(kind)) << kind;
    EXPECT_FALSE(filter.Arten.AN || filter.Arten.RG);

    for (const QList<bool> &boxes : {QList<bool>{true, false, true, false, true}, QList<bool>{false, false, false, false, false},
                                     QList<bool>{false, true, false, false, false}}) {
        TBestellungArtFilter a;
        for (int kind = 1; kind <= 5; ++kind)
            a.SetChecked(kind, boxes[kind - 1]);
        TStringList lines;
        lines.Add(QStringLiteral("Fremd=1"));
        a.WriteToFilterList(lines);
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_EQ(lines.Values(kBestellArtKuerzel[std::size_t(kind - 1)]), boxes[kind - 1] ? u"J" : u"N");
        TBestellungArtFilter b;
        b.ClearFilter();
        b.ReadFromFilterList(lines);
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_EQ(b.Checked(kind), boxes[kind - 1]) << kind;
    }
    TStringList alt;
    alt.Add(QStringLiteral("BA=J"));
    alt.Add(QStringLiteral("BE=j"));
    filter.ReadFromFilterList(alt);
    EXPECT_TRUE(filter.Checked(1));
    EXPECT_FALSE(filter.Checked(2));
    EXPECT_FALSE(filter.Checked(3));

    for (int kind = 1; kind <= 5; ++kind)
        Db.Beleg("B", kind, QStringLiteral("B%1").arg(kind));
    Db.Beleg("A", 2, QStringLiteral("A2"));
    TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
    TBestellungArtFilter wahl;
    wahl.SetChecked(2, true);
    wahl.SetChecked(4, true);
    wahl.SetFilter(*bestellung);
    EXPECT_EQ(Nummern(*bestellung), (QStringList{"B2", "B4"}));
    wahl.ClearFilter();
    wahl.SetFilter(*bestellung);
    EXPECT_EQ(Nummern(*bestellung), (QStringList{"B1", "B2", "B3", "B4", "B5"}));
}

// The fixed saved filters word for word, each applied to stored documents
// changed and presented on days around today (the server's date).
TEST_F(BestellungFenster, SavedFilterDefaultsFindTheirDocuments)
{
    const auto vorgaben = BestellungFilterVorgaben(5, 30);
    ASSERT_EQ(vorgaben.size(), 2u + 4u + 5u + 5u + 5u + 5u);
    EXPECT_EQ(vorgaben.front().Name, u"alle");
    EXPECT_TRUE(vorgaben.front().Bedingungen.isEmpty());
    const auto *gestern = Vorgabe(vorgaben, QStringLiteral("neue/geänderte"), QStringLiteral("gestern"));
    ASSERT_TRUE(gestern);
    EXPECT_EQ(gestern->Bedingungen, u"Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=ATR.GEAENDERTAM>=current_date-1");
    ASSERT_TRUE(Vorgabe(vorgaben, QStringLiteral("neue/geänderte"), QStringLiteral("letzte 5 Tage")));
    ASSERT_TRUE(Vorgabe(vorgaben, QStringLiteral("neue/geänderte"), QStringLiteral("letzte 30 Tage")));
    const auto *offen = Vorgabe(vorgaben, QStringLiteral("unerledigte"), QStringLiteral("Bestellung"));
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Bedingungen, u"Count=2\r\nActive=J\r\nFieldname0=ERLEDIGT\r\nTablename0=ATR\r\nValueType0=2\r\n"
                                  u"Fieldname1=AUFTRAGART\r\nTablename1=ATR\r\nValueType1=6\r\nIValue1=2");
    EXPECT_EQ(Vorgabe(vorgaben, QStringLiteral("erledigte"), QStringLiteral("Storno"))->Bedingungen,
              u"Count=2\r\nActive=J\r\nFieldname0=ERLEDIGT\r\nTablename0=ATR\r\nValueType0=2\r\nBValue0=1\r\n"
              u"Fieldname1=AUFTRAGART\r\nTablename1=ATR\r\nValueType1=6\r\nIValue1=4");
    EXPECT_EQ(Vorgabe(vorgaben, QStringLiteral("Fällige Vorlagen"), QStringLiteral("nächste 7 Tage"))->Bedingungen,
              u"Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=\"ATR.VORLAGEAM>=current_date and "
              u"ATR.VORLAGEAM<=current_date+7\"");

    // Changed today, 3, 20 and 40 days ago; done or not; presented yesterday, today, tomorrow, in 20 days.
    const auto beleg = [&](const char *nummer, int kind, int geaendert, const char *erledigt, int vorlage) {
        Db.Beleg("B", kind, QLatin1String(nummer),
                 QStringLiteral("GEAENDERTAM=current_date-%1, ERLEDIGT='%2', VORLAGEAM=current_date+%3")
                     .arg(geaendert)
                     .arg(QLatin1String(erledigt))
                     .arg(vorlage));
    };
    beleg("P1", 2, 0, "N", -1);
    beleg("P2", 2, 3, "J", 0);
    beleg("P3", 3, 20, "N", 1);
    beleg("P4", 1, 40, "N", 20);
    Db.Beleg("A", 2, QStringLiteral("S1"), QStringLiteral("GEAENDERTAM=current_date, ERLEDIGT='N'"));

    const QList<std::pair<QStringList, QStringList>> faelle{
        {{"", "alle"}, {"P1", "P2", "P3", "P4"}},
        {{"neue/geänderte", "heute"}, {"P1"}},
        {{"neue/geänderte", "gestern"}, {"P1"}},
        {{"neue/geänderte", "letzte 5 Tage"}, {"P1", "P2"}},
        {{"neue/geänderte", "letzte 30 Tage"}, {"P1", "P2", "P3"}},
        {{"unerledigte", "Bestellung"}, {"P1"}},
        {{"unerledigte", "Wareneingang"}, {"P3"}},
        {{"erledigte", "Bestellung"}, {"P2"}},
        {{"Fällige Vorlagen", "überfällige"}, {"P1"}},
        {{"Fällige Vorlagen", "heute"}, {"P2"}},
        {{"Fällige Vorlagen", "morgen"}, {"P3"}},
        {{"Fällige Vorlagen", "nächste 7 Tage"}, {"P2", "P3"}},
        {{"Fällige Vorlagen", "nächste 30 Tage"}, {"P2", "P3", "P4"}},
        {{"Bestellart", "Bestellanfrage"}, {"P4"}},
    };
    for (const auto &[wo, erwartet] : faelle) {
        SCOPED_TRACE(wo.join(u'/').toStdString());
        const auto *v = Vorgabe(vorgaben, wo[0], wo[1]);
        ASSERT_TRUE(v);
        EXPECT_EQ(Gefiltert(v->Bedingungen), erwartet);
    }
}

// In the tree the entries sit in their folders, each folder once, and a
// reload replaces them instead of adding a second set.
TEST_F(BestellungFenster, SavedFilterDefaultsFillTheTreeOnce)
{
    TZNFilterTree tree;
    tree.FilterID = 9;
    tree.BeforeLoadTree = [](TZNFilterTree &t) { BestellungFilterVorgabenEintragen(t, 5, 30); };
    for (int ladung = 0; ladung < 2; ++ladung) {
        tree.Execute();
        const QList<TZNFilterTreeNode *> oben = tree.Children(nullptr);
        QStringList namen;
        for (const TZNFilterTreeNode *node : oben)
            namen << node->Caption;
        EXPECT_EQ(namen, (QStringList{"alle", "markierte", "neue/geänderte", "unerledigte", "erledigte",
                                      "Fällige Vorlagen", "Bestellart"}));
        TZNFilterTreeNode *offen = tree.FindNode(QStringLiteral("unerledigte"));
        ASSERT_TRUE(offen && offen->IsFolder);
        EXPECT_EQ(tree.Children(offen).size(), 5);
        const TZNFilterTreeNode *letzte = tree.FindNode(QStringLiteral("letzte 30 Tage"),
                                                        tree.FindNode(QStringLiteral("neue/geänderte")));
        ASSERT_TRUE(letzte);
        EXPECT_EQ(letzte->ZNFilterData, u"Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=ATR.GEAENDERTAM>=current_date-30");
        EXPECT_EQ(letzte->FilterData, u"Filterart=1");
    }
}
