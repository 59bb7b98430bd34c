/*
 * Checks the article search index and repairs it from two buttons. A click runs its steps inside
 * Reparieren, which turns an exception into a message box, and each database call runs inside
 * Schritt, which keeps a status box open around it. The quick check counts empty fields and fills
 * them. The full check fills empty ones first, then counts wrong ones and rebuilds the index if it
 * finds some.
 */
#include "options/einstreparatur.h"

#include "base/exceptionname.h"
#include "base/zdmsgbox.h"
#include "schema/miscdbmod.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Options {

namespace {

const char *const kSuchindexInfo =
    "Ein spezielles Suchfeld in der Artikeltabelle beschleunigt die Artikelsuche anhand der Artikelnr in der "
    "Artikelverwaltung und bei der Auftrags-Positionseingabe.\r\n \r\nNach dem Erstellen des Feldes werden alle "
    "Artikelnummern dort eingetragen. Tritt dabei ein Fehler auf, kann dies hier über den Schalter \"Prüfen\" "
    "repariert werden.\r\n \r\nFalls Unstimmigkeiten auftreten, kann hier geprüft werden, ob das Suchfeld gefüllt "
    "(\"Prüfen\"-Schalter) bzw. korrekt gefüllt (\"Vollständige Überprüfung\") wird.";

const QString kSuchindexFuellen = QStringLiteral("Der Suchindex wird nun aufgefüllt");
const QString kSuchindexKomplett =
    QStringLiteral("Überprüfe kompletten Suchindex. Dies kann einige Zeit in Anspruch nehmen.");

// One step under its status box, closed also when the step fails.
template <class F>
auto Schritt(const QString &status, F step)
{
    ShowStatusBox(status);
    // Runs after the step has finished or thrown, so the status box is gone before the caller or
    // Reparieren opens a message box.
    const auto close = qScopeGuard([] { CloseStatusBox(); });
    // The deduced return type lets a counting step hand back its number while an updating step
    // returns nothing.
    return step();
}

// Runs the steps; an error is reported and ends them.
void Reparieren(QWidget *owner, const std::function<void()> &steps)
{
    // An exception leaves the whole lambda, which is what skips the remaining steps. What is not
    // derived from std::exception passes on to the RunReportingErrors around the button's click
    // (see Knopf).
    try {
        steps();
    } catch (const std::exception &e) {
        MsgBox(owner,
               QStringLiteral("Es ist ein Fehler aufgetreten:\r\n%1.%2\r\n\r\nEventuell waren Datensätze gesperrt. "
                              "Bitte stellen Sie sicher, dass alle anderen Clients beendet werden und versuchen Sie "
                              "es noch mal.")
                   .arg(ExceptionClassName(e), ExceptionText(e)),
               MB_OK | MB_ICONSTOP);
    }
}

} // namespace

TEinstReparatur::TEinstReparatur(TfrmEinstellungen &dialog) : TEinstSeite(dialog, QStringLiteral("Reparatur"))
{
    QGridLayout *grid = Gruppe(QString());
    auto *tabs = new QTabWidget(grid->parentWidget());
    grid->addWidget(tabs, 0, 0);
    auto *suchindex = new QWidget(tabs);
    tabs->addTab(suchindex, QStringLiteral("Artikel-Suchindex"));
    auto *column = new QVBoxLayout(suchindex);
    // The constant is UTF-8 with CRLF breaks; the label gets it with plain LF.
    auto *info = new QLabel(QString::fromUtf8(kSuchindexInfo).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                            suchindex);
    info->setWordWrap(true);
    column->addWidget(info);
    auto *buttons = new QHBoxLayout;
    column->addLayout(buttons);
    btnCheckSuchartikelnr =
        Knopf(buttons, QStringLiteral("Prüfen"), "btnCheckSuchartikelnr", [this] { btnCheckSuchartikelnrClick(); });
    btnCheckSuchartikelnr->setToolTip(
        QStringLiteral("Es wird überprüft, ob der Suchfeld für alle Artikel gefüllt ist"));
    btnCheckFullSuchartikel = Knopf(buttons, QStringLiteral("Vollständige Überprüfung"), "btnCheckFullSuchartikel",
                                    [this] { btnCheckFullSuchartikelClick(); });
    btnCheckFullSuchartikel->setToolTip(
        QStringLiteral("Es wird überprüft, ob das Suchfeld alle Artikel korrekt gespeichert hat"));
    buttons->addStretch();
    column->addStretch();
}

void TEinstReparatur::btnCheckSuchartikelnrClick()
{
    Reparieren(this, [this] {
        // With 3 empty fields leer is 3 and the fill runs; with 0 the handler returns without
        // writing.
        const int leer =
            Schritt(QStringLiteral("Überprüfe Suchindex"), [] { return CountArtikelBySuchArtikelnrIsNull(); });
        if (leer == 0) {
            MsgBox(this, QStringLiteral("Überprüfung abgeschlossen. Alle Artikel sind im Suchindex enthalten."),
                   MB_OK | MB_ICONINFORMATION);
            return;
        }
        Schritt(kSuchindexFuellen, [] { UpdateArtikelSetSuchArtikelnrWhenEmpty(); });
        MsgBox(this, QStringLiteral("Der Suchindex wurde aufgefüllt"), MB_OK | MB_ICONINFORMATION);
    });
}

void TEinstReparatur::btnCheckFullSuchartikelClick()
{
    Reparieren(this, [this] {
        // Filling comes before the validity count, so that count sees an index whose gaps are
        // already closed. With 5 empty fields and no wrong ones the fill runs, the second count is
        // 0 and the index is reported as correct, without a rebuild.
        if (Schritt(kSuchindexKomplett, [] { return CountArtikelBySuchArtikelnrIsNull(); }) > 0)
            Schritt(kSuchindexFuellen, [] { UpdateArtikelSetSuchArtikelnrWhenEmpty(); });
        if (Schritt(kSuchindexKomplett, [] { return CountArtikelBySuchArtikelnrNotValid(); }) == 0) {
            MsgBox(this, QStringLiteral("Überprüfung abgeschlossen. Der Suchindex ist korrekt gefüllt."),
                   MB_OK | MB_ICONINFORMATION);
            return;
        }
        // No count follows the rebuild: the message after it says that the update ended without an
        // exception, not that the index was checked again.
        Schritt(QStringLiteral("Der Suchindex wird nun neu aufgebaut"), [] { UpdateArtikelSetSuchArtikelnr(); });
        MsgBox(this, QStringLiteral("Der Suchindex wurde neu aufgebaut"), MB_OK | MB_ICONINFORMATION);
    });
}

TEinstPage MakeEinstReparatur(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstReparatur(dialog);
    // The page is a child of the dialog and is deleted with it. The routine holds a plain pointer
    // to the page, so it must not be called after that.
    return MakeEinstPage(page, &TEinstReparatur::LSReparatur);
}

} // namespace Options
