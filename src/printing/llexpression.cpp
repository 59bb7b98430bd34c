/*
 * Parses the formulas of a report form into a tree and evaluates that tree against a scope that
 * supplies field values, page numbers and today's date. TTokenizer cuts the text into tokens,
 * TParser builds the nodes by recursive descent with one token of lookahead, and the free Evaluate
 * functions walk the tree. Syntax errors surface in TLLExpression::Parse with their position,
 * while errors at run time travel upwards as values of kind Error. A tree holds no results, so one
 * parse serves many evaluations with different scopes.
 */
#include "printing/llexpression.h"

#include "base/formatsettings.h"
#include "printing/llconsts.h"
#include "printing/llfstr.h"

#include <QDateTime>

// One type serves the whole tree; Kind decides which fields count. Args holds one operand for
// Unary, two for Binary and the parameters for Call, and owns them.
struct TLLExpression::TNode {
    enum TKind { Literal, Name, Unary, Binary, Call };
    TKind Kind = Literal;
    TLLValue Value;       // Literal
    QString Text;         // Name, the operator, the function (upper case)
    // Read by the message for a division by zero; unary and call nodes leave it 0.
    int Position = 0;     // of the operator in the text, from 1
    std::vector<std::unique_ptr<TNode>> Args;
};

namespace {

using TNode = TLLExpression::TNode;
using TNodePtr = std::unique_ptr<TNode>;

// Position counts from 0 here; the parser adds 1 where it stores or reports it.
struct TToken {
    enum TKind { End, Number, String, Identifier, Operator };
    TKind Kind = End;
    QString Text;
    int Position = 0;
};

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

class TTokenizer {
public:
    explicit TTokenizer(const QString &text) : FText(text) {}

    // Returns false only with error set. The end of the text is a success that yields an End
    // token, and calling again yields End again. Position is set before the token is read, so an
    // error message points at the start of the offending token.
    bool Next(TToken &token, QString &error)
    {
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
        token = TToken();
        token.Position = FPos;
        if (FPos >= FText.size())
            return true;
        const QChar c = FText[FPos];
        if (c.isDigit())
            return ReadNumber(token);
        if (c == u'"')
            return ReadString(token, error);
        if (c.isLetter() || c == u'_')
            return ReadIdentifier(token);
        return ReadOperator(token, error);
    }

private:
    // Takes digits and points without checking them: 1.2.3 becomes one token, and TBcd::TryParse
    // in ParsePrimary judges it. A sign is not part of the number, and .5 is refused because a
    // number must begin with a digit.
    bool ReadNumber(TToken &token)
    {
        const int start = FPos;
        while (FPos < FText.size() && (FText[FPos].isDigit() || FText[FPos] == u'.'))
            ++FPos;
        token.Kind = TToken::Number;
        token.Text = FText.mid(start, FPos - start);
        return true;
    }
    bool ReadString(TToken &token, QString &error)
    {
        ++FPos;
        QString text;
        while (FPos < FText.size()) {
            // A doubled quote stands for one quote inside the text, so "a""b" yields a"b; a single
            // one ends it.
            if (FText[FPos] == u'"') {
                if (FPos + 1 < FText.size() && FText[FPos + 1] == u'"') {
                    text += u'"';
                    FPos += 2;
                    continue;
                }
                ++FPos;
                token.Kind = TToken::String;
                token.Text = text;
                return true;
            }
            text += FText[FPos++];
        }
        error = QStringLiteral("Text ohne schließendes Anführungszeichen");
        return false;
    }
    bool ReadIdentifier(TToken &token)
    {
        const int start = FPos;
        while (FPos < FText.size() && IsNameChar(FText[FPos]))
            ++FPos;
        // One $ may close an identifier, as in Date$; it cannot stand inside one.
        if (FPos < FText.size() && FText[FPos] == u'$')
            ++FPos;
        token.Kind = TToken::Identifier;
        token.Text = FText.mid(start, FPos - start);
        return true;
    }
    bool ReadOperator(TToken &token, QString &error)
    {
        static const QStringList two{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        const QString pair = FText.mid(FPos, 2);
        token.Kind = TToken::Operator;
        // Pairs are tried first, else <= would come out as < followed by =.
        if (two.contains(pair)) {
            token.Text = pair;
            FPos += 2;
            return true;
        }
        const QChar c = FText[FPos];
        if (QStringLiteral("+-*/&=<>(),").contains(c)) {
            token.Text = c;
            ++FPos;
            return true;
        }
        error = QStringLiteral("Unerwartetes Zeichen \"%1\"").arg(c);
        return false;
    }

    // A reference, so the text must outlive the tokenizer; TLLExpression::Parse keeps its parser
    // local to the call for that.
    const QString &FText;
    int FPos = 0;
};

struct TFunction {
    const char *Name;
    int MinArgs, MaxArgs;
};

// Names are in upper case because the lookup compares exactly with an upper-cased name. The limits
// are checked while parsing, which lets the evaluation index its arguments unchecked. A new entry
// needs a branch in EvaluateFunction, or it ends in the DATE$ code there.
const TFunction kFunctions[] = {
    {"IF", 3, 3},       {"EMPTY", 1, 1},    {"TRIM", 1, 1},     {"DATE$", 1, 2},      {"FSTR$", 2, 2},
    {"PAGE", 0, 0},     {"LASTPAGE", 0, 0}, {"UPPER$", 1, 1},   {"LOWER$", 1, 1},     {"TOTALPAGES", 0, 0},
    {"LEFT$", 2, 2},    {"RIGHT$", 2, 2},   {"LEN", 1, 1},
};

const TFunction *FindFunction(const QString &upperName)
{
    for (const TFunction &f : kFunctions)
        if (upperName == QLatin1String(f.Name))
            return &f;
    return nullptr;
}

// Recursive descent, one method per level of precedence, from the weakest: or, and, not,
// comparison, &, + and -, * and /, unary minus. On entry FToken is the first token of the part to
// parse; on success it is the first token after it. A null node means failure, with FError already
// set.
class TParser {
public:
    TParser(const QString &text, QSet<QString> &names) : FTokens(text), FNames(names) {}

