#pragma once
// How every benchmark times and checks its lines.
//
// A line sets the program's path beside the floor under it (and sometimes
// further paths beside the same floor). First each side runs once untimed
// and fingerprints what it produced - the rows it read, the rows or bytes
// it wrote - in a digest; the digests must be equal, or the line says
// "DIFFERENT" and the benchmark ends with exit code 3. Then the sides take
// turns over the rounds, the order rotated each round so that no side always
// runs on what another just warmed; the medians are printed with their
// ratios and the machine's load (a loaded machine slows the sides unevenly:
// figures taken at a load above the core count say little).
//
// A side may split its work into phases (Lap): each phase gets its median
// and ratio, the total too. BENCH_ONLY=<text> runs only the lines whose
// title contains the text, BENCH_SIDE=<text>[,<text>...] only the sides
// whose name contains one of them (for a profiler: one side's counters
// alone).

#include "base/bcd.h"
#include "base/codepage.h"
#include "db/sqltimestamp.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The machine's load over the last minute (/proc/loadavg); -1 when unknown.
inline double BenchLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const double load = file.readLine().split(' ').value(0).toDouble(&ok);
    return ok ? load : -1;
}

// "load 1.23 on 8 cores"
inline std::string BenchLoadText()
{
    char text[64];
    std::snprintf(text, sizeof text, "load %.2f on %d cores", BenchLoad(), QThread::idealThreadCount());
    return text;
}

// A fingerprint of rows: every value in one canonical form, so that the
// program's fields and the client library's columns compare alike (a
// decimal by its value, whatever its scale; a text by its Windows-1252
// bytes; a date, a date-time and a time stamp by the same digits).
class TBenchDigest {
public:
    void Add(const QVariant &value)
    {
        if (!value.isValid() || value.isNull()) {
            Mix('N', {});
            return;
        }
        const QMetaType type = value.metaType();
        if (type == QMetaType::fromType<TBcd>())
            Mix('B', DecimalText(value.value<TBcd>()));
        else if (type == QMetaType::fromType<TSQLTimeStamp>())
            Mix('D', StampText(value.value<TSQLTimeStamp>().ToDateTime()));
        else if (type == QMetaType::fromType<QDateTime>())
            Mix('D', StampText(value.toDateTime()));
        else if (type == QMetaType::fromType<QDate>())
            Mix('D', StampText(value.toDate().startOfDay()));
        else if (type == QMetaType::fromType<QTime>())
            Mix('H', value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1());
        else if (type == QMetaType::fromType<QString>())
            Mix('T', ToAnsi(value.toString()));
        else if (type == QMetaType::fromType<QByteArray>())
            Mix('T', value.toByteArray());
        else if (type == QMetaType::fromType<double>() || type == QMetaType::fromType<float>())
            Mix('F', QByteArray::number(value.toDouble(), 'g', 15));
        else if (value.canConvert<qlonglong>() && type != QMetaType::fromType<QString>())
            Mix('I', QByteArray::number(value.toLongLong()));
        else
            Mix('X', value.toString().toUtf8());
    }
    void AddBytes(const QByteArray &bytes) { Mix('T', bytes); }
    void AddNumber(qint64 number) { Mix('I', QByteArray::number(number)); }
    void EndRow()
    {
        ++FRows;
        Mix('R', {});
    }

