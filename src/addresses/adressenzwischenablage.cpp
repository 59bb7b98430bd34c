// The address window's copy of an address to the clipboard.

#include "addresses/adressenfrm.h"

#include "model/adressen.h"
#include "model/fieldtokenizermod.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QClipboard>
#include <QGuiApplication>

void TfrmAdressen::InZwischenablage()
{
    if (!HatAdresse())
        return;
    FAdresseRows->UpdateRecord();
    TTokenizer tokenizer;
    tokenizer.AddObjectFields(*FAdresse, QString());
    // The user's own template comes first. If there is none, the built-in one gives salutation,
    // full name, the two further names, street, and postcode with town a line each, filled from
    // the current address.
    QString vorlage = UserSetupBin().ReadString(QStringLiteral("AdrClpbdCopy"));
    if (vorlage.isEmpty())
        vorlage = QStringLiteral("[[#Anrede]]\r\n[#Vorname ]#Name\r\n[[#Name2]]\r\n[[#Name3]]\r\n[[#Strasse]]\r\n[[#PLZ #Ort]]");
    QGuiApplication::clipboard()->setText(tokenizer.ProcessBlock(vorlage, true));
}
