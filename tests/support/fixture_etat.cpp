// The state a test starts from: the process-wide state as the test binary
// had it before its first test.
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/board/etat.h"
#include "engine/choice/entree.h"
#include "engine/connection/groupesvivants.h"
#include "engine/connection/liaisonvorn.h"
#include "engine/connection/solveur.h"
#include "engine/opening/fuseki.h"
#include "engine/opening/joseki.h"
#include "engine/reading/prise.h"
#include "platform/platform.h"
#include "tests/support/fixture.h"

namespace fixture {
namespace {

// Every global of the data sheet and the engine's test seams, as taken.
struct Depart {
#define GLOBALE(type, nom, ...) TGlobale<type> nom;
#define ALIAS(type, nom, cible)
#include "engine/board/etat_globales.h"
#undef GLOBALE
#undef ALIAS
  TLecturePrise lectureprise;
  TLectureDeuxYeux lecturedeuxyeux;
  TAlerteLecture alertelectureimbriquee;
  void (*sondelectureprise)();
  TSondePasse sondepassesolveur;
  uint32_t graine;
};

template <class T> void copie(T& vers, const T& depuis) {
  if constexpr (std::is_trivially_copyable_v<T>) std::memcpy(&vers, &depuis, sizeof vers);
  else vers = depuis;
}

// Copies the state into `d` (prend) or back from it.
void echange(Depart& d, bool prend) {
  const auto deplace = [prend](auto& global, auto& garde) {
    if (prend) copie(garde, global);
    // The opening libraries are owned through their pointers: the restore
    // frees a loaded one instead (etatdepart).
    else if constexpr (!std::is_pointer_v<std::remove_reference_t<decltype(global)>>) copie(global, garde);
  };
#define GLOBALE(type, nom, ...) deplace(nom, d.nom);
#define ALIAS(type, nom, cible)
#include "engine/board/etat_globales.h"
#undef GLOBALE
#undef ALIAS
  const auto seam = [prend](auto& global, auto& garde) { prend ? garde = global : global = garde; };
  seam(lectureprise, d.lectureprise);
  seam(lecturedeuxyeux, d.lecturedeuxyeux);
  seam(alertelectureimbriquee, d.alertelectureimbriquee);
  seam(sondelectureprise, d.sondelectureprise);
  seam(sondepassesolveur, d.sondepassesolveur);
}

}  // namespace

void etatdepart() {
  static std::unique_ptr<Depart> depart;
  if (!depart) {
    depart = std::make_unique<Depart>();
    echange(*depart, true);
    depart->graine = platform::graine();
    return;
  }
  echange(*depart, false);
  // A library a test loaded goes; the move entry loads what it needs.
  if (bibliofuseki != depart->bibliofuseki) liberefuseki();
  if (bibliojoseki != depart->bibliojoseki) liberejoseki();
  // The memos kept from move to move and for one search.
  videmos();
  platform::fixegraine(depart->graine);
  platform::seam::fixetickcount(nullptr);
  platform::seam::fixecompteurperf(compteurfige);
  platform::seam::fixegrainerandomize(false);
}

}  // namespace fixture
