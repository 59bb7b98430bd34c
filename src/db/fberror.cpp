/*
 * Turns the client library's status vector into an EDatabaseError. ParseStatus walks the vector
 * once and collects codes, string arguments, the constraint name and a disk-full sign; FBError
 * feeds these to the explanation functions, adds the engine's own lines from fb_interpret and puts
 * text and codes into the exception object. RaiseFBError throws the result. FBError does not check
 * for success itself, so callers ask FBFailed first.
 */
#include "db/fberror.h"

#include "base/diskfull.h"
#include "db/fbexplanation.h"

#include <QStringList>
#include <ibase.h>

// The functions here take intptr_t pointers and read them as ISC_STATUS, so both must have the
// same width.
static_assert(sizeof(ISC_STATUS) == sizeof(intptr_t));

namespace {

// The codes whose first string argument names the constraint or index.
bool NamesConstraint(qint64 code)
{
    return code == iscUniqueKeyViolation || code == iscForeignKey || code == iscCheckConstraint || code == iscNoDup;
}

struct TParsedStatus {
    QList<qint64> Codes;
    QString ConstraintName;
    QList<TFbStatusEntry> Entries; // the codes with their string arguments
    bool DiskFull = false;          // the operating system refused a write for want of room
};

QString ArgText(const char *text, qsizetype length = -1)
{
    // The server's texts come in the connection's character set.
    return text ? QString::fromLatin1(text, length) : QString();
}

// The vector is a run of a kind followed by its value, closed by isc_arg_end. Each branch must
// step over exactly the values its kind carries; otherwise a value would be read as the next kind
// and the walk could miss the end.
TParsedStatus ParseStatus(const ISC_STATUS *status)
{
    TParsedStatus parsed;
    bool wantName = false;
    for (const ISC_STATUS *p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        switch (kind) {
        case isc_arg_gds:
            parsed.Codes << qint64(*p);
            parsed.Entries << TFbStatusEntry{qint64(*p), {}};
            // The name is the first string after the first constraint code. A further code before
            // any string resets the wish unless it names a constraint too, so an unrelated
            // message's argument is not taken for the name.
            wantName = parsed.ConstraintName.isEmpty() && NamesConstraint(*p);
            ++p;
            break;
        case isc_arg_string:
        case isc_arg_interpreted:
        case isc_arg_sql_state:
            if (kind == isc_arg_string && !parsed.Entries.isEmpty())
                parsed.Entries.last().Args << ArgText(reinterpret_cast<const char *>(*p));
            if (wantName && kind == isc_arg_string) {
                parsed.ConstraintName = ArgText(reinterpret_cast<const char *>(*p));
                wantName = false;
            }
            ++p;
            break;
        case isc_arg_cstring:
            if (wantName) {
                parsed.ConstraintName = ArgText(reinterpret_cast<const char *>(p[1]), qsizetype(p[0]));
                wantName = false;
            }
            // A counted string takes two values, length and pointer, where the other kinds take
            // one.
            p += 2;
            break;
        case isc_arg_unix:
            parsed.DiskFull = parsed.DiskFull || IsDiskFullError(int(*p));
            ++p;
            break;
        default: // numbers, warnings and other operating-system codes carry one value
            ++p;
            break;
        }
    }
    return parsed;
}

QString ServerText(const ISC_STATUS *status)
{
    return FBServerLines(status).join(u'\n');
}

} // namespace

QStringList FBServerLines(const intptr_t *status)
{
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *p = status;
    // fb_interpret moves p on to the next message and returns 0 after the last; the caller's
    // pointer stays where it was.
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        lines << ArgText(buffer);
    return lines;
}

bool FBFailed(const intptr_t *status)
{
    // A successful call also leaves isc_arg_gds in the first place, but with code 0 after it, so
    // both values have to be checked.
    return status[0] == isc_arg_gds && status[1] != 0;
}

bool FBHasCode(const intptr_t *status, intptr_t code)
{
    return ParseStatus(status).Codes.contains(qint64(code));
}

EDatabaseError FBError(const intptr_t *status, const QString &context)
{
    const TParsedStatus parsed = ParseStatus(status);
    // The file problem is looked up before the general table because it is more exact: isc_no_priv
    // with the arguments "read-write" and "database" means a write-protected file, while the table
    // would speak of the user's missing permission.
    const EDatabaseError::TFileProblem problem = FBFileProblem(parsed.Entries, parsed.DiskFull);
    QString explanation = FBFileProblemExplanation(problem);
    if (explanation.isEmpty())
        explanation = FBErrorExplanation(parsed.Codes, parsed.ConstraintName);
    const QString serverText = ServerText(status);
    const QString message = FBErrorMessage(context, explanation, serverText);
    const int sqlCode = int(isc_sqlcode(status));
    // Without any code in the vector, value(0) yields 0 as the first code.
    EDatabaseError error(message, parsed.Codes.value(0), sqlCode, parsed.Codes, parsed.ConstraintName);
    error.SetFileProblem(problem);
    error.SetServerText(serverText);
    return error;
}

void RaiseFBError(const intptr_t *status, const QString &context)
{
    throw FBError(status, context);
}
