// Writes the standard print forms of the catalogue into a folder: for each
// form its project file and its sketch (<Modul>.lld and <Modul>.lls, a
// label's <Modul>-E.lld and <Modul>-E.lls). Run by the build; the catalogue
// (_formulare.xml) names the files.
//
// "tessaro-formulare --katalog <file>" writes the catalogue of these forms,
// which resources/formulare/_formulare.xml holds.

#include "standardformulare.h"

#include "printing/llprojectfile.h"
#include "printing/llsketch.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The sketches are painted without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--katalog") {
        QFile katalog(QString::fromLocal8Bit(argv[2]));
        if (!katalog.open(QIODevice::WriteOnly) || katalog.write(StandardKatalog()) < 0) {
            std::fprintf(stderr, "tessaro-formulare: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaro-formulare <folder> | --katalog <file>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tessaro-formulare: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const TBriefFormular &formular : StandardFormulare()) {
        const TLLProject project = BriefProjekt(formular);
        const QString base = folder.filePath(BriefDateiname(formular));
        if (!SaveLLProject(base + QStringLiteral(".lld"), project) ||
            !SaveLLSketch(base + QStringLiteral(".lls"), project)) {
            std::fprintf(stderr, "tessaro-formulare: cannot write %s\n", qPrintable(base));
            return 1;
        }
    }
    return 0;
}
