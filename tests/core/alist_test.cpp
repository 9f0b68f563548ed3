/*
 * Runs AList, a singly linked list that owns its elements, through appending, unlinking, purging,
 * cutting and moving. Tracked elements write their id into a vector as they die, which separates
 * elements the list destroyed from those it merely let go, and shows the order. Ids flattens a
 * list for comparison, and ExpectConsistent checks head, tail and count against a walk of the
 * chain. Several tests append once more after a change, because a stale tail shows only when
 * something is hung behind it.
 */
#include "core/alist.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An element that tells when it is deleted, so the tests can see that the list
// deletes through the virtual destructor and exactly once.
struct Tracked : AListElem {
    Tracked(int id, std::vector<int>* deleted) : id(id), deleted(deleted) {}
    // A null vector switches the recording off; otherwise the vector must outlive the element.
    ~Tracked() override { if (deleted) deleted->push_back(id); }
    int id;
    std::vector<int>* deleted;
};

// The downcast is unchecked, so the list may hold nothing but Tracked elements.
std::vector<int> Ids(const AList& list) {
    std::vector<int> ids;
    for (AListElem* e = list.Head(); e; e = AList::NextOf(e)) ids.push_back(static_cast<Tracked*>(e)->id);
    return ids;
}

// Checks the invariants every list keeps: count matches the chain, tail ends it.
void ExpectConsistent(const AList& list, const char* label) {
    int reachable = 0;
    // Stays null if the chain is empty, so the tail comparison below also demands a null tail
    // then.
    const AListElem* last = nullptr;
    for (const AListElem* e = list.Head(); e; e = e->next) {
        ++reachable;
        last = e;
    }
    EXPECT_EQ(list.Count(), reachable) << label;
    EXPECT_EQ(list.Tail(), last) << label;
    if (list.Count() == 0) {
        EXPECT_EQ(list.Head(), nullptr) << label;
    }
}

}  // namespace

TEST(AList, AppendKeepsOrderAndClearsTheNewElementsLink) {
    AList list;
    ExpectConsistent(list, "empty");
    Tracked* a = new Tracked(1, nullptr);
    a->next = a;  // a stale link must not survive the append
    list.Append(a);
    list.Append(new Tracked(2, nullptr));
    list.Append(new Tracked(3, nullptr));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Tail()->next, nullptr);
    ExpectConsistent(list, "three");
    EXPECT_EQ(AList::NextOf(nullptr), nullptr);
}

TEST(AList, UnlinkAtEveryPlace) {
    struct Case {
        const char* label;
        int size;        // elements 1..size are appended
        int unlink;      // id to unlink; 0 means one that was never appended
        bool result;
        // Ids still in the list after the unlink, in order.
        std::vector<int> left;
    };
    const Case cases[] = {
        {"head of three", 3, 1, true, {2, 3}},
        {"middle of three", 3, 2, true, {1, 3}},
        {"tail of three", 3, 3, true, {1, 2}},
        {"only element", 1, 1, true, {}},
        {"stranger", 3, 0, false, {1, 2, 3}},
        {"stranger, empty list", 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        // Must be declared before the list: locals die in reverse order, and the list's destructor
        // still pushes ids into this vector.
        std::vector<int> deleted;
        AList list;
        std::vector<Tracked*> elems;
        for (int id = 1; id <= c.size; ++id) {
            elems.push_back(new Tracked(id, &deleted));
            list.Append(elems.back());
        }
        // Lives on the stack and must not join the list, which deletes what it holds.
        Tracked stranger(0, nullptr);
        // Ids start at 1 and the vector at 0, so unlink 3 picks elems[2].
        Tracked* target = c.unlink == 0 ? &stranger : elems[static_cast<size_t>(c.unlink - 1)];
        AListElem* oldNext = target->next;
        EXPECT_EQ(list.Unlink(target), c.result) << c.label;
        EXPECT_EQ(Ids(list), c.left) << c.label;
        ExpectConsistent(list, c.label);
        EXPECT_TRUE(deleted.empty()) << c.label << ": unlinking must not delete";
        EXPECT_EQ(target->next, oldNext) << c.label << ": the unlinked element keeps its link";
        // The next append must go behind the new tail.
        list.Append(new Tracked(9, &deleted));
        // With the tail of three unlinked this is 1, 2, 9. If the list still took element 3 for
        // its tail, the 9 would hang behind that one and the walk would give only 1, 2.
        std::vector<int> after = c.left;
        after.push_back(9);
        EXPECT_EQ(Ids(list), after) << c.label;
        ExpectConsistent(list, c.label);
        // An unlinked element belongs to the caller, as the list's destructor no longer reaches
        // it. The stranger, whose result is false, must not be deleted here.
        if (c.result) delete target;
    }
    AList list;
    // The head of an empty list is null as well, yet a null argument must not count as found.
    EXPECT_FALSE(list.Unlink(nullptr));
}

TEST(AList, UnlinkedElementMovesToAnotherList) {
    AList from, to;
    Tracked* a = new Tracked(1, nullptr);
    from.Append(a);
    from.Append(new Tracked(2, nullptr));
    ASSERT_TRUE(from.Unlink(a));
    // Element 1 still carries its link to 2 when it gets here. Append has to clear it, or 2 would
    // hang in both lists and be deleted by both.
    to.Append(a);
    EXPECT_EQ(Ids(from), std::vector<int>{2});
    EXPECT_EQ(Ids(to), std::vector<int>{1});
    EXPECT_FALSE(from.Unlink(a)) << "a second unlink from the old list finds nothing";
}

// The walk fetches the successor before handling an element, so handling may
// unlink and delete it; every other element is still visited exactly once.
TEST(AList, DeletingDuringTheWalkVisitsEveryElementOnce) {
    // Victims 1 to 4 cover the head, two inner elements and the tail.
    for (int victim = 1; victim <= 4; ++victim) {
        std::vector<int> deleted, visited;
        AList list;
        for (int id = 1; id <= 4; ++id) list.Append(new Tracked(id, &deleted));
        AListElem* e = list.Head();
        while (e) {
            AListElem* following = AList::NextOf(e);
            Tracked* t = static_cast<Tracked*>(e);
            visited.push_back(t->id);
            if (t->id == victim) {
                // Ends the test on failure, because deleting an element the list still holds would
                // make the list delete it a second time.
                ASSERT_TRUE(list.Unlink(t));
                delete t;
            }
            e = following;
        }
        EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4})) << "victim " << victim;
        // Only the victim is gone so far; the other three are deleted when the list leaves scope
        // at the end of this round.
        EXPECT_EQ(deleted, std::vector<int>{victim});
        EXPECT_EQ(list.Count(), 3);
        ExpectConsistent(list, "after the walk");
    }
}

