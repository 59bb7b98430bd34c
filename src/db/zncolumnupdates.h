#pragma once
// The updates that write some of a table's columns: one prepared statement
// per text, kept for the run. A row's update names only the columns the user
// changed, and the sets of columns a program changes are few, so each is
// prepared once. The model keeps one such cache for the objects on its own
// connection; an object of a background thread keeps its own on the
// thread's connection.

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <unordered_map>

class TZNDBProvider;
class TZNDBQuery;

class TZNColumnUpdates {
public:
    TZNColumnUpdates() = default;
    ~TZNColumnUpdates();
    TZNColumnUpdates(const TZNColumnUpdates &) = delete;
    TZNColumnUpdates &operator=(const TZNColumnUpdates &) = delete;

    // The statement of that text, prepared on the provider at its first use.
    TZNDBQuery &Statement(TZNDBProvider &provider, const QString &sql);
    // Frees the statements (the connection changes or goes).
    void Clear();
    // The texts prepared so far, sorted (what the updates have written).
    QStringList Texts() const;

private:
    mutable std::mutex FLock; // objects of several threads may share a model
    TZNDBProvider *FProvider = nullptr;
    std::unordered_map<QString, std::unique_ptr<TZNDBQuery>> FStatements;
};
