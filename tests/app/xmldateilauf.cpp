/*
 * Feeds an import run through a TUserDriver, using the controls a user would, and hands back the
 * text of the log. The definition maps SKU to ARTIKELNR, so orders naming K-100 or K-200 meet the
 * articles inserted here. It is returned as text while the run types a file name, so the caller
 * has to write it to a file first.
 */
#include "xmldateilauf.h"

#include "usersupport/userdriver.h"

#include "shop/atrxmlimportfrm.h"

#include <QPlainTextEdit>

QString XmlDefinition()
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR>
    <STEUERINKL>J</STEUERINKL><CONVERTVERSANDKOSTEN>-</CONVERTVERSANDKOSTEN></Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><SHIP>#VERSANDKOSTEN</SHIP></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><NAME>#NAME</NAME><CITY>#ORT</CITY></CUSTOMER>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><QTY>#MENGE</QTY><PRICE>#EPREIS</PRICE><TAX>#STEUER</TAX></ITEM>
  </ORDER>
</ORDERS>
)");
}

void XmlArtikel(TUserDriver &user)
{
    // Net 10 at 19 % gives the 11.9 gross.
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, VK1BRUTTO, BESTANDFUEHREN, "
                             "STEUERSATZ) values (gen_id(GEN_LFDNR, 1), 'K-100', 'Becher', 10, 11.9, 'N', ' 1')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, VK1BRUTTO, BESTANDFUEHREN, "
                             "STEUERSATZ) values (gen_id(GEN_LFDNR, 1), 'K-200', 'Teller', 10, 11.9, 'N', ' 1')"));
}

QString XmlDateiLauf(TUserDriver &user, const QString &ordner, const QString &definition, const QString &offset,
                     bool loeschen)
{
    user.Menu(QStringLiteral("Extras > Datenimport > Aufträge/Bestellungen (Datei)"));
    auto *fenster = user.Active<TfrmAtrXMLImport>();
    // An empty result can therefore also mean that the import window did not open.
    if (!fenster)
        return QString();
    user.TypeInto(QStringLiteral("XML-Verzeichnis"), ordner);
    user.TypeInto(QStringLiteral("Definitionsdatei"), definition);
    user.TypeInto(QStringLiteral("Addition auf Auftragnr."), offset);
    user.Click(loeschen ? QStringLiteral("Importierte Dateien löschen")
                        : QStringLiteral("Importierte Dateien am Ursprungsort lassen"));
    // Only the first row is ticked, so the folder should hold a single file to import.
    user.ClickCell(0, QStringLiteral("Dateiname"));
    user.Key(Qt::Key_Space);
    user.Click(QStringLiteral("Weiter"));
    return fenster->memLog->toPlainText();
}
