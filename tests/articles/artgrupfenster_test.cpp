// The article groups: a new group below the chosen one, the refused parents
// (the group itself, a group below it) and names (blank, taken), the
// deletion of a subtree with or without its articles as one transaction,
// the accounts carried into the direct members, the article grid of the
// chosen group, selection mode, and the picture that is no picture.

#include "lagerfenster.h"

#include "articles/artgrupeditfrm.h"
#include "articles/artgrupfibueditfrm.h"
#include "articles/artgrupfrm.h"
#include "articles/artikelfrm.h"
#include "forms/zndbedits.h"
#include "forms/zndbtree.h"
#include "model/artgrupobj.h"
#include "model/btobj.h"

#include <QRadioButton>
#include <QTemporaryFile>
#include <QTimer>

namespace {

class ArtgrupFenster : public TLagerFensterTest {
protected:
    int Gruppe(const char *name, int vater = 0)
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, VATERLFDNR, GRUPPE, BEZEICHNUNG) values (%1, %2, '%3', "
                               "'Gruppe %3')")
                    .arg(lfdnr)
                    .arg(vater == 0 ? QStringLiteral("null") : QString::number(vater))
                    .arg(QLatin1String(name)));
        return lfdnr;
    }
    int Artikel(const char *nummer, int gruppe)
    {
        return Db.Artikel(QLatin1String(nummer), QStringLiteral("GRUPPELFDNR=%1").arg(gruppe));
    }
    QString Vater(const char *gruppe)
    {
        return Db.Value(QStringLiteral("select coalesce(V.GRUPPE, '-') from ARTGRUP G left join ARTGRUP V on "
                                       "V.LFDNR=G.VATERLFDNR where G.GRUPPE='%1'")
                            .arg(QLatin1String(gruppe)))
            .toString();
    }
    QStringList Gruppen() { return Db.Column(QStringLiteral("select GRUPPE from ARTGRUP order by GRUPPE")); }
    QStringList Artikelnummern()
    {
        return Db.Column(QStringLiteral("select trim(ARTIKELNR) || ':' || coalesce(GRUPPELFDNR, 0) from ARTIKEL "
                                        "order by ARTIKELNR"));
    }
    TfrmArtgrup *GruppenFenster(qint64 gruppe = 0)
    {
        auto *w = Oeffne<TfrmArtgrup>(gruppe);
        EXPECT_TRUE(w);
        return w;
    }
    // Runs on the modal dialog of the class once it shows.
    template <class T>
    static void ImDialog(const std::function<void(T &)> &schritt)
    {
        QTimer::singleShot(0, [schritt] {
            if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()))
                schritt(*dialog);
            else
                ADD_FAILURE() << "no dialog";
        });
    }
    // The tree's item of the group (by name) made current.
    static void Waehle(TZNDBTree &baum, TCustomArtgrup &gruppen, const char *name)
    {
        ASSERT_TRUE(gruppen.FindGruppe(QLatin1String(name)));
        ASSERT_TRUE(baum.Locate(gruppen.Get_LFDNR()));
    }
};

TEST_F(ArtgrupFenster, ANewGroupStartsBelowTheChosenOneAsAMainGroupWithoutOne)
{
    auto *w = GruppenFenster();
    ASSERT_TRUE(w);
    EXPECT_TRUE(Rights.contains(54));
    // No group yet: a main group, "Untergruppe von:" cannot be chosen.
    ImDialog<TfrmArtgrupedit>([](TfrmArtgrupedit &d) {
        EXPECT_TRUE(d.rbHauptgruppe->isChecked());
        EXPECT_FALSE(d.rbUntergruppe->isEnabled());
        Tippe(d.dbedtGruppe, QStringLiteral("Werkzeug"));
        d.actBtnOk->trigger();
    });
    w->actTBNew->trigger();
    EXPECT_TRUE(Rights.contains(45056));
    EXPECT_EQ(Vater("Werkzeug"), u"-");

    // With "Werkzeug" chosen, the next group starts below it; the tree shows it there.
    Waehle(*w->tvGruppen, w->Gruppen(), "Werkzeug");
    ImDialog<TfrmArtgrupedit>([](TfrmArtgrupedit &d) {
        EXPECT_TRUE(d.rbUntergruppe->isChecked());
        Tippe(d.dbedtGruppe, QStringLiteral("Zangen"));
        d.actBtnOk->trigger();
    });
    w->actTBNew->trigger();
    EXPECT_EQ(Vater("Zangen"), u"Werkzeug");
    ASSERT_TRUE(w->Gruppen().FindGruppe(QStringLiteral("Zangen")));
    const qint64 zangen = w->Gruppen().Get_LFDNR();
    ASSERT_TRUE(w->Gruppen().FindGruppe(QStringLiteral("Werkzeug")));
    EXPECT_EQ(w->tvGruppen->ParentKey(zangen), w->Gruppen().Get_LFDNR());
    // The navigation follows the tree: "Zangen" below "Werkzeug", whatever the name order.
    Gruppe("Akku", int(w->Gruppen().Get_LFDNR()));
    Gruppe("Bohrer");
    w->actTBRefresh->trigger();
    QStringList reihe;
    w->actTBFirst->trigger();
    for (int i = 0; i < 4; ++i, w->actTBNext->trigger())
        reihe << w->Gruppen().Get_GRUPPE();
    EXPECT_EQ(reihe, (QStringList{"Bohrer", "Werkzeug", "Akku", "Zangen"}));
    w->actTBLast->trigger();
    EXPECT_EQ(w->Gruppen().Get_GRUPPE(), u"Zangen");

    // The tree's layout is the user's: a column width comes back with the next window.
    w->tvGruppen->setColumnWidth(1, 217);
    w->close();
    Aufraeumen();
    w = GruppenFenster();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->tvGruppen->columnWidth(1), 217);
}

