// inifile_bench: an INI file of many keys in one section, read through the
// program's INI object - every key's value one by one, then the whole
// section's values - next to Qt's own INI reader (QSettings) doing the same
// on the same file. Both give the values they read; the sides take turns
// over the rounds (benchrounds.h: medians, load, the results compared).
//
//   inifile_bench [keys [rounds]]   keys default 100000, rounds 3

#include "benchrounds.h"
#include "benchsupport.h"

#include "base/zdclasses.h"
#include "base/zdinifiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int keys = IntArgument(argc, argv, 1, 100000);
    if (keys < 1) {
        std::fprintf(stderr, "usage: inifile_bench [keys [rounds]]\n");
        return 2;
    }
    return RunBench("inifile_bench", [&] {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gross.ini"));
        QByteArray text = "[Gross]\r\n";
        for (int i = 0; i < keys; ++i)
            text += "Schluessel" + QByteArray::number(i) + "=Wert" + QByteArray::number(i) + "\r\n";
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            throw std::runtime_error("the INI file could not be written");
        out.close();
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("inifile_bench: %d keys in one section\n", keys);
        const auto add = [](TBenchRun &run, const QString &value) {
            if (run.Digest)
                run.Digest->Add(value);
        };
        // The section's lines in one order on both sides (QSettings sorts its keys).
        const auto addSorted = [](TBenchRun &run, QStringList lines) {
            if (!run.Digest)
                return;
            lines.sort();
            for (const QString &line : lines)
                run.Digest->Add(line);
        };
        bench.Compare("every key by name, then the section's values:",
                      {{"QSettings",
                        [&](TBenchRun &run) {
                            QSettings settings(file, QSettings::IniFormat);
                            settings.beginGroup(QStringLiteral("Gross"));
                            for (int i = 0; i < keys; ++i)
                                add(run, settings.value(QStringLiteral("Schluessel%1").arg(i)).toString());
                            // The section's values, as ours reads them into a list.
                            QStringList values;
                            for (const QString &key : settings.childKeys())
                                values << key + u'=' + settings.value(key).toString();
                            addSorted(run, values);
                        }},
                       {"TzdIniFile",
                        [&](TBenchRun &run) {
                            TzdIniFile ini(file);
                            for (int i = 0; i < keys; ++i)
                                add(run, ini.ReadString(QStringLiteral("Gross"), QStringLiteral("Schluessel%1").arg(i),
                                                        QString()));
                            TStringList values;
                            ini.ReadSectionValues(QStringLiteral("Gross"), values);
                            if (run.Digest) {
                                QStringList lines;
                                for (int i = 0; i < values.Count(); ++i)
                                    lines << values[i];
                                addSorted(run, lines);
                            }
                        }}});
        return bench.ExitCode();
    });
}
