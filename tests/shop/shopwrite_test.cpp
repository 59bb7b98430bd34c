// The shop client's writes: the article form in its order, export modes,
// pictures with their file names and bytes, the answers' modes and keys, and
// the picture kinds.

#include "shopclienttestsupport.h"

#include "db/memorydataset.h"

namespace {

// The three texts are inserted in one step, so a %1 inside a message would not be replaced again.
// Nothing is escaped: the arguments must already be valid XML text. CODE stays 0, which leaves
// message, mode and key as the parts a test can vary.
QString StatusAnswer(const QString &message, const QString &mode, const QString &id)
{
    return QStringLiteral("<STATUS><STATUS_DATA><ACTION>write</ACTION><CODE>0</CODE><MESSAGE>%1</MESSAGE>"
                          "<MODE>%2</MODE><ID>%3</ID></STATUS_DATA></STATUS>")
        .arg(message, mode, id);
}

// Zeros, a CR LF pair and 0x1A are among the 14 bytes, so a step that treated the picture as text
// would change it and fail the byte comparison.
const QByteArray kJpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0\r\n\x1A", 14);
const QByteArray kGif("GIF89a\x01\0\x01\0\0\xFF", 12);

} // namespace

// The article has no picture, so the form ends with Artikel_EAN; the picture test below shows the
// two parts that follow otherwise.
TEST_F(TShopClientTest, AnArticleGoesAsTheFormInItsOrder)
{
    TShopArtikel artikel;
    artikel.ID = 17;
    artikel.Artikelnr = QStringLiteral("K-100");
    artikel.Bezeichnung = QStringLiteral("Becher \"Größe L\" & Söhne");
    artikel.Text = QStringLiteral("<b>schön</b>");
    artikel.Text2 = QStringLiteral("zwei");
    // Amounts that are set arrive with a decimal point and six places, 0.35 as 0.350000, while the
    // untouched Preis2 arrives as a plain 0.
    artikel.Gewicht = TBcd::Parse(QStringLiteral("0.35"));
    artikel.Preis = TBcd::Parse(QStringLiteral("11.9"));
    artikel.Preis4 = TBcd::Parse(QStringLiteral("-3"));
    artikel.Menge = -4;
    // The leading blank is part of the value and has to reach the shop untrimmed.
    artikel.Steuersatz = QStringLiteral(" 7");
    artikel.Status = 1;
    artikel.KategorieID = 5;
    artikel.HerstellerID = 3;
    artikel.Freifeld7 = QStringLiteral("sieben");
    artikel.EAN = QStringLiteral("4001234567890");
    // The answer is queued before the call, because the write sends its request and evaluates the
    // reply in one go.
    Answer(StatusAnswer(QStringLiteral("OK"), QStringLiteral("UPDATED"), QStringLiteral("17")));
    EXPECT_EQ(Shop.WriteArtikel(artikel, semPriceOnly), swrUpdated);

    const THttpStubRequest &request = Last();
    EXPECT_EQ(request.Path, "/shop/admin/bt_script.php");
    // Lists are compared, so a swapped, missing or additional field fails here even where the
    // values below would still match.
    EXPECT_EQ(request.PartNames(),
              QList<QByteArray>({"action", "Language_ID", "ExportModus", "Artikel_ID", "Artikel_Artikelnr",
                                 "Artikel_Bezeichnung", "Artikel_Text", "Artikel_Text1", "Artikel_Text2",
                                 "Artikel_Text3", "Artikel_Text4", "Artikel_Gewicht", "Artikel_Preis",
                                 "Artikel_Preis2", "Artikel_Preis3", "Artikel_Preis4", "Artikel_Menge",
                                 "Artikel_Steuersatz", "Artikel_Status", "Artikel_Kategorie_ID", "Hersteller_ID",
                                 "Artikel_Freifeld1", "Artikel_Freifeld2", "Artikel_Freifeld3", "Artikel_Freifeld4",
                                 "Artikel_Freifeld5", "Artikel_Freifeld6", "Artikel_Freifeld7", "Artikel_EAN"}));
    // A selection of the fields, including ones left unset. The description's literal is split
    // after \xDF because a hex escape takes in every hex digit that follows, and the letter e is
    // one.
    const std::pair<QByteArray, QByteArray> values[] = {
        {"action", "write_artikel"},
        {"Language_ID", "2"},
        {"ExportModus", "PriceOnly"},
        {"Artikel_ID", "17"},
        {"Artikel_Bezeichnung", "Becher \"Gr\xF6\xDF" "e L\" & S\xF6hne"}, // Windows-1252, unescaped
        {"Artikel_Text", "<b>sch\xF6n</b>"},
        {"Artikel_Text1", ""},
        {"Artikel_Text2", "zwei"},
        {"Artikel_Gewicht", "0.350000"},
        {"Artikel_Preis", "11.900000"},
        {"Artikel_Preis2", "0"},
        {"Artikel_Preis4", "-3.000000"},
        {"Artikel_Menge", "-4"},
        {"Artikel_Steuersatz", " 7"},
        {"Artikel_Status", "1"},
        {"Artikel_Kategorie_ID", "5"},
        {"Hersteller_ID", "3"},
        {"Artikel_Freifeld7", "sieben"},
        {"Artikel_EAN", "4001234567890"},
    };
    for (const auto &[name, value] : values)
        EXPECT_EQ(request.Value(name), value) << name.constData();
    // A file name would turn a plain field into an upload on the shop's side.
    for (const THttpStubPart &part : request.Parts)
        EXPECT_TRUE(part.FileName.isEmpty()) << part.Name.constData();

    // The five export modes by their names; a blank description sends the number.
    const char *modes[] = {"Overwrite", "NoOverwrite", "PriceOnly", "QuantityOnly", "PriceAndQuantityOnly"};
    artikel.Bezeichnung = QStringLiteral(" \t");
    // The counter is both the mode constant and the index into modes, so the constants must start
    // at 0 and run without gaps in the order of the array. A mode added at the end needs its name
    // there too.
    for (int mode = semOverwrite; mode <= semPriceAndQuantityOnly; ++mode) {
        Answer(StatusAnswer(QStringLiteral("OK"), QStringLiteral("NONE"), QStringLiteral("17")));
        EXPECT_EQ(Shop.WriteArtikel(artikel, mode), swrNone);
        EXPECT_EQ(Last().Value("ExportModus"), QByteArray(modes[mode]));
        EXPECT_EQ(Last().Value("Artikel_Bezeichnung"), "K-100");
    }
}

