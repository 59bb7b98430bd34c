/*
 * Puts new text blocks into the filtered group and describes blocks that have no description.
 * InitOnce makes the filter item that the setter, the getter and cbOnNewRecord dereference, so it
 * has to run before them.
 */
#include "model/textbausobj.h"

#include "base/zdstr.h"
#include "db/field.h"

void TCustomTextbaus::InitOnce()
{
    TBaseTextbaus::InitOnce();
    FFltTBGrupLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("TBGRUPLFDNR"));
}

void TCustomTextbaus::Set_FltTBGrupLfdnr(qint64 lfdnr) { FFltTBGrupLfdnr->Set_Value(lfdnr); }
qint64 TCustomTextbaus::Get_FltTBGrupLfdnr() const { return FFltTBGrupLfdnr->Value(); }

void TCustomTextbaus::cbOnNewRecord()
{
    TBaseTextbaus::cbOnNewRecord();
    Set_TBGRUPLFDNR(int(FFltTBGrupLfdnr->Value()));
}

QString TCustomTextbaus::BezeichnungAusText(const QString &text)
{
    QString bezeichnung = Trim(text);
    // The pair goes first, so a Windows line break gives one backslash and not two.
    bezeichnung.replace(QStringLiteral("\r\n"), QStringLiteral("\\"));
    bezeichnung.replace(u'\n', u'\\').replace(u'\r', u'\\');
    return bezeichnung;
}

void TCustomTextbaus::DoBeforePost()
{
    TBaseTextbaus::DoBeforePost();
    if (!Trim(Get_BEZEICHNUNG()).isEmpty())
        return;
    const QString bezeichnung = BezeichnungAusText(Get_TEXTUNFORMATIERT());
    // A field size of 0 sets no limit, so the whole text is kept.
    Set_BEZEICHNUNG(FFldBEZEICHNUNG->Size() > 0 ? bezeichnung.left(FFldBEZEICHNUNG->Size()) : bezeichnung);
}
