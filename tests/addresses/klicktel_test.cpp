// Telephone-directory entries imported by the customer window: a new
// customer per person, further numbers of the same person (or of an entry
// without name) merged into the address made before, the number kinds,
// missing elements, the root's letter case, a refused right and numbers
// without a free phone field. A real company database; questions scripted.

#include "adressenfenstertest.h"

#include "addresses/klickteleintrag.h"
#include "addresses/kundenfrm.h"
#include "model/adressen.h"
#include "schema/boundstatement.h"

namespace {

class KlickTelImport : public TAdressenFensterTest {
protected:
    void Importiere(const QString &eintraege, const QString &wurzel = QStringLiteral("KlickTel"))
    {
        auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, 0, false);
        ASSERT_TRUE(kunden);
        kunden->ImportKlicktel(QStringLiteral("<%1>%2</%1>").arg(wurzel, eintraege));
    }
    // The customers made, each as "NAME|VORNAME|TELEFON1|TELEFON2|TELEFON3|FAX", in order.
    QStringList Kunden()
    {
        return Db.Column(QStringLiteral("select NAME || '|' || coalesce(VORNAME, '') || '|' || coalesce(TELEFON1, '') "
                                        "|| '|' || coalesce(TELEFON2, '') || '|' || coalesce(TELEFON3, '') || '|' || "
                                        "coalesce(FAX, '') from ADRESSEN where ART='K' order by LFDNR"));
    }
    static QString Eintrag(const QString &name, const QString &telefon, const QString &zusatz = QString(),
                           const QString &mehr = QStringLiteral("<Vorname>Hans</Vorname><Strasse>Hauptstr.</Strasse>"
                                                                "<Hausnummer>1</Hausnummer>"))
    {
        return QStringLiteral("<Eintrag><Name>%1</Name>%2<Vorwahl>030</Vorwahl><Telefon>%3</Telefon>"
                              "<TelZusatz>%4</TelZusatz></Eintrag>")
            .arg(name, mehr, telefon, zusatz);
    }
};

} // namespace

