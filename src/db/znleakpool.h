#pragma once
// The program-wide leak list: every table object that the pools hand out
// (znpoolobject.h) is recorded until it is given back, and an object that
// ends while it is recorded leaves the list (TZNDBObject's destructor). The
// list only holds the objects; what is read from them (the report at program
// end, the object of a dataset) is znpoolobject.h's. Safe from any thread.

#include <functional>
#include <vector>

class TZNDBObject;

// Objects handed out and not given back.
int LiveObjectCount();
void AddLeakPool(TZNDBObject *object);
// Nothing when the object is not recorded.
void ReleaseLeakPool(TZNDBObject *object);

// The recorded objects as they are now.
std::vector<TZNDBObject *> LeakPoolObjects();
// The first recorded object that match accepts, or none; match runs under the
// list's lock, so no recorded object ends meanwhile.
TZNDBObject *FindLeakPoolObject(const std::function<bool(const TZNDBObject &)> &match);
// Empties the list; visit runs for each recorded object first, under the
// list's lock. False when nothing was recorded.
bool TakeLeakPool(const std::function<void(const TZNDBObject &)> &visit);
