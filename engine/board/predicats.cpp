// Unit voisin: neighbour, liberty, colour and territory predicates.
#include "engine/board/acces.h"
#include "engine/board/parcours.h"
#include "engine/board/pas.h"
#include "engine/board/voisin.h"

namespace {
// board, table and huit pass each stepped point to the predicate as its flat index ix(r2, c2), so
// every predicate below tests arrays by index; each returns whatever pas4, pastable or pas8 make
// of the callback's answers, and the negated calls below read that as "some neighbour answered
// true".
template <class F>
bool board(int32_t r, int32_t c, F&& f) {
  return pas4(r, c, ORDREPREDICATS, [&](int32_t r2, int32_t c2) { return f(ix(r2, c2)); });
}
template <class F>
bool table(int32_t r, int32_t c, F&& f) {
  return pastable(r, c, [&](int32_t r2, int32_t c2) { return f(ix(r2, c2)); });
}
template <class F>
bool huit(int32_t r, int32_t c, F&& f) {
  return pas8(r, c, [&](int32_t r2, int32_t c2) { return f(ix(r2, c2)); });
}
}  // namespace

bool voisincouleur(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c; });
}
bool voisincouleurtable(const TMarques& carte, uint8_t v, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return carte[j] == v; });
}
bool voisincouleurtableint(const TCarte& carte, int32_t v, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return carte[j] == v; });
}
// Negated search: true unless some neighbour holds a value other than v in carte, so a point where
// no neighbour answers also gives true.
bool tousvoisinscouleur(const TMarques& carte, uint8_t v, int32_t r, int32_t col) {
  return !table(r, col, [&](int32_t j) { return carte[j] != v; });
}
// Exact complement of pasentoureparcouleur below: true when no neighbour holds something other
// than colour c.
bool entoureparcouleur(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return !board(r, col, [&](int32_t j) { return p[j] != c; });
}
bool pasentoureparcouleur(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] != c; });
}
// The callback makes a hit of any stone not of colour c and of a second empty neighbour, so true
// needs exactly one empty neighbour and no other content than c around; `vide` is written only on
// success. Example: neighbours empty, c, c give n = 1 and no hit, so vide is that empty point;
// empty, empty gives a hit at the second and false.
bool unseulvoisinvide(TPoint& vide, const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  int32_t n = 0;
  TPoint trouve;
  const bool autre = pas4(r, col, ORDREPREDICATS, [&](int32_t r2, int32_t c2) {
    const uint8_t x = p[ix(r2, c2)];
    if (x == VIDE) {
      trouve = TPoint{r2, c2};
      return ++n > 1;
    }
    return x != c;
  });
  // `autre` covers both an enemy stone and a second empty point; n != 1 also rejects a point with
  // no empty neighbour at all.
  if (autre || n != 1) return false;
  vide = trouve;
  return true;
}
bool voisin8couleur(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return huit(r, col, [&](int32_t j) { return p[j] == c; });
}
bool voisin8enemi(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // Any colour other than NOIR, VIDE included, is treated as white here, so c == VIDE searches for
  // black stones.
  const uint8_t e = (c == NOIR) ? BLANC : NOIR;
  return huit(r, col, [&](int32_t j) { return p[j] == e; });
}
bool voisincouleurnonmarque(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c && !pionsmorts[j]; });
}
bool chainemarqueeouvoisine(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // A point that is itself marked in pionsmorts answers true without looking at its neighbours;
  // the function below is the mirror test for unmarked points.
  if (pionsmorts[ix(r, col)]) return true;
  return board(r, col, [&](int32_t j) { return p[j] == c && pionsmorts[j]; });
}
bool nonmarqueouvoisinnonmarque(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  if (!pionsmorts[ix(r, col)]) return true;
  return board(r, col, [&](int32_t j) { return p[j] == c && !pionsmorts[j]; });
}
bool voisinmarqueautrecouleur(const TPlateau& p, int32_t r, int32_t col) {
  // x may be VIDE, in which case any marked stone of either colour next to an empty point is a
  // hit.
  const uint8_t x = p[ix(r, col)];
  return table(r, col, [&](int32_t j) { return pionsmorts[j] && p[j] != x; });
}
bool voisin8enemimort(const TPlateau& p, int32_t r, int32_t col, const TMarques& masque) {
  // masque excludes points from the search: an enemy dead stone set in it does not count.
  const uint8_t e = (p[ix(r, col)] == NOIR) ? BLANC : NOIR;
  return huit(r, col, [&](int32_t j) { return p[j] == e && pionsmorts[j] && !masque[j]; });
}

