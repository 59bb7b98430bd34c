/*
 * Keeps a list of the living data modules, which enter themselves on construction and leave on
 * destruction, and sends messages along a copy of it.
 */
#include "forms/znbasedm.h"

#include "forms/znbasefrm.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

std::vector<TdmZNBase *> &DataModuleList()
{
    static std::vector<TdmZNBase *> modules;
    return modules;
}

} // namespace

TdmZNBase::TdmZNBase(QObject *parent) : QObject(parent)
{
    DataModuleList().push_back(this);
}

TdmZNBase::~TdmZNBase()
{
    auto &modules = DataModuleList();
    modules.erase(std::remove(modules.begin(), modules.end(), this), modules.end());
}

void TdmZNBase::RcvDatamoduleMessage(QObject *, int code, qint64, const QString &)
{
    // An override that does not call this loses the reload.
    if (code == fmLoadSetupData)
        LoadSetupData();
}

void SendDatamoduleMessage(QObject *sender, int code, const QString &text, qint64 data)
{
    // The modules as they were when the message went out: a receiver may
    // make or free modules.
    const std::vector<QPointer<TdmZNBase>> modules(DataModuleList().begin(), DataModuleList().end());
    // A receiver may change the string that text refers to, so later modules get this copy.
    const QString keptText = text;
    // A module freed meanwhile reads as null and is skipped; one made meanwhile misses this
    // message.
    for (const QPointer<TdmZNBase> &module : modules)
        if (module && module != sender)
            module->RcvDatamoduleMessage(sender, code, data, keptText);
}
