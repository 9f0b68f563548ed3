/*
 * Turns model lists into plain pairs that tests can compare and print, and gives them a file on
 * disk that lasts as long as one object. Text goes out through SetLines with CR LF endings and
 * comes back through Lines without them, while SetBytes and Bytes pass the content unchanged.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/message_sink.h"
#include "model/item.h"
#include "model/skill.h"
#include "model/unit.h"
#include "tests/support/captured_messages.h"

// A list's entries as (type, amount) or (type, days) pairs, in list order.
using Entry = std::pair<int, int>;

inline std::vector<Entry> Entries(const ItemList& list) {
    std::vector<Entry> entries;
    for (const Item* item = list.First(); item; item = ItemList::Next(item)) entries.emplace_back(item->type, item->num);
    return entries;
}
inline std::vector<Entry> Entries(const SkillList& list) {
    std::vector<Entry> entries;
    for (const Skill* s = list.First(); s; s = SkillList::Next(s)) entries.emplace_back(s->type, s->days);
    return entries;
}
inline std::vector<Entry> Items(const Unit& unit) { return Entries(unit.items); }
inline std::vector<Entry> Skills(const Unit& unit) { return Entries(unit.skills); }

// A scratch file named after the running test, removed afterwards.
class ScratchFile {
public:
    // Must be constructed inside a running test, since current_test_info is null elsewhere. The
    // process id keeps parallel runs apart; two files alive in one test need different tags, or
    // they share one path. A leftover file is removed first.
    explicit ScratchFile(const char* tag = "") {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        path = testing::TempDir() + "tbs_model_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name() + tag + ".txt";
        std::remove(path.c_str());
    }
    ~ScratchFile() { std::remove(path.c_str()); }
    // A copy would hold the same path, and whichever went first would remove the other's file.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void SetBytes(const std::string& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    /// Writes the lines, each ended by CR LF.
    void SetLines(const std::vector<std::string>& lines) const {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        SetBytes(bytes);
    }
    /// The file's lines without their CR LF.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Bytes());
        for (std::string line; std::getline(in, line);) {
            // getline takes off only the LF; a line ended by LF alone is accepted too.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    std::string path;
};
