// The standard forms from the catalogue: which entries are inserted, how
// texts arrive, what a cancel keeps, and catalogues that are no catalogue.

#include "printwindowsfixture.h"

#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdbuttons.h"
#include "forms/znprogressform.h"
#include "printwindows/druckenwebdownload.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// Runs the download of standard forms against catalogues the test builds itself. Entry collects
// the XML of one form and writes its two files beside the catalogue, WriteCatalogue puts the XML
// into the folder, and Download runs the whole import and returns the number of inserted forms.
// The import reads through a source object, which is a folder, a folder that cancels midway, or a
// local web server. Entries add up in one test, so a second Download offers the same forms again.
class DruckenWebdownload : public TPrintWindowsFixture {
protected:
    // One catalogue entry; its files are written beside the catalogue.
    void Entry(const QString &modul, const QString &typ, const QString &bezeichnung,
               const QString &bemerkung = QString())
    {
        // The counter gives f1, f2 and so on. It counts calls of Entry, so a catalogue entry
        // written by hand does not use up a number.
        const QString name = QStringLiteral("f%1").arg(++files);
        WriteFile(folder.filePath(name + QStringLiteral(".lld")), ProjectBytes());
        WriteFile(folder.filePath(name + QStringLiteral(".lls")), SketchBytes());
        // Arguments passed together are replaced in one pass, so a percent sign in a text is not
        // taken for a place marker. %4 is used twice because both files share the name. A null
        // remark leaves the element out altogether.
        catalogue += QStringLiteral("<Formular><Modul>%1</Modul><Typ>%2</Typ><Bezeichnung>%3</Bezeichnung>"
                                    "<Data>%4.lld</Data><Sketch>%4.lls</Sketch>%5</Formular>\n")
                         .arg(modul, typ, bezeichnung, name,
                              bemerkung.isNull() ? QString()
                                                 : QStringLiteral("<Bemerkung>%1</Bemerkung>").arg(bemerkung));
    }
    void WriteCatalogue(const QString &text)
    {
        WriteFile(folder.filePath(QStringLiteral("_formulare.xml")), text.toUtf8());
    }
    int Download()
    {
        WriteCatalogue(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Formulare>\n%1</Formulare>\n")
                           .arg(catalogue));
        TDruckformularKatalogOrdner quelle(folder.path());
        return TDruckenWebdownload(quelle).Execute();
    }

    QTemporaryDir folder;
    QString catalogue;
    int files = 0;
};

// Presses "Abbruch" of the progress window once the n-th file was fetched.
class TCancellingQuelle : public TDruckformularKatalogOrdner {
public:
    // The number counts form files, two for each form, and does not include the catalogue.
    TCancellingQuelle(const QString &folder, int cancelAfter) : TDruckformularKatalogOrdner(folder), FLeft(cancelAfter) {}
    QByteArray Get(const QString &path) override
    {
        QByteArray bytes = TDruckformularKatalogOrdner::Get(path);
        // The path is compared first, so the catalogue does not lower the counter. With 4 it falls
        // to 3 and 2 for the first form, to 1 and 0 for the second, and the click comes there. The
        // bytes are already read and still returned, so the second form is complete.
        if (path != QLatin1String("_formulare.xml") && --FLeft == 0)
            SharedProgressForm()->CancelButton()->click();
        return bytes;
    }

private:
    int FLeft;
};

// A local web server that answers GET requests under "/updates/formulare/"
// with the files of a folder (404 for the others) and keeps the paths asked for.
class TFormularWebServer : public QTcpServer {
public:
    explicit TFormularWebServer(const QString &folder) : FFolder(folder)
    {
        // Without a port number the system picks a free one, so parallel runs do not collide. Url
        // asks for it afterwards.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }
    QStringList Asked;

private:
    void Answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        // The request line is "GET path HTTP/1.1", so the second part between the spaces is the
        // path. value returns an empty text where an index of the list would be out of range.
        const QString path = QString::fromUtf8(request.split(' ').value(1));
        Asked << path;
        const QString prefix = QStringLiteral("/updates/formulare/");
        QFile file(FFolder + u'/' + path.mid(prefix.size()));
        QByteArray body;
        QByteArray status = "404 Not Found";
        // The prefix is checked before the file is opened, so a path outside the folder's address
        // gets the 404 answer with an empty body.
        if (path.startsWith(prefix) && file.open(QIODevice::ReadOnly)) {
            body = file.readAll();
            status = "200 OK";
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        // Qt closes the connection only after the waiting bytes are written, so the answer is not
        // cut off.
        socket->disconnectFromHost();
    }

    QString FFolder;
};

} // namespace

