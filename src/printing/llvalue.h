#pragma once
// One value of the engine's expressions: a text, an exact decimal number, a
// yes/no or a picture. Numbers reach the engine as German text ("12,5") and
// compute as TBcd, never as double. An error (a division by zero) is a
// value of its own that every operation passes on, so the place that prints
// it can report it instead of printing something wrong.

#include "base/bcd.h"

#include <QImage>
#include <QString>

struct TLLValue {
    enum TKind { Text, Number, Bool, Picture, Error };
    TKind Kind = Text;
    QString TextValue;
    TBcd NumberValue;
    bool BoolValue = false;
    QImage PictureValue;

    static TLLValue FromText(const QString &text)
    {
        TLLValue v;
        v.TextValue = text;
        return v;
    }
    static TLLValue FromNumber(const TBcd &number)
    {
        TLLValue v;
        v.Kind = Number;
        v.NumberValue = number;
        return v;
    }
    static TLLValue FromBool(bool value)
    {
        TLLValue v;
        v.Kind = Bool;
        v.BoolValue = value;
        return v;
    }
    static TLLValue FromPicture(const QImage &picture)
    {
        TLLValue v;
        v.Kind = Picture;
        v.PictureValue = picture;
        return v;
    }
    // The message names the fault and where it lies in the expression.
    static TLLValue FromError(const QString &message)
    {
        TLLValue v;
        v.Kind = Error;
        v.TextValue = message;
        return v;
    }
    // A value as defined by the program: its text read by the type.
    static TLLValue FromDefinition(const QString &text, qint32 type);

    // Numbers in the German form without thousands separators ("1234,5"),
    // yes/no as "True"/"False", a picture and an error as the empty text.
    QString ToText() const;
    // A number; a text that reads as one (German or with a point); false otherwise.
    bool ToNumber(TBcd &number) const;
    // Yes for a true yes/no, a number other than 0, and the texts "True", "J", "1".
    bool ToBool() const;
};

// A text as a German number ("12,5", "-3", also "12.5"); false when it is none.
bool LLParseNumber(const QString &text, TBcd &number);
// The German form of a number ("1234,5").
QString LLNumberText(const TBcd &number);
