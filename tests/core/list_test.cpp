/*
 * Exercises a list that owns its items, together with iterators that must stay valid while items
 * or the whole list go away. Letters stand for items, and a dot for the end position.
 */
#include "core/list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Letters = List<std::unique_ptr<char>>;

void fill(Letters& list, const std::string& letters) {
    for (const char letter : letters) list.append(std::make_unique<char>(letter));
}

char shown(const char* item) {
    return item ? *item : '.';
}

TEST(List, IteratorGoesRoundThroughTheEndInBothDirections) {
    Letters list;
    ListIterator position(list);
    EXPECT_FALSE(position.next() || list.removeFirst() || list.removeLast());

    fill(list, "bc");
    list.prepend(std::make_unique<char>('a'));
    position.reset();
    std::string seen;
    // Each call answers the item it stands on and then moves. Forward gives "abc.a" and stops on
    // b, so going back gives "ba.cb".
    for (int i = 0; i < 5; ++i) seen += shown(position.next());
    for (int i = 0; i < 5; ++i) seen += shown(position.previous());
    EXPECT_EQ(seen, "abc.aba.cb");
}

TEST(List, RemovalMovesEveryIteratorToTheNextItem) {
    Letters list;
    fill(list, "abc");
    ListIterator first(list);
    ListIterator second(list);
    first.advance();
    second.advance();

    EXPECT_EQ(*first.removeCurrent(), 'b');
    EXPECT_EQ(shown(second.current()), 'c');
    // Both iterators stood on c and now stand at the end, where removal yields null.
    EXPECT_EQ(*list.removeLast(), 'c');
    EXPECT_EQ(first.current(), nullptr);
    EXPECT_EQ(first.removeCurrent(), nullptr);
    EXPECT_EQ(list.count(), 1);
}

TEST(List, WalkSurvivesTheDestructionOfItsList) {
    auto list = std::make_unique<Letters>();
    fill(*list, "abc");
    std::string seen;
    for (const char* letter : *list) {
        seen += *letter;
        // The loop must end here without reaching for c.
        if (*letter == 'b') list.reset();
    }
    EXPECT_EQ(seen, "ab");
}

}  // namespace