int32_t minlibertesvoisins(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // The callback always answers false, so every neighbour is visited; m starts at 10, which comes
  // back unchanged when no neighbour has colour c. Example: neighbours of colour c with libs 3 and
  // 1 give 1.
  int32_t m = 10;
  board(r, col, [&](int32_t j) {
    if (p[j] == c && libs(j) < m) m = libs(j);
    return false;
  });
  return m;
}
bool voisincouleuratari(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return p[j] == c && libs(j) == 1; });
}
bool voisincouleuratari4(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c && libs(j) == 1; });
}
bool voisincouleuratari4(const TPlateau& p, uint8_t c, int32_t r, int32_t col, TListePoints& l, int32_t cap) {
  // trouve is set by any adjacent chain of colour c in atari, even one already listed through
  // another side; each new chain is marked whole in a fresh map and the full board is scanned to
  // list its stones, and vu keeps every stone on l only once.
  bool trouve = false;
  TMarques vu;
  zeromarques(vu);
  pas4(r, col, ORDREPREDICATS, [&](int32_t r2, int32_t c2) {
    const int32_t j = ix(r2, c2);
    if (p[j] != c || libs(j) != 1) return false;
    trouve = true;
    if (vu[j]) return false;
    TMarques chaine;
    zeromarques(chaine);
    marquepionschaine(p, chaine, 0, r2, c2);
    for (int32_t k = 0; k < NBCASES; ++k)
      if (chaine[k] && !vu[k]) {
        vu[k] = 1;
        // Row and column come back from the flat index by k / TAILLEMAX + 1 and k % TAILLEMAX + 1:
        // k = 2 * TAILLEMAX + 4 gives row 3, column 5.
        empilepoint(l, cap, k / TAILLEMAX + 1, k % TAILLEMAX + 1);
      }
    return false;
  });
  return trouve;
}
bool voisinatari(const TPlateau& /*p*/, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return libs(j) == 1; });
}
bool voisina2libertes(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c && libs(j) == 2; });
}
bool voisinatari2libertes(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // A chain counts when in atari, or when it has two liberties and is marked in pionsmorts.
  return board(r, col, [&](int32_t j) { return p[j] == c && (libs(j) == 1 || (libs(j) == 2 && pionsmorts[j])); });
}
bool voisinaplusde2libertes(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c && libs(j) > 2 && !pionsmorts[j]; });
}
bool voisinchainecomptee(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c && libs(j) != 0; });
}
bool voisin8sanslibertes(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return huit(r, col, [&](int32_t j) { return p[j] == c && libs(j) == 0; });
}
bool voisinmoinsde3libertes(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return p[j] == c && libs(j) < 3; });
}
bool voisinmoinsde3libertes2(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // Same answer as voisinmoinsde3libertes, by direct delegation.
  return voisinmoinsde3libertes(p, c, r, col);
}
int32_t testechaineh8(const TInfoChaine& chaines, const TPlateau& p, int32_t r, int32_t col, uint8_t c) {
  // An occupied point answers 0. Otherwise comptepionschaine adds the stones of each adjacent
  // chain of colour c whose chaines entry [0] is 1; vu is passed to it and checked before each
  // call, so a chain touching the point on two sides is meant to be counted once.
  if (p[ix(r, col)] != VIDE) return 0;
  int32_t n = 0;
  TMarques vu;
  zeromarques(vu);
  pas4(r, col, ORDREPREDICATS, [&](int32_t r2, int32_t c2) {
    const int32_t j = ix(r2, c2);
    if (p[j] == c && chaines[j][0] == 1 && !vu[j]) comptepionschaine(n, p, vu, 0, r2, c2);
    return false;
  });
  return n;
}
bool voisinpierremoinsde3libertes(const TPlateau& p, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return pierre(p[j]) && libs(j) < 3; });
}
bool voisincouleurlibertesmax(const TPlateau& p, uint8_t c, int32_t n, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return p[j] == c && libs(j) <= n; });
}
bool voisinterritoirelibertes(const TPlateau& p, uint8_t c, int32_t n, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return p[j] == c && territoire[j] == c && libs(j) <= n; });
}
bool compteatarivoisins(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  int32_t n = 0;
  // ++n sits last in the conjunction, so only neighbours of colour c with libs from 1 to 3 raise
  // it; the second such neighbour is the hit, making the result true at two or more. Two sides of
  // one chain count as two.
  return table(r, col, [&](int32_t j) { return p[j] == c && libs(j) >= 1 && libs(j) <= 3 && ++n >= 2; });
}
int32_t pierresenatari(const TPlateau& p, uint8_t c) {
  const int32_t n = configmoteur.taille;
  int32_t total = 0;
  for (int32_t r = 1; r <= n; ++r)
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t j = ix(r, k);
      // infochaine[j][1] is added at every stone of colour c in atari, not once per chain; a zero
      // entry is skipped before libs is read.
      if (p[j] == c && infochaine[j][1] != 0 && libs(j) == 1) total += infochaine[j][1];
    }
  return total;
}
bool pierreterritoireadverse(const TPlateau& p, int32_t r, int32_t col) {
  const int32_t i = ix(r, col);
  if (!pierre(p[i])) return false;
  const uint8_t o = p[i] == NOIR ? BLANC : NOIR;
  // Only a living stone on the other colour's territory qualifies; it then needs a neighbour of
  // that other colour with libs below 3.
  if (territoire[i] != o || pionsmorts[i]) return false;
  return table(r, col, [&](int32_t j) { return p[j] == o && libs(j) < 3; });
}

