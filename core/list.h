#pragma once

#include <iterator>
#include <list>
#include <memory>
#include <vector>

template <class Pointer>
class ListIterator;

/// A ring of items, closed by an end position, whose iterators survive anything done to the list:
/// one that stands on a removed item moves to the next, and one whose list is destroyed stands at
/// the end for good. So a walk, also a range-based for, may call out to code that changes the list.
///
/// Pointer is `Item*` for items that belong to someone else and `std::unique_ptr<Item>` for items
/// that go with the list. Items are never null.
template <class Pointer>
class List {
public:
    using Item = typename std::pointer_traits<Pointer>::element_type;
    using ListNode = typename std::list<Pointer>::iterator;

    List() = default;
    ~List() {
        for (ListIterator<Pointer>* iterator : iterators) iterator->pList = nullptr;
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    int count() const { return static_cast<int>(nodes.size()); }
    bool isEmpty() const { return nodes.empty(); }

    void prepend(Pointer item) { insertBefore(nodes.begin(), std::move(item)); }
    void append(Pointer item) { insertBefore(nodes.end(), std::move(item)); }
    void insertBefore(ListNode node, Pointer item) { nodes.insert(node, std::move(item)); }

    /// The node that holds the item; the end when none does.
    ListNode find(const Item* item) {
        ListNode node = nodes.begin();
        while (node != nodes.end() && std::to_address(*node) != item) ++node;
        return node;
    }
    bool contains(const Item* item) { return find(item) != nodes.end(); }

    /// Takes the item out and hands it back; null, with nothing changed, for the end.
    Pointer remove(ListNode node) {
        if (node == nodes.end()) return nullptr;
        skipIterators(node);
        Pointer item = std::move(*node);
        nodes.erase(node);
        return item;
    }
    Pointer removeFirst() { return remove(nodes.begin()); }
    Pointer removeLast() { return remove(isEmpty() ? nodes.end() : std::prev(nodes.end())); }

    /// A walk in a range-based for. It has stepped past the item that it shows, as after next().
    class Walk {
    public:
        explicit Walk(List& list) : iterator(list), pItem(iterator.next()) {}
        Item* operator*() const { return pItem; }
        void operator++() { pItem = iterator.next(); }
        bool operator==(std::default_sentinel_t) const { return !pItem; }

    private:
        ListIterator<Pointer> iterator;
        Item* pItem;
    };
    Walk begin() const { return Walk(const_cast<List&>(*this)); }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class ListIterator<Pointer>;

    void attachIterator(ListIterator<Pointer>* iterator) { iterators.push_back(iterator); }
    void detachIterator(ListIterator<Pointer>* iterator) { std::erase(iterators, iterator); }
    void skipIterators(ListNode node) {
        for (ListIterator<Pointer>* iterator : iterators) {
            if (iterator->pNode == node) ++iterator->pNode;
        }
    }

    // A walk over a constant list registers with it too.
    mutable std::list<Pointer> nodes;
    mutable std::vector<ListIterator<Pointer>*> iterators;
};

/// A position in a List: on an item, or at the end, where the item is null. Stepping on from the
/// end leads round to the other side.
template <class Pointer>
class ListIterator {
public:
    using Item = typename List<Pointer>::Item;

    explicit ListIterator(List<Pointer>& list) : pList(&list) {
        list.attachIterator(this);
        reset();
    }
    ~ListIterator() {
        if (pList) pList->detachIterator(this);
    }
    ListIterator(const ListIterator&) = delete;
    ListIterator& operator=(const ListIterator&) = delete;

    /// Goes to the first item.
    void reset() {
        if (pList) pNode = pList->nodes.begin();
    }

    Item* current() const {
        return pList && pNode != pList->nodes.end() ? std::to_address(*pNode) : nullptr;
    }

    /// Steps, then answers the item there.
    Item* advance() {
        if (pList) pNode = pNode == pList->nodes.end() ? pList->nodes.begin() : std::next(pNode);
        return current();
    }
    Item* retreat() {
        if (pList) pNode = pNode == pList->nodes.begin() ? pList->nodes.end() : std::prev(pNode);
        return current();
    }

    /// Answers the current item, then steps.
    Item* next() {
        Item* item = current();
        advance();
        return item;
    }
    Item* previous() {
        Item* item = current();
        retreat();
        return item;
    }

    void insertBeforeCurrent(Pointer item) {
        if (pList) pList->insertBefore(pNode, std::move(item));
    }
    Pointer removeCurrent() { return pList ? pList->remove(pNode) : nullptr; }

private:
    friend class List<Pointer>;

    List<Pointer>* pList;
    typename List<Pointer>::ListNode pNode;
};