TEST_F(ArtgrupFenster, AParentInsideTheGroupAndABlankOrTakenNameAreRefused)
{
    const int a = Gruppe("A");
    const int b = Gruppe("B", a);
    Gruppe("C", b);
    auto *w = GruppenFenster(a);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->tvGruppen->CurrentKey(), a);

    // The group below its own grandchild, then below itself: refused, back to main group.
    for (const char *vater : {"C", "A"}) {
        ImDialog<TfrmArtgrupedit>([this, vater](TfrmArtgrupedit &d) {
            d.rbUntergruppe->setChecked(true);
            ASSERT_TRUE(d.tvVater->Locate(Db.Value(QStringLiteral("select LFDNR from ARTGRUP where GRUPPE='%1'")
                                                       .arg(QLatin1String(vater)))
                                              .toLongLong()));
            Answers.Answer(mrOk, QStringLiteral("Die Gruppe kann keine Untergruppe von %1 sein, da dies eine "
                                                "Rekursion auslöst.")
                                     .arg(QLatin1String(vater)));
            d.actBtnOk->trigger();
            EXPECT_TRUE(d.rbHauptgruppe->isChecked());
            EXPECT_EQ(d.Gruppe().Get_VATERLFDNR(), 0);
            d.actBtnCancel->trigger();
        });
        w->actTBChange->trigger();
        EXPECT_EQ(Vater("A"), u"-");
    }
    EXPECT_TRUE(Rights.contains(45057));

    // A blank name and a taken one get the same answer; the dialog stays on the name.
    for (const char *name : {"   ", "B"}) {
        ImDialog<TfrmArtgrupedit>([this, name](TfrmArtgrupedit &d) {
            // Straight to "Ok": the save itself refuses the blank name (moving on
            // to another field says so earlier: EditDialogeAlsBenutzer).
            Tippe(d.dbedtGruppe, QLatin1String(name));
            Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie einen eindeutigen Gruppennamen ein."));
            d.actBtnOk->trigger();
            EXPECT_TRUE(d.isVisible());
            d.actBtnCancel->trigger();
        });
        w->actTBChange->trigger();
    }
    EXPECT_EQ(Gruppen(), (QStringList{"A", "B", "C"}));

    // A parent that names no group and a cycle written behind the program's back end the walk.
    Db.Exec(QStringLiteral("update ARTGRUP set VATERLFDNR=%1 where LFDNR=%2").arg(b).arg(a));
    w->actTBRefresh->trigger();
    EXPECT_EQ(w->tvGruppen->ItemCount(), 3) << "every group shown once, also on a cycle";
    // C below A: the upward walk from A runs into the cycle A, B and ends there.
    const int c = Db.Value(QStringLiteral("select LFDNR from ARTGRUP where GRUPPE='C'")).toInt();
    ASSERT_TRUE(w->tvGruppen->Locate(c));
    ImDialog<TfrmArtgrupedit>([a](TfrmArtgrupedit &d) {
        d.rbUntergruppe->setChecked(true);
        ASSERT_TRUE(d.tvVater->Locate(a));
        d.actBtnOk->trigger();
    });
    w->actTBChange->trigger();
    EXPECT_EQ(Vater("C"), u"A");
}

