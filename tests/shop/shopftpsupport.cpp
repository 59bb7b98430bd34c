/*
 * Runs two Python programs as child processes, a pyftpdlib server and a proxy of its own, and
 * hands their loopback ports to the tests. Both bind port 0, so the system picks a free one, and
 * print it as their first line, which StartPortPrintingHelper waits for; the constructors
 * therefore return with a listening server or with port 0 and a recorded failure. The proxy writes
 * each client line to dialog.txt before it answers or forwards it, and Dialog reads that file
 * back. The destructors kill the child and wait for it.
 */
#include "shopftpsupport.h"

#include "common/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Debian's Python, where python3-pyftpdlib is installed (a Python of the
// user's own may come first in PATH).
QString SystemPython()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                : QStringLiteral("python3");
}

// The port is printed with flush because Python buffers output to a pipe, and the reader would
// wait until its time runs out. The permission letters include d and w, without which the server
// would refuse DELE and STOR.
const char *const kFtpServer = R"PY(
import sys, logging
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.CRITICAL)
folder, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm='elradfmwMT')
FTPHandler.authorizer = authorizer
server = FTPServer(('127.0.0.1', 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)PY";

// Login at the proxy (USER, PASS), then OPEN host[:port]; from then on every
// line goes to the host and every reply back. AUTH is refused, so the client
// stays in plain text.
const char *const kOpenProxy = R"PY(
import socket, sys, threading
log_path, proxy_user, proxy_password = sys.argv[1:4]
lock = threading.Lock()
def log(line):
    if line.upper().startswith('PASS '):
        line = 'PASS ***'
    with lock, open(log_path, 'a') as f:
        f.write(line + '\n')
def read_reply(rf):
    first = rf.readline()
    lines = [first]
    if len(first) > 3 and first[3:4] == b'-':
        while True:
            line = rf.readline()
            lines.append(line)
            if not line or (line[:3] == first[:3] and line[3:4] == b' '):
                break
    return b''.join(lines)
def pump(source, target):
    # The host's replies, also those that come without a new line of the
    # client (the end of a transfer).
    while True:
        data = source.recv(4096)
        if not data:
            break
        target.sendall(data)
def serve(client):
    rf = client.makefile('rb')
    client.sendall(b'220 Proxy bereit\r\n')
    logged_in = False
    user = ''
    server = None
    srf = None
    while True:
        raw = rf.readline()
        if not raw:
            break
        line = raw.decode('latin-1').rstrip('\r\n')
        log(line)
        if server is not None:
            server.sendall(raw)
            continue
        verb, _, arg = line.partition(' ')
        verb = verb.upper()
        if verb == 'USER':
            user = arg
            client.sendall(b'331 Passwort fuer den Proxy\r\n')
        elif verb == 'PASS':
            logged_in = user == proxy_user and arg == proxy_password
            client.sendall(b'230 Angemeldet am Proxy\r\n' if logged_in else b'530 Proxy-Anmeldung abgelehnt\r\n')
        elif verb == 'PWD':
            client.sendall(b'257 "/"\r\n')
        elif verb == 'QUIT':
            client.sendall(b'221 Tschuess\r\n')
            break
        elif verb == 'OPEN' and logged_in:
            host, _, port = arg.partition(':')
            server = socket.create_connection((host, int(port or 21)))
            srf = server.makefile('rb')
            read_reply(srf)
            client.sendall(('220 Verbunden mit ' + arg + '\r\n').encode('latin-1'))
            threading.Thread(target=pump, args=(server, client), daemon=True).start()
        else:
            client.sendall(b'500 Nicht verfuegbar\r\n')
    if server is not None:
        server.shutdown(socket.SHUT_WR)
    else:
        client.close()
listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(5)
print(listener.getsockname()[1], flush=True)
while True:
    conn, _ = listener.accept()
    threading.Thread(target=serve, args=(conn,), daemon=True).start()
)PY";

void StopHelper(QProcess &process)
{
    // Waiting after the kill reaps the child before its QProcess is destroyed, and for the proxy
    // before the folder with its log goes.
    process.kill();
    process.waitForFinished();
}

} // namespace

// A failure is recorded without ending the test, so callers get port 0 and run on.
quint16 StartPortPrintingHelper(QProcess &process, const QStringList &arguments)
{
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(SystemPython(), arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "Python does not start";
        return 0;
    }
    // Reads on until a whole line is there, since the number may come in pieces. The wait ends
    // when the child exits or stays silent for ten seconds.
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    // An empty or non-numeric line converts to 0, which no listening socket has, so 0 stands for a
    // failed start; "40123\n" gives 40123.
    const quint16 port = quint16(process.readLine().trimmed().toUInt());
    if (port == 0)
        ADD_FAILURE() << "the FTP helper did not start (python3-pyftpdlib missing?)";
    return port;
}

TFtpStub::TFtpStub(const QString &folder)
{
    // With -c Python puts "-c" into argv[0], so folder, user and password are argv[1:4], in this
    // order.
    FPort = StartPortPrintingHelper(FServer, {QStringLiteral("-c"), QString::fromLatin1(kFtpServer), folder,
                                              QLatin1String(User), QLatin1String(Password)});
}

TFtpStub::~TFtpStub() { StopHelper(FServer); }

QString TFtpStub::Host() const { return QStringLiteral("127.0.0.1:%1").arg(FPort); }

TFtpOpenProxy::TFtpOpenProxy() : FDir(MakeTestDir())
{
    // FDir is declared before FServer, so the folder exists when its path is passed here and
    // outlives the process object.
    FPort = StartPortPrintingHelper(FServer, {QStringLiteral("-c"), QString::fromLatin1(kOpenProxy),
                                              FDir->filePath(QStringLiteral("dialog.txt")), QLatin1String(User),
                                              QLatin1String(Password)});
}

TFtpOpenProxy::~TFtpOpenProxy() { StopHelper(FServer); }

QStringList TFtpOpenProxy::Dialog() const
{
    QFile file(FDir->filePath(QStringLiteral("dialog.txt")));
    // The proxy creates the file with the first line it gets; before that the dialogue is empty
    // and no error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
