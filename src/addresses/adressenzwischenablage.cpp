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
    const QString vorlage = UserSetupBin().ReadString(QStringLiteral("AdrClpbdCopy"));
    QGuiApplication::clipboard()->setText(tokenizer.ProcessBlock(vorlage, true));
}