// Covers how message, mode and ID of the reply combine: the mode picks the result, but only if the
// message is OK, and the article takes over the ID only when the write succeeded.
TEST_F(TShopClientTest, AWriteAnswerDecidesTheResultAndTheKey)
{
    struct Case {
        const char *message, *mode, *id;
        int result;
        qint32 id_after;
    };
    // Each article starts with ID 5. "ok" in small letters also counts, so 42 is taken over. The
    // ID "neu" is no number: the result is still swrInserted, but the article ends with 0. An
    // ERROR or unknown mode, or another message, gives swrFailed and leaves the 5 although the
    // reply names 42.
    const Case cases[] = {
        {"OK", "NONE", "17", swrNone, 17},
        {"OK", "UPDATED", "17", swrUpdated, 17},
        {"ok", "INSERTED", "42", swrInserted, 42},
        {"OK", "INSERTED", "neu", swrInserted, 0},
        {"OK", "ERROR", "42", swrFailed, 5},
        {"OK", "SONSTWAS", "42", swrFailed, 5},
        {"Datenbankfehler", "INSERTED", "42", swrFailed, 5},
    };
    // A new article per case keeps the ID set by one reply from hiding a missing change in the
    // next.
    for (const Case &c : cases) {
        TShopArtikel artikel;
        artikel.ID = 5;
        Answer(StatusAnswer(QString::fromLatin1(c.message), QString::fromLatin1(c.mode), QString::fromLatin1(c.id)));
        EXPECT_EQ(Shop.WriteArtikel(artikel, semOverwrite), c.result) << c.message << " " << c.mode;
        EXPECT_EQ(artikel.ID, c.id_after) << c.message << " " << c.mode;
    }
    TShopArtikel artikel;
    artikel.ID = 5;
    // Queued directly because this reply needs an HTTP status of its own. A failed request leaves
    // the ID alone and also fills LastError.
    Server.Queue({"404 Not Found", "weg"});
    EXPECT_EQ(Shop.WriteArtikel(artikel, semOverwrite), swrFailed);
    EXPECT_EQ(artikel.ID, 5);
    EXPECT_FALSE(Shop.LastError.isEmpty());

    // Categories and manufacturers: true for any XML answer, the key only with "OK".
    TShopKategorie kategorie;
    // An ID that is no number leaves the category at -1, whereas the article above ended at 0.
    Answer(StatusAnswer(QStringLiteral("OK"), QStringLiteral("INSERTED"), QStringLiteral("x")));
    EXPECT_TRUE(Shop.WriteNewKategorie(kategorie));
    EXPECT_EQ(kategorie.ID, -1);
    TShopHersteller hersteller;
    hersteller.ID = 8;
    // The message is not OK, so the 8 stays although the call returns true: the return value alone
    // does not tell a caller that the shop refused.
    Answer(StatusAnswer(QStringLiteral("Fehler"), QStringLiteral("INSERTED"), QStringLiteral("9")));
    EXPECT_TRUE(Shop.WriteNewHersteller(hersteller));
    EXPECT_EQ(hersteller.ID, 8);
    // With OK the key is taken over even in mode NONE, so 8 becomes 9.
    Answer(StatusAnswer(QStringLiteral("OK"), QStringLiteral("NONE"), QStringLiteral("9")));
    hersteller.Name = QStringLiteral("Müller & Söhne");
    EXPECT_TRUE(Shop.WriteNewHersteller(hersteller));
    EXPECT_EQ(hersteller.ID, 9);
    // The manufacturer's own ID is not part of the form, although it was 8 when the request went
    // out.
    EXPECT_EQ(Last().PartNames(), QList<QByteArray>({"action", "Hersteller_Name"}));
    EXPECT_EQ(Last().Value("Hersteller_Name"), "M\xFCller & S\xF6hne");
}