TEST_F(KlickTelImport, TheFirstEntryBecomesACustomer)
{
    Importiere(QStringLiteral("<Eintrag><Anrede>Herrn</Anrede><Vorname>Hans</Vorname><Name>Meier</Name>"
                              "<Land>D</Land><PLZ>12345</PLZ><Ort>Berlin</Ort><Vorwahl>030</Vorwahl>"
                              "<Telefon>1234</Telefon><Strasse>Hauptstr.</Strasse><Hausnummer>1</Hausnummer>"
                              "<EMail>hans@example.org</EMail><WWW>www.example.org</WWW></Eintrag>"));
    const QList<QVariant> zeile = TBoundStatement(Db.Provider(),
                                                  QStringLiteral("select NR, SUCHBEGRIFF, ANREDE, BRIEFANREDE, "
                                                                 "STRASSE, LAND, PLZ, ORT, TELEFON1, EMAIL, INTERNET "
                                                                 "from ADRESSEN where ART='K'"))
                                      .Row();
    ASSERT_EQ(zeile.size(), 11);
    EXPECT_FALSE(zeile[0].toString().trimmed().isEmpty()); // numbered as a new customer
    const char *erwartet[] = {"Meier, Hans", "Herrn",  "Sehr geehrter Herr Meier", "Hauptstr. 1", "D", "12345",
                              "Berlin",      "030-1234", "hans@example.org",       "www.example.org"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(zeile[i + 1].toString(), QString::fromUtf8(erwartet[i])) << i;
}

TEST_F(KlickTelImport, FurtherNumbersOfThePersonAreMerged)
{
    const struct {
        const char *Fall;
        QString Eintraege;
        QStringList Kunden;
    } faelle[] = {
        {"fax", Eintrag("Meier", "1") + Eintrag("meier", "2", "Telefax"), {"Meier|Hans|030-1|||030-2"}},
        // Tel/Fax and mobil map as on creating (a first entry with Tel/Fax fills FAX).
        {"kinds", Eintrag("Meier", "1", "Tel/Fax") + Eintrag("Meier", "2", "Tel/Fax") + Eintrag("Meier", "3", "mobil"),
         {"Meier|Hans|||030-3|030-2"}},
        {"phones", Eintrag("Meier", "1") + Eintrag("Meier", "2") + Eintrag("Meier", "3", "Privat"),
         {"Meier|Hans|030-1|030-2|030-3|"}},
        // Without name, or without first name, the entry belongs to the one before.
        {"no name",
         Eintrag("Meier", "1") + Eintrag("", "2", "", "")
             + Eintrag("Meier", "3", "", "<Strasse>Hauptstr.</Strasse><Hausnummer>1</Hausnummer>"),
         {"Meier|Hans|030-1|030-2|030-3|"}},
        {"other person", Eintrag("Meier", "1") + Eintrag("Schulz", "2") + Eintrag("Meier", "3"),
         {"Meier|Hans|030-1|||", "Schulz|Hans|030-2|||", "Meier|Hans|030-3|||"}},
        {"other street",
         Eintrag("Meier", "1") + Eintrag("Meier", "2", "", "<Vorname>Hans</Vorname><Strasse>Ring</Strasse>"),
         {"Meier|Hans|030-1|||", "Meier|Hans|030-2|||"}},
    };
    for (const auto &f : faelle) {
        Db.Exec(QStringLiteral("delete from ADRESSEN where ART='K'"));
        Importiere(f.Eintraege);
        EXPECT_EQ(Kunden(), f.Kunden) << f.Fall;
        FensterSchliessen();
    }
}

TEST_F(KlickTelImport, ANumberWithoutFreeFieldIsNamedAtTheEnd)
{
    Answers.Answer(mrOk, QStringLiteral("030-4"));
    Importiere(Eintrag("Meier", "1") + Eintrag("Meier", "2") + Eintrag("Meier", "3") + Eintrag("Meier", "4"));
    EXPECT_EQ(Kunden(), QStringList{"Meier|Hans|030-1|030-2|030-3|"});
}

TEST_F(KlickTelImport, RootsElementsAndRights)
{
    // Any letter case of the root; missing elements empty, line breaks blanks.
    Importiere(QStringLiteral("<x><Name>Zeile\r\neins</Name></x><y><Name>Zwei</Name></y>"), QStringLiteral("klicktel"));
    EXPECT_EQ(Db.Column(QStringLiteral("select NAME || '|' || STRASSE || '|' || SUCHBEGRIFF || '|' || "
                                       "coalesce(TELEFON1, '') from ADRESSEN where ART='K' order by LFDNR")),
              (QStringList{"Zeile eins| |Zeile eins|", "Zwei| |Zwei|"}));

    // Another root, an empty text or a refused right "Neu" import nothing.
    Db.Exec(QStringLiteral("delete from ADRESSEN where ART='K'"));
    Importiere(Eintrag("Meier", "1"), QStringLiteral("Telefonbuch"));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, 0, false);
    kunden->ImportKlicktel(QStringLiteral("  "));
    Refused << 4096;
    Rights.clear();
    Importiere(Eintrag("Meier", "1"));
    EXPECT_EQ(Rights, QList<int>{4096});
    EXPECT_TRUE(Kunden().isEmpty());

    const struct {
        const char *Zusatz;
        TKlickTelNummer Art;
    } arten[] = {{"Telefax", TKlickTelNummer::Fax},   {"tel/fax", TKlickTelNummer::Fax},
                 {"MOBIL", TKlickTelNummer::Mobil},   {"Mobiltelefon", TKlickTelNummer::Telefon},
                 {"", TKlickTelNummer::Telefon}};
    for (const auto &a : arten)
        EXPECT_EQ(KlickTelNummerArt(QLatin1String(a.Zusatz)), a.Art) << a.Zusatz;
}
