#include "tools/vqsmimp.h"

#include "base/zdmsgbox.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "schema/dmbtkv.h"
#include "tools/smimport.h"
#include "tools/vqimpdlg.h"

#include <QDateTime>
#include <QFileInfo>

TvqSMImp::TvqSMImp(TZNDBProviderFactory *connection, const QString &specDir, const QString &userKuerzel)
    : FConnection(connection), FSpecDir(specDir), FUserKuerzel(userKuerzel),
      FLog(ImpLogFileName(QDateTime::currentDateTime()))
{
}

TvqSMImp::~TvqSMImp() = default;

bool TvqSMImp::Start(TImpArt art)
{
    FImpArt = art;
    try {
        ShowImpWizard();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TvqSMImp::ShowImpWizard()
{
    if (!FConnection) {
        MsgBox(QStringLiteral("TvqSMImp.ShowImpWizard -> Connection ist nil"));
        return;
    }
    FDlg = std::make_unique<TfrmVQImpDlg>(*FConnection, FImpArt, FUserKuerzel, FSpecDir, FLog);
    FDlg->exec();
    const QString last = TfrmVQImpDlg::LastDefinitionFile();
    LastSpecDir = last.isEmpty() ? QString() : QFileInfo(last).absolutePath();
    FDlg.reset();
}

void RegisterImportWizard()
{
    ModuleRegistry().RegisterService(ServiceImportWizard, [](const QVariantMap &args) -> QVariant {
        TImpArt art = iaKunden;
        const QString folder = args.value(ArgImpSpecDir).toString();
        if (!dmBTKV || !ImpArtOfMenuName(args.value(ArgKind).toString(), art))
            return folder;
        // The native layer keeps its statements prepared from one transaction
        // to the next; the Qt driver prepares them again in each, which a run
        // of one transaction per row pays for on every row.
        // The cached lists (the main store) read through the program's own
        // connection, which the older wizard's setting leaves closed.
        for (TZNDBProviderFactory *factory : {static_cast<TZNDBProviderFactory *>(&dmBTKV->ndpfIBO),
                                               dmBTKV->ndpMain.ActiveFactory()})
            if (factory && !factory->Get_Connected())
                factory->Open();
        if (!args.value(ArgNewImport, true).toBool()) {
            QString specDir = folder;
            ShowImpWiz(&dmBTKV->ndpfIBO, args.value(ArgKind).toString(), args.value(ArgKuerzel).toString(), QString(),
                       specDir);
            return specDir;
        }
        TvqSMImp import(&dmBTKV->ndpfIBO, folder, args.value(ArgKuerzel).toString());
        import.Start(art);
        return import.LastSpecDir.isEmpty() ? folder : import.LastSpecDir;
    });
}
