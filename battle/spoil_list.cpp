/*
 * Keeps item amounts in a small array searched from the front, one entry per type and none at 0.
 * Both setters look the type up once and pass the result to SetFound, which does all the changing
 * of entries and size.
 */
#include "battle/spoil_list.h"

#include <algorithm>
#include <cstdint>

#include "core/text_out.h"
#include "model/item.h"

int SpoilList::GetNum(int type) const {
    for (const Entry& e : *this)
        if (e.type == type) return e.num;
    return 0;
}

SpoilList::Entry* SpoilList::Find(int type) {
    for (size_t i = 0; i < size; ++i)
        if (data[i].type == type) return &data[i];
    return nullptr;
}

void SpoilList::SetNum(int type, int n) { SetFound(Find(type), type, n); }

void SpoilList::AddNum(int type, int n) {
    Entry* found = Find(type);
    const int64_t sum = int64_t{found ? found->num : 0} + n;
    // 2147483647 plus 1 stays 2147483647; 5 plus -5 gives 0, so SetFound removes the entry.
    SetFound(found, type, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void SpoilList::SetFound(Entry* found, int type, int n) {
    if (found) {
        if (n != 0) {
            found->num = n;
            return;
        }
        // The entries behind it move up, keeping their order.
        std::copy(found + 1, data + size, found);
        --size;
        return;
    }
    if (n == 0) return;
    if (data == inPlace.data() && size == inPlace.size()) {
        onHeap.assign(inPlace.begin(), inPlace.end());
        data = onHeap.data();
    }
    if (data != inPlace.data()) {
        // A removal lowers size but leaves the vector's old tail, which must go before push_back
        // can land at index size.
        onHeap.resize(size);
        onHeap.push_back({type, n});
        // push_back may have moved the storage.
        data = onHeap.data();
    } else {
        data[size] = {type, n};
    }
    ++size;
}

void SpoilList::AppendReport(TextOut& out) const {
    bool first = true;
    for (const Entry& e : *this) {
        if (!first) out += ", ";
        first = false;
        AppendItemName(out, e.type, e.num);
    }
}