namespace {
// Exits of the point: true at `seuil` exits, or at a neighbour of the other
// colour with more than 2 liberties (by the table t).
bool sorties(const TInfoChaine& t, const TPlateau& p, uint8_t c, int32_t r, int32_t col, int32_t seuil) {
  if (r == 0) return false;
  int32_t n = 0;
  // An empty neighbour, or one of colour c whose table entry [0] is 1, counts as an exit and the
  // seuil-th exit is a hit; a neighbour neither empty nor of colour c with entry [0] above 2 is a
  // hit at once. Example with seuil 2: an empty neighbour, then a c stone with entry 1, give two
  // exits and true.
  return table(r, col, [&](int32_t j) {
    if (p[j] == VIDE || (p[j] == c && t[j][0] == 1)) return ++n >= seuil;
    return p[j] != c && t[j][0] > 2;
  });
}
}  // namespace

bool testvoisinsatari(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // The two testvoisinsatari forms ask for 2 exits, the two compteissues forms for 3; the forms
  // without a table read the global infochaine.
  return sorties(infochaine, p, c, r, col, 2);
}
bool testvoisinsatariparam(const TInfoChaine& t, const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return sorties(t, p, c, r, col, 2);
}
bool compteissues(const TPlateau& p, uint8_t c, int32_t r, int32_t col) { return sorties(infochaine, p, c, r, col, 3); }
bool compteissuesparam(const TInfoChaine& t, const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return sorties(t, p, c, r, col, 3);
}
bool testvoisinsatariunique(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  if (testvoisinsatari(p, c, r, col)) return true;
  if (r == 0) return false;
  const uint8_t o = c == NOIR ? BLANC : NOIR;
  bool adverse = false;
  int32_t nbatari = 0;
  bool seul = false;
  // Fallback when the exit test fails: true only with no neighbour of the other colour and exactly
  // one neighbour point of colour c in atari whose infochaine entry [1] is 1. nbatari counts
  // neighbour points, so one chain touching on two sides gives 2 and false.
  table(r, col, [&](int32_t j) {
    if (p[j] == o) adverse = true;
    if (p[j] == c && libs(j) == 1) {
      ++nbatari;
      seul = infochaine[j][1] == 1;
    }
    return false;
  });
  return !adverse && nbatari == 1 && seul;
}

bool voisinmarque(const TPlateau&, const TMarques& m, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return m[j] != 0; });
}
bool voisinmarque2(const TMarques& m, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return m[j] != 0; });
}
bool voisinmarquecouleur(const TPlateau& p, uint8_t c, const TMarques& m, int32_t r, int32_t col) {
  return table(r, col, [&](int32_t j) { return m[j] && p[j] == c; });
}
bool deuxvoisinsmarquescouleur(const TMarques& m, const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  int32_t n = 0;
  // Only marks equal to 1 count, not any non-zero value; the second qualifying neighbour makes the
  // result true.
  return table(r, col, [&](int32_t j) { return m[j] == 1 && p[j] == c && ++n >= 2; });
}
bool nbvoisinsnonnuls(const TMarques& m, int32_t r, int32_t col) {
  int32_t n = 0;
  // Despite returning bool, true means at least two non-zero neighbours; the next function asks
  // for at least one.
  return board(r, col, [&](int32_t j) { return m[j] != 0 && ++n > 1; });
}
bool nbvoisinsnonnuls2(const TMarques& m, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return m[j] != 0; });
}

