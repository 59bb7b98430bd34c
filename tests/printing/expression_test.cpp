// The expressions of the forms and FStr$: German number texts compute as
// exact decimals, texts join, conditions and the functions of the forms.

#include "printing/llexpression.h"
#include "printing/llfstr.h"

#include <gtest/gtest.h>

namespace {

// Checks the expression parser and the number masks without an engine or a form. An expression is
// parsed first and evaluated only if that succeeded, and its names are resolved through an
// ILLScope, here a plain map with a fixed date. The mask test calls LLFormatNumber directly with
// exact decimals.
class TMapScope : public ILLScope {
public:
    QHash<QString, TLLValue> Values;
    // Names are looked up in upper case, so keys must be inserted in upper case or they are never
    // found. An unknown name returns false and leaves value as it was.
    bool Lookup(const QString &name, TLLValue &value) const override
    {
        const auto it = Values.constFind(name.toUpper());
        if (it == Values.cend())
            return false;
        value = it.value();
        return true;
    }
    // A fixed leap day keeps the date case independent of the day the test runs.
    QDate Today() const override { return QDate(2024, 2, 29); }
};

} // namespace

TEST(Expressions, EvaluateOnGermanValues)
{
    TMapScope scope;
    // The definition text uses the German comma, while literals inside an expression use a point.
    scope.Values.insert(QStringLiteral("MENGE"), TLLValue::FromDefinition(QStringLiteral("12,5"), 0x08000000));
    scope.Values.insert(QStringLiteral("KURS"), TLLValue::FromDefinition(QStringLiteral("1,95583"), 0x08000000));
    scope.Values.insert(QStringLiteral("NAME"), TLLValue::FromText(QStringLiteral("  Müller ")));
    scope.Values.insert(QStringLiteral("LEER"), TLLValue::FromText(QString()));
    // An empty Result means that parsing must fail. Rounding shows in 12,5 becoming 13 under a
    // mask without decimals. Left$ and Right$ give nothing for 0 and the whole text for 99, and
    // Right$ also gives nothing for -1.
    const struct {
        const char *Expression;
        const char *Result;
    } cases[] = {
        {"Menge * Kurs", "24,447875"},
        {"menge + 0.1 + 0.2", "12,8"},
        {"\"a\" + \"b\" & 1", "ab1"},
        {"Trim(Name) & \"!\"", "Müller!"},
        {"If(Menge > 12 and not Empty(Name), \"groß\", \"klein\")", "groß"},
        {"If(Empty(Leer) or Menge = 0, \"leer\", \"voll\")", "leer"},
        {"Menge <> 12,5", ""},
        {"FStr$(1234.5, \"--,---,--&.##\")", "1.234,50"},
        {"FStr$(Menge, \"--,---,--&\")", "13"},
        {"Date$(\"dd.MM.yyyy\")", "29.02.2024"},
        {"\"Zeile¶zwei\"", "Zeile¶zwei"},
        {"Len(Trim(Name)) & Left$(Trim(Name), 3) & Left$(Name, 0) & Left$(Name, 99)", "6Mül  Müller "},
        {"If(Left$(\"Bitte prüfen\", Len(\"Bitte\")) = \"Bitte\", \"ja\", \"nein\")", "ja"},
        {"Right$(Trim(Name), 3) & Right$(Name, 0) & Right$(Name, 99) & Right$(Name, -1)", "ler  Müller "},
    };
    for (const auto &c : cases) {
        // Names the failing expression, since all cases share the same checks.
        SCOPED_TRACE(c.Expression);
        TLLExpression e;
        const bool parsed = e.Parse(QString::fromUtf8(c.Expression));
        if (QByteArray(c.Result).isEmpty()) {
            EXPECT_FALSE(parsed); // "12,5" is no literal: the comma is the argument separator
            continue;
        }
        ASSERT_TRUE(parsed) << e.Error().toStdString();
        EXPECT_EQ(e.Evaluate(scope).ToText(), QString::fromUtf8(c.Result));
    }
}

TEST(Expressions, SyntaxErrorsAndNames)
{
    // In order: an unclosed text, a missing operand, If without its third argument, an open
    // bracket and an unknown function.
    for (const char *bad : {"\"offen", "1 +", "If(1, 2)", "(1", "Unbekannt(1)"}) {
        TLLExpression e;
        EXPECT_FALSE(e.Parse(QString::fromUtf8(bad))) << bad;
        EXPECT_FALSE(e.Error().isEmpty());
    }
    TLLExpression e;
    ASSERT_TRUE(e.Parse(QStringLiteral("kunde_Name & Fuss_Summe")));
    // Parsing alone collects the names, in upper case and without a scope.
    EXPECT_EQ(e.Names(), QSet<QString>({QStringLiteral("KUNDE_NAME"), QStringLiteral("FUSS_SUMME")}));
}

TEST(Expressions, FStrMasks)
{
    // "&" forces a digit, so 7 becomes 007, while "#" adds no padding to 1234. Rounding gives 1
    // for 0.5 and 0,00 for 0.004.
    const struct {
        const char *Number, *Mask, *Result;
    } cases[] = {
        {"1234.5", "--,---,--&.##", "1.234,50"},
        {"-1234567.891", "--,---,--&.##", "-1.234.567,89"},
        {"0.5", "--,---,--&", "1"},
        {"0.004", "--,---,--&.##", "0,00"},
        {"7", "&&&", "007"},
        {"1234", "#####", "1234"},
    };
    // Number and mask are written with a decimal point; the result comes out with a decimal comma
    // and points between the thousands.
    for (const auto &c : cases)
        EXPECT_EQ(LLFormatNumber(TBcd::Parse(QLatin1String(c.Number)), QLatin1String(c.Mask)), QLatin1String(c.Result))
            << c.Number << " " << c.Mask;
}
