// List, a doubly linked list with one built-in cursor, and Sorted, the same list kept in ascending order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

#include "core/assertion.h"

template <typename T>
class List {
protected:
    // A node outlives its removal for as long as a walk stands on it, and then still leads back into the list.
    struct Node {
        T value;
        std::uint64_t addedAs;
        Node* next = nullptr;
        Node* prev = nullptr;
        int holders = 1;
        bool removed = false;
    };

public:
    // A walk leaves the cursor alone and survives whatever its body does to the list, destroying it included:
    // it visits the elements that were there when it began and still are when their turn comes.
    template <typename Element>
    class Walk {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        Walk() = default;
        Walk(Node* start, std::uint64_t additions) : node(hold(start)), additionsAtStart(additions) {}
        Walk(const Walk& other) : Walk(other.node, other.additionsAtStart) {}
        Walk& operator=(Walk other) {
            std::swap(node, other.node);
            additionsAtStart = other.additionsAtStart;
            return *this;
        }
        ~Walk() { release(node); }

        Element& operator*() const { return node->value; }
        Element* operator->() const { return &node->value; }
        bool operator==(const Walk& other) const { return node == other.node; }

        Walk& operator++() {
            Node* following = node->next;
            while (following && (following->removed || following->addedAs > additionsAtStart)) {
                following = following->next;
            }
            release(std::exchange(node, hold(following)));
            return *this;
        }
        Walk operator++(int) {
            Walk before = *this;
            ++*this;
            return before;
        }

    private:
        Node* node = nullptr;
        std::uint64_t additionsAtStart = 0;
    };

    List() = default;
    List(std::initializer_list<T> values) {
        for (const T& value : values) List::add(value);
    }
    List(const List& other) {
        for (const T& value : other) List::add(value);
    }
    List(List&& other) noexcept { swap(other); }
    List& operator=(List other) noexcept {
        swap(other);
        return *this;
    }
    virtual ~List() { clear(); }

    // Adds at the end. The cursor moves only when the list was empty.
    virtual void add(T value) {
        Node* node = insertBefore(nullptr, std::move(value));
        if (count == 1) current = node;
    }
    // Adds a copy of each of the other list's elements, in its order, through add: a Sorted list sorts them. The other
    // list's cursor ends on its last element; one that may only be read keeps its cursor.
    void append(List& other) {
        append(std::as_const(other));
        other.toEnd();
    }
    void append(const List& other) {
        for (const T& value : other) add(value);
    }

    int numData() const { return count; }
    bool isEmpty() const { return count == 0; }
    T& front() { return valueAt(first); }
    const T& front() const { return valueAt(first); }
    T& back() { return valueAt(last); }
    const T& back() const { return valueAt(last); }
    bool contains(const T& value) const { return nodeOf(value) != nullptr; }

    Walk<T> begin() { return {first, additions}; }
    Walk<T> end() { return {}; }
    Walk<const T> begin() const { return {first, additions}; }
    Walk<const T> end() const { return {}; }

    // The cursor. Those that move it answer whether it could go there.
    T& get() { return valueAt(current); }
    const T& get() const { return valueAt(current); }
    bool reset() { return (current = first) != nullptr; }
    bool toEnd() { return (current = last) != nullptr; }
    bool next() { return stepTo(current ? current->next : nullptr, last); }
    bool prev() { return stepTo(current ? current->prev : nullptr, first); }
    bool find(const T& value) { return (current = nodeOf(value)) != nullptr; }

    // The cursor's place counted from 0, or -1 when it is on nothing.
    int position() const {
        int index = -1;
        for (const Node* node = current; node; node = node->prev) ++index;
        return index;
    }
    // Puts the cursor on that place, or on the nearest one that exists.
    void moveTo(int index) {
        reset();
        while (index > 0 && next()) --index;
    }

    // Takes out the element at the cursor, which moves on to the following one (from the last: to the new last).
    T remove() {
        ASSERT(current);
        return take(current);
    }
    T removeFirst() {
        ASSERT(first);
        return take(first);
    }
    // Takes out the first equal element, if any. The cursor moves only when it was on that element.
    bool erase(const T& value) {
        Node* node = nodeOf(value);
        if (node) unlink(node);
        return node != nullptr;
    }
    // Takes out every element that the predicate accepts, and answers how many.
    template <typename Predicate>
    int eraseIf(Predicate accepts) {
        List erased; // destroyed only after the loop, since an element's destructor may use this list
        for (Node* node = first; node;) {
            Node* candidate = std::exchange(node, node->next);
            if (accepts(std::as_const(candidate->value))) erased.add(take(candidate));
        }
        return erased.numData();
    }
    void clear() {
        while (first) unlink(first);
    }

protected:
    Node* insertBefore(Node* following, T value) {
        Node* node = new Node{std::move(value), ++additions, following, following ? following->prev : last};
        (node->prev ? node->prev->next : first) = node;
        (following ? following->prev : last) = node;
        ++count;
        return node;
    }

    Node* first = nullptr;
    Node* last = nullptr;
    Node* current = nullptr;

private:
    static T& valueAt(Node* current) {
        ASSERT(current);
        return current->value;
    }

    static Node* hold(Node* node) {
        if (node) ++node->holders;
        return node;
    }
    static void release(Node* node) {
        if (node && --node->holders == 0) destroy(node);
    }
    // Out of line, or GCC cannot tell a node that is still held from one that is freed, and warns.
    [[gnu::noinline]] static void destroy(Node* node) {
        do {
            delete std::exchange(node, node->next);
        } while (node && --node->holders == 0);
    }

    bool stepTo(Node* neighbour, Node* end) {
        current = neighbour ? neighbour : end;
        return neighbour != nullptr;
    }

    Node* nodeOf(const T& value) const {
        Node* node = first;
        while (node && !(node->value == value)) node = node->next;
        return node;
    }

    T take(Node* node) {
        T value = valueOutOf(*node);
        unlink(node);
        return value;
    }
    static T valueOutOf(Node& node) {
        if constexpr (std::is_copy_constructible_v<T>) {
            if (node.holders > 1) return node.value; // a walk is still looking at it
        }
        return std::move(node.value);
    }
    void unlink(Node* node) {
        (node->prev ? node->prev->next : first) = node->next;
        (node->next ? node->next->prev : last) = node->prev;
        if (current == node) current = node->next ? node->next : last;
        --count;
        node->removed = true;
        hold(node->next);
        release(node);
    }

    void swap(List& other) noexcept {
        std::swap(first, other.first);
        std::swap(last, other.last);
        std::swap(current, other.current);
        std::swap(count, other.count);
        std::swap(additions, other.additions);
    }

    int count = 0;
    std::uint64_t additions = 0;
};

// Ascending by T's operator>. A new element goes after those that it equals, and gets the cursor.
template <typename T>
class Sorted : public List<T> {
public:
    void add(T value) override {
        auto* following = this->first;
        while (following && !(following->value > value)) following = following->next;
        this->current = this->insertBefore(following, std::move(value));
    }
};
