/*
 * Holds the age gate's captions in a constant table and hands out single strings as owned copies.
 * A lookup has two stages: the language code picks a row, then the number picks one of three
 * strings in the row's window or list group. Neither stage reports an error, because an unknown
 * code lands on the last row and a number out of range gives an empty string.
 */
#include "services/gates/age/age_texts.h"

#include <array>

namespace services {

namespace {

// The views refer to string literals, which live for the whole run. The order inside window and
// list is the numbering that callers pass as n, so moving a string changes what they get.
struct AgeTexts {
  std::string_view code;
  std::array<std::string_view, 3> window;
  std::array<std::string_view, 3> list;
};

// The last row is the English one, for every other code.
constexpr std::array<AgeTexts, 7> kTexts{{
    {"de",
     {"Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die entsprechenden Einstellungen "
      "vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren Status als Erwachsener zu bestätigen.",
      "Bestätigen", "Datenschutzerklärung"},
     {"Jahr", "OK", "Abbrechen"}},
    {"es",
     {"Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la configuración apropiada. "
      "Por favor, seleccione su año de nacimiento para confirmar su estatus de adulto.",
      "Confirmar", "Políticas de privacidad"},
     {"Año", "OK", "Cancelar"}},
    {"fr",
     {"Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les paramètres "
      "appropriés. Veuillez sélectionner votre année de naissance pour confirmer votre statut d'adulte.",
      "Confirmer", "Politique de confidentialité"},
     {"Année", "D'accord", "Annuler"}},
    {"it",
     {"Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri l'impostazione appropriata. "
      "Seleziona il tuo anno di nascita per confermare il tuo status di adulto.",
      "Conferma", "Informativa privacy"},
     {"Anno", "OK", "Annulla"}},
    {"pl",
     {"Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie ustawienia. Proszę wybrać "
      "rok urodzenia, aby potwierdzić swój status dorosłego.",
      "Potwierdź", "Polityka prywatności"},
     {"Rok", "OK", "Anuluj"}},
    {"pt",
     {"Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração apropriada. Por "
      "favor, selecione seu ano de nascimento para confirmar seu status de adulto.",
      "Confirmar", "Política de privacidade"},
     {"Ano", "OK", "Cancelar"}},
    {"",
     {"Before your kids begin playing, we require an adult to configure the appropriate setting. Please select "
      "your birth year to confirm your status as an adult.",
      "Confirm", "Privacy policy"},
     {"Year", "OK", "Cancel"}},
}};

// Codes are compared exactly, so "DE" or "de-AT" matches no row and falls through to the last one.
const AgeTexts& texts_for(std::string_view code) {
  for (const AgeTexts& t : kTexts)
    if (t.code == code) return t;
  // The fallback goes by position, so a new language must be added above this row.
  return kTexts.back();
}

// The range test comes before the index because operator[] does not check it: n = -1 or n = 3
// gives "".
std::string pick(const std::array<std::string_view, 3>& row, int n) {
  return n >= 0 && n < 3 ? std::string(row[n]) : std::string();
}

}  // namespace

std::string get_age_loc_text1(std::string_view code, int n) { return pick(texts_for(code).window, n); }
std::string get_age_loc_text2(std::string_view code, int n) { return pick(texts_for(code).list, n); }

}  // namespace services
