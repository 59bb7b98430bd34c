#pragma once
// The program's own field classes for time stamps and decimals, registered as
// the default classes so that every dataset uses them.

#include "db/field.h"

// Tolerates stored time stamps that are no valid date: they read as NULL.
class TZNSQLTimeStampField : public TSQLTimeStampField {
public:
    using TSQLTimeStampField::TSQLTimeStampField;
    QVariant AsVariant() const override;
    TSQLTimeStamp AsSQLTimeStamp() const override;
    QDateTime AsDateTime() const override;
    QString AsString() const override;

protected:
    QString FormatText(bool display) const override;
};

// Rounds a floating-point input to the field's decimals (half away from zero).
class TZNFmtBcdField : public TFMTBCDField {
public:
    using TFMTBCDField::TFMTBCDField;
    void SetAsFloat(double value) override;
};

// Makes the two classes the default field classes of time stamps and decimals.
void RegisterZNFieldClasses();
