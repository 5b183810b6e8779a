// Finding the version resource: the language choice, and damaged or hostile files that must read
// as "no version information" without a read outside the file or the block.
#include "versionapi/peresource.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "fixturebytes.h"
#include "versionapi/versionapi.h"

namespace verprobetest {
namespace {

// Offsets within english.exe's resource section (the fixture script documents the layout).
constexpr std::size_t kTypeEntry = 0x10, kNameEntry = 0x28, kLanguageEntry = 0x40;
// The data entry follows the single 8-byte language entry at 0x40. Its first four bytes hold the
// block's address, the next four its size.
constexpr std::size_t kDataEntry = 0x48;

std::size_t PeHeader(const Bytes& pe) { return Get(pe, 0x3C, 4); }

// Every failure comes back as 0, so the expected versions must be nonzero to tell a wrong choice
// from a failed read.
std::uint32_t FileVersionMajor(const Bytes& file) {
    auto block = ReadBlock(file);
    if (!block) return 0;
    void* fixed = nullptr;
    std::uint32_t length = 0;
    if (!versionapi::QueryValue(block->data(), "\\", &fixed, &length)) return 0;
    // The file version's high half is the 32-bit field at byte 8; little-endian order puts its
    // upper word at byte 10, index 5 in 16-bit units.
    return static_cast<const std::uint16_t*>(fixed)[5];  // high word of the file version
}

struct LanguageCase {
    const char* name;
    std::uint16_t ids[3];  // relabels the resources whose file versions are 7, 9 and 17
    std::uint32_t chosen;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, NeutralThenUsEnglishThenFirst) {
    Bytes file = ReadFixture("languages.exe");
    const std::size_t rsrc = ResourceSection(file);
    // The entries lie 8 bytes apart, at 0x40, 0x48 and 0x50. Only the id in the first four bytes
    // changes; the offset after it stays, so each id still leads to its own version.
    for (int i = 0; i < 3; ++i) Put(file, rsrc + kLanguageEntry + 8 * i, GetParam().ids[i], 4);
    EXPECT_EQ(FileVersionMajor(file), GetParam().chosen);
}

// Neutral has id 0 last, so a search that stopped at 0x0409 would give 9 instead of 17. First has
// 0x0809, another English, which must not pass for 0x0409.
INSTANTIATE_TEST_SUITE_P(Fixture, LanguageChoice,
                         testing::Values(LanguageCase{"UsEnglish", {0x0407, 0x0409, 0x0411}, 9},
                                         LanguageCase{"Neutral", {0x0407, 0x0409, 0x0000}, 17},
                                         LanguageCase{"NeutralFirst", {0x0000, 0x0409, 0x0411}, 7},
                                         LanguageCase{"First", {0x0407, 0x0809, 0x0411}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Damage {
    const char* what;
    std::function<void(Bytes&, std::size_t rsrc)> apply;
};

void PutAll(Bytes& b, std::initializer_list<std::size_t> at, std::uint32_t v, int width) {
    for (std::size_t a : at) Put(b, a, v, width);
}

// The damages follow the path of a lookup: file headers, section table, the three directory
// levels, the data entry, then the block. In the overflow case 0x7FFFFFFF * 2 + 4 is 0x100000002,
// which would wrap to a buffer of 2 bytes in 32-bit arithmetic.
const Damage kDamages[] = {
    {"no MZ", [](Bytes& b, std::size_t) { Put(b, 0, 0, 2); }},
    {"PE header past the end", [](Bytes& b, std::size_t) { Put(b, 0x3C, 0xFFFFFFF0, 4); }},
    {"no PE signature", [](Bytes& b, std::size_t) { Put(b, PeHeader(b), 0x4551, 4); }},
    {"unknown optional header", [](Bytes& b, std::size_t) { Put(b, PeHeader(b) + 24, 0x107, 2); }},
    {"optional header too short", [](Bytes& b, std::size_t) { Put(b, PeHeader(b) + 20, 100, 2); }},
    {"two data directories", [](Bytes& b, std::size_t) { Put(b, PeHeader(b) + 24 + 92, 2, 4); }},
    {"65535 sections", [](Bytes& b, std::size_t) { Put(b, PeHeader(b) + 6, 0xFFFF, 2); }},
    {"65535 + 65535 directory entries",
     [](Bytes& b, std::size_t r) {
         // Named and numbered entries are counted separately, in 16 bits each; their sum, 131070,
         // no longer fits in 16 bits.
         PutAll(b, {r + 12, r + 14}, 0xFFFF, 2);
     }},
    {"type entry is data", [](Bytes& b, std::size_t r) { Put(b, r + kTypeEntry + 4, 0x18, 4); }},
    {"name 2 only", [](Bytes& b, std::size_t r) { Put(b, r + kNameEntry, 2, 4); }},
    {"language entry is a directory",
     [](Bytes& b, std::size_t r) { Put(b, r + kLanguageEntry + 4, 0x80000000, 4); }},
    {"subdirectory far outside",
     [](Bytes& b, std::size_t r) { Put(b, r + kNameEntry + 4, 0xFFFFFFFF, 4); }},
    {"size formula would overflow",
     [](Bytes& b, std::size_t r) { Put(b, r + kDataEntry + 4, 0x7FFFFFFF, 4); }},
    {"block length beyond the resource",
     [](Bytes& b, std::size_t r) {
         // The block's own length word keeps its old value, so it now claims twice what the data
         // entry grants.
         Put(b, r + kDataEntry + 4, Get(b, r + kDataEntry + 4, 4) / 2, 4);
     }},
    {"block length below a node header",
     [](Bytes& b, std::size_t r) {
         // The data entry holds an address in the loaded image; less 0x5000 it is an offset within
         // the section, and adding r makes it a file offset.
         const std::size_t data = Get(b, r + kDataEntry, 4) - 0x5000 + r;
         // A node starts with three 16-bit words, 6 bytes, so a length of 4 cannot even hold them.
         Put(b, data, 4, 2);
     }},
};

TEST(DamagedFile, ReadsAsNoVersionInformation) {
    const Bytes good = ReadFixture("english.exe");
    // If the intact fixture did not read, every damage below would seem to be detected.
    ASSERT_TRUE(ReadBlock(good));
    for (const Damage& d : kDamages) {
        Bytes file = good;
        d.apply(file, ResourceSection(file));
        EXPECT_FALSE(ReadBlock(file)) << d.what;
    }
}

TEST(DamagedFile, EveryTruncationShortOfTheVersionDataFails) {
    const Bytes good = ReadFixture("english.exe");
    MemorySource whole(good);
    const auto resource = versionapi::FindVersionResource(whole);
    ASSERT_TRUE(resource);
    for (std::size_t n = 0; n < good.size(); ++n) {
        const Bytes prefix(good.begin(), good.begin() + n);
        // The boundary is exact: a file that ends right after the resource's last byte must still
        // read, even if the rest of its section is cut off.
        EXPECT_EQ(ReadBlock(prefix).has_value(), n >= resource->offset + resource->size) << n;
    }
}

// Any single byte of the file set to 0x00 or 0xFF: whatever is found, every value the report
// asks for lies inside the block, or is empty (run under the sanitizers to see reads as well).
TEST(DamagedFile, NoValueOutsideTheBlockWhateverByteIsDamaged) {
    const Bytes good = ReadFixture("english.exe");
    const char* paths[] = {"\\", "\\VarFileInfo\\Translation",
                           "\\StringFileInfo\\040904E4\\CompanyName",
                           "\\StringFileInfo\\041104E4\\CompanyName"};
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (std::uint8_t noise : {0x00, 0xFF}) {
            Bytes file = good;
            file[at] = noise;
            auto block = ReadBlock(file);
            if (!block) continue;
            for (const char* path : paths) {
                void* value = nullptr;
                std::uint32_t length = 0;
                if (!versionapi::QueryValue(block->data(), path, &value, &length)) continue;
                // An empty value reads nothing; an empty text may come from outside the block.
                if (length == 0) {
                    // Only the StringFileInfo paths yield text, which needs a readable terminator
                    // even when empty; an empty binary value is not dereferenced.
                    if (path[1] == 'S') {
                        EXPECT_STREQ(static_cast<const char*>(value), "")
                            << path << " with byte " << at;
                    }
                    continue;
                }
                const std::size_t offset = static_cast<std::uint8_t*>(value) - block->data();
                // The limit is the whole buffer and not the declared length, because converted
                // text lies in the second half.
                EXPECT_LE(offset + length, block->size()) << path << " with byte " << at;
            }
        }
    }
}

}  // namespace
}  // namespace verprobetest
