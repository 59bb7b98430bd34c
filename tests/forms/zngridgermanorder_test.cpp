// A grid that sorts its rows itself shows them in the order the database
// gives the same texts: German (Ä with A, Ö with O, ß as ss, lower case
// first, blanks and marks last), whatever the desktop's locale.

#include "formssupport/listwindowhost.h"

#include "base/germansort.h"
#include "db/memorydataset.h"
#include "forms/zngridmodel.h"

#include <QLocale>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

const QStringList kNames = {
    QStringLiteral("Zimmermann"), QStringLiteral("Öztürk"),  QStringLiteral("Ozturk"),  QStringLiteral("Müller"),
    QStringLiteral("Mueller"),    QStringLiteral("Muller"),  QStringLiteral("müller"),  QStringLiteral("MÜLLER"),
    QStringLiteral("Mull"),       QStringLiteral("Mullér"),  QStringLiteral("Strauß"),  QStringLiteral("Strauss"),
    QStringLiteral("Straus"),     QStringLiteral("Straut"),  QStringLiteral("Äbi"),     QStringLiteral("Abel"),
    QStringLiteral("abel"),       QStringLiteral("Aebi"),    QStringLiteral("Ærø"),     QStringLiteral("van Beek"),
    QStringLiteral("van-Beek"),   QStringLiteral("Vanbeek"), QStringLiteral("Van Beek"), QStringLiteral("Çelik"),
    QStringLiteral("Celik"),      QStringLiteral("10 Uhr"),  QStringLiteral("9 Uhr"),   QStringLiteral("Ébert"),
    QStringLiteral("Ebert"),      QStringLiteral("Übel"),    QStringLiteral("Ubel"),    QStringLiteral("Ülkü"),
};

TEST(GridGermanOrder, AGridSortingItselfShowsTheDatabasesOrderUnderAnyLocale)
{
    TListWindowHost host;
    for (qsizetype i = 0; i < kNames.size(); ++i)
        host.Data->Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (%1, 'G%2', '%3');\n")
                               .arg(900000 + i)
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(kNames[i]));
    const QStringList database =
        host.Data->Db.Column(QStringLiteral("select NAME from BENUTZER where LFDNR >= 900000 order by NAME"));
    ASSERT_EQ(database.size(), kNames.size());

    // The desktop set to a locale that sorts by character codes.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    TMemoryDataSet rows;
    rows.SetFieldDefs({{QStringLiteral("LFDNR"), TFieldType::ftInteger}, {QStringLiteral("NAME"), TFieldType::ftString, 40}});
    for (qsizetype i = 0; i < kNames.size(); ++i)
        rows.AddRow({int(i + 1), kNames[i]});
    rows.Open();
    TGridView view;
    view.Name = QStringLiteral("tvNamen");
    for (const char *field : {"LFDNR", "NAME"}) {
        TGridColumn column;
        column.Name = QStringLiteral("col") + QLatin1String(field);
        column.FieldName = QLatin1String(field);
        view.Columns.push_back(column);
    }
    TZNGridModel model;
    model.SetView(&view);
    model.SetHoldAllRows(true);
    model.SetDataSet(&rows);

    model.SortLocally(1, TGridSortOrder::Ascending);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.Text(row, 1);
    EXPECT_EQ(shown, database);
    model.SortLocally(1, TGridSortOrder::Descending);
    EXPECT_EQ(model.Text(0, 1), database.back());
    EXPECT_EQ(model.Text(model.rowCount() - 1, 1), database.front());
    // Two texts of the same letters, accents and case are equal.
    EXPECT_EQ(CompareGerman(QStringLiteral("Straße  "), QStringLiteral("Straße")), 0);
}

} // namespace