    qint64 Rows() const { return FRows; }
    bool operator==(const TBenchDigest &other) const { return FRows == other.FRows && FHash == other.FHash; }
    std::string Text() const
    {
        char text[64];
        if (FRows > 0)
            std::snprintf(text, sizeof text, "%lld rows, digest %016llx", static_cast<long long>(FRows),
                          static_cast<unsigned long long>(FHash));
        else
            std::snprintf(text, sizeof text, "digest %016llx", static_cast<unsigned long long>(FHash));
        return text;
    }

private:
    static QByteArray DecimalText(const TBcd &value)
    {
        QByteArray text = value.ToString().toLatin1();
        if (text.contains('.')) {
            while (text.endsWith('0'))
                text.chop(1);
            if (text.endsWith('.'))
                text.chop(1);
        }
        return text == "-0" ? QByteArray("0") : text;
    }
    static QByteArray StampText(const QDateTime &value)
    {
        return value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1();
    }
    // FNV-1a over the tag, the length and the bytes.
    void Mix(char tag, const QByteArray &bytes)
    {
        const auto byte = [this](unsigned char b) {
            FHash ^= b;
            FHash *= 1099511628211ull;
        };
        byte(static_cast<unsigned char>(tag));
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<unsigned char>(quint32(bytes.size()) >> shift));
        for (const char c : bytes)
            byte(static_cast<unsigned char>(c));
    }

    qint64 FRows = 0;
    quint64 FHash = 14695981039346656037ull;
};

// One run of a side: the digest (only in the untimed checking run) and the
// clock of its phases.
class TBenchRun {
public:
    explicit TBenchRun(TBenchDigest *digest) : Digest(digest) {}

    TBenchDigest *const Digest;

    // Ends the phase that ran since the start or the last lap.
    void Lap(const std::string &phase)
    {
        const auto now = std::chrono::steady_clock::now();
        Phases.emplace_back(phase, std::chrono::duration<double, std::milli>(now - FLast).count());
        FLast = now;
    }
    void Restart() { FLast = std::chrono::steady_clock::now(); }
    // A side that times itself (a process's start to its first line) gives
    // its time here instead of the whole run's.
    void SetTotal(double ms) { Total = ms; }

    std::vector<std::pair<std::string, double>> Phases;
    double Total = -1;

private:
    std::chrono::steady_clock::time_point FLast = std::chrono::steady_clock::now();
};

struct TBenchSide {
    std::string Name;
    // The timed work. With run.Digest set (the checking run) it also adds
    // what it produced.
    std::function<void(TBenchRun &run)> Work;
    // Untimed, before every run of Work: a fresh table, a closed object.
    std::function<void()> Before = {};
    // The ratio to the floor the total should stay within (0: none).
    double Goal = 0;
};

// The medians of one side: per phase in the order of their first lap, and
// the total.
struct TBenchTimes {
    std::vector<std::string> Phases;
    std::map<std::string, double> Median;
    double Total = 0;
};

// One side's medians against those of a side other than the floor: the
// ratio of each phase both have, and of the totals.
inline void PrintRatios(const std::string &name, const TBenchTimes &times, const std::string &againstName,
                        const TBenchTimes &against)
{
    std::printf("  %s against %s:", name.c_str(), againstName.c_str());
    for (const std::string &phase : times.Phases)
        if (against.Median.count(phase) && against.Median.at(phase) > 0)
            std::printf("  %s %.2fx", phase.c_str(), times.Median.at(phase) / against.Median.at(phase));
    if (against.Total > 0)
        std::printf("  total %.2fx", times.Total / against.Total);
    std::printf("\n");
    std::fflush(stdout);
}

class TBench {
public:
    explicit TBench(int rounds) : FRounds(std::max(3, rounds)) {}

    int Rounds() const { return FRounds; }
    // 0 while every line's sides produced the same; 3 otherwise.
    int ExitCode() const { return FDifferent ? 3 : 0; }
    bool Different() const { return FDifferent; }

