// The general data-set export on a real company: the 29 sets by caption,
// every one of them opening, the sort list and its preselection, the
// export wizard reached sorted, unsorted right after opening and with a
// cleared sort, the unknown choice, and the object back in its pool also
// after a failure.

#include "shell/shelltestcompany.h"

#include "base/zdmsgboxscript.h"
#include "db/znleakpool.h"
#include "db/znpoolobject.h"
#include "formssupport/exportwizardsupport.h"
#include "model/btobj.h"
#include "tools/exportdbfrm.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ExportDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        Company.LogInNewUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        Window = CreateBaseForm<TfrmExportDB>();
        ASSERT_TRUE(Window);
    }
    void Choose(const QString &caption)
    {
        const int index = Window->comQuery->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        Window->comQuery->setCurrentIndex(index);
    }
    // The NR of every row the export wizard was given, in its order.
    QStringList ExportedNumbers()
    {
        return ExportedColumn(QStringLiteral("NR"), [this] { Window->btnExport->click(); });
    }
    int HandedOut() { return int(LeakPoolObjects().size()); }

    TShellCompany Company{QStringLiteral("DBExpress")};
    TFormPtr<TfrmExportDB> Window;
};

} // namespace

TEST_F(ExportDB, OffersTheTwentyNineSetsByCaptionAndEachOpens)
{
    ASSERT_EQ(Window->comQuery->count(), 29);
    EXPECT_EQ(Window->comQuery->currentText(), QStringLiteral("Adressen (Kunden/Mitarbeiter/Lieferanten)"));
    EXPECT_EQ(Window->comSort->count(), 0);
    QStringList captions;
    QList<int> numbers;
    for (int i = 0; i < Window->comQuery->count(); ++i) {
        captions << Window->comQuery->itemText(i);
        numbers << Window->comQuery->itemData(i).toInt();
    }
    QStringList sorted = captions;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    EXPECT_EQ(captions, sorted);
    std::sort(numbers.begin(), numbers.end());
    for (int n = 0; n < 29; ++n)
        EXPECT_EQ(numbers.value(n), n);

    // Each set fills the sort list, sorted, with its preselection, and its
    // object opens on the company.
    const int before = HandedOut();
    int firstColumnPicks = 0;
    for (const QString &caption : captions) {
        Choose(caption);
        // The first one was chosen already: no change to fill the list.
        Window->comQueryChange();
        QStringList names;
        for (int i = 0; i < Window->comSort->count(); ++i)
            names << Window->comSort->itemText(i);
        ASSERT_FALSE(names.isEmpty()) << caption.toStdString();
        QStringList ordered = names;
        ordered.sort();
        EXPECT_EQ(names, ordered) << caption.toStdString();
        QString expected = names.first();
        for (const char *preferred : {"NR", "ARTIKELNR", "AUFTRAGNR"})
            if (names.contains(QLatin1String(preferred)))
                expected = QLatin1String(preferred);
        firstColumnPicks += expected == names.first();
        EXPECT_EQ(Window->comSort->currentText(), expected) << caption.toStdString();
        TZNDBObject *object = Window->GetQuery();
        ASSERT_TRUE(object);
        object->OrderBy({TZNDBObject::OrderByFieldData(expected, false)}, QStringLiteral("ISO8859_1"));
        EXPECT_NO_THROW(object->Open()) << caption.toStdString();
        DropPool(object);
    }
    EXPECT_GT(firstColumnPicks, 0);
    EXPECT_EQ(HandedOut(), before);
}

TEST_F(ExportDB, TheWizardGetsTheSetSortedOnlyWhenASortColumnIsChosen)
{
    Company.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9010, '3', 'K', 'Anton');"
                                "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9011, '1', 'K', 'Cäsar');"
                                "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9012, '2', 'K', 'Berta');"
                                "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9013, '0', 'L', 'Lieferant');"));
    QStringList natural;
    {
        TZNObjHandle<TKunde> kunden = TKunde::GetObjHandle();
        kunden->Open();
        for (kunden->First(); !kunden->Eof(); kunden->Next())
            natural << kunden->FieldByName(QStringLiteral("NR")).AsString().trimmed();
    }
    const QStringList byName{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
    ASSERT_NE(natural, byName);
    const int before = HandedOut();

    // Right after opening: the first set, unsorted.
    EXPECT_GE(ExportedNumbers().size(), 4);

    Choose(QStringLiteral("Kunden"));
    EXPECT_EQ(Window->comSort->currentText(), QStringLiteral("NR"));
    ASSERT_TRUE(Window->Sel(QStringLiteral("NAME")));
    EXPECT_EQ(ExportedNumbers(), byName);

    // A cleared choice: the object's own order.
    Window->comSort->setFocus();
    QKeyEvent clear(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(Window->comSort, &clear);
    EXPECT_EQ(Window->comSort->currentIndex(), -1);
    EXPECT_EQ(ExportedNumbers(), natural);
    EXPECT_EQ(HandedOut(), before);
}

TEST_F(ExportDB, AnUnknownChoiceAndAFailedExportLeaveNoObjectOut)
{
    const int before = HandedOut();
    Window->comQuery->addItem(QStringLiteral("Unbekannt"), 29);
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Unbekannte Auswahl"));
    Window->comQuery->setCurrentIndex(Window->comQuery->count() - 1);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Window->comSort->count(), 0);

    // A table whose column went away after its object was made: taken from
    // the pool, its select fails.
    Choose(QStringLiteral("Mahnparameter"));
    Company.Exec(QStringLiteral("alter table MAHNPARA alter MAHNTITEL to MAHNTITEL_ALT;"));
    EXPECT_ANY_THROW(Window->btnExportClick());
    EXPECT_EQ(HandedOut(), before);
    EXPECT_FALSE(Window->Sel(QStringLiteral("FEHLT")));
}