TEST_F(TShopClientTest, PicturesGoUnderTheirFileNamesByteForByte)
{
    struct Case {
        const char *artikelnr;
        QByteArray picture;
        const char *fileName;
    };
    // 5,242,894 bytes, to show that a large picture goes through whole in a single part.
    const QByteArray big = kJpeg + QByteArray(5 * 1024 * 1024, '\x5A');
    // A name is "Art", the article number and an extension that follows from the picture's bytes.
    // Umlauts are spelled out and a colon becomes a blank, so "ÄÖÜß:x" with bitmap bytes gives
    // "ArtAeOeUess x.bmp".
    const Case cases[] = {
        {"A/1", kJpeg, "ArtA 1.jpg"},       // the slash made a blank by the file-name rule
        {"Müller", kGif, "ArtMueller.gif"},
        {"ÄÖÜß:x", QByteArray("BM\x36\0", 4), "ArtAeOeUess x.bmp"},
        {"P-1", QByteArray("\x89PNG\r\n", 6), "ArtP-1.png"},
        {"G-5", big, "ArtG-5.jpg"},
    };
    for (const Case &c : cases) {
        TShopArtikel artikel;
        artikel.Artikelnr = QString::fromUtf8(c.artikelnr);
        artikel.ImageFromString(c.picture);
        Answer(StatusAnswer(QStringLiteral("OK"), QStringLiteral("UPDATED"), QStringLiteral("1")));
        EXPECT_EQ(Shop.WriteArtikel(artikel, semOverwrite), swrUpdated) << Shop.LastError.toStdString();
        const THttpStubRequest &request = Last();
        // Only the tail is compared: the picture adds its name field and then the file itself
        // after the last article field.
        EXPECT_EQ(request.PartNames().mid(request.PartNames().size() - 3),
                  QList<QByteArray>({"Artikel_EAN", "Artikel_Bilddatei", "artikel_image"}));
        EXPECT_EQ(request.Value("Artikel_Bilddatei"), QByteArray(c.fileName));
        // ASSERT, since the lines below dereference the pointer.
        ASSERT_NE(request.Part("artikel_image"), nullptr);
        EXPECT_EQ(request.Part("artikel_image")->FileName, QByteArray(c.fileName));
        // The part's content type is the literal text "form-data", not an image type.
        EXPECT_EQ(request.Part("artikel_image")->ContentType, "form-data");
        // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of picture data.
        EXPECT_TRUE(request.Part("artikel_image")->Data == c.picture) << c.artikelnr;
    }

    // Fewer than three bytes are no picture, and icons and other kinds the
    // shop does not take: they go nowhere, and the two kinds say so.
    const struct {
        // Two bytes count as no picture at all (sbeOhne); the icon and the RIFF data are pictures
        // that were held back (sbeNichtGesendet). The article itself is still written in all three
        // cases, so BildErgebnis is where the caller learns of it.
        QByteArray bytes;
        int ergebnis;
    } ungesendet[] = {{"GI", sbeOhne}, {QByteArray("\0\0\x01\0", 4), sbeNichtGesendet}, {"RIFF", sbeNichtGesendet}};
    for (const auto &u : ungesendet) {
        TShopArtikel artikel;
        artikel.ImageFromString(u.bytes);
        Answer(StatusAnswer(QStringLiteral("OK"), QStringLiteral("INSERTED"), QStringLiteral("1")));
        EXPECT_EQ(Shop.WriteArtikel(artikel, semOverwrite), swrInserted);
        EXPECT_FALSE(Last().PartNames().contains("artikel_image"));
        EXPECT_FALSE(Last().PartNames().contains("Artikel_Bilddatei"));
        EXPECT_EQ(artikel.BildErgebnis, u.ergebnis) << u.bytes.toHex().constData();
    }

    // A category's picture: a file part named "dummy", then its extension.
    TShopKategorie kategorie;
    kategorie.Name = QStringLiteral("Küche");
    kategorie.ParentID = 3;
    kategorie.ImageFromString(kGif);
    Answer(StatusAnswer(QStringLiteral("OK"), QStringLiteral("INSERTED"), QStringLiteral("12")));
    EXPECT_TRUE(Shop.WriteNewKategorie(kategorie));
    EXPECT_EQ(kategorie.ID, 12);
    // Unlike the article's, the category's file part comes before the field that describes it.
    EXPECT_EQ(Last().PartNames(), QList<QByteArray>({"action", "Language_ID", "Kategorie_Vater_ID", "Kategorie_Name",
                                                     "Kategorie_image", "Kategorie_Bildextension"}));
    EXPECT_EQ(Last().Value("Kategorie_Vater_ID"), "3");
    EXPECT_EQ(Last().Value("Kategorie_Name"), "K\xFC" "che");
    // The file name says nothing about the kind of picture, so the shop has to rely on the
    // extension field.
    EXPECT_EQ(Last().Part("Kategorie_image")->FileName, "dummy");
    EXPECT_EQ(Last().Part("Kategorie_image")->ContentType, "form-data");
    EXPECT_EQ(Last().Value("Kategorie_image"), kGif);
    EXPECT_EQ(Last().Value("Kategorie_Bildextension"), ".gif");
}

