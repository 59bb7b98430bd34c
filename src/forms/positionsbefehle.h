#pragma once
// The commands the position lists share (the articles of an address, the
// addresses of an article, the turnover overview), reaching windows of
// other parts of the program by their class names, and the description and
// text of the chosen position shown below such a list.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class TZNDBObject;
class TfrmZNBase;
class TfrmZNBaseMDI;

// The window of the class on the document, then on the position
// (FindAtrpos); none when the class is not part of the program.
TfrmZNBaseMDI *ZeigeBelegPosition(const QString &klasse, TfrmZNBase *caller, qint64 beleg, qint64 position);
// "Suche Ser.Nr.": asks "Bitte geben Sie die Seriennummer ein"; when
// confirmed, the serial-number search window searches it.
void SucheSeriennummer(TfrmZNBase *caller);

// "Bezeichnung" and "Text" of the current position, and the list's count.
class TPositionsText : public QWidget {
    Q_OBJECT
public:
    explicit TPositionsText(QWidget *parent = nullptr);
    // The current row's BEZEICHNUNG and TEXT; empty without a row.
    void Zeige(const TZNDBObject *positionen);
    void SetAnzahl(int anzahl);

    QLabel *lblAnzahl = nullptr, *lblBezeichnung = nullptr;
    QPlainTextEdit *memText = nullptr;
};
