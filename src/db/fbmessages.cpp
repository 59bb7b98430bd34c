/*
 * Turns the client library's messages into anchored regular expressions, once per process, and
 * matches the fragments of an error text against them. Decode splits the text at " - " and walks
 * it from left to right. BestMatch joins one to four fragments at each position, looks up
 * candidates by their first characters and picks one, and Decode then moves on by the fragments
 * that match used. The catalogue is filled in its constructor and only read afterwards.
 * ConstraintNameOf works on the decoded entries alone and never touches the catalogue.
 */
#include "db/fbmessages.h"

#include "base/dberror.h"

#include <QHash>
#include <QRegularExpression>
#include <ibase.h>
#include <vector>

namespace {

constexpr int kMarkedArgs = 5;     // placeholders @1..@5 cover the run-time messages
constexpr int kPrefixLength = 4;   // leading literal characters that index a message
constexpr int kMaxSpan = 4;        // messages that contain " - " themselves
constexpr int kMissesToStop = 200; // unused message numbers that end a facility

// Facilities whose messages appear in the status vector of a statement or a
// connection: the engine, DSQL, DYN and the SQL-error facility (line/column).
constexpr int kFacilities[] = {0, 7, 8, 13};

// Control characters frame the digit so that Add can tell a placeholder from the wording: argument
// 0 becomes the characters 1, '1', 2, and Add subtracts '1' again to get 0.
QString Marker(int arg)
{
    return QString(QChar(1)) + QChar(u'1' + arg) + QChar(2);
}

struct TMessagePattern {
    qint64 Code = 0;
    QRegularExpression Pattern;
    // A message that names its second argument before its first gives {1, 0}, so the captures can
    // be put back in placeholder order.
    std::vector<int> GroupArgs; // capture group -> argument index
    // Counts the characters outside the arguments; BestMatch uses it to measure how specific a
    // message is.
    int LiteralLength = 0;
};

class TMessageCatalog {
public:
    static const TMessageCatalog &Instance()
    {
        static const TMessageCatalog catalog; // built once, thread-safe
        return catalog;
    }

    std::vector<TMessagePattern> Patterns;
    // The keys are exactly kPrefixLength characters long. The values are indexes, which stay valid
    // while Patterns grows.
    QHash<QString, std::vector<int>> ByPrefix; // leading literal -> patterns
    std::vector<int> Unprefixed;               // patterns starting with an argument

private:
    TMessageCatalog()
    {
        for (int facility : kFacilities)
            AddFacility(facility);
    }

    void AddFacility(int facility)
    {
        int misses = 0;
        for (int number = 0; number < 0x4000 && misses < kMissesToStop; ++number) {
            // Facility 7 with number 3 gives 0x14070003.
            const qint64 code = qint64(0x14000000) | (qint64(facility) << 16) | number;
            const QString text = Interpret(code);
            if (text.isEmpty() || text.startsWith(QLatin1String("unknown ISC error"))) {
                ++misses;
                continue;
            }
            // Only an unbroken run of misses ends the facility, so smaller gaps in the numbering
            // are scanned across.
            misses = 0;
            Add(code, text);
        }
    }

    static QString Interpret(qint64 code)
    {
        // The status vector holds bare pointers into these arrays, so they must live until
        // fb_interpret has returned.
        QByteArray markers[kMarkedArgs];
        std::vector<ISC_STATUS> status{isc_arg_gds, ISC_STATUS(code)};
        for (int i = 0; i < kMarkedArgs; ++i) {
            markers[i] = Marker(i).toLatin1();
            status.push_back(isc_arg_string);
            status.push_back(ISC_STATUS(reinterpret_cast<intptr_t>(markers[i].constData())));
        }
        status.push_back(isc_arg_end);
        char buffer[1024] = {};
        const ISC_STATUS *p = status.data();
        // One call is enough, as the vector holds a single code. The call moves p, not the vector
        // itself.
        if (!fb_interpret(buffer, sizeof buffer, &p))
            return {};
        return QString::fromUtf8(buffer);
    }