    // Runs the sides, the floor first in the list, and prints the line:
    // every side's medians and ratios to the floor, the check and the load.
    std::vector<TBenchTimes> Compare(const std::string &title, const std::vector<TBenchSide> &sides)
    {
        const QByteArray only = qgetenv("BENCH_ONLY");
        if (!only.isEmpty() && title.find(only.toStdString()) == std::string::npos)
            return std::vector<TBenchTimes>(sides.size());
        const std::string loadBefore = BenchLoadText();
        const QList<QByteArray> chosenSides = qgetenv("BENCH_SIDE").split(',');
        const auto chosen = [&chosenSides, &sides](size_t i) {
            return std::any_of(chosenSides.begin(), chosenSides.end(), [&](const QByteArray &text) {
                return sides[i].Name.find(text.toStdString()) != std::string::npos;
            });
        };
        std::vector<TBenchDigest> digests(sides.size());
        for (size_t i = 0; i < sides.size(); ++i)
            if (chosen(i))
                RunOnce(sides[i], &digests[i]);
        std::vector<std::vector<std::vector<std::pair<std::string, double>>>> runs(sides.size());
        for (int round = 0; round < FRounds; ++round)
            for (size_t k = 0; k < sides.size(); ++k) {
                const size_t i = (k + size_t(round)) % sides.size();
                if (chosen(i))
                    runs[i].push_back(RunOnce(sides[i], nullptr));
            }
        std::vector<TBenchTimes> times;
        for (const auto &sideRuns : runs)
            times.push_back(Medians(sideRuns));

        std::printf("%s\n", title.c_str());
        for (size_t i = 0; i < sides.size(); ++i)
            PrintSide(sides[i], times[i], times.front(), i == 0);
        bool equal = true;
        const TBenchDigest *first = nullptr;
        for (size_t i = 0; i < sides.size(); ++i)
            if (chosen(i)) {
                first = first ? first : &digests[i];
                equal = equal && digests[i] == *first;
            }
        if (equal) {
            std::printf("    same results on every side (%s); medians of %d rounds; %s, after: %s\n",
                        first ? first->Text().c_str() : "", FRounds, loadBefore.c_str(), BenchLoadText().c_str());
        } else {
            FDifferent = true;
            std::printf("    DIFFERENT results:");
            for (size_t i = 0; i < sides.size(); ++i)
                std::printf(" %s: %s;", sides[i].Name.c_str(), digests[i].Text().c_str());
            std::printf(" %s\n", BenchLoadText().c_str());
        }
        std::fflush(stdout);
        return times;
    }

private:
    static std::vector<std::pair<std::string, double>> RunOnce(const TBenchSide &side, TBenchDigest *digest)
    {
        if (side.Before)
            side.Before();
        TBenchRun run(digest);
        run.Restart();
        const auto start = std::chrono::steady_clock::now();
        side.Work(run);
        const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        run.Phases.emplace_back(std::string(), run.Total >= 0 ? run.Total : total);
        return run.Phases;
    }

    static double MedianOf(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[values.size() / 2];
    }

    static TBenchTimes Medians(const std::vector<std::vector<std::pair<std::string, double>>> &runs)
    {
        TBenchTimes times;
        std::map<std::string, std::vector<double>> values;
        for (const auto &run : runs)
            for (const auto &[phase, ms] : run) {
                if (!phase.empty() && !values.count(phase))
                    times.Phases.push_back(phase);
                values[phase].push_back(ms);
            }
        for (const auto &[phase, list] : values)
            times.Median[phase] = MedianOf(list);
        times.Total = times.Median[std::string()];
        return times;
    }

    static void PrintSide(const TBenchSide &side, const TBenchTimes &times, const TBenchTimes &floor, bool isFloor)
    {
        std::printf("  %-46s", side.Name.c_str());
        for (const std::string &phase : times.Phases) {
            std::printf("  %s %.1f ms", phase.c_str(), times.Median.at(phase));
            if (!isFloor && floor.Median.count(phase) && floor.Median.at(phase) > 0)
                std::printf(" %.2fx", times.Median.at(phase) / floor.Median.at(phase));
        }
        std::printf("  %s%.1f ms", times.Phases.empty() ? "" : "total ", times.Total);
        if (!isFloor && floor.Total > 0) {
            const double ratio = times.Total / floor.Total;
            std::printf("  %.2fx", ratio);
            if (side.Goal > 0)
                std::printf(" (goal %.1fx: %s)", side.Goal, ratio <= side.Goal ? "met" : "MISSED");
        }
        std::printf("\n");
    }

    int FRounds;
    bool FDifferent = false;
};
