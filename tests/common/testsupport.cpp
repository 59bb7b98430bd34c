#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

std::unique_ptr<QTemporaryDir> MakeTestDir()
{
    const QString base = qEnvironmentVariable("TESSARO_TEST_TMP", QDir::tempPath());
    QDir().mkpath(base);
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tessaro-XXXXXX"));
    if (!dir->isValid())
        throw std::runtime_error("cannot create a temporary test folder");
    return dir;
}

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString TestFirebirdRoot()
{
    return QStringLiteral(TESSARO_BUILD_DIR "/firebird-root");
}