TEST_F(DruckenWebdownload, TheSameCatalogueFromAWebServer)
{
    Entry(QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"));
    Entry(QStringLiteral("AtrLLS"), QStringLiteral("L"), QStringLiteral("Lieferschein"));
    WriteCatalogue(QStringLiteral("<Formulare>%1</Formulare>").arg(catalogue));
    TFormularWebServer server(folder.path());
    ASSERT_TRUE(server.isListening());
    TScriptedAnswerer answers;
    TDruckformularServer quelle(server.Url());
    // The server lives in the same thread as the download. It can answer only because events are
    // processed while the download waits for each file.
    EXPECT_EQ(TDruckenWebdownload(quelle).Execute(), 2);
    // The source is given just the host address and adds the path of the catalogue itself; the
    // catalogue has to be the first file asked for.
    EXPECT_EQ(server.Asked.first(), QStringLiteral("/updates/formulare/_formulare.xml"));
    EXPECT_EQ(Value(QStringLiteral("select LLDATA from DRUCKFORMULAR where MODUL='AtrLLS'")).toByteArray(),
              ProjectBytes());

    // A server without the catalogue, and one that is not there.
    QFile::remove(folder.filePath(QStringLiteral("_formulare.xml")));
    const QString error = QStringLiteral("Beim Herunterladen der Formulardaten ist ein Fehler aufgetreten:");
    answers.Answer(mrOk, error);
    EXPECT_EQ(TDruckenWebdownload(quelle).Execute(), 0);
    // The address is kept before closing, since a closed server no longer has a port to report.
    const QString url = server.Url();
    server.close();
    TDruckformularServer weg(url, 2000);
    answers.Answer(mrOk, error);
    EXPECT_EQ(TDruckenWebdownload(weg).Execute(), 0);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(DruckenWebdownload, InsertsTheEntriesNotStoredYet)
{
    // The stored title is in capitals and the catalogue has "Rechnung". They count as the same
    // form, so case is ignored, while the entry of kind E differs and is inserted: two of three.
    AddForm(1, QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("RECHNUNG"));
    Entry(QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"), QStringLiteral("schon da"));
    Entry(QStringLiteral("AtrLRG"), QStringLiteral("E"), QStringLiteral("Rechnung"), QStringLiteral("Etikett"));
    Entry(QStringLiteral("Mahnung"), QStringLiteral("L"), QStringLiteral("Mahnung für Übergröße"));
    TScriptedAnswerer answers;
    EXPECT_EQ(Download(), 2);
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_FALSE(answers.StatusBoxes().isEmpty());
    EXPECT_EQ(answers.StatusBoxes().first().Text, QStringLiteral("Formularkatalog wird heruntergeladen"));

    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where MODUL='AtrLRG'")), 2);
    EXPECT_EQ(Value(QStringLiteral("select BEMERKUNG from DRUCKFORMULAR where TYP='E'")).toString(),
              QStringLiteral("Etikett"));
    EXPECT_EQ(Value(QStringLiteral("select LLSKETCH from DRUCKFORMULAR where TYP='E'")).toByteArray(), SketchBytes());
    // The umlauts arrive as the company database keeps its texts: one byte each.
    EXPECT_EQ(Value(QStringLiteral("select BEZEICHNUNG from DRUCKFORMULAR where MODUL='Mahnung'")).toString(),
              QStringLiteral("Mahnung für Übergröße"));
    // The title has 21 characters, four of them outside ASCII. In UTF-8 it would take 25 bytes, so
    // 21 proves one byte for each character.
    EXPECT_EQ(Count(QStringLiteral("select octet_length(BEZEICHNUNG) from DRUCKFORMULAR where MODUL='Mahnung'")), 21);
    EXPECT_EQ(Value(QStringLiteral("select coalesce(BEMERKUNG, '') from DRUCKFORMULAR where MODUL='Mahnung'"))
                  .toString(),
              QString());
    // Values the catalogue does not give are filled in: 1 copy, output S, N for not
    // write-protected, and PDF as the attachment type.
    EXPECT_EQ(Value(QStringLiteral("select AUSDRUCKE || AUSGABE || READONLY || EMAILANLAGETYP from DRUCKFORMULAR "
                                   "where MODUL='Mahnung'"))
                  .toString(),
              QStringLiteral("1SNPDF"));

    // A second run finds everything stored.
    EXPECT_EQ(Download(), 0);
}

TEST_F(DruckenWebdownload, ACancelKeepsTheFormsSoFar)
{
    for (const char *modul : {"AtrLAN", "AtrLAB", "AtrLLS"})
        Entry(QLatin1String(modul), QStringLiteral("L"), QStringLiteral("Standard"));
    WriteCatalogue(QStringLiteral("<Formulare>%1</Formulare>").arg(catalogue));
    TScriptedAnswerer answers;
    TCancellingQuelle quelle(folder.path(), 4); // after both files of the second form
    EXPECT_EQ(TDruckenWebdownload(quelle).Execute(), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR")), 2);
    // The progress window must be gone after a cancel as well, or the next download would find the
    // old one.
    EXPECT_EQ(SharedProgressForm(), nullptr);
}

TEST_F(DruckenWebdownload, AFormThatCannotBeFetchedIsOfferedToSkip)
{
    Entry(QStringLiteral("AtrLAN"), QStringLiteral("L"), QStringLiteral("Angebot"));
    // Written by hand because its data path leads out of the catalogue folder, which Entry cannot
    // produce. The source has to refuse it, and the message names that reason.
    catalogue += QStringLiteral("<Formular><Modul>AtrLAB</Modul><Typ>L</Typ><Bezeichnung>Fremd</Bezeichnung>"
                                "<Data>../../etc/passwd</Data><Sketch>f1.lls</Sketch></Formular>");
    Entry(QStringLiteral("AtrLLS"), QStringLiteral("L"), QStringLiteral("Lieferschein"));
    Entry(QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"));
    // This is the sketch of "Lieferschein": the entry written by hand did not raise the counter,
    // so the second call of Entry has f2.
    QFile::remove(folder.filePath(QStringLiteral("f2.lls")));
    TScriptedAnswerer answers;
    // Yes skips the refused form and goes on to "Lieferschein", whose sketch is missing. No then
    // ends the run, so "Rechnung" is not tried although its files are there, and only "Angebot" is
    // stored.
    answers.Answer(mrYes, QStringLiteral("außerhalb des Formularkatalogs"));
    answers.Answer(mrNo, QStringLiteral("Soll der Vorgang fortgeführt werden?"));
    EXPECT_EQ(Download(), 1);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR")), 1);
}

TEST_F(DruckenWebdownload, CataloguesThatListNothing)
{
    const QString error = QStringLiteral("Beim Herunterladen der Formulardaten ist ein Fehler aufgetreten:");
    // A null message stands for the general download error. It is expected for a missing
    // catalogue, for XML that breaks off, and for one that declares an entity to pull in a local
    // file. An empty file or a root without entries is no error, only a catalogue without forms.
    const struct {
        const char *Catalogue;  // nullptr: none there
        const char *Message;
    } cases[] = {
        {nullptr, nullptr},
        {"", "Es sind keine Druckformulare vorhanden"},
        {"<Formulare/>", "Es sind keine Druckformulare vorhanden"},
        {"<Formulare><F>", nullptr},
        {"<?xml version=\"1.0\"?><!DOCTYPE F [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><F><G><Modul>&x;</Modul>"
         "</G></F>",
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Catalogue ? c.Catalogue : "none");
        // The file of the previous case is removed first, or the case without a catalogue would
        // read an old one.
        QFile::remove(folder.filePath(QStringLiteral("_formulare.xml")));
        if (c.Catalogue)
            WriteCatalogue(QString::fromUtf8(c.Catalogue));
        // A new script for each case, so an answer left over from one case cannot serve the next.
        TScriptedAnswerer answers;
        answers.Answer(mrOk, c.Message ? QString::fromUtf8(c.Message) : error);
        TDruckformularKatalogOrdner quelle(folder.path());
        EXPECT_EQ(TDruckenWebdownload(quelle).Execute(), 0);
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR")), 0);
}
