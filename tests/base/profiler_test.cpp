/*
 * Times a short sleep with the profiler and checks both ways the span gets out, as a diagnosis log
 * entry and as a message box.
 */
#include "base/diagnosissink.h"
#include "base/profiler.h"
#include "base/zdmsgboxscript.h"

#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

TEST(Profiler, WritesTheSpanToTheDiagnosisLog)
{
    QStringList entries;
    const TDiagnosisSink previous = SetDiagnosisSink([&](const QString &tag, const QString &text) {
        entries << tag + u'|' + text;
    });
    StartProfiler();
    QThread::msleep(20);
    const auto span = StopProfiler(false);
    // Goes back before the ASSERT below, which may leave the test early while the sink still
    // refers to the local list.
    SetDiagnosisSink(previous);

    EXPECT_GE(span.count(), 20);
    // Wide, because a sleep may last longer than asked on a busy machine.
    EXPECT_LT(span.count(), 10000);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^Profiler\|00:00:\d\d'\d{1,3}$)")).match(entries[0]).hasMatch())
        << entries[0].toStdString();

    // Without a sink the entry is dropped quietly.
    StopProfiler(false);
    EXPECT_EQ(entries.size(), 1);
}

TEST(Profiler, ShowsTheSpanWhenAsked)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, "00:00:");
    StartProfiler();
    StopProfiler(true);
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^00:00:\d\d'\d{1,3}$)")).match(answers.Asked()[0].Text).hasMatch());
}
