/*
 * Hands out table objects, takes them back and keeps account of those in use. GetPoolObjectOf
 * takes an idle object from its model's pool or has a new one made, notes the active window as its
 * creator and enters it in the leak list. DropPoolObject goes the other way: it calls the return
 * listeners, releases the object, and then pools or frees it. The listeners sit in one
 * program-wide table under a mutex, while the leak report, the format reload and the dataset
 * lookup work on the leak list.
 */
#include "db/znpoolobject.h"

#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "db/vavoraror.h"
#include "db/zncurrentwindow.h"
#include "db/znquery.h"

#include <QMutex>
#include <map>
#include <vector>

namespace {

QString PoolAttributes(const TZNDBObject &object)
{
    QString attributes = object.MakeXMLObjAtr();
    // The window name is encoded because a quote or angle bracket in it would break the XML
    // attribute.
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
    // Taking the list also empties it, so a second call reports just what was recorded since.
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
    // Compares addresses, so a null dataset matches no object.
    return FindLeakPoolObject([dataset](const TZNDBObject &object) { return &object.WorkDataset() == dataset; });
}

// ---- notice of a return ---------------------------------------------------------------

namespace {

struct TReturnListeners {
    QMutex Section;
    // Counted up before use, so the first id is 1 and 0 can stand for no listener.
    int LastId = 0;
    std::map<int, std::pair<TZNDBObject *, TZNReturnListener>> Entries;
};

TReturnListeners &ReturnListeners()
{
    // Made on first use, which C++ guarantees to be thread-safe, so it does not depend on the
    // start order of other statics.
    static TReturnListeners listeners;
    return listeners;
}

// The listeners of the object, taken out of the list (each is called once).
std::vector<TZNReturnListener> TakeReturnListeners(TZNDBObject *object)
{
    TReturnListeners &listeners = ReturnListeners();
    QMutexLocker lock(&listeners.Section);
    std::vector<TZNReturnListener> taken;
    for (auto entry = listeners.Entries.begin(); entry != listeners.Entries.end();) {
        if (entry->second.first == object) {
            // Moved out under the lock and called later without it. A listener may therefore call
            // RemoveReturnListener, as the dataset adapter does, without blocking on the mutex.
            // The map is ordered by id, so listeners run in the order they were added.
            taken.push_back(std::move(entry->second.second));
            entry = listeners.Entries.erase(entry);
        } else {
            ++entry;
        }
    }
    return taken;
}

} // namespace

int AddReturnListener(TZNDBObject *object, TZNReturnListener listener)
{
    TReturnListeners &listeners = ReturnListeners();
    QMutexLocker lock(&listeners.Section);
    const int id = ++listeners.LastId;
    listeners.Entries.emplace(id, std::make_pair(object, std::move(listener)));
    return id;
}

void RemoveReturnListener(int id)
{
    TReturnListeners &listeners = ReturnListeners();
    QMutexLocker lock(&listeners.Section);
    listeners.Entries.erase(id);
}

// ---- taking and returning ------------------------------------------------------------

TZNDBObject *GetPoolObjectOf(TZNQuery &model, TZNDBProvider *provider, int poolKind, bool unidirectional,
                             const TZNObjectFactory &create)
{
    if (!unidirectional) {
        // The model's pool holds only objects built on it, dropped here.
        if (auto *object = static_cast<TZNDBObject *>(model.GetFromPool(provider, poolKind))) {
            // Replaces the name left by the previous user, so a leak is reported for the window
            // that holds the object now.
            object->CreatedBy = ZNActiveWindowName();
            AddLeakPool(object);
            LogPoolEvent(QStringLiteral("GetPoolObject"), PoolAttributes(*object), QStringLiteral("Aus Pool"));
            try {
                object->InitFromPool();
            } catch (...) {
                // Not handed out, and not pooled again in an unknown state.
                ReleaseLeakPool(object);
                // The model's pool has already given the object up, so nobody else would free it.
                delete object;
                throw;
            }
            return object;
        }
    }
    std::unique_ptr<TZNDBObject> created = create();
    created->CreatedBy = ZNActiveWindowName();
    // Kept on the object because DropPoolObject passes it back to DropIntoPool; a later request
    // finds the object again by this kind.
    created->PoolKind = poolKind;
    TZNDBObject *object = created.release();
    AddLeakPool(object);
    LogPoolEvent(QStringLiteral("GetPoolObject"), PoolAttributes(*object), QStringLiteral("Neu"));
    return object;
}

void DropPoolObject(TZNDBObject *&object)
{
    TZNDBObject *dropped = object;
    // Cleared before anything can throw, so the caller is not left with a pointer to a freed
    // object even if the release fails.
    object = nullptr;
    if (!dropped)
        return;
    // Called outside the lock: a listener may give up other objects.
    for (const TZNReturnListener &listener : TakeReturnListeners(dropped))
        listener(*dropped);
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
    // On true the pool has the object and another thread may already be using it, so it is not
    // touched again and the log line uses the text gathered beforehand. On false it still belongs
    // to this function and is deleted below.
    if (dropped->ZNQuery().DropIntoPool(dropped->ThreadProvider(), dropped->PoolKind, dropped)) {
        LogPoolEvent(QStringLiteral("DropPool"), attributes, QStringLiteral("Im Pool"));
        return;
    }
    LogPoolEvent(QStringLiteral("DropPool"), attributes, QStringLiteral("Freigabe"));
    delete dropped;
}
