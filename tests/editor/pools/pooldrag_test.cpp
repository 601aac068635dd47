/*
 * Checks that a PoolDrag survives encoding and decoding, and that text in another shape is
 * refused.
 */
#include "editor/pools/pooldrag.h"

#include <gtest/gtest.h>

namespace {

using quendrel::PoolDrag;
using quendrel::PoolSource;

TEST(PoolDrag, RoundTripsAndRefusesForeignBytes) {
  // The text is the last field, so it may be empty or contain the line break that separates the
  // others.
  const PoolDrag drags[] = {{PoolSource::Game, 3, 3, "door"},
                            {PoolSource::Media, 0, 4, "caf\xe9 sign"},
                            {PoolSource::Game, 0, 11, ""},
                            {PoolSource::Game, 4, 5, "two\nlines"}};
  for (const PoolDrag& d : drags) EXPECT_EQ(quendrel::DecodePoolDrag(quendrel::EncodePoolDrag(d)), d) << d.text;
  EXPECT_EQ(quendrel::EncodePoolDrag(drags[0]), "game\n3\n3\ndoor");
  // Three fields without a closing line break are refused, although an empty text is valid.
  for (const char* junk : {"", "door", "game\n3\n3", "tree\n3\n3\ndoor", "game\nx\n3\ndoor", "media\n0\n\nbg"})
    EXPECT_FALSE(quendrel::DecodePoolDrag(junk)) << junk;
}

}  // namespace
