#pragma once
// TZNCollection: an owned, ordered list of schema items (columns, indices,
// keys, tables). Items are made by the collection and live as long as they
// are in it; references to them stay valid while the list grows.

#include <algorithm>
#include <memory>
#include <vector>

template <typename T>
class TZNCollection {
public:
    TZNCollection() = default;
    virtual ~TZNCollection() = default;
    TZNCollection(const TZNCollection &) = delete;
    TZNCollection &operator=(const TZNCollection &) = delete;

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    T &Items(int index) const { return *FItems.at(size_t(index)); }
    T &operator[](int index) const { return Items(index); }

    T &Add()
    {
        FItems.push_back(NewItem());
        T &item = *FItems.back();
        ItemAdded(item);
        return item;
    }
    // A new item that takes the values of source (its Assign).
    T &AddCopy(const T &source)
    {
        T &item = Add();
        item.Assign(source);
        return item;
    }
    void Delete(int index)
    {
        ItemRemoving(Items(index));
        FItems.erase(FItems.begin() + index);
    }
    void Remove(const T *item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
    }
    void Clear()
    {
        while (!FItems.empty())
            Delete(Count() - 1);
    }
    int IndexOf(const T *item) const
    {
        const auto it = std::find_if(FItems.begin(), FItems.end(), [item](const auto &p) { return p.get() == item; });
        return it == FItems.end() ? -1 : int(it - FItems.begin());
    }
    // Replaces the items with copies of the other collection's.
    void Assign(const TZNCollection &other)
    {
        if (&other == this)
            return;
        Clear();
        for (const auto &item : other.FItems)
            AddCopy(*item);
    }

    class iterator {
    public:
        explicit iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : FIt(it) {}
        T &operator*() const { return **FIt; }
        T *operator->() const { return FIt->get(); }
        iterator &operator++() { ++FIt; return *this; }
        bool operator!=(const iterator &other) const { return FIt != other.FIt; }
        bool operator==(const iterator &other) const { return FIt == other.FIt; }
    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator FIt;
    };
    iterator begin() const { return iterator(FItems.begin()); }
    iterator end() const { return iterator(FItems.end()); }

protected:
    virtual std::unique_ptr<T> NewItem() { return std::make_unique<T>(); }
    virtual void ItemAdded(T &) {}
    virtual void ItemRemoving(T &) {}

private:
    std::vector<std::unique_ptr<T>> FItems;
};
