// Seeded stress of the readings the move families call (two eyes, the
// propagation family, point, cut and escape readings, forced moves, ladders)
// on random positions at every level: each call gives back the board, the
// chain table and the dead marks, and leaves the level switches, flagscan
// and the ko point as it found them.
#include <gtest/gtest.h>

#include <random>

#include "engine/board/cles.h"
#include "engine/board/etat.h"
#include "engine/board/jeu.h"
#include "engine/board/niveau.h"
#include "engine/board/parcours.h"
#include "engine/board/voisin.h"
#include "engine/chains/escaliers.h"
#include "engine/chains/yeuxstatiques.h"
#include "engine/reading/coupforce.h"
#include "engine/reading/deuxyeux.h"
#include "engine/reading/escalier.h"
#include "engine/reading/fuite.h"
#include "engine/reading/lecturepoint.h"
#include "engine/reading/propagation.h"
#include "engine/reading/propagationinvasion.h"

namespace {

// Everything a reading must give back, held in one value so that the defaulted == compares the
// board, the chain table, the dead marks, both level switches, flagscan and the ko point in a
// single assertion.
struct Etat {
  TPlateau p;
  TInfoChaine chaines;
  TMarques morts;
  uint8_t longue, profonde, scan;
  int32_t kol, koc;
  bool operator==(const Etat&) const = default;
};

// Copies the board and the globals as they stand at the call; comparing a later snapshot with this
// one shows anything a reading left changed.
Etat etat(const TPlateau& p) {
  return {p, infochaine, pionsmorts, lecturelongue, lectureprofonde, flagscan, pointko.ligne, pointko.colonne};
}

// The level and its parameters.
void fixeniveau(int32_t n) {
  niveau = n;
  // Called after the assignment, so the switches captured in the snapshot are the ones for the new
  // level.
  parametresniveau();
}

TEST(LecturesStress, RandomPositionsGiveEverythingBack) {
  ASSERT_TRUE(chargecles());
  // Fixed seed: every run replays the same positions, so a reported point and level can be
  // reproduced.
  std::mt19937 g(20261210);
  for (int32_t essai = 0; essai < 20; ++essai) {
    // Three trials in four use 9x9; trials 3, 7, 11, 15 and 19 use 13x13, five boards out of
    // twenty.
    const int32_t n = essai % 4 == 3 ? 13 : 9;
    configmoteur.taille = n;
    construittables(n);
    TPlateau p = plateauvide();
    calculelibertes(p);
    std::uniform_int_distribution<int32_t> d(1, n);
    TListePoints prises;
    // Colours alternate with k; the move count grows from 25 on trial 0 to 101 on trial 19.
    for (int32_t k = 0; k < 25 + essai * 4; ++k)
      jouecoup(prises, CAPACITELISTE, p, d(g), d(g), static_cast<uint8_t>(k % 2), static_cast<uint8_t>(1 - k % 2));
    // Levels run 1 to 10 and then again.
    fixeniveau(1 + essai % 10);
    flagscan = 1;
    cacheactif = 0;
    couleurordi = couleurdemandee = BLANC;
    couleurjoueur = NOIR;
    territoire.fill(VIDE);
    territoire2.fill(VIDE);
    marquesglobales = marquesvides;
    pionsmorts = marquesvides;
    for (int32_t k = 0; k < 3; ++k) {
      const int32_t r = d(g), c = d(g);
      // Draws that land on an empty point mark nothing, so up to three chains get marked.
      if (p[indexcase(r, c)] != VIDE) marquechaine(p, r, c);
    }
    for (int32_t r = 1; r <= n; ++r)
      for (int32_t c = 1; c <= n; ++c) {
        const int32_t i = indexcase(r, c);
        // About one point in five gets a random ko point; one that lands on a stone is cleared on
        // the next line, so the ko is either unset or on an empty point.
        pointko = g() % 5 == 0 ? TPoint{d(g), d(g)} : TPoint{};
        if (pointko.ligne != 0 && p[indexcase(pointko.ligne, pointko.colonne)] != VIDE) pointko = TPoint{};
        // Taken after the ko point is set, so each reading must give back that ko.
        const Etat avant = etat(p);
        auto verifie = [&](const char* nom) {
          // A fatal assertion inside the lambda only leaves the lambda; the HasFatalFailure check
          // stops the test at the next point.
          ASSERT_TRUE(etat(p) == avant) << nom << " at " << r << "," << c << " level " << niveau;
        };
        if (HasFatalFailure()) return;  // one report is enough
        const uint8_t x = p[i];
        // Empty points get the readings that start from an empty point; stones get the chain
        // readings with x as the chain's colour and o as the other one.
        if (x == VIDE) {
          (void)lancelecturerecu1(static_cast<uint8_t>(g() % 2), BLANC, NOIR, p, r, c);
          verifie("lancelecturerecu1");
          const uint8_t a = static_cast<uint8_t>(g() % 2);
          (void)lancelecturecoupure(a, static_cast<uint8_t>(1 - a), p, 6, r, c);
          verifie("lancelecturecoupure");
          (void)testescalier(p, r, c, a, static_cast<uint8_t>(1 - a));
          verifie("testescalier");
          continue;
        }
        // Colours are 0 and 1, so 1 - x is the other colour.
        const uint8_t o = static_cast<uint8_t>(1 - x);
        flagsurvie = static_cast<uint8_t>(g() % 2);
        int32_t score = 0, code = 0;
        TMarques carte{};
        // Each entry of the map is 0, 1 or 2 at random.
        for (uint8_t& v : carte) v = static_cast<uint8_t>(g() % 3);
        (void)genecoupsyeux(p, r, c, g() % 2 ? TPoint{d(g), d(g)} : TPoint{}, score, code, carte);
        verifie("genecoupsyeux");
        (void)testdeuxyeuxpossible(p, r, c, static_cast<int32_t>(g() % 2));
        verifie("testdeuxyeuxpossible");
        // flagsurvie is not part of the snapshot, so setting it here is never reported as a
        // change.
        flagsurvie = 1;
        (void)testvieapresjeu(p, r, c);
        verifie("testvieapresjeu");
        (void)lecturetactique(static_cast<uint8_t>(g() % 2), x, o, p, r, c, 0, 0);
        verifie("lecturetactique");
        (void)lancelecturerecu4(static_cast<uint8_t>(g() % 2), x, o, p, r, c, 0, 0);
        verifie("lancelecturerecu4");
        (void)lancelecturerecu5(x, o, p, r, c, 0, 0);
        verifie("lancelecturerecu5");
        (void)lancelecturerecu3(marquesvides, x, o, p, static_cast<int32_t>(g() % 9), 8, 0, 0, r, c);
        verifie("lancelecturerecu3");
        // cherchecoupforce runs only where infochaine[i][0] is at least 2, and detectesca only
        // where it is exactly 2.
        if (infochaine[i][0] >= 2) {
          (void)cherchecoupforce(p, marquesvides, r, c, 4, marquesvides, static_cast<uint8_t>(g() % 2));
          verifie("cherchecoupforce");
        }
        if (infochaine[i][0] == 2) {
          (void)detectesca(p, 1 + static_cast<int32_t>(g() % 2), r, c);
          verifie("detectesca");
        }
      }
  }
  // Leaves no ko, no dead marks and level 7 for later tests; reached only if no fatal failure
  // returned early.
  pointko = TPoint{};
  pionsmorts = marquesvides;
  fixeniveau(7);
}

}  // namespace