// The table also fixes the minimum length: "GIF" with three bytes is recognised, "GI" with two is
// not, although its first two bytes are the same. sitOther and sitNone share the empty extension,
// so code that must tell them apart has to look at ImageDataType.
TEST(ShopPicture, TheFirstTwoBytesTellTheKind)
{
    struct Case {
        QByteArray bytes;
        int type;
        const char *extension;
    };
    const Case cases[] = {
        {kGif, sitGif, ".gif"},
        {kJpeg, sitJpeg, ".jpg"},
        {QByteArray("\0\0\x01\0", 4), sitIcon, ".ico"},
        {QByteArray("BM\x36\0", 4), sitBitmap, ".bmp"},
        {QByteArray("\x01\0\x05", 3), sitBitmap, ".bmp"},
        {QByteArray("\x89PNG", 4), sitPng, ".png"},
        {QByteArray("RIFF", 4), sitOther, ""},
        {QByteArray("GIF", 3), sitGif, ".gif"},
        {QByteArray("GI", 2), sitNone, ""},
        {QByteArray(), sitNone, ""},
    };
    // The lengths in the table are explicit because several entries contain zero bytes.
    for (const Case &c : cases) {
        TShopKategorie kategorie;
        kategorie.ImageFromString(c.bytes);
        EXPECT_EQ(kategorie.ImageDataType, c.type) << c.bytes.toHex().constData();
        EXPECT_EQ(kategorie.Get_ImageDataExtension(), QString::fromLatin1(c.extension));
    }
}

// The type of the field decides, not its content, and whatever gives no picture also clears the
// one loaded before.
TEST(ShopPicture, OnlyABinaryBlobFieldGivesAPicture)
{
    TMemoryDataSet rows;
    rows.SetFieldDefs({{QStringLiteral("BILD"), TFieldType::ftBlob}, {QStringLiteral("TEXT"), TFieldType::ftMemo},
                       {QStringLiteral("ARTIKELNR"), TFieldType::ftString, 20}});
    // The memo and the string begin with the same two values as the JPEG, so code that looked at
    // content alone would take them for pictures.
    rows.AddRow({kJpeg, QStringLiteral("\xFF\xD8xx"), QStringLiteral("\xFF\xD8xx")});
    rows.AddRow({QVariant(), QStringLiteral("Text"), QStringLiteral("A")});
    rows.Open();

    TShopArtikel artikel;
    artikel.ImageFromBlob(rows.FindField(QStringLiteral("BILD")));
    EXPECT_EQ(artikel.ImageData, kJpeg);
    EXPECT_EQ(artikel.ImageDataType, int(sitJpeg));
    // The null pointer stands for a field the query does not have; it must be accepted like the
    // two text fields.
    for (const TField *other : {rows.FindField(QStringLiteral("TEXT")), rows.FindField(QStringLiteral("ARTIKELNR")),
                                static_cast<TField *>(nullptr)}) {
        // A GIF is loaded first in each round: without it, empty data afterwards would not prove
        // that ImageFromBlob removed anything.
        artikel.ImageFromString(kGif);
        artikel.ImageFromBlob(other);
        EXPECT_TRUE(artikel.ImageData.isEmpty());
        EXPECT_EQ(artikel.ImageDataType, int(sitNone));
    }
    // The second row holds NULL in the blob field, so here the type is right and the value is
    // missing.
    rows.Next();
    artikel.ImageFromString(kGif);
    artikel.ImageFromBlob(rows.FindField(QStringLiteral("BILD"))); // NULL
    EXPECT_TRUE(artikel.ImageData.isEmpty());
    EXPECT_EQ(artikel.ImageDataType, int(sitNone));
}