// What becomes of a subtree of three levels and its articles, by the answer
// to the article question.
TEST_F(ArtgrupFenster, DeletingAGroupRemovesItsSubtreeAndItsArticlesOnlyWhenAsked)
{
    const struct {
        int Antwort;
        bool Verweigert;
        QStringList Gruppen, Artikel;
    } faelle[] = {
        {mrYes, false, {"D"}, {"d:D"}},
        {mrNo, false, {"D"}, {"a:0", "b:0", "c:0", "d:D"}},
        {mrCancel, false, {"A", "B", "C", "D"}, {"a:A", "b:B", "c:C", "d:D"}},
        {mrYes, true, {"A", "B", "C", "D"}, {"a:A", "b:B", "c:C", "d:D"}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Antwort * 10 + fall.Verweigert);
        Db.Exec(QStringLiteral("delete from ARTIKEL"));
        Db.Exec(QStringLiteral("delete from ARTGRUP"));
        const int a = Gruppe("A"), b = Gruppe("B", a), c = Gruppe("C", b), d = Gruppe("D");
        QHash<int, QString> namen{{a, "A"}, {b, "B"}, {c, "C"}, {d, "D"}};
        Artikel("a", a), Artikel("b", b), Artikel("c", c), Artikel("d", d);
        Refused = fall.Verweigert ? QList<int>{20482} : QList<int>{};
        auto *w = GruppenFenster(a);
        ASSERT_TRUE(w);
        Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Gruppe A und alle ihre Untergruppen wirklich löschen?"))
            .Answer(fall.Antwort, QStringLiteral("Möchten Sie auch alle Artikel dieser Gruppe(n) löschen?"));
        w->actTBDelete->trigger();
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_EQ(Gruppen(), fall.Gruppen);
        QStringList artikel = Artikelnummern();
        for (QString &zeile : artikel) {
            const int gruppe = zeile.section(u':', 1).toInt();
            zeile = zeile.section(u':', 0, 0) + u':' + (gruppe == 0 ? QStringLiteral("0") : namen.value(gruppe));
        }
        EXPECT_EQ(artikel, fall.Artikel);
        EXPECT_EQ(w->tvGruppen->ItemCount(), fall.Gruppen.size());
        w->close();
        Aufraeumen();
    }
}

