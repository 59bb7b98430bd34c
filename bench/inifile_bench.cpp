// inifile_bench: an INI file of many keys in one section, read through the
// program's INI object - every key's value one by one, then the whole
// section's values - next to Qt's own INI reader (QSettings) doing the same
// on the same file. Prints both times (wall clock and the process's CPU
// time, which a busy machine does not stretch) and the ratio.
//
//   inifile_bench [keys]   keys default 100000

#include "base/zdclasses.h"
#include "base/zdinifiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int keys = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (keys < 1) {
        std::fprintf(stderr, "usage: inifile_bench [keys]\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gross.ini"));
    QByteArray text = "[Gross]\r\n";
    for (int i = 0; i < keys; ++i)
        text += "Schluessel" + QByteArray::number(i) + "=Wert" + QByteArray::number(i) + "\r\n";
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        return 1;
    out.close();

    QElapsedTimer clock;
    clock.start();
    std::clock_t cpu = std::clock();
    qsizetype ours = 0;
    {
        TzdIniFile ini(file);
        for (int i = 0; i < keys; ++i)
            ours += ini.ReadString(QStringLiteral("Gross"), QStringLiteral("Schluessel%1").arg(i), QString()).size();
        TStringList values;
        ini.ReadSectionValues(QStringLiteral("Gross"), values);
        ours += values.Count();
    }
    const double oursMs = double(clock.nsecsElapsed()) / 1e6;
    const double oursCpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;

    clock.restart();
    cpu = std::clock();
    qsizetype raw = 0;
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Gross"));
        for (int i = 0; i < keys; ++i)
            raw += settings.value(QStringLiteral("Schluessel%1").arg(i)).toString().size();
        // The section's values, as ours reads them into a list.
        QStringList values;
        for (const QString &key : settings.childKeys())
            values << key + u'=' + settings.value(key).toString();
        raw += values.size();
    }
    const double rawMs = double(clock.nsecsElapsed()) / 1e6;
    const double rawCpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
    std::printf("%d keys: TzdIniFile %.1f ms (CPU %.1f ms), QSettings %.1f ms (CPU %.1f ms), CPU ratio %.2f (%s)\n",
                keys, oursMs, oursCpuMs, rawMs, rawCpuMs, oursCpuMs / rawCpuMs,
                ours == raw ? "same values" : "values differ");
    return ours == raw ? 0 : 1;
}
