#include "common/testsupport.h"

#include <QDir>

std::unique_ptr<QTemporaryDir> MakeTestDir()
{
    const QString base = qEnvironmentVariable("TESSARO_TEST_TMP", QDir::tempPath());
    QDir().mkpath(base);
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tessaro-XXXXXX"));
    if (!dir->isValid())
        throw std::runtime_error("cannot create a temporary test folder");
    return dir;
}

QString TestFirebirdRoot()
{
    return QStringLiteral(TESSARO_BUILD_DIR "/firebird-root");
}

TTestServer TestServer()
{
    return {qEnvironmentVariable("TESSARO_TEST_FBSERVER"), qEnvironmentVariable("TESSARO_TEST_FBSERVER_PASSWORD"),
            qEnvironmentVariable("TESSARO_TEST_FBSERVER_DATA")};
}

QString ReadWholeFile(FILE *file)
{
    std::rewind(file);
    QByteArray written;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        written.append(buffer, qsizetype(n));
    return QString::fromUtf8(written);
}
