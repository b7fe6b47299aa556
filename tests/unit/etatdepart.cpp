// Every test of the binary starts from the state the binary had before its
// first test, whatever ran before it: a test passes alone, whole or shuffled.
#include <gtest/gtest.h>

#include "engine/board/etat.h"
#include "engine/board/niveau.h"
#include "engine/connection/liaisonvorn.h"
#include "engine/opening/fuseki.h"
#include "engine/reading/prise.h"
#include "platform/platform.h"
#include "tests/support/fixture.h"

namespace {
struct EtatDepart : ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override { fixture::etatdepart(); }
  void OnTestStart(const ::testing::TestInfo&) override { fixture::etatdepart(); }
};
const bool inscrit = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EtatDepart);
  return true;
}();

// What a test leaves behind is gone at the next test: level parameters, a
// switch, a result-cache bucket, a swapped reading, a loaded library, the seed.
TEST(EtatDepart, WhatATestLeavesIsPutBack) {
  const int32_t niveauavant = niveau, paramavant = paramniveaua;
  const uint32_t graineavant = platform::graine();
  const TLecturePrise lectureavant = lectureprise;
  ASSERT_EQ(bibliofuseki, nullptr);
  niveau = 9;
  parametresniveau();
  cacheactif = 1;
  cacheprise[0][5][0] = 3;
  lectureprise = [](TPlateau&, int32_t, int32_t, int32_t, int32_t, uint8_t, const TPoint&) { return true; };
  chargefuseki(19);
  platform::fixegraine(graineavant + 1);
  fixture::etatdepart();
  EXPECT_EQ(niveau, niveauavant);
  EXPECT_EQ(paramniveaua, paramavant);
  EXPECT_EQ(cacheactif, 0);
  EXPECT_EQ(cacheprise[0][5][0], 0);
  EXPECT_EQ(lectureprise, lectureavant);
  EXPECT_EQ(bibliofuseki, nullptr);
  EXPECT_EQ(platform::graine(), graineavant);
}

}  // namespace