TEST(AList, PurgeAndDestructionDeleteEveryElement) {
    std::vector<int> deleted;
    {
        // The inner scope ends the list's life while the vector is still there to be checked.
        AList list;
        for (int id = 1; id <= 3; ++id) list.Append(new Tracked(id, &deleted));
        list.Purge();
        EXPECT_EQ(deleted, (std::vector<int>{1, 2, 3}));
        ExpectConsistent(list, "purged");
        list.Append(new Tracked(4, &deleted));
        // Fails if the purge left the tail pointing at a deleted element.
        EXPECT_EQ(list.Head(), list.Tail());
    }
    // The destructor adds 4 alone; a repeat of 1 to 3 would mean that purged elements were deleted
    // twice.
    EXPECT_EQ(deleted, (std::vector<int>{1, 2, 3, 4}));
}

// A keep of 0 or less empties the list, and one equal to or above the count, here 3 and 5, leaves
// it whole.
TEST(AList, PurgeAfterKeepsTheFirstElements) {
    struct Case { int keep; std::vector<int> kept; std::vector<int> deleted; };
    const Case cases[] = {
        {-1, {}, {1, 2, 3}}, {0, {}, {1, 2, 3}}, {1, {1}, {2, 3}},
        {2, {1, 2}, {3}},    {3, {1, 2, 3}, {}}, {5, {1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> deleted;
        AList list;
        for (int id = 1; id <= 3; ++id) list.Append(new Tracked(id, &deleted));
        list.PurgeAfter(c.keep);
        EXPECT_EQ(Ids(list), c.kept) << c.keep;
        EXPECT_EQ(deleted, c.deleted) << c.keep;
        ExpectConsistent(list, "after PurgeAfter");
        list.Append(new Tracked(9, nullptr));  // grows at the new tail
        std::vector<int> grown = c.kept;
        grown.push_back(9);
        EXPECT_EQ(Ids(list), grown) << c.keep;

        // CutAfter keeps the same, and hands the rest over whole instead of deleting it.
        std::vector<int> cutDeleted;
        AList cutList;
        for (int id = 1; id <= 3; ++id) cutList.Append(new Tracked(id, &cutDeleted));
        AList rest;
        // CutAfter returns the first element of the cut chain, still linked through next and now
        // owned by the caller, or null if nothing was cut.
        for (AListElem* e = cutList.CutAfter(c.keep); e;) {
            // Read first, since the link is cleared before the element goes into its new list.
            AListElem* following = e->next;
            e->next = nullptr;
            // Gives the cut elements an owner again, which deletes them at the end of the round.
            rest.Append(e);
            e = following;
        }
        EXPECT_EQ(Ids(cutList), c.kept) << c.keep;
        EXPECT_EQ(Ids(rest), c.deleted) << c.keep;
        EXPECT_TRUE(cutDeleted.empty()) << c.keep;
        ExpectConsistent(cutList, "after CutAfter");
        cutList.Append(new Tracked(9, nullptr));
        EXPECT_EQ(Ids(cutList), grown) << c.keep;
    }
}

TEST(AList, MoveHandsOverTheElements) {
    std::vector<int> deleted;
    AList a;
    a.Append(new Tracked(1, &deleted));
    AList b(std::move(a));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(Ids(b), std::vector<int>{1});
    AList c;
    c.Append(new Tracked(2, &deleted));
    // Element 1 has passed from a through b to c without being deleted, while element 2 has to
    // make room for it.
    c = std::move(b);
    EXPECT_EQ(deleted, std::vector<int>{2}) << "the overwritten list's elements are deleted";
    EXPECT_EQ(Ids(c), std::vector<int>{1});
}

TEST(AListElem, CopyBelongsToNoList) {
    AListElem a, b;
    a.next = &b;
    AListElem copy(a);
    EXPECT_EQ(copy.next, nullptr);
    AListElem inList;
    inList.next = &b;
    // The source's link is null, so an assignment that copied links would cut this element off
    // from b.
    inList = copy;
    EXPECT_EQ(inList.next, &b) << "assignment leaves the element's place in its list";
}
