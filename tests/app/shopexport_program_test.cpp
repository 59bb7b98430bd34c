// In the started program with its own registration, with the article window
// active, "E&xtras" / "Datenexport" / "Artikelexport (os-/xtCommerce-Shop)"
// opens the shop exchange wizard with the listed articles to choose. Against
// an empty shop the check fails; the script goes up by FTP into the folder
// the shop serves, the check then passes, and three articles of a group
// below another one, with a manufacturer and a picture, reach the shop.
// "Datenimport" / "Artikelimport (os-/xtCommerce-Shop)" brings them back
// into the company after its articles are gone, linked to the shop again,
// and the article window still open shows them.

#include "programtest.h"

#include "articles/artikelfrm.h"
#include "base/zdmsgboxscript.h"
#include "mainwindow/mainprogram.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/artshopexportfrm.h"
#include "shop/shopftpsupport.h"
#include "shop/shopscriptsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

class ShopExportProgram : public TProgramTest {
protected:
    int Gruppe(const QString &name, int vater)
    {
        Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG, VATERLFDNR) values (gen_id(GEN_LFDNR, 1), "
                            "'%1', '%1', %2)")
                 .arg(name)
                 .arg(vater));
        return Text(QStringLiteral("select LFDNR from ARTGRUP where GRUPPE='%1'").arg(name)).toInt();
    }
    QString ShopText(TShopStub &shop, const QString &sql) { return shop.Value(sql).toString(); }
};

} // namespace

