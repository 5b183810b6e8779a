// The scratch file behind the review pages: reads at any place between appends give back
// exactly what was appended, and appends after reads still go to the end.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "spoolfile.h"

namespace {

std::string Piece(char letter, std::size_t size) {
    std::string piece(size, letter);
    piece.back() = '\n';
    return piece;
}

TEST(SpoolFile, ReadsBetweenAppendsGiveBackWhatWasAppended) {
    SpoolFile spool;
    ASSERT_TRUE(spool.Ok());
    std::string all;
    // Pieces larger and smaller than the stream's buffer, so that reads and appends cross it.
    const struct {
        char letter;
        std::size_t size;
    } pieces[] = {{'a', 10}, {'b', 5000}, {'c', 70000}, {'d', 1}, {'e', 4096}, {'f', 123}};
    for (const auto& p : pieces) {
        const std::string piece = Piece(p.letter, p.size);
        const long long at = spool.Size();
        spool.Append(piece);
        all += piece;
        ASSERT_EQ(spool.Size(), static_cast<long long>(all.size()));
        // The piece just written, a stretch to the end, then one that stops halfway, where
        // the next append must not land.
        std::string bytes;
        ASSERT_TRUE(spool.ReadAt(at, piece.size(), bytes));
        EXPECT_EQ(bytes, piece);
        std::ostringstream copy;
        ASSERT_TRUE(spool.CopyTo(copy, at / 2, static_cast<long long>(all.size()) - at / 2));
        EXPECT_EQ(copy.str(), all.substr(static_cast<std::size_t>(at / 2)));
        ASSERT_TRUE(spool.ReadAt(0, all.size() / 2, bytes));
        EXPECT_EQ(bytes, all.substr(0, all.size() / 2));
    }
    std::ostringstream whole;
    ASSERT_TRUE(spool.CopyTo(whole));
    EXPECT_EQ(whole.str(), all);
    std::string beyond;
    EXPECT_FALSE(spool.ReadAt(static_cast<long long>(all.size()) - 1, 2, beyond));
    EXPECT_TRUE(spool.Ok());
}

}  // namespace
