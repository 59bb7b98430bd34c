/*
 * Expands a template line in three steps that share FTokens: Tokenize cuts it into brackets, field
 * values and text, Scann pairs the brackets and counts their fields, and Merge joins the tokens
 * again. The order is fixed, since Scann stores token indexes that rely on the sorted list and
 * Merge relies on those pairs and counts. ProcessBlock runs the steps for each line of a template.
 * The field list has to be filled beforehand; it is sorted again only after an addition.
 */
#include "model/fieldtokenizermod.h"

#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "model/atrbstobj.h"
#include "model/offposobj.h"
#include "schema/btglobalsmod.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Fifty brackets may be open at once; the fifty-first makes Scann reject the line.
constexpr int kTokenizerMaxLevel = 50;
const QString kTokenizerBriefanrede = QStringLiteral("BRIEFANREDE");

} // namespace

bool TTokenizer::Contains(const QString &name) const
{
    return std::any_of(FFields.cbegin(), FFields.cend(),
                       [&name](const TFieldEntry &entry) { return entry.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

// Duplicates are not refused here. The entry added first wins, as its search blanks the
// occurrences before the later entry is tried. A null field is allowed and reads as empty.
void TTokenizer::AddField(const QString &name, TField *field)
{
    FFields.append({name.toUpper(), field});
    FSorted = false;
}

void TTokenizer::AddObjectFields(TZNDBObject &object, const QString &prefix)
{
    TZNQuery &model = object.ZNQuery();
    for (int t = 0; t < model.Tables().Count(); ++t) {
        const TZNQueryFields &fields = model.Tables()[t].Fields();
        for (int f = 0; f < fields.Count(); ++f) {
            const TZNQueryField &field = fields[f];
            const QString name = prefix + (field.Nickname.isEmpty() ? field.FieldName : field.Nickname);
            // The first table with a name keeps it, so a column of the same name in a later table
            // is not reachable without a nickname of its own.
            if (!field.NotUse() && !Contains(name))
                AddField(name, object.FindField(field.FieldID()));
        }
    }
    for (int i = 0; i < model.InternalFields().Count(); ++i) {
        const QString name = model.InternalFields()[i].FieldName;
        AddField(prefix + name, object.FindField(name));
    }
    // The short names the templates of documents and open items know.
    const auto alias = [&](const char *kurz, const char *feld) {
        if (TField *field = object.FindField(QLatin1String(feld)))
            AddField(prefix + QLatin1String(kurz), field);
    };
    if (dynamic_cast<TCustomAtrBst *>(&object)) {
        alias("RGNR", "AUFTRAGNR");
        alias("KDNNR", "KUNDENNR");
        alias("KDNR", "KUNDENNR");
    } else if (dynamic_cast<TCustomOffpos *>(&object)) {
        alias("RGNR", "ATRAUFTRAGNR");
        alias("KDNNR", "ADRNR");
        alias("KDNR", "ADRNR");
        alias("KDKTO", "ADRNRKTO");
    }
}

// Longest first, so that a name never matches the beginning of a longer one.
void TTokenizer::SortFieldList()
{
    if (FSorted)
        return;
    // The stable sort keeps names of equal length in the order they were added, which lets the
    // earlier of two equal names win.
    std::stable_sort(FFields.begin(), FFields.end(),
                     [](const TFieldEntry &a, const TFieldEntry &b) { return a.Name.size() > b.Name.size(); });
    FSorted = true;
}

QString TTokenizer::GetDefaultSalutation()
{
    // A flag of its own marks the salutation as read, so even an empty one is not generated again.
    if (!FHaveDefaultSalutation) {
        FDefaultSalutation = BTGlobalsExist() ? BTGBrAnrede().GenerateDefaultBriefanrede()
                                              : QStringLiteral("Sehr geehrte Damen und Herren");
        FHaveDefaultSalutation = true;
    }
    return FDefaultSalutation;
}

// AddField stores names in upper case, so the plain comparison is enough. It is the whole name
// that counts: a BRIEFANREDE added with a prefix stays empty when its field is empty.
QString TTokenizer::FieldValue(const TFieldEntry &entry)
{
    const QString value = entry.Field ? entry.Field->AsString() : QString();
    if (value.isEmpty() && UseDefaultSalutation && entry.Name == kTokenizerBriefanrede)
        return GetDefaultSalutation();
    return value;
}

// Each occurrence of "#" + name becomes a field token; its characters are
// blanked in the work copy, so that no shorter name matches inside it.
void TTokenizer::FindFields(QString &work, std::vector<bool> &marked, const QString &name, const TFieldEntry *entry)
{
    const QString muster = u'#' + name;
    // The search may resume at the same place, because the "#" found there has been blanked.
    // Blanking keeps the length of the work copy, so positions in it are also positions in the
    // line.
    for (qsizetype at = work.indexOf(muster, 0, Qt::CaseInsensitive); at >= 0;
         at = work.indexOf(muster, at, Qt::CaseInsensitive)) {
        TToken token;
        token.Kind = TTokenKind::Field;
        token.Position = int(at);
        token.Length = int(muster.size());
        token.Text = entry ? FieldValue(*entry) : GetDefaultSalutation();
        FTokens.push_back(token);
        for (qsizetype i = at; i < at + muster.size(); ++i) {
            work[i] = u' ';
            marked[size_t(i)] = true;
        }
    }
}

// The unmarked stretches become text, taken from the untouched line. In "[Hr. #NAME]" places 0, 5
// to 9 and 10 are marked, which leaves "Hr. " at position 1 with length 4.
void TTokenizer::AddTextTokens(const QString &line, const std::vector<bool> &marked)
{
    for (int i = 0; i < int(line.size());) {
        if (marked[size_t(i)]) {
            ++i;
            continue;
        }
        int end = i;
        while (end < int(line.size()) && !marked[size_t(end)])
            ++end;
        TToken token;
        token.Position = i;
        token.Length = end - i;
        token.Text = line.mid(i, end - i);
        FTokens.push_back(token);
        i = end;
    }
}

void TTokenizer::Tokenize(const QString &line)
{
    // An empty line ends up without tokens; Scann accepts that and Merge returns an empty text, so
    // blank lines of the template survive.
    FTokens.clear();
    if (line.isEmpty())
        return;
    SortFieldList();
    QString work = line;
    std::vector<bool> marked(size_t(line.size()), false);
    // Brackets are blanked before the field search, so no field name can reach across one.
    for (int i = 0; i < int(line.size()); ++i)
        if (line[i] == u'[' || line[i] == u']') {
            TToken token;
            token.Kind = line[i] == u'[' ? TTokenKind::LeftBrace : TTokenKind::RightBrace;
            token.Position = i;
            token.Length = 1;
            FTokens.push_back(token);
            work[i] = u' ';
            marked[size_t(i)] = true;
        }
    for (const TFieldEntry &entry : FFields)
        FindFields(work, marked, entry.Name, &entry);
    // Has to follow the loop over the entries, or it would take the place of a BRIEFANREDE that an
    // object supplies.
    if (UseDefaultSalutation)
        FindFields(work, marked, kTokenizerBriefanrede, nullptr);
    AddTextTokens(line, marked);
    // The tokens were collected as brackets, fields, then text. They never overlap, so their
    // positions give one clear order.
    std::sort(FTokens.begin(), FTokens.end(),
              [](const TToken &a, const TToken &b) { return a.Position < b.Position; });
}

// The result is false in either mode; Lenient only suppresses the message.
bool TTokenizer::Refuse(const QString &message)
{
    if (!Lenient)
        MsgBox(message, MB_OK | MB_ICONWARNING);
    return false;
}

// Keeps the open brackets on a stack and credits a field to the innermost one only. In "[a [#X]]"
// the outer bracket counts no field and stays visible: with X = 1 the line becomes "[a 1]".
bool TTokenizer::Scann()
{
    std::vector<int> offen;
    for (int i = 0; i < int(FTokens.size()); ++i) {
        TToken &token = FTokens[size_t(i)];
        if (token.Kind == TTokenKind::LeftBrace) {
            if (int(offen.size()) + 1 > kTokenizerMaxLevel) {
                MsgBox(QStringLiteral("Zu viele Klammern!"), MB_OK | MB_ICONWARNING);
                return false;
            }
            offen.push_back(i);
            token.Level = int(offen.size());
        } else if (token.Kind == TTokenKind::RightBrace) {
            if (offen.empty()) {
                // The bracket keeps Partner -1, and MergeRightBrace prints it as it stands.
                if (Lenient)
                    continue;
                return Refuse(QStringLiteral("Zu einer \"]\" wurde keine passende \"[\" gefunden."));
            }
            token.Partner = offen.back();
            FTokens[size_t(offen.back())].Partner = i;
            offen.pop_back();
        } else if (token.Kind == TTokenKind::Field && !offen.empty()) {
            TToken &innen = FTokens[size_t(offen.back())];
            ++innen.Fields;
            // A value of blanks only counts as empty as well.
            if (Trim(token.Text).isEmpty())
                ++innen.EmptyFields;
        }
    }
    if (!offen.empty())
        return Refuse(QStringLiteral("Zu einer \"[\" wurde keine passende \"]\" gefunden."));
    return CheckDoubleBrackets();
}

// "[[" must close with "]]": the outer bracket's partner stands right behind the inner one's.
bool TTokenizer::CheckDoubleBrackets()
{
    // "[[" and "]]" alone take four tokens.
    if (FTokens.size() <= 3)
        return true;
    for (size_t i = 0; i + 3 < FTokens.size(); ++i) {
        TToken &erste = FTokens[i];
        TToken &zweite = FTokens[i + 1];
        if (erste.Kind != TTokenKind::LeftBrace || zweite.Kind != TTokenKind::LeftBrace
            || zweite.Position != erste.Position + 1 || erste.Partner < 0)
            continue;
        // In "[[#X]]" the partners stand at 5 and 4, which fits. In "[[#X] a]" they stand at 7 and
        // 4, so the line is refused.
        if (zweite.Partner < 0
            || FTokens[size_t(erste.Partner)].Position != FTokens[size_t(zweite.Partner)].Position + 1)
            return Refuse(QStringLiteral("Zu einer \"[[\" wurde keine passende \"]]\" gefunden."));
        erste.FirstOfDouble = true;
        zweite.SecondOfDouble = true;
    }
    return true;
}

// A bracket without fields stays visible; one whose fields are all empty
// takes its contents with it; otherwise the bracket itself vanishes.
void TTokenizer::MergeLeftBrace(int &index, QString &result)
{
    const TToken &token = FTokens[size_t(index)];
    // The fields of a double bracket were counted at its second half, so that one decides. Moving
    // the index on makes Merge pass over the second half.
    if (token.FirstOfDouble) {
        const TToken &innen = FTokens[size_t(index) + 1];
        ++index;
        if (innen.Fields == 0)
            result += QStringLiteral("[[");
        else if (innen.EmptyFields == innen.Fields)
            FDropLine = true;
        return;
    }
    if (token.Fields == 0)
        result += u'[';
    else if (token.EmptyFields == token.Fields)
        index = token.Partner;
}

QString TTokenizer::MergeRightBrace(const TToken &token) const
{
    if (token.Partner < 0)
        return QStringLiteral("]");
    // The closing bracket must decide as its opening one did. The outer half of a double holds no
    // counts, so the inner half is asked for it.
    const TToken *links = &FTokens[size_t(token.Partner)];
    if (links->FirstOfDouble)
        links = &FTokens[size_t(token.Partner) + 1];
    return links->Fields == 0 ? QStringLiteral("]") : QString();
}

QString TTokenizer::Merge()
{
    FDropLine = false;
    QString result;
    for (int i = 0; i < int(FTokens.size()); ++i) {
        const TToken &token = FTokens[size_t(i)];
        switch (token.Kind) {
        case TTokenKind::Text:
        case TTokenKind::Field: result += token.Text; break;
        case TTokenKind::LeftBrace:
            MergeLeftBrace(i, result);
            // Text in front of the "[[" is discarded too, since the whole line is optional.
            if (FDropLine)
                return QString();
            break;
        case TTokenKind::RightBrace: result += MergeRightBrace(token); break;
        }
    }
    return result;
}

QString TTokenizer::ProcessBlock(const QString &vorlage, bool dropEmptyLines)
{
    // Without this, splitting would give one empty line and the result would be a lone CR LF.
    if (vorlage.isEmpty())
        return QString();
    // CR LF stands first in the pattern so that it counts as one line end, not two.
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    QStringList zeilen = vorlage.split(zeilenende);
    if (zeilen.size() > 1 && zeilen.constLast().isEmpty())
        zeilen.removeLast(); // a closing line break starts no line of its own
    // Runs backwards so that removing a line does not shift those still to be done.
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
        Tokenize(zeilen[i]);
        if (!Scann())
            continue;
        zeilen[i] = Merge();
        // Without dropEmptyLines the line stays in the result as an empty one.
        if (dropEmptyLines && FDropLine)
            zeilen.removeAt(i);
    }
    QString result;
    for (const QString &zeile : zeilen)
        result += zeile + QStringLiteral("\r\n");
    return result;
}