    TNodePtr Parse(QString &error)
    {
        if (!Advance())
            return Fail(error);
        TNodePtr root = ParseOr();
        // A complete expression followed by more is an error: 1 2 stops at the second number and
        // reports position 3.
        if (root && FToken.Kind != TToken::End)
            FError = QStringLiteral("Unerwartetes \"%1\"").arg(FToken.Text);
        if (!FError.isEmpty())
            return Fail(error);
        return root;
    }

private:
    // Uses the token in hand when parsing stopped, so callers must not advance after an error.
    TNodePtr Fail(QString &error)
    {
        error = QStringLiteral("%1 (Position %2)").arg(FError).arg(FToken.Position + 1);
        return nullptr;
    }
    bool Advance() { return FTokens.Next(FToken, FError); }
    bool IsOperator(const char *op) const
    {
        return FToken.Kind == TToken::Operator && FToken.Text == QLatin1String(op);
    }
    bool IsKeyword(const char *word) const
    {
        return FToken.Kind == TToken::Identifier && FToken.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    // Passes a failed operand on as null, so the caller needs no check of its own.
    TNodePtr Binary(const QString &op, int position, TNodePtr left, TNodePtr right)
    {
        if (!left || !right)
            return nullptr;
        auto node = std::make_unique<TNode>();
        node->Kind = TNode::Binary;
        node->Text = op;
        node->Position = position;
        node->Args.push_back(std::move(left));
        node->Args.push_back(std::move(right));
        return node;
    }
    // Folds operators of equal rank from the left: 10 - 4 - 3 becomes (10 - 4) - 3 and gives 3,
    // not 9. The operands come from the next tighter level, which is what makes that level bind
    // first.
    template <class TNextLevel, class TMatch>
    TNodePtr LeftAssociative(TNextLevel next, TMatch match)
    {
        TNodePtr left = (this->*next)();
        while (left && match()) {
            // Operator and position are copied before Advance, which overwrites FToken. Upper case
            // lets the evaluation compare with AND and OR directly.
            const QString op = FToken.Text.toUpper();
            const int position = FToken.Position + 1;
            if (!Advance())
                return nullptr;
            left = Binary(op, position, std::move(left), (this->*next)());
        }
        return left;
    }

    TNodePtr ParseOr()
    {
        return LeftAssociative(&TParser::ParseAnd, [this] { return IsKeyword("or"); });
    }
    TNodePtr ParseAnd()
    {
        return LeftAssociative(&TParser::ParseNot, [this] { return IsKeyword("and"); });
    }
    // Binds weaker than a comparison, so not a = b negates the whole comparison. The recursion
    // admits not not a.
    TNodePtr ParseNot()
    {
        if (!IsKeyword("not"))
            return ParseComparison();
        if (!Advance())
            return nullptr;
        return Unary(QStringLiteral("NOT"), ParseNot());
    }
    TNodePtr ParseComparison()
    {
        return LeftAssociative(&TParser::ParseConcat, [this] {
            return IsOperator("=") || IsOperator("<>") || IsOperator("<") || IsOperator(">") || IsOperator("<=") ||
                   IsOperator(">=");
        });
    }
    // Below + and above the comparisons: a & 1 + 2 adds first, and a & b = c compares the joined
    // text.
    TNodePtr ParseConcat()
    {
        return LeftAssociative(&TParser::ParseAdd, [this] { return IsOperator("&"); });
    }
    TNodePtr ParseAdd()
    {
        return LeftAssociative(&TParser::ParseMul, [this] { return IsOperator("+") || IsOperator("-"); });
    }
    TNodePtr ParseMul()
    {
        return LeftAssociative(&TParser::ParseUnary, [this] { return IsOperator("*") || IsOperator("/"); });
    }
    TNodePtr Unary(const QString &op, TNodePtr operand)
    {
        if (!operand)
            return nullptr;
        auto node = std::make_unique<TNode>();
        node->Kind = TNode::Unary;
        node->Text = op;
        node->Args.push_back(std::move(operand));
        return node;
    }
    // Binds tighter than * and /, so -2 * 3 is (-2) * 3; the recursion admits a repeated minus.
    TNodePtr ParseUnary()
    {
        if (!IsOperator("-"))
            return ParsePrimary();
        if (!Advance())
            return nullptr;
        return Unary(QStringLiteral("-"), ParseUnary());
    }
    // Stores the value before moving on, because Advance replaces the token it came from. Kind
    // keeps its default, Literal.
    TNodePtr Literal(const TLLValue &value)
    {
        auto node = std::make_unique<TNode>();
        node->Value = value;
        return Advance() ? std::move(node) : nullptr;
    }
    TNodePtr ParsePrimary()
    {
        switch (FToken.Kind) {
        case TToken::Number: {
            TBcd number;
            if (!TBcd::TryParse(FToken.Text, number)) {
                FError = QStringLiteral("Ungültige Zahl \"%1\"").arg(FToken.Text);
                return nullptr;
            }
            return Literal(TLLValue::FromNumber(number));
        }
        case TToken::String: return Literal(TLLValue::FromText(FToken.Text));
        case TToken::Identifier: return ParseIdentifier();
        case TToken::Operator:
            if (IsOperator("("))
                return ParseParenthesis();
            FError = QStringLiteral("Unerwartetes \"%1\"").arg(FToken.Text);
            return nullptr;
        case TToken::End: break;
        }
        FError = QStringLiteral("Unvollständiger Ausdruck");
        return nullptr;
    }
    // Starts again at the weakest level and returns the inner node itself, so parentheses leave no
    // trace in the tree.
    TNodePtr ParseParenthesis()
    {
        if (!Advance())
            return nullptr;
        TNodePtr inner = ParseOr();
        if (!inner)
            return nullptr;
        if (!IsOperator(")")) {
            FError = QStringLiteral("\")\" fehlt");
            return nullptr;
        }
        return Advance() ? std::move(inner) : nullptr;
    }
    TNodePtr ParseIdentifier()
    {
        const QString name = FToken.Text;
        // Tested before anything else, so true and false can be neither field nor function names.
        if (IsKeyword("true") || IsKeyword("false"))
            return Literal(TLLValue::FromBool(IsKeyword("true")));
        if (!Advance())
            return nullptr;
        // The parenthesis alone tells a function from a field: Page() is the call, while Page is
        // looked up as a name.
        if (IsOperator("("))
            return ParseCall(name);
        if (name.endsWith(u'$')) {
            FError = QStringLiteral("\"(\" nach %1 fehlt").arg(name);
            return nullptr;
        }
        auto node = std::make_unique<TNode>();
        node->Kind = TNode::Name;
        node->Text = name;
        // Collected in upper case, so different spellings of a field count once; the node keeps
        // the spelling of the formula.
        FNames.insert(name.toUpper());
        return node;
    }
    // Entered with FToken on the opening parenthesis. Unknown names and wrong argument counts fail
    // here, before anything is evaluated.
    TNodePtr ParseCall(const QString &name)
    {
        const TFunction *function = FindFunction(name.toUpper());
        if (!function) {
            FError = QStringLiteral("Unbekannte Funktion %1").arg(name);
            return nullptr;
        }
        auto node = std::make_unique<TNode>();
        node->Kind = TNode::Call;
        node->Text = name.toUpper();
        if (!Advance())
            return nullptr;
        // From the second argument on a comma must come first. A trailing comma fails because
        // ParseOr then meets the closing parenthesis, and a missing parenthesis fails at the End
        // token, so the loop cannot run on.
        while (!IsOperator(")")) {
            if (!node->Args.empty()) {
                if (!IsOperator(",")) {
                    FError = QStringLiteral("\",\" oder \")\" fehlt");
                    return nullptr;
                }
                if (!Advance())
                    return nullptr;
            }
            TNodePtr arg = ParseOr();
            if (!arg)
                return nullptr;
            node->Args.push_back(std::move(arg));
        }
        const int count = int(node->Args.size());
        if (count < function->MinArgs || count > function->MaxArgs) {
            FError = QStringLiteral("Falsche Anzahl von Parametern für %1").arg(name);
            return nullptr;
        }
        return Advance() ? std::move(node) : nullptr;
    }

    TTokenizer FTokens;
    TToken FToken;
    QString FError;
    QSet<QString> &FNames;
};

// ---- evaluation ----------------------------------------------------------------------------------

TLLValue Evaluate(const TNode &node, const ILLScope &scope);

// Decides whether two values are treated as numbers, and sets x and y only when it returns true.
// Blank text counts as 0 beside a number, so an empty field plus 5 gives 5. Two blank texts stay
// text, and so does a text such as "12", even beside a number.
bool BothNumbers(const TLLValue &a, const TLLValue &b, TBcd &x, TBcd &y)
{
    const bool emptyA = a.Kind == TLLValue::Text && a.TextValue.trimmed().isEmpty();
    const bool emptyB = b.Kind == TLLValue::Text && b.TextValue.trimmed().isEmpty();
    if ((a.Kind == TLLValue::Number || emptyA) && (b.Kind == TLLValue::Number || emptyB) && !(emptyA && emptyB)) {
        x = emptyA ? TBcd() : a.NumberValue;
        y = emptyB ? TBcd() : b.NumberValue;
        return true;
    }
    return false;
}

// What cannot be read as a number counts as 0, so -, * and / accept text operands without an
// error.
TBcd NumberOf(const TLLValue &value)
{
    TBcd number;
    return value.ToNumber(number) ? number : TBcd();
}

// Numbers compare by value, two booleans with false before true, and other pairs as text,
// case-sensitively. Two texts therefore compare character by character: "10" comes before "9".
int Compare(const TLLValue &a, const TLLValue &b)
{
    TBcd x, y;
    if (BothNumbers(a, b, x, y))
        return x.Compare(y);
    if (a.Kind == TLLValue::Bool && b.Kind == TLLValue::Bool)
        return int(a.BoolValue) - int(b.BoolValue);
    return a.ToText().compare(b.ToText());
}

// The left operand is evaluated first, and its error wins over one on the right.
TLLValue EvaluateBinary(const TNode &node, const ILLScope &scope)
{
    const QString &op = node.Text;
    const TLLValue a = Evaluate(*node.Args[0], scope);
    if (a.Kind == TLLValue::Error)
        return a;
    // The right side is skipped once the left decides, so a condition can guard it: x <> 0 and 10
    // / x > 2 does not divide when x is 0.
    if (op == QLatin1String("AND") && !a.ToBool())
        return TLLValue::FromBool(false);
    if (op == QLatin1String("OR") && a.ToBool())
        return TLLValue::FromBool(true);
    const TLLValue b = Evaluate(*node.Args[1], scope);
    if (b.Kind == TLLValue::Error)
        return b;
    // Reached when the left side left the result open, so the right side alone gives it.
    if (op == QLatin1String("AND") || op == QLatin1String("OR"))
        return TLLValue::FromBool(b.ToBool());
    if (op == QLatin1String("&"))
        return TLLValue::FromText(a.ToText() + b.ToText());
    TBcd x, y;
    // Adds when BothNumbers agrees and joins as text otherwise, whereas & joins even two numbers.
    if (op == QLatin1String("+"))
        return BothNumbers(a, b, x, y) ? TLLValue::FromNumber(x + y) : TLLValue::FromText(a.ToText() + b.ToText());
    if (op == QLatin1String("-"))
        return TLLValue::FromNumber(NumberOf(a) - NumberOf(b));
    if (op == QLatin1String("*"))
        return TLLValue::FromNumber(NumberOf(a) * NumberOf(b));
    if (op == QLatin1String("/")) {
        const TBcd divisor = NumberOf(b);
        // Also catches a divisor that is not a number, since NumberOf makes it 0. The message
        // names the place of the slash: 10/0 reports position 3.
        if (divisor.IsZero())
            return TLLValue::FromError(QStringLiteral("Division durch 0 (Position %1)").arg(node.Position));
        return TLLValue::FromNumber(NumberOf(a) / divisor);
    }
    // The remaining operators are the six comparisons, which share one three-way result.
    const int c = Compare(a, b);
    bool result = false;
    if (op == QLatin1String("="))
        result = c == 0;
    else if (op == QLatin1String("<>"))
        result = c != 0;
    else if (op == QLatin1String("<"))
        result = c < 0;
    else if (op == QLatin1String(">"))
        result = c > 0;
    else if (op == QLatin1String("<="))
        result = c <= 0;
    else if (op == QLatin1String(">="))
        result = c >= 0;
    return TLLValue::FromBool(result);
}

// A date given as text in the short date format (with or without time), or ISO.
QDate DateOf(const TLLValue &value)
{
    const QString text = value.ToText().trimmed();
    const QString format = FormatSettings().ShortDateFormat;
    // Cutting to the length of the format drops a time behind the date: dd.MM.yyyy keeps the first
    // ten characters. When the ISO attempt fails too, the date returned is invalid.
    QDate date = QDate::fromString(text.left(format.size()), format);
    if (!date.isValid())
        date = QDate::fromString(text.left(10), Qt::ISODate);
    return date;
}

// The functions whose every argument is evaluated; If evaluates only the branch it takes.
TLLValue EvaluateFunction(const QString &name, const std::vector<TLLValue> &args, const ILLScope &scope)
{
    // A picture is empty when it is null; other values are empty when their text is blank, so
    // blanks alone count as empty.
    if (name == QLatin1String("EMPTY"))
        return TLLValue::FromBool(args[0].Kind == TLLValue::Picture ? args[0].PictureValue.isNull()
                                                                     : args[0].ToText().trimmed().isEmpty());
    if (name == QLatin1String("TRIM"))
        return TLLValue::FromText(args[0].ToText().trimmed());
    if (name == QLatin1String("UPPER$"))
        return TLLValue::FromText(args[0].ToText().toUpper());
    if (name == QLatin1String("LOWER$"))
        return TLLValue::FromText(args[0].ToText().toLower());
    if (name == QLatin1String("LEN"))
        return TLLValue::FromNumber(TBcd(qint64(args[0].ToText().size())));
    if (name == QLatin1String("LEFT$") || name == QLatin1String("RIGHT$")) {
        const bool left = name == QLatin1String("LEFT$");
        TBcd count;
        if (!args[1].ToNumber(count))
            return TLLValue::FromError((left ? QStringLiteral("Left$") : QStringLiteral("Right$")) +
                                       QStringLiteral(" erwartet eine Anzahl von Zeichen"));
        const QString text = args[0].ToText();
        // Rounded before the limits are tested. Counts at or above the length return the whole
        // text and those at or below 0 none, so the conversion to an integer sees values from 1 to
        // the length less 1 and cannot overflow. With "abcdef" and 2, Left$ gives ab and Right$
        // gives ef.
        count = count.Round(0);
        if (count >= TBcd(qint64(text.size())))
            return TLLValue::FromText(text);
        if (count <= TBcd())
            return TLLValue::FromText(QString());
        const qsizetype n = qsizetype(count.ToInt64());
        return TLLValue::FromText(left ? text.left(n) : text.right(n));
    }
    if (name == QLatin1String("PAGE"))
        return TLLValue::FromNumber(TBcd(scope.Page()));
    if (name == QLatin1String("LASTPAGE"))
        return TLLValue::FromBool(scope.LastPage());
    // The result is a text of one mark character, not a number, so its Len is 1.
    if (name == QLatin1String("TOTALPAGES"))
        return TLLValue::FromText(QString(QChar(LLTotalPagesMark)));
    if (name == QLatin1String("FSTR$")) {
        TBcd number;
        // Without a number the result is empty text, not an error as for the count of Left$.
        if (!args[0].ToNumber(number))
            return TLLValue::FromText(QString());
        return TLLValue::FromText(LLFormatNumber(number, args[1].ToText()));
    }
    // DATE$
    if (args.size() == 1)
        return TLLValue::FromText(scope.Today().toString(args[0].ToText()));
    // With two arguments the first is the date and the second its output format; with one, handled
    // above, the argument is the format for today. An unreadable date prints as nothing.
    const QDate date = DateOf(args[0]);
    return TLLValue::FromText(date.isValid() ? date.toString(args[1].ToText()) : QString());
}

TLLValue EvaluateCall(const TNode &node, const ILLScope &scope)
{
    // Handled apart from the other functions so that the branch not taken stays unevaluated: If(x
    // = 0, 0, 10 / x) gives no division error when x is 0.
    if (node.Text == QLatin1String("IF")) {
        const TLLValue condition = Evaluate(*node.Args[0], scope);
        if (condition.Kind == TLLValue::Error)
            return condition;
        return Evaluate(*node.Args[condition.ToBool() ? 1 : 2], scope);
    }
    std::vector<TLLValue> args;
    args.reserve(node.Args.size());
    for (const auto &argument : node.Args) {
        args.push_back(Evaluate(*argument, scope));
        // The first error ends the call, so EvaluateFunction receives no error values, and Empty(1
        // / 0) is an error, not false.
        if (args.back().Kind == TLLValue::Error)
            return args.back();
    }
    return EvaluateFunction(node.Text, args, scope);
}

TLLValue Evaluate(const TNode &node, const ILLScope &scope)
{
    switch (node.Kind) {
    case TNode::Literal: return node.Value;
    case TNode::Name: {
        TLLValue value;
        // The name goes to the scope as written in the formula. One it does not know gives a
        // default value, not an error; Names of the formula can be checked beforehand through what
        // the parser collected.
        return scope.Lookup(node.Text, value) ? value : TLLValue();
    }
    case TNode::Unary: {
        const TLLValue operand = Evaluate(*node.Args[0], scope);
        if (operand.Kind == TLLValue::Error)
            return operand;
        return node.Text == QLatin1String("NOT") ? TLLValue::FromBool(!operand.ToBool())
                                                 : TLLValue::FromNumber(-NumberOf(operand));
    }
    case TNode::Binary: return EvaluateBinary(node, scope);
    case TNode::Call: return EvaluateCall(node, scope);
    }
    return {};
}

} // namespace

// Defaulted here, where TNode is complete, because destroying the tree needs the full type.
TLLExpression::TLLExpression() = default;
TLLExpression::~TLLExpression() = default;
TLLExpression::TLLExpression(TLLExpression &&) noexcept = default;
TLLExpression &TLLExpression::operator=(TLLExpression &&) noexcept = default;

// Can be called again on the same object, as the old tree, names and error go first. Blank text
// succeeds without a tree and evaluates to a default value.
bool TLLExpression::Parse(const QString &text)
{
    FRoot.reset();
    FNames.clear();
    FError.clear();
    if (text.trimmed().isEmpty())
        return true;
    TParser parser(text, FNames);
    FRoot = parser.Parse(FError);
    // The parser fills FNames as it goes, so names met before the error must be dropped.
    if (!FRoot)
        FNames.clear();
    return bool(FRoot);
}

// Parentheses make no node, so (Name) also counts as a sole name, while -Name does not.
QString TLLExpression::SoleName() const
{
    return FRoot && FRoot->Kind == TNode::Name ? FRoot->Text : QString();
}

TLLValue TLLExpression::Evaluate(const ILLScope &scope) const
{
    // The leading :: reaches the free function; plain Evaluate would find this member.
    return FRoot ? ::Evaluate(*FRoot, scope) : TLLValue();
}