bool voisinvidedeterritoire(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == VIDE && territoire[j] == c; });
}
bool voisindeterritoire(uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return territoire[j] == c; });
}
bool voisinhorsterritoire(uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return territoire[j] != c; });
}
bool voisinvideterritoires(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == VIDE && (territoire[j] == c || territoire2[j] == c); });
}
bool voisinvideterritoirestable(uint8_t c, int32_t r, int32_t col) {
  // Negated: true when no neighbour belongs to c in territoire or territoire2; the board itself is
  // not read.
  return !table(r, col, [&](int32_t j) { return territoire[j] == c || territoire2[j] == c; });
}
bool voisincouleurterritoire(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c && territoire[j] == c; });
}
bool voisincouleurterritoirefaible(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return board(r, col, [&](int32_t j) { return p[j] == c && territoire[j] == c && lesfaibles[j]; });
}
bool frontiereterritoire(uint8_t c, int32_t r, int32_t col) {
  // A point outside c's territory is a border at once; otherwise it is one when some neighbour
  // belongs to c in neither territory map.
  if (territoire[ix(r, col)] != c) return true;
  return table(r, col, [&](int32_t j) { return territoire[j] != c && territoire2[j] != c; });
}
bool pointenferme(const TMarques& carte, uint8_t c, int32_t r, int32_t col) {
  // False unless carte holds c at the point. Each neighbour must then be c in carte or in
  // territoire2; one carte-empty neighbour is tolerated, a second one or any other value fails.
  // Example: three c neighbours and one empty give true; two empty give false.
  if (carte[ix(r, col)] != c) return false;
  int32_t exceptions = 0;
  return !board(r, col, [&](int32_t j) {
    if (carte[j] == c || territoire2[j] == c) return false;
    if (carte[j] == VIDE) return ++exceptions > 1;
    return true;
  });
}
bool listeterritoirecouleur(const int32_t* liste, uint8_t c) {
  // liste[0] is the entry count; entry k keeps its row and column at 3k and 3k + 1, so k = 1 reads
  // liste[3] and liste[4]; the slot at 3k + 2 is not read.
  for (int32_t k = 1; k <= liste[0]; ++k)
    if (territoire[ix(liste[3 * k], liste[3 * k + 1])] == c) return true;
  return false;
}
bool pierreterritoiremarquee(const TPlateau& p, uint8_t c, const TMarques& sans, const TMarques& avec) {
  const int32_t n = configmoteur.taille;
  for (int32_t r = 1; r <= n; ++r)
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t j = ix(r, k);
      // A stone of colour c on its own territory, set in `avec` and not in `sans`, is enough for
      // true.
      if (p[j] == c && territoire[j] == c && avec[j] && !sans[j]) return true;
    }
  return false;
}
bool voisinsinfluencecouleur(const TPlateau& p, const TCarte& carte, uint8_t c, int32_t r, int32_t col) {
  return !table(r, col, [&](int32_t j) {
    // carte is signed, positive leaning to NOIR and negative to the other colour; every neighbour
    // must lean to c, or be zero while holding a stone of c, and a single failure makes the result
    // false.
    const bool cote = c == NOIR ? carte[j] > 0 : carte[j] < 0;
    return !(cote || (carte[j] == 0 && p[j] == c));
  });
}
bool classevoisins(const TPlateau& p, int32_t r, int32_t col, uint8_t c, uint8_t d) {
  // s: an empty neighbour in d's territory by either map; f: an empty neighbour in neither c's nor
  // d's; a: a living stone of c; b: a stone of another content on d's territory. An empty
  // neighbour of c's territory but not d's, or a c stone on c's territory, makes the whole test
  // false.
  bool s = false, f = false, a = false, b = false;
  const bool faux = pas4(r, col, ORDREMARCHE, [&](int32_t r2, int32_t c2) {
    const int32_t j = ix(r2, c2);
    if (p[j] == VIDE) {
      if (territoire[j] == d || territoire2[j] == d) s = true;
      else if (territoire[j] == c || territoire2[j] == c) return true;
      else f = true;
    } else if (p[j] == c) {
      if (territoire[j] == c) return true;
      if (!pionsmorts[j]) a = true;
    } else if (territoire[j] == d) {
      b = true;
    }
    return false;
  });
  if (faux) return false;
  // True with an s neighbour, or else with no living c stone, some b neighbour and some f
  // neighbour.
  return s || (!a && b && f);
}

