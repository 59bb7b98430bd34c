#pragma once
// What the record navigator panel needs to know of a table object: which of
// the kinds it shows (address, article, article query, document, open item)
// and which window shows the current row. The table objects live above this
// library: each subject module registers a reader that answers for its own
// (moduleregistry.h); for every object no reader knows, an object is of no
// kind: the panel shows nothing of it and opens nothing.
//
//   ModuleRegistry().AddNavigatorKindReader([](const TZNDBObject &o) -> TNavigatorKind {
//       if (auto *adr = dynamic_cast<const TCustomAdressen *>(&o))
//           return {nkAdresse, adr->isMitarbeiter() ? "TfrmMitarbeiter" : ...};
//       return {};
//   });

#include <QString>
#include <functional>

class TZNDBObject;

enum TNavigatorArt { nkNone, nkAdresse, nkArtikel, nkQArtikel, nkBeleg, nkOffpos };

struct TNavigatorKind {
    TNavigatorArt Art = nkNone;
    // The class name of the window that shows the current row ("TfrmKunden");
    // empty when no window does (no row, a kind without a window).
    QString WindowClass;
};

// Answers the kind of the object; the window class only when it holds a row.
using TNavigatorKindReader = std::function<TNavigatorKind(const TZNDBObject &object)>;
// The kind of the object as the registered readers answer it; nothing
// without an object.
TNavigatorKind ReadNavigatorKind(const TZNDBObject *object);
