#pragma once
// A window class as the factories see it: its name, the right that guards
// opening it, whether it may be opened at all and how to construct one. The
// factories (CreateBaseForm, the list-window factories) take such a
// description where a caller names the class to open, and the module
// registry (moduleregistry.h) finds one by its class name (a menu entry, a
// stored window list, another subject's window).
//
//   const TFormClass &cls = TFormClass::Of<TfrmKunden>();
//   ModuleRegistry().RegisterWindowClass(cls);
//   if (auto form = CreateBaseForm(cls)) ...
//
// A class gives its right by a static GetRightIdent() (0: no right needed) and
// may refuse opening by a static CanUseFormular(); the base classes define
// both, a descendant hides them with its own.

#include <QMetaObject>
#include <QString>
#include <functional>
#include <type_traits>

class TfrmZNBase;

struct TFormClass {
    QString Name;
    std::function<int()> GetRightIdent;
    std::function<bool()> CanUseFormular;
    // A new window without its creation steps run (the factories run them).
    std::function<TfrmZNBase *()> New;
    // True when the window is of the class or derives from it.
    std::function<bool(const TfrmZNBase &)> IsInstance;
    // The class's meta-object: which base classes it has.
    const QMetaObject *Meta = nullptr;

    template <class T>
    static const TFormClass &Of()
    {
        static const TFormClass cls = Make<T>();
        return cls;
    }

private:
    template <class T>
    static TFormClass Make()
    {
        static_assert(std::is_base_of_v<TfrmZNBase, T>);
        TFormClass cls;
        cls.Name = QString::fromLatin1(T::staticMetaObject.className());
        cls.GetRightIdent = [] { return T::GetRightIdent(); };
        cls.CanUseFormular = [] {
            if constexpr (requires { T::CanUseFormular(); })
                return T::CanUseFormular();
            else
                return true;
        };
        cls.New = []() -> TfrmZNBase * { return new T(); };
        cls.IsInstance = [](const TfrmZNBase &form) { return dynamic_cast<const T *>(&form) != nullptr; };
        cls.Meta = &T::staticMetaObject;
        return cls;
    }
};
