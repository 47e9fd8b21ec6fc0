/*
 * Stores the script of the monthly comics as constant data and gives out one month at a time. The
 * comic drawing code asks for a month, picks a panel by its position, and turns the fields into
 * background, extra objects, girl and speech bubble. Nothing is drawn or changed here.
 */
#include "art/ComicStories.h"

namespace content::art {

namespace {

using S = Setting;
using E = Extra;
using F = Face;

// Months run from January and panels in reading order. The girl's side alternates left, right,
// left, right in each story. A panel that omits the last field gets Prop::None and keeps the
// outfit's own prop; the first two June panels name an umbrella instead. Line breaks in the speech
// are set by hand to suit the narrow bubble.
const std::array<ComicStory, 12> kStories{{
    {{{S::Shrine, 0, F::Grin, true, E::None, "あけまして\nおめでとう！"},
      {S::Shrine, 0, F::Sleepy, false, E::Coins, "今年こそ\nお金持ちに\nなれますように…"},
      {S::Shrine, 0, F::Surprised, true, E::Omikuji, "おみくじは…\n大吉！"},
      {S::Stage, 0, F::Determined, false, E::Notes, "よーし、今年も\nいっぱい歌うぞ！"}}},
    {{{S::Kitchen, 9, F::Smile, true, E::Chocolate, "バレンタインの\nチョコを作るよ！"},
      {S::Kitchen, 9, F::Surprised, false, E::None, "あれ…？\nこげちゃった？"},
      {S::Room, 9, F::Sad, true, E::Chocolate, "見た目は\nちょっとアレ…"},
      {S::Room, 9, F::Wink, false, E::Hearts, "でも味は最高！\nハッピー\nバレンタイン♪"}}},
    {{{S::Room, 3, F::Grin, true, E::HinaDolls, "ひなまつりだ！"},
      {S::Room, 3, F::Smile, false, E::HinaDolls, "ひなあられ\nおいしい〜"},
      {S::Room, 3, F::Wink, true, E::Hearts, "わたしも\nおひなさま\nみたいに…"},
      {S::Rainbow, 3, F::Determined, false, E::Coins, "ゴールドハウスの\nお姫様になる！"}}},
    {{{S::Sakura, 2, F::Grin, true, E::None, "桜がまんかい！"},
      {S::Sakura, 0, F::Smile, false, E::Notes, "お花見ライブ\nはじめるよ！"},
      {S::Sakura, 0, F::Surprised, true, E::Hearts, "お客さんが\nいっぱい！"},
      {S::Sakura, 0, F::Wink, false, E::Coins, "お財布も\nまんかい♪"}}},
    {{{S::Park, 3, F::Grin, true, E::Koinobori, "こいのぼりが\n泳いでる！"},
      {S::Park, 3, F::Sleepy, false, E::Koinobori, "わたしも\n空を泳ぎたいな…"},
      {S::Park, 3, F::Surprised, true, E::Wind, "わっ！\n風がつよい！"},
      {S::Room, 4, F::Grin, false, E::None, "かしわもちで\n元気チャージ！"}}},
    {{{S::Rain, 8, F::Sad, true, E::None, "今日も雨…", Prop::Umbrella},
      {S::Rain, 8, F::Sad, false, E::None, "お客さん\n来ないかな…", Prop::Umbrella},
      {S::Rain, 0, F::Determined, true, E::Notes, "そうだ！\n雨の歌を\nうたおう！"},
      {S::Rainbow, 0, F::Grin, false, E::Hearts, "虹が出た！\nありがとう！"}}},
    {{{S::Night, 2, F::Smile, true, E::Tanzaku, "今日は七夕！"},
      {S::Night, 2, F::Smile, false, E::Tanzaku, "短冊に\n願いごとを\n書くよ"},
      {S::Night, 2, F::Wink, true, E::Tanzaku, "「大きな\nおうちがほしい」\n…っと"},
      {S::Night, 2, F::Grin, false, E::None, "織姫さま\nよろしくね！"}}},
    {{{S::Beach, 10, F::Grin, true, E::None, "海だー！"},
      {S::Beach, 10, F::Determined, false, E::Watermelon, "スイカ割り\nいくよ！"},
      {S::Beach, 10, F::Surprised, true, E::Watermelon, "えいっ！\n…あれ？"},
      {S::Fireworks, 10, F::Smile, false, E::None, "花火きれい…\nまた来年も\n来ようね", Prop::Fan}}},
    {{{S::Night, 4, F::Surprised, true, E::None, "まんまる\nお月さま！"},
      {S::Night, 4, F::Smile, false, E::Dango, "お月見だんごを\n作ったよ"},
      {S::Night, 4, F::Wink, true, E::Dango, "ひとつだけ\n味見…"},
      {S::Night, 4, F::Surprised, false, E::None, "全部\n食べちゃった！"}}},
    {{{S::Night, 6, F::Grin, true, E::Pumpkin, "トリック・\nオア・\nトリート！"},
      {S::Night, 6, F::Determined, false, E::Pumpkin, "お菓子を\nくれないと…"},
      {S::Stage, 6, F::Wink, true, E::Notes, "歌っちゃうぞ〜！"},
      {S::Night, 6, F::Grin, false, E::Coins, "お菓子も\nお金もゲット♪"}}},
    {{{S::Autumn, 5, F::Smile, true, E::None, "紅葉が\nきれい！"},
      {S::Autumn, 9, F::Determined, false, E::SweetPotato, "落ち葉で\n焼きいも！"},
      {S::Autumn, 9, F::Grin, true, E::SweetPotato, "ほくほく〜"},
      {S::Stage, 0, F::Determined, false, E::Notes, "食欲の秋は\n歌の秋！"}}},
    {{{S::Snow, 1, F::Surprised, true, E::None, "雪だ！"},
      {S::Snow, 0, F::Grin, false, E::XmasTree, "メリー\nクリスマス！"},
      {S::Room, 0, F::Sleepy, true, E::XmasTree, "サンタさんへの\nお願いは…"},
      {S::Room, 0, F::Determined, false, E::Coins, "来年も\nいっぱい\nかせぐぞ〜！"}}},
}};

}  // namespace

// The month is zero-based, so 5 is June. at() throws std::out_of_range for anything outside 0 to
// 11; a negative month also fails, as it converts to a huge index. The reference stays valid for
// the whole run.
const ComicStory& comicStory(int month) { return kStories.at(month); }

}  // namespace content::art
