/*
 * Keeps head, tail and count in step, so appending takes constant time while unlinking and cutting
 * walk from the head. Purge serves both the destructor and move assignment. PurgeAfter deletes the
 * chain that CutAfter detaches.
 */
#include "core/alist.h"

AList::AList(AList&& other) noexcept : head(other.head), tail(other.tail), count(other.count) {
    other.head = other.tail = nullptr;
    other.count = 0;
}

AList& AList::operator=(AList&& other) noexcept {
    // Moving a list onto itself would otherwise purge the elements it is about to take.
    if (this != &other) {
        Purge();
        head = other.head;
        tail = other.tail;
        count = other.count;
        other.head = other.tail = nullptr;
        other.count = 0;
    }
    return *this;
}

AList::~AList() { Purge(); }

void AList::Append(AListElem* elem) {
    if (!elem) return;
    elem->next = nullptr;
    if (tail)
        tail->next = elem;
    else
        head = elem;
    tail = elem;
    ++count;
}

bool AList::Unlink(AListElem* elem) {
    if (!elem || !head) return false;
    AListElem* before = nullptr;
    AListElem* at = head;
    while (at && at != elem) {
        before = at;
        at = at->next;
    }
    if (!at) return false;
    if (before)
        before->next = elem->next;
    else
        head = elem->next;
    // For a sole element `before` is null, so head and tail both become null. The removed element
    // keeps its old `next` until Append resets it.
    if (tail == elem) tail = before;
    --count;
    return true;
}

void AList::Purge() {
    AListElem* at = head;
    head = tail = nullptr;
    count = 0;
    while (at) {
        AListElem* following = at->next;
        delete at;
        at = following;
    }
}

void AList::PurgeAfter(int32_t keep) {
    AListElem* at = CutAfter(keep);
    while (at) {
        AListElem* following = at->next;
        delete at;
        at = following;
    }
}

AListElem* AList::CutAfter(int32_t keep) {
    if (keep >= count) return nullptr;
    AListElem* cut = head;
    if (keep <= 0) {
        head = tail = nullptr;
        count = 0;
        return cut;
    }
    AListElem* last = head;
    // With keep 2 of 5, one step reaches the second element and three are cut off; keep < count
    // here, so `last` is never null.
    for (int32_t i = 1; i < keep; ++i) last = last->next;
    cut = last->next;
    last->next = nullptr;
    tail = last;
    count = keep;
    return cut;
}
