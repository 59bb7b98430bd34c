#include "db/znpoolobject.h"

#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "db/vavoraror.h"
#include "db/zncurrentwindow.h"
#include "db/znquery.h"

namespace {

QString PoolAttributes(const TZNDBObject &object)
{
    QString attributes = object.MakeXMLObjAtr();
    if (!object.CreatedBy.isEmpty())
        attributes += QStringLiteral(" Formular=\"") + XMLEncode(object.CreatedBy) + u'"';
    return attributes;
}

void LogPoolEvent(const QString &name, const QString &attributes, const QString &art)
{
    if (DGS().dbgObjects)
        DGS().LogXML(name, attributes, QStringLiteral("Art: ") + art);
}

} // namespace

// ---- the leak list ----------------------------------------------------------------

void TestLeak()
{
    QStringList lines;
    const bool leaked = TakeLeakPool([&lines](const TZNDBObject &object) {
        lines << object.ClassName() + QStringLiteral(" (von: ") + object.CreatedBy + QStringLiteral("  ID: ")
                     + QString::number(object.LogID()) + u')';
    });
    if (!leaked)
        return;
    const QString text = QStringLiteral("Memoryleak im Objektpool:\r\n") + lines.join(QStringLiteral("\r\n"));
    DGS().LogXML(QStringLiteral("MemoryLeak"), QString(), XMLLogText(text));
    MsgBox(nullptr, text, QStringLiteral("Memoryleak"), MB_OK);
}

void LeakLoadDisplayformat()
{
    for (TZNDBObject *object : LeakPoolObjects())
        object->LoadDisplayFormat();
}

TZNDBObject *ZNDBObjectFromDataset(const TDataSet *dataset)
{
    return FindLeakPoolObject([dataset](const TZNDBObject &object) { return &object.WorkDataset() == dataset; });
}

// ---- taking and returning ------------------------------------------------------------

TZNDBObject *GetPoolObjectOf(TZNQuery &model, TZNDBProvider *provider, int poolKind, bool unidirectional,
                             const TZNObjectFactory &create)
{
    if (!unidirectional) {
        // The model's pool holds only objects built on it, dropped here.
        if (auto *object = static_cast<TZNDBObject *>(model.GetFromPool(provider, poolKind))) {
            object->CreatedBy = ZNActiveWindowName();
            AddLeakPool(object);
            LogPoolEvent(QStringLiteral("GetPoolObject"), PoolAttributes(*object), QStringLiteral("Aus Pool"));
            try {
                object->InitFromPool();
            } catch (...) {
                // Not handed out, and not pooled again in an unknown state.
                ReleaseLeakPool(object);
                delete object;
                throw;
            }
            return object;
        }
    }
    std::unique_ptr<TZNDBObject> created = create();
    created->CreatedBy = ZNActiveWindowName();
    created->PoolKind = poolKind;
    TZNDBObject *object = created.release();
    AddLeakPool(object);
    LogPoolEvent(QStringLiteral("GetPoolObject"), PoolAttributes(*object), QStringLiteral("Neu"));
    return object;
}

void DropPoolObject(TZNDBObject *&object)
{
    TZNDBObject *dropped = object;
    object = nullptr;
    if (!dropped)
        return;
    try {
        dropped->Release();
    } catch (...) {
        // An object that cannot be released is not handed out again.
        delete dropped;
        throw;
    }
    if (dropped->Unidirectional()) {
        delete dropped;
        return;
    }
    // Out of the leak list first: once pooled, another thread may take it.
    const QString attributes = DGS().dbgObjects ? PoolAttributes(*dropped) : QString();
    ReleaseLeakPool(dropped);
    if (dropped->ZNQuery().DropIntoPool(dropped->ThreadProvider(), dropped->PoolKind, dropped)) {
        LogPoolEvent(QStringLiteral("DropPool"), attributes, QStringLiteral("Im Pool"));
        return;
    }
    LogPoolEvent(QStringLiteral("DropPool"), attributes, QStringLiteral("Freigabe"));
    delete dropped;
}
