#pragma once

#include <cstdint>

// Every record of the game model and of a battle is an element of an intrusive,
// singly linked list. An element has one link, so it sits in at most one list;
// a record that must appear in a second list is referred to by a separate element.
class AListElem {
public:
    AListElem() = default;
    // A copy is a new record and belongs to no list yet.
    AListElem(const AListElem&) : next(nullptr) {}
    // Taking another record's content leaves this element where it is in its list.
    AListElem& operator=(const AListElem&) { return *this; }
    // Lets a list delete elements of any derived class through a base pointer.
    virtual ~AListElem() = default;

    AListElem* next = nullptr;  // following element of the holding list; nullptr for the last
};

// Tags that tell a Unit from an Object behind an ADynListElem pointer.
constexpr int32_t ELEM_UNIT = 1;
constexpr int32_t ELEM_OBJECT = 2;

// Base of Unit and Object; their constructors set the tag.
class ADynListElem : public AListElem {
public:
    int32_t elemType = 0;  // ELEM_UNIT or ELEM_OBJECT
};

// A list that owns its elements: purging it or destroying it deletes every element.
// Walk it by fetching the successor (NextOf) before handling an element; the
// handling may then unlink or delete that element, but not its successor.
class AList {
public:
    AList() = default;
    AList(const AList&) = delete;
    AList& operator=(const AList&) = delete;
    /// Takes over every element of the other list, which is left empty.
    AList(AList&& other) noexcept;
    /// Deletes this list's elements, then takes over the other's.
    AList& operator=(AList&& other) noexcept;
    ~AList();

    /// Links the element after the tail; the list owns it from now on.
    void Append(AListElem* elem);
    /// True when the element was in the list and has been taken out (not deleted;
    /// the caller owns it). False for nullptr, an empty list or a stranger.
    bool Unlink(AListElem* elem);
    /// The first element, nullptr when empty.
    AListElem* Head() const { return head; }
    /// The element after the given one; nullptr after the last or for nullptr.
    static AListElem* NextOf(const AListElem* elem) { return elem ? elem->next : nullptr; }
    /// The last element, nullptr when empty.
    AListElem* Tail() const { return tail; }
    /// Number of elements, at least 0.
    int32_t Count() const { return count; }
    /// Deletes every element and leaves the list empty.
    void Purge();
    /// Keeps the first `keep` elements (all of them when there are no more) and deletes
    /// the rest.
    void PurgeAfter(int32_t keep);
    /// Keeps the first `keep` elements and takes the rest out of the list, still linked
    /// to each other in order: returns the first of them (nullptr when there are no more),
    /// and the caller owns them all.
    AListElem* CutAfter(int32_t keep);

private:
    AListElem* head = nullptr;
    AListElem* tail = nullptr;
    int32_t count = 0;
};
