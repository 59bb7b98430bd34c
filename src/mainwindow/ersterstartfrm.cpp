/*
 * Builds a dialog with one HTML page per product in a stack and shows the page for the running
 * product. The constructor makes both pages, StartCreate then picks one by PrgData().Produkt, and
 * TimeForErsterStart runs the window modally on a first start. The page texts are constants in
 * this source; only the FAQ line is put together at run time.
 */
#include "mainwindow/ersterstartfrm.h"

#include "db/prgdata.h"
#include "mainwindow/makerinfo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The text holds umlauts as UTF-8, so it must be read with fromUtf8; fromLatin1 would garble them.
const char *const kErsterStartTessaro =
    "<h2>Willkommen bei Brelvik Tessaro</h2>"
    "<p>Die ersten Schritte:</p>"
    "<ol>"
    "<li>Tragen Sie unter <b>Einstellungen</b> die Daten Ihrer Firma ein: Anschrift, Bankverbindung, "
    "Steuernummer. Sie erscheinen auf Ihren Belegen.</li>"
    "<li>Legen Sie unter <b>Benutzerverwaltung</b> für jede Person, die mit dem Programm arbeitet, einen "
    "eigenen Benutzer mit Passwort an.</li>"
    "<li>Erfassen Sie Kunden, Lieferanten und Artikel oder übernehmen Sie sie über "
    "<b>Extras / Datenimport</b>.</li>"
    "<li>Sichern Sie Ihre Daten regelmäßig über <b>Extras / Datensicherung</b>.</li>"
    "</ol>"
    "<p>Passend zu Brelvik Tessaro:</p>"
    "<ul>"
    "<li><b>Brelvik Kuvara</b> - E-Mails, Kontakte und Termine mit denselben Adressen: "
    "<a href=\"https://www.brelvik.de/kuvara\">www.brelvik.de/kuvara</a></li>"
    "<li><b>Brelvik Sondrix</b> - Telefonie mit Anruferkennung aus Ihren Adressen: "
    "<a href=\"https://www.brelvik.de/sondrix\">www.brelvik.de/sondrix</a></li>"
    "</ul>";

const char *const kErsterStartKuvara =
    "<h2>Willkommen bei Brelvik Kuvara</h2>"
    "<p>Passend dazu: <b>Brelvik Tessaro</b> - Angebote, Aufträge, Rechnungen und Lager mit denselben "
    "Adressen: <a href=\"https://www.brelvik.de/tessaro\">www.brelvik.de/tessaro</a></p>";

// The FAQ address is the one the help menu opens.
QString ErsterStartFaqLine()
{
    // The link target keeps its scheme, while the text the user sees goes without it.
    const QString url = QString::fromLatin1(MakerFaqUrl);
    QString shown = url;
    shown.remove(QStringLiteral("https://"));
    // Both values go in with one arg call, so a percent sequence inside the address is not taken
    // for a placeholder, as it could be with two chained calls.
    return QStringLiteral("<p>Hilfe und Antworten auf häufige Fragen: <a href=\"%1\">%2</a></p>").arg(url, shown);
}

QTextBrowser *ErsterStartPage(const QString &html, QWidget *parent)
{
    auto *page = new QTextBrowser(parent);
    // Without this the browser widget would try to load a clicked link into itself instead of
    // handing it to the system's web browser.
    page->setOpenExternalLinks(true);
    // The program font's small bitmaps have a line as high as their letters:
    // without room between the lines, umlauts touch the line above.
    page->document()->setDefaultStyleSheet(QStringLiteral("p, li { line-height: 140%; } li { margin-bottom: 3px; }"));
    // The style sheet only affects HTML set after it, so this call has to come last.
    page->setHtml(html);
    return page;
}

} // namespace

TfrmErsterStart::TfrmErsterStart(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmErsterStart"));
    setWindowTitle(QString());
    // Sizeable, unlike the other dialogs.
    setWindowFlags(Qt::Dialog);
    setSizeGripEnabled(true);
    pcMain = new QStackedWidget(this); // pages without tabs
    redTessaro = ErsterStartPage(QString::fromUtf8(kErsterStartTessaro) + ErsterStartFaqLine(), pcMain);
    redKuvara = ErsterStartPage(QString::fromUtf8(kErsterStartKuvara), pcMain);
    // The first widget added becomes the current one, so the Tessaro page is what stays visible
    // when the product kind is neither 1 nor 2.
    pcMain->addWidget(redTessaro);
    pcMain->addWidget(redKuvara);
    btnSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    btnSchliessen->setDefault(true);
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSchliessen);
    auto *layout = new QVBoxLayout(this);
    // The stretch factor gives the extra height to the pages when the window is enlarged; the
    // button row keeps its own.
    layout->addWidget(pcMain, 1);
    layout->addLayout(buttons);
    resize(560, 440);
}

void TfrmErsterStart::StartCreate()
{
    ShowProductPage(PrgData().Produkt);
}

void TfrmErsterStart::ShowProductPage(int produkt)
{
    if (produkt == 1)
        pcMain->setCurrentWidget(redTessaro);
    else if (produkt == 2)
        pcMain->setCurrentWidget(redKuvara);
}

void TimeForErsterStart(bool ersterStart)
{
    if (!ersterStart)
        return;
    // The window lives on the stack without a parent, and exec returns only once it is closed, so
    // the caller waits until then.
    TfrmErsterStart window;
    window.exec();
}
