#pragma once
// The number and date formats of the user's locale. The program is German:
// the defaults are those of a German Windows installation. Everything that
// prints or reads numbers and dates for the user goes through these settings,
// never through the C locale, so a test can rely on them.

#include <QChar>
#include <QString>

struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
    QString CurrencyString = QStringLiteral("€");
};

// The process-wide settings; tests may change them and restore the defaults.
TFormatSettings &FormatSettings();
void ResetFormatSettings();