namespace {
bool deuxchainesfaibles(const TPlateau& p, uint8_t c, int32_t r, int32_t col, bool territoires) {
  // A point whose libs is 1 answers false before any neighbour is read.
  if (libs(ix(r, col)) == 1) return false;
  TMarques vu;
  zeromarques(vu);
  int32_t n = 0;
  return pas4(r, col, ORDREPREDICATS, [&](int32_t r2, int32_t c2) {
    const int32_t j = ix(r2, c2);
    if (p[j] != c || libs(j) >= 3 || vu[j]) return false;
    if (territoires && territoire[j] != c) return false;
    // The whole chain is marked in vu, so its other contacts with the point are skipped and each
    // chain counts once; the second weak chain is the hit.
    marquepionschaine(p, vu, 0, r2, c2);
    return ++n >= 2;
  });
}
}  // namespace

bool deuxchainesfaiblesvoisines(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  return deuxchainesfaibles(p, c, r, col, false);
}
bool deuxchainesfaiblesterritoire(const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // A point marked dead never qualifies.
  if (pionsmorts[ix(r, col)]) return false;
  return deuxchainesfaibles(p, c, r, col, true);
}

bool essaimenacepoint(int32_t r, int32_t col) {
  const int32_t i = ix(r, col);
  // The stone's colour in plateaudepart picks the side: for the computer's stone the player's
  // candidates and essaisjoueur are scanned, otherwise casescandidates and essaisordi.
  const bool ordi = plateaudepart[i] == couleurordi;
  const TMarques& candidats = ordi ? casescandidatesjoueur : casescandidates;
  TEssaiCoup(&essais)[TAILLEMAX][TAILLEMAX] = ordi ? essaisjoueur : essaisordi;
  const int32_t n = configmoteur.taille;
  for (int32_t a = 1; a <= n; ++a)
    for (int32_t b = 1; b <= n; ++b)
      if (candidats[ix(a, b)] && (essais[a - 1][b - 1].liensessai[i] & 0x800)) return true;
  return false;
}

void voisinsdubord(TPoint& interieur, TPoint& bord, const TPlateau& p, uint8_t c, int32_t r, int32_t col) {
  // interieur ends on the last neighbour off bordgoban, or stays as constructed when every
  // neighbour is on the edge.
  interieur = TPoint{};
  bord = pointko;
  int32_t vides = 0;
  pastable(r, col, [&](int32_t r2, int32_t c2) {
    const int32_t j = ix(r2, c2);
    if (!bordgoban[j]) {
      interieur = TPoint{r2, c2};
      return false;
    }
    if (p[j] == VIDE) {
      // bord keeps a single empty edge neighbour; a second one puts it back to pointko.
      if (++vides == 1) bord = TPoint{r2, c2};
      else bord = pointko;
    } else if (bord.ligne == 0 && p[j] == c && libs(j) != 0) {
      // While bord's row is 0, an edge stone of colour c with libs not zero sets only bord's
      // column to 1.
      bord.colonne = 1;
    }
    return false;
  });
}

namespace {
void remplit(TMarques& carte, TMarques& second, uint8_t v, int32_t j) {
  carte[j] = v;
  // A second-map value of 1 is raised to 2; any other value is left alone.
  if (second[j] == 1) second[j] = 2;
}
}  // namespace

void remplitvoisinsvides(TMarques& carte, TMarques& second, uint8_t v, int32_t r, int32_t col) {
  board(r, col, [&](int32_t j) {
    if (carte[j] == VIDE) remplit(carte, second, v, j);
    return false;
  });
}

void remplitvoisinsvides2(TMarques& carte, TMarques& second, uint8_t v, int32_t r, int32_t col) {
  pas4(r, col, ORDREPREDICATS, [&](int32_t r2, int32_t c2) {
    const int32_t j = ix(r2, c2);
    if (carte[j] != VIDE) return false;
    remplit(carte, second, v, j);
    // The point two steps away in the same direction: from (5, 5) the neighbour (5, 6) leads to
    // (5, 7). It is filled only when the neighbour's second-map value is at least 5 and that far
    // point is on the board and empty.
    const int32_t r3 = 2 * r2 - r, c3 = 2 * c2 - col;
    if (second[j] >= 5 && surplateaumoteur(r3, c3) && carte[ix(r3, c3)] == VIDE) remplit(carte, second, v, ix(r3, c3));
    return false;
  });
  // The diagonal pass runs after the straight one; remplit only turns 1 into 2, so the tests
  // against 5 see the same values as before.
  pas4(r, col, ORDREDIAGONAL, [&](int32_t r2, int32_t c2) {
    const int32_t j = ix(r2, c2);
    // A diagonal is filled when either point between it and (r, col) has a second-map value of at
    // least 5.
    if (carte[j] == VIDE && (second[ix(r2, col)] >= 5 || second[ix(r, c2)] >= 5)) remplit(carte, second, v, j);
    return false;
  });
}