TEST_F(ArtgrupFenster, AnArticleThatCannotBeDeletedKeepsEveryGroupAndArticle)
{
    const int a = Gruppe("A"), b = Gruppe("B", a);
    Artikel("a", a);
    const int gesperrt = Artikel("b", b);
    auto *w = GruppenFenster(a);
    ASSERT_TRUE(w);
    TAndererBenutzer andere(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG='x' where LFDNR=%1").arg(gesperrt));
    Answers.Answer(mrYes, QStringLiteral("wirklich löschen?"))
        .Answer(mrYes, QStringLiteral("Artikel dieser Gruppe(n)"))
        .Answer(mrOk, QStringLiteral("Die Artikel der Gruppe konnten nicht gelöscht werden!\r\n"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Answers.Remaining(), 0);
    andere.Rollback();
    EXPECT_EQ(Gruppen(), (QStringList{"A", "B"}));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL")), 2) << "the first group's article is back";
}

TEST_F(ArtgrupFenster, TheAccountsAsShownGoIntoTheDirectMembersOnly)
{
    const int a = Gruppe("A"), b = Gruppe("B", a);
    const int eins = Artikel("1", a), zwei = Artikel("2", a), unten = Artikel("3", b);
    const int leer = Gruppe("Leer");
    auto *w = GruppenFenster(a);
    ASSERT_TRUE(w);
    // Typed but not saved: they count as shown; cancel keeps the group's own accounts.
    ImDialog<TfrmArtgrupFibuedit>([this](TfrmArtgrupFibuedit &d) {
        EXPECT_EQ(d.lblGruppe->text(), u"A");
        for (int i = 0; i < 8; ++i)
            Tippe(d.dbedtKonten[size_t(i)], QString::number(8400 + i));
        Answers.Answer(mrYes, QStringLiteral("Sollen die Konten jetzt bei allen Artikeln eingetragen werden, die zu "
                                             "dieser Gruppe gehören?"));
        d.findChild<QPushButton *>(QStringLiteral("btnEintragen"))->click();
        d.actBtnCancel->trigger();
    });
    w->actTBFibuKonten->trigger();
    EXPECT_TRUE(Rights.contains(20490));
    EXPECT_FALSE(Rights.contains(45057)) << "the accounts have their own right";
    const QString spalten = QStringLiteral("ERLOESKTO||ERLOESEGMITID||ERLOESEGOHNEID||ERLOESAUSLAND||EKKTO||EKEGMITID||"
                                           "EKEGOHNEID||EKAUSLAND");
    for (int artikel : {eins, zwei})
        EXPECT_EQ(Db.Value(QStringLiteral("select %1 from ARTIKEL where LFDNR=%2").arg(spalten).arg(artikel)).toString(),
                  u"84008401840284038404840584068407");
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select ERLOESKTO from ARTIKEL where LFDNR=%1").arg(unten)));
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select ERLOESKTO from ARTGRUP where LFDNR=%1").arg(a)));

    // A group without articles: the question, and nothing else.
    w->tvGruppen->Locate(leer);
    ImDialog<TfrmArtgrupFibuedit>([this](TfrmArtgrupFibuedit &d) {
        Answers.Answer(mrYes, QStringLiteral("Sollen die Konten"));
        d.findChild<QPushButton *>(QStringLiteral("btnEintragen"))->click();
        Tippe(d.dbedtKonten[0], QStringLiteral("8000"));
        d.actBtnOk->trigger();
    });
    w->actTBFibuKonten->trigger();
    EXPECT_EQ(Db.Value(QStringLiteral("select ERLOESKTO from ARTGRUP where LFDNR=%1").arg(leer)).toString(), u"8000");
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL where ERLOESKTO='8000'")), 0);
}

TEST_F(ArtgrupFenster, TheGridShowsTheDirectMembersOnceTheChoiceSettles)
{
    const int a = Gruppe("A"), b = Gruppe("B", a);
    Artikel("1", a), Artikel("2", b);
    auto *w = GruppenFenster(a);
    ASSERT_TRUE(w);
    const auto ticken = [w](int mal) {
        for (int i = 0; i < mal; ++i)
            w->TimerTick();
    };
    const int ticks = TfrmZNBaseMDI::GetTimerTicks(5);
    ticken(ticks);
    ASSERT_TRUE(w->Artikel().Get_Active());
    EXPECT_EQ(w->Artikel().GetCount(), 1);
    EXPECT_EQ(w->Artikel().Get_ARTIKELNR().trimmed(), u"1");
    // Another group: still the old rows until the ticks have run.
    w->tvGruppen->Locate(b);
    ticken(ticks - 1);
    EXPECT_EQ(w->Artikel().Get_ARTIKELNR().trimmed(), u"1");
    ticken(1);
    EXPECT_EQ(w->Artikel().Get_ARTIKELNR().trimmed(), u"2");
}

TEST_F(ArtgrupFenster, SelectionModeHandsTheGroupToTheCaller)
{
    Gruppe("A");
    const int b = Gruppe("B");
    auto *artikel = Oeffne<TfrmArtikel>();
    ASSERT_TRUE(artikel);
    // The article window's group filter asks for a group.
    artikel->GruppeWaehlen(true);
    auto *w = Fenster<TfrmArtgrup>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->SelectionCaller(), artikel);
    ASSERT_TRUE(w->tvGruppen->Locate(b));
    QTest::keyClick(w->tvGruppen, Qt::Key_Return);
    Aufraeumen();
    EXPECT_EQ(artikel->edtFltGruppe->text(), u"B");
    EXPECT_FALSE(Fenster<TfrmArtgrup>()) << "the chooser closes after the choice";
}

TEST_F(ArtgrupFenster, AFileThatIsNoPictureKeepsThePicture)
{
    const int a = Gruppe("A");
    Db.Exec(QStringLiteral("update ARTGRUP set BILD='BMalt' where LFDNR=%1").arg(a));
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    text.write("kein Bild");
    text.close();
    auto *w = GruppenFenster(a);
    ASSERT_TRUE(w);
    ImDialog<TfrmArtgrupedit>([this, &text](TfrmArtgrupedit &d) {
        Answers.AnswerFile(text.fileName())
            .Answer(mrOk, QStringLiteral("Das Grafikformat von %1 wird nicht unterstützt.").arg(text.fileName()));
        d.BildLaden();
        EXPECT_EQ(d.imgBild->text(), u"(Bild)") << "kept data that cannot be shown here";
        d.actBtnOk->trigger();
    });
    w->actTBChange->trigger();
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(BILD as varchar(10)) from ARTGRUP where LFDNR=%1").arg(a)).toString(),
              u"BMalt");
}

} // namespace
