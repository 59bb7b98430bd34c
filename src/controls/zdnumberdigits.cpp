/*
 * Limits the digits that can be typed into a line edit. LimitNumberDigits installs a validator
 * that asks for the current limit at each check and counts the new text with TypedDigits. When the
 * limit is exceeded, it compares against the text last reported by textChanged.
 */
#include "controls/zdnumberdigits.h"

#include "base/formatsettings.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class TNumberDigitsValidator : public QValidator {
public:
    TNumberDigitsValidator(QLineEdit &edit, std::function<TNumberDigits()> digits)
        : QValidator(&edit), FDigits(std::move(digits)), FShown(edit.text())
    {
        connect(&edit, &QLineEdit::textChanged, this, [this](const QString &text) { FShown = text; });
    }

    State validate(QString &input, int &) const override
    {
        const TNumberDigits limit = FDigits();
        if (limit.Integer <= 0)
            return Acceptable;
        const TNumberDigits typed = TypedDigits(input);
        if (typed.Integer <= limit.Integer && typed.Decimals <= limit.Decimals)
            return Acceptable;
        const TNumberDigits shown = TypedDigits(FShown);
        // The totals are compared, not the two parts: with limit 3/2 and "12345" shown, "1234"
        // passes (4 digits against 5) though still too long, while "123456" is refused.
        return typed.Integer + typed.Decimals > shown.Integer + shown.Decimals ? Invalid : Acceptable;
    }

private:
    std::function<TNumberDigits()> FDigits;
    QString FShown; // the text before the key
};

} // namespace

TNumberDigits TypedDigits(const QString &text)
{
    TNumberDigits digits;
    bool decimals = false;
    for (const QChar c : text) {
        if (c == FormatSettings().DecimalSeparator)
            decimals = true;
        else if (c.isDigit())
            ++(decimals ? digits.Decimals : digits.Integer);
    }
    return digits;
}

void LimitNumberDigits(QLineEdit &edit, std::function<TNumberDigits()> digits)
{
    edit.setValidator(new TNumberDigitsValidator(edit, std::move(digits)));
}