    // With <1> and <2> for the markers, "column <1> of <2>" becomes "\Acolumn (.*?) of (.*?)\z"
    // with GroupArgs {0, 1}, LiteralLength 7 + 4 = 11 and the key "colu".
    void Add(qint64 code, const QString &text)
    {
        TMessagePattern pattern;
        pattern.Code = code;
        QString regex = QStringLiteral("\\A");
        QString literal;
        QString leading;
        bool startsWithArg = false;
        qsizetype i = 0;
        while (i < text.size()) {
            if (text[i] == QChar(1) && i + 2 < text.size() && text[i + 2] == QChar(2)) {
                if (literal.isEmpty() && pattern.GroupArgs.empty())
                    startsWithArg = true;
                // Set at the first marker only; literals between later arguments must not become
                // the lookup key.
                if (leading.isEmpty() && !startsWithArg)
                    leading = literal;
                // The groups are lazy, but the closing \z still makes a final argument reach to
                // the end of the span.
                regex += QRegularExpression::escape(literal) + QStringLiteral("(.*?)");
                pattern.LiteralLength += int(literal.size());
                literal.clear();
                pattern.GroupArgs.push_back(text[i + 1].unicode() - u'1');
                i += 3;
                continue;
            }
            literal += text[i++];
        }
        // A message without arguments is indexed by its whole text.
        if (leading.isEmpty() && !startsWithArg)
            leading = literal;
        regex += QRegularExpression::escape(literal) + QStringLiteral("\\z");
        pattern.LiteralLength += int(literal.size());
        // Lets an argument run across line breaks.
        pattern.Pattern = QRegularExpression(regex, QRegularExpression::DotMatchesEverythingOption);
        pattern.Pattern.optimize();

        if (pattern.LiteralLength == 0)
            return; // "@1" alone says nothing about the text it would match
        const int index = int(Patterns.size());
        Patterns.push_back(std::move(pattern));
        // With fewer literal characters the key would take in part of an argument, which differs
        // from text to text, so such a pattern is tried on every span.
        if (leading.size() >= kPrefixLength)
            ByPrefix[leading.left(kPrefixLength)].push_back(index);
        else
            Unprefixed.push_back(index);
    }
};

// Pattern is an index into the catalogue, -1 while nothing has matched; Span is the number of
// fragments the match used.
struct TSpanMatch {
    int Pattern = -1;
    int Span = 0;
    QRegularExpressionMatch Match;
};

// The best message for the fragments starting at `first`: the most literal
// text wins, then the shorter span, then the lower code.
TSpanMatch BestMatch(const TMessageCatalog &catalog, const QStringList &fragments, int first)
{
    TSpanMatch best;
    QString span;
    for (int length = 1; length <= kMaxSpan && first + length <= fragments.size(); ++length) {
        // Fragments a, b, c are tried as "a", "a - b" and "a - b - c", which puts back the
        // separators that the split removed.
        span = length == 1 ? fragments[first] : span + QStringLiteral(" - ") + fragments[first + length - 1];
        auto consider = [&](int index) {
            const TMessagePattern &pattern = catalog.Patterns[size_t(index)];
            // Ranks the candidate before running its expression, so patterns that could not win
            // cost no match.
            if (best.Pattern >= 0) {
                const TMessagePattern &current = catalog.Patterns[size_t(best.Pattern)];
                if (pattern.LiteralLength < current.LiteralLength)
                    return;
                if (pattern.LiteralLength == current.LiteralLength
                    && (length > best.Span || pattern.Code >= current.Code))
                    return;
            }
            QRegularExpressionMatch match = pattern.Pattern.match(span);
            if (match.hasMatch())
                best = {index, length, match};
        };
        // Looked up anew for each span, since a short first fragment changes the key: "ab" alone
        // gives "ab", joined with the next it gives "ab -".
        const auto bucket = catalog.ByPrefix.constFind(span.left(kPrefixLength));
        if (bucket != catalog.ByPrefix.constEnd())
            for (int index : *bucket)
                consider(index);
        for (int index : catalog.Unprefixed)
            consider(index);
    }
    return best;
}

} // namespace

namespace {

QList<TFbStatusEntry> Decode(const QString &text, bool keepTexts)
{
    QList<TFbStatusEntry> entries;
    if (text.isEmpty())
        return entries;
    // Fetched after the check for an empty text, so the catalogue is built only when there is
    // something to decode.
    const TMessageCatalog &catalog = TMessageCatalog::Instance();
    const QStringList fragments = text.split(QStringLiteral(" - "));
    // The header has no increment: an unmatched fragment moves i by one, a match by its whole
    // span.
    for (int i = 0; i < fragments.size();) {
        const TSpanMatch best = BestMatch(catalog, fragments, i);
        if (best.Pattern < 0) {
            // An operating-system text, a message of another facility, or
            // the name the message before it is about.
            if (keepTexts)
                entries << TFbStatusEntry{isc_random, {fragments[i]}};
            ++i;
            continue;
        }
        const TMessagePattern &pattern = catalog.Patterns[size_t(best.Pattern)];
        TFbStatusEntry entry;
        entry.Code = pattern.Code;
        for (size_t group = 0; group < pattern.GroupArgs.size(); ++group) {
            const int arg = pattern.GroupArgs[group];
            // Pads with empty strings so that each argument sits at its placeholder's index, even
            // when the message leaves out a lower one: GroupArgs {1} gives {"", value}.
            while (entry.Args.size() <= arg)
                entry.Args << QString();
            // Capture 0 is the whole match, so the groups count from 1.
            entry.Args[arg] = best.Match.captured(int(group) + 1);
        }
        entries << entry;
        i += best.Span;
    }
    return entries;
}

} // namespace

QList<TFbStatusEntry> DecodeFirebirdMessage(const QString &text)
{
    return Decode(text, false);
}

QList<TFbStatusEntry> DecodeFirebirdMessageKeepingTexts(const QString &text)
{
    return Decode(text, true);
}

// Takes the first argument of the first entry with one of these codes. Such an entry without
// arguments does not end the search: the break leaves the switch, and the loop goes on.
QString ConstraintNameOf(const QList<TFbStatusEntry> &entries)
{
    for (const TFbStatusEntry &entry : entries) {
        switch (entry.Code) {
        case iscUniqueKeyViolation:
        case iscForeignKey:
        case iscCheckConstraint:
        case iscNoDup:
            if (!entry.Args.isEmpty())
                return entry.Args.first();
            break;
        default:
            break;
        }
    }
    return {};
}
