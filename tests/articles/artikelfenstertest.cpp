/*
 * Gives the article-window tests their common ground. Set-up registers the articles module and
 * reloads the stores, the helpers open a window, type into edits and read results from the window
 * or by SQL, and tear-down closes the windows before it counts the answers left over.
 */
#include "artikelfenstertest.h"

#include "articles/articlesmodule.h"
#include "forms/btpoolmod.h"
#include "model/artikelobj.h"
#include "schema/btglobalsmod.h"

#include <QCoreApplication>
#include <QTest>

void ArtikelFenster::SetUp()
{
    TDruckenTest::SetUp();
    RegisterArticlesModule();
    BTGLager().MustReload();
}

void ArtikelFenster::TearDown()
{
    FensterSchliessen();
    // A scripted answer still waiting means that a question the test counted on was not asked.
    EXPECT_EQ(Answers.Remaining(), 0);
    TDruckenTest::TearDown();
}

TfrmArtikel *ArtikelFenster::Oeffne(qint64 lfdnr)
{
    return GetMDIForm<TfrmArtikel>(nullptr, 0, lfdnr, false);
}

TfrmArtikel *ArtikelFenster::Karte(int lfdnr)
{
    TfrmArtikel *w = Oeffne(lfdnr);
    if (w)
        w->pgcMain->setCurrentWidget(w->tsKartei);
    return w;
}

QStringList ArtikelFenster::Nummern(TfrmArtikel &w)
{
    QStringList nummern;
    TCustomArtikel &a = *w.Artikel();
    // Moves the window's own dataset, which stands at its end afterwards.
    for (a.First(); !a.Eof(); a.Next())
        nummern << a.Get_ARTIKELNR().trimmed();
    return nummern;
}

void ArtikelFenster::Tippe(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    Q_EMIT edit->editingFinished();
}

QString ArtikelFenster::Spalte(int lfdnr, const char *spalte)
{
    return Db.Value(QStringLiteral("select %1 from ARTIKEL where LFDNR=%2").arg(QLatin1String(spalte)).arg(lfdnr))
        .toString();
}