TEST_F(ShopExportProgram, ListedArticlesGoToAnEmptyShopAndComeBackIntoTheCompany)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();

    // An empty shop: its tables, no script yet; its server's folder reached by FTP.
    TShopStub shop(false);
    ASSERT_TRUE(QFile::remove(shop.Root() + QStringLiteral("/admin/bt_script.php")));
    shop.Exec(QStringLiteral("insert into languages values (2, 'Deutsch', 'de')"));
    TFtpStub ftp(shop.Root());
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLName1"), QStringLiteral("Webshop"));
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLTyp1"), QStringLiteral("OC"));
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), shop.AdminUrl());

    const int kabel = Gruppe(QStringLiteral("Kabel"), Gruppe(QStringLiteral("Elektro"), 0));
    for (const char *nr : {"K-1", "K-2", "K-3"})
        Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, GRUPPELFDNR, FREIFELD7, STEUERSATZ, "
                            "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, VK1, VK1BRUTTO) "
                            "values (gen_id(GEN_LFDNR, 1), '%1', 'Kabel %1', %2, 'ACME', ' 1', 'N', 'J', 4, 0, 0, 'N', "
                            "10, 11.9)")
                 .arg(QLatin1String(nr))
                 .arg(kabel));
    TBoundStatement(Provider(), QStringLiteral("update ARTIKEL set BILD=:BILD where ARTIKELNR='K-1'"))
        .Exec({{QStringLiteral("BILD"), kStubJpeg}});

    // With the article window active the wizard offers its listed articles.
    Seitenleiste(main, QStringLiteral("Artikel"));
    ASSERT_TRUE(Fenster<TfrmArtikel>());
    QAction *exportEintrag = MenuEntry(main.MainMenuExtras, QStringLiteral("Datenexport"),
                                       QStringLiteral("Artikelexport (os-/xtCommerce-Shop)"));
    ASSERT_TRUE(exportEintrag && exportEintrag->isVisible());
    exportEintrag->trigger();
    TfrmArtShopExport *wizard = Fenster<TfrmArtShopExport>();
    ASSERT_TRUE(wizard);
    EXPECT_TRUE(wizard->rbExpGelistet->isEnabled());

    // The empty shop fails the check; the upload makes it pass.
    answers.Answer(mrOk, QStringLiteral("Die Shop-Schnittstelle ist noch nicht vorhanden"));
    wizard->btnWeiter->click();
    ASSERT_EQ(wizard->pgcMain->currentWidget(), wizard->tsUpload);
    wizard->edtHost->setText(ftp.Host());
    wizard->edtUser->setText(QLatin1String(TFtpStub::User));
    wizard->edtPassword->setText(QLatin1String(TFtpStub::Password));
    wizard->edtPfad->setText(QStringLiteral("admin"));
    wizard->btnAusfuehren->click();
    ASSERT_EQ(wizard->pgcMain->currentWidget(), wizard->tsExport);
    EXPECT_TRUE(QFile::exists(shop.Root() + QStringLiteral("/admin/bt_script.php")));

    wizard->rbExpGelistet->setChecked(true);
    wizard->btnWeiter->click();
    ASSERT_EQ(wizard->pgcMain->currentWidget(), wizard->tsExportKategorien);
    EXPECT_TRUE(wizard->rbKatGruppe->isChecked() && wizard->rbKatPfad->isChecked());
    wizard->btnAusfuehren->click();
    EXPECT_TRUE(wizard->memLog->toPlainText().contains(QStringLiteral("3 Artikel neu im Shop eingetragen")))
        << wizard->memLog->toPlainText().toStdString();

    EXPECT_EQ(ShopText(shop, QStringLiteral("select group_concat(products_model, '|') from (select products_model from "
                                            "products order by 1)")),
              QStringLiteral("K-1|K-2|K-3"));
    EXPECT_EQ(ShopText(shop, QStringLiteral("select group_concat(n, '|') from (select d.categories_name || ':' || "
                                            "coalesce(pd.categories_name, '-') as n from categories c join "
                                            "categories_description d on d.categories_id = c.categories_id left join "
                                            "categories_description pd on pd.categories_id = c.parent_id order by "
                                            "c.categories_id)")),
              QStringLiteral("Hauptkategorie:-|Elektro:-|Kabel:Elektro"));
    EXPECT_EQ(ShopText(shop, QStringLiteral("select count(*) || '|' || min(manufacturers_name) from manufacturers")),
              QStringLiteral("1|ACME"));
    const QString bild = ShopText(shop, QStringLiteral("select products_image from products where products_model='K-1'"));
    ASSERT_FALSE(bild.isEmpty());
    EXPECT_TRUE(QFile::exists(shop.PictureFolder() + bild));
    EXPECT_EQ(Text(QStringLiteral("select count(*) from ARTIKEL where SHOPID starting with '1'")), QStringLiteral("3"));
    wizard->close();
    Aufraeumen();

    // The company loses its articles; the import brings them back with their links.
    Exec(QStringLiteral("delete from ARTIKEL"));
    QAction *importEintrag = MenuEntry(main.MainMenuExtras, QStringLiteral("Datenimport"),
                                       QStringLiteral("Artikelimport (os-/xtCommerce-Shop)"));
    ASSERT_TRUE(importEintrag && importEintrag->isVisible());
    importEintrag->trigger();
    wizard = Fenster<TfrmArtShopExport>();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Artikelimport von einem Webshop"));
    wizard->btnWeiter->click();
    ASSERT_EQ(wizard->pgcMain->currentWidget(), wizard->tsImport);
    wizard->btnWeiter->click();
    ASSERT_EQ(wizard->pgcMain->currentWidget(), wizard->tsImportArtikel);
    ASSERT_EQ(wizard->ImportListe().size(), 3);
    wizard->btnAusfuehren->click();
    EXPECT_TRUE(wizard->memLog->toPlainText().contains(QStringLiteral("3 Artikel in den Stammdaten eingetragen")));
    EXPECT_EQ(Spalte(QStringLiteral("select a.ARTIKELNR || '|' || a.FREIFELD7 || '|' || cast(a.VK1BRUTTO as "
                                    "numeric(9,2)) from ARTIKEL a order by 1")),
              (QStringList{QStringLiteral("K-1|ACME|11.90"), QStringLiteral("K-2|ACME|11.90"),
                           QStringLiteral("K-3|ACME|11.90")}));
    QStringList verknuepft;
    for (const char *nr : {"K-1", "K-2", "K-3"})
        verknuepft << QStringLiteral("1") + ShopText(shop, QStringLiteral("select products_id from products where "
                                                                         "products_model='%1'").arg(QLatin1String(nr)));
    EXPECT_EQ(Spalte(QStringLiteral("select SHOPID from ARTIKEL order by ARTIKELNR")), verknuepft);
    EXPECT_EQ(TBoundStatement(Provider(), QStringLiteral("select BILD from ARTIKEL where ARTIKELNR='K-1'")).Value().toByteArray(),
              kStubJpeg);
    // The article window, still open, was told to read its list again.
    TfrmArtikel *artikelFenster = Fenster<TfrmArtikel>();
    ASSERT_TRUE(artikelFenster);
    EXPECT_EQ(QString::number(artikelFenster->Artikel()->Get_LFDNR()),
              Text(QStringLiteral("select LFDNR from ARTIKEL where ARTIKELNR='K-1'")));
    wizard->close();
    Aufraeumen();
}
