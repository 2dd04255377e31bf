/*
 * Holds the dialog captions as one row of texts for each language and finds a caption in two
 * steps: the language picks the row, the key picks the member. A language without a row falls back
 * to English inside dialog_text(), so an empty result there means an unknown key, whatever the
 * language. current_dialog_text() builds on this by reading the language from the frame state,
 * turning an unknown key into its own caption and logging what was replaced.
 */
#include "localisation/text/dialog_texts.h"

#include <utility>

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "localisation/language/languages.h"
#include "runtime/core/World.h"

namespace localisation {

namespace {

// One language's captions. The rows below name these members in designated initializers, which
// must follow the declaration order. A member left out of a row becomes an empty view and is
// returned as it is, without the English fallback, so each row has to fill all of them.
struct DialogTexts {
  std::string_view exit, leave_feedback, like_game, no_internet, ok, other_games, rate_it, rate_us;
};

// Ties each key to its member through a pointer to member, so one search serves every language. A
// new caption needs a member above, an entry here, a text in each row and its key in
// kDialogTextKeys; without the entry here dialog_text() does not find it.
const std::pair<std::string_view, std::string_view DialogTexts::*> kFields[] = {
    {"exit", &DialogTexts::exit},
    {"leave_feedback", &DialogTexts::leave_feedback},
    {"like_game", &DialogTexts::like_game},
    {"no_internet", &DialogTexts::no_internet},
    {"ok", &DialogTexts::ok},
    {"other_games", &DialogTexts::other_games},
    {"rate_it", &DialogTexts::rate_it},
    {"rate_us", &DialogTexts::rate_us},
};

// French "D’autres jeux" has the typographic apostrophe; the Thai no_internet text has two
// spaces after its first word.
const std::pair<std::string_view, DialogTexts> kColumns[] = {
    {"ru",
     {.exit = "Вы уверены, что хотите выйти?",
      .leave_feedback = "Оставьте отзыв",
      .like_game = "Нравится игра?",
      .no_internet = "Упс. Вы не подключены к интернету",
      .ok = "Ок",
      .other_games = "Другие игры",
      .rate_it = "Оцени!",
      .rate_us = "Оценить игру"}},
    {"en",
     {.exit = "Are you sure you want to quit?",
      .leave_feedback = "Leave feedback",
      .like_game = "Like our game?",
      .no_internet = "Oops. No internet connection!",
      .ok = "Ok",
      .other_games = "Other games",
      .rate_it = "Rate it!",
      .rate_us = "Rate us"}},
    {"ar",
     {.exit = "هل أنت واثق من أنك تريد الاغلاق؟",
      .leave_feedback = "اترك تعليقا",
      .like_game = "هل أعجبتك لعبتنا؟",
      .no_internet = "نعتذر. لا يوجد اتصال بالإنترنت!",
      .ok = "حسنا",
      .other_games = "ألعاب أخرى",
      .rate_it = "اترك لنا تقييما!",
      .rate_us = "اترك تقييما"}},
    {"de",
     {.exit = "Bist du sicher, dass du aufhören willst?",
      .leave_feedback = "Hinterlasse eine Beurteilung",
      .like_game = "Gefällt dir unser Spiel?",
      .no_internet = "Hoppla. Keine Internetverbindung!",
      .ok = "Ok",
      .other_games = "Andere Spiele",
      .rate_it = "Bewerte es!",
      .rate_us = "Bewerte uns"}},
    {"es",
     {.exit = "¿Seguro que quieres salir?",
      .leave_feedback = "Deja un comentario",
      .like_game = "¿Te gusta nuestro juego?",
      .no_internet = "¡Ups! ¡No hay conexión a internet!",
      .ok = "Ok",
      .other_games = "Otros juegos",
      .rate_it = "¡Califícalo!",
      .rate_us = "Califícanos"}},
    {"fa",
     {.exit = "آیا مطمئن هستی که می خواهی بازی را ترک کنی؟",
      .leave_feedback = "نظر بدهید",
      .like_game = "بازی ما را دوست دارید؟",
      .no_internet = "اوه...اتصال شبکه یافت نشد!",
      .ok = "اکی",
      .other_games = "بازیهای دیگر",
      .rate_it = "امتیاز دهید!",
      .rate_us = "به ما امتیاز دهید"}},
    {"fr",
     {.exit = "Êtes-vous sûr de vouloir quitter?",
      .leave_feedback = "Laissez un commentaire",
      .like_game = "Vous aimez notre jeu ?",
      .no_internet = "Oups. Pas de connexion internet !",
      .ok = "Ok",
      .other_games = "D’autres jeux",
      .rate_it = "Notez-le !",
      .rate_us = "Evaluez-nous"}},
    {"hi",
     {.exit = "क्या आप वाकई छोड़ना चाहते हैं?",
      .leave_feedback = "फीडबैक दें",
      .like_game = "क्या आपको हमारा गेम पसंद है?",
      .no_internet = "ओह। कोई इंटरनेट कनेक्शन नहीं!",
      .ok = "ठीक है",
      .other_games = "अन्य खेल",
      .rate_it = "इसे रेट करें!",
      .rate_us = "हमें रेट करें"}},
    {"id",
     {.exit = "Anda yakin ingin keluar?",
      .leave_feedback = "Beri masukan",
      .like_game = "Suka permainan kami?",
      .no_internet = "Ups. Tidak ada koneksi internet!",
      .ok = "Oke",
      .other_games = "Berbagai permainan lain",
      .rate_it = "Beri penilaian!",
      .rate_us = "Beri kami nilai"}},
    {"it",
     {.exit = "Conferma per uscire?",
      .leave_feedback = "Lascia il tuo feedback",
      .like_game = "Ti piace questo gioco?",
      .no_internet = "Ops, Nessuna connessione Internet rilevata!",
      .ok = "OK",
      .other_games = "Altri giochi",
      .rate_it = "Dai un voto!",
      .rate_us = "Lascia il tuo voto"}},
    {"nl",
     {.exit = "Weet je zeker dat je wilt stoppen?",
      .leave_feedback = "Laat feedback achter",
      .like_game = "Vind je ons spel leuk?",
      .no_internet = "Oeps. Geen internetverbinding!",
      .ok = "Oké",
      .other_games = "Andere spellen",
      .rate_it = "Beoordelen!",
      .rate_us = "Beoordeel ons"}},
    {"pl",
     {.exit = "Czy na pewno chcesz wyjść?",
      .leave_feedback = "Zostaw opinię",
      .like_game = "Czy podoba Ci się ta gra?",
      .no_internet = "Ups... nie masz połączenia z Internetem",
      .ok = "Okej",
      .other_games = "Inne gry",
      .rate_it = "Oceń!",
      .rate_us = "Oceń grę"}},
    {"pt",
     {.exit = "Você tem certeza de que quer sair?",
      .leave_feedback = "Deixe seu comentário",
      .like_game = "Gostou do nosso jogo?",
      .no_internet = "Ops. Sem ligação à internet!",
      .ok = "Ok",
      .other_games = "Outros jogos",
      .rate_it = "Avalie!",
      .rate_us = "Avalie-nos"}},
    {"ro",
     {.exit = "Sigur vreți să părăsiți jocul?",
      .leave_feedback = "Lăsați o recenzie",
      .like_game = "Îți place jocul?",
      .no_internet = "Ups. Nu există nici o conexiune la internet",
      .ok = "Ok",
      .other_games = "Alte jocuri",
      .rate_it = "Evaluați!",
      .rate_us = "Evaluează jocul"}},
    {"th",
     {.exit = "คุณแน่ใจหรือว่าคุณต้องการออก?",
      .leave_feedback = "แสดงความคิดเห็น",
      .like_game = "ชอบเกมของเราหรือไม่?",
      .no_internet = "อุ๊ปส์  ไม่มีการเชื่อมต่ออินเทอร์เน็ต!",
      .ok = "ตกลง",
      .other_games = "เกมอื่น ๆ",
      .rate_it = "ให้คะแนนเลย!",
      .rate_us = "ให้คะแนนเรา"}},
    {"tr",
     {.exit = "Çıkmak istediğine emin misin?",
      .leave_feedback = "Geribildirim bırakın",
      .like_game = "Oyunumuzu beğendin mi?",
      .no_internet = "Ups. İnternet bağlantısı yok!",
      .ok = "Tamam",
      .other_games = "Diğer oyunlar",
      .rate_it = "Oy verin!",
      .rate_us = "Bizi değerlendir"}},
    {"uk",
     {.exit = "Ви впевнені, що бажаєте вийти?",
      .leave_feedback = "Залиште відгук",
      .like_game = "Подобаєтся гра?",
      .no_internet = "Ой... Ви не підключені до інтернету",
      .ok = "Ok",
      .other_games = "Інші ігри",
      .rate_it = "Оціни!",
      .rate_us = "Оцінити гру"}},
    {"vi",
     {.exit = "Bạn có chắc muốn thoát?",
      .leave_feedback = "Để lại phản hồi",
      .like_game = "Bạn thích trò chơi của chúng tôi?",
      .no_internet = "Ôi. Không có kết nối internet!",
      .ok = "Ok",
      .other_games = "Các trò chơi khác",
      .rate_it = "Hãy đánh giá!",
      .rate_us = "Đánh giá chúng tôi"}},
    {"zh",
     {.exit = "你确定你要退出吗？",
      .leave_feedback = "留下反馈",
      .like_game = "喜欢我们的游戏吗？",
      .no_internet = "哎呀，无网络连接！",
      .ok = "好的",
      .other_games = "其他游戏",
      .rate_it = "请给予评价!",
      .rate_us = "给我们评价"}},

};

// Finds the row by exact comparison, so "pt" matches and "pt-BR" does not. The pointer leads into
// the constant table and stays valid for the whole run; null means the language has no row.
const DialogTexts* column_of(std::string_view lang) {
  for (const auto& [code, texts] : kColumns)
    if (code == lang) return &texts;
  return nullptr;
}

}  // namespace

// Asks for the language's own row without the English fallback, so it can be false for a language
// for which dialog_text() still returns a caption.
bool has_dialog_column(std::string_view lang) { return column_of(lang) != nullptr; }

// The returned view points at a string literal in the table, so callers may keep it without
// copying.
std::optional<std::string_view> dialog_text(std::string_view key, std::string_view lang) {
  const DialogTexts* column = column_of(lang);
  // The result is used below without another check, so the table must keep its English row. For
  // "exit" in "ja" there is no row, the English one is taken and the answer is "Are you sure you
  // want to quit?".
  if (!column) column = column_of(kEnglish);
  // Applies the matching member pointer to the chosen row: "rate_it" in "de" selects
  // DialogTexts::rate_it and yields "Bewerte es!".
  for (const auto& [name, field] : kFields)
    if (name == key) return column->*field;
  // Reached for an unknown key alone, since a row has been settled by now; the caller decides what
  // to show instead.
  return std::nullopt;
}

void log_language_without_texts(rt::World& world, std::string_view lang) {
  // The test is is_language_code(), not has_dialog_column(): a language the game knows but which
  // has no row here gets its English captions without a log line. So does the time before a
  // language is chosen.
  if (lang != kNoLanguage && !is_language_code(lang))
    frame::sd(world, "text: no dialog texts for \"" + std::string(lang) + "\"; English instead");
}

std::string current_dialog_text(rt::World& world, std::string_view key) {
  const std::string& lang = world.state<frame::FrameState>().current_mod;
  // The text is looked up before the language is checked, so an unknown key logs one line about
  // the key and none about the language.
  if (auto text = dialog_text(key, lang)) {
    log_language_without_texts(world, lang);
    return std::string(*text);
  }
  frame::sd(world, "text: no dialog text \"" + std::string(key) + "\"; showing the key");
  return std::string(key);
}

}  // namespace localisation
