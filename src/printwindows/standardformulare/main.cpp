// Writes the standard print forms of the catalogue into a folder: for each
// form its project file <Modul>.lld and its sketch <Modul>.lls. Run by the
// build; the catalogue (_formulare.xml) names the files.

#include "standardformulare.h"

#include "printing/llprojectfile.h"
#include "printing/llsketch.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The sketches are painted without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaro-formulare <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tessaro-formulare: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const TBriefFormular &formular : StandardFormulare()) {
        const TLLProject project = BriefProjekt(formular);
        const QString base = folder.filePath(formular.Modul);
        if (!SaveLLProject(base + QStringLiteral(".lld"), project) ||
            !SaveLLSketch(base + QStringLiteral(".lls"), project)) {
            std::fprintf(stderr, "tessaro-formulare: cannot write %s\n", qPrintable(base));
            return 1;
        }
    }
    return 0;
}
