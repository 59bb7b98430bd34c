/*
 * Ties an edit to a number generator: loading shows the next number, saving parses the text and
 * sets the generator, but only if the edit was modified.
 */
#include "options/einstgenerator.h"

#include "base/exceptions.h"
#include "base/zdstr.h"
#include "db/sqlgenerator.h"
#include "forms/setupcontrols.h"

#include <QLineEdit>
#include <QScopeGuard>

namespace Options {

void LoadGenerator(TSQLGenerator &generator, QLineEdit *edit)
{
    edit->setText(QString::number(generator.GetFreezeID()));
}

void SetGenerator(TSQLGenerator &generator, QLineEdit *edit)
{
    // setText() in LoadGenerator clears this flag, so an untouched page leaves the generator alone
    // even if it has advanced since loading.
    if (!edit->isModified())
        return;
    int next = 0;
    try {
        next = StrToInt(edit->text().trimmed());
    } catch (const EConvertError &) {
        RaiseControlException(edit, QStringLiteral("Der Wert muss numerisch sein!"));
    }
    const bool couldChange = generator.CanChange;
    // Puts the earlier permission back on return and also when the catch below raises.
    const auto restore = qScopeGuard([&] { generator.CanChange = couldChange; });
    generator.CanChange = true;
    try {
        generator.SetID(next);
    } catch (const Exception &e) {
        RaiseControlException(edit, e.Message());
    }
}

void LSGenerator(bool load, TSQLGenerator &generator, QLineEdit *edit)
{
    load ? LoadGenerator(generator, edit) : SetGenerator(generator, edit);
}

} // namespace Options
