/*
 * Keeps the scripts of the monthly comics in one constant table and hands out a month's story by
 * reference. The table is indexed first by month and then by panel, and a panel names its
 * backdrop, outfit, face, side, extra objects and sometimes a held prop. The drawing jobs in
 * Comics.cpp look a story up when they run, pick one panel from it and turn those values into a
 * picture. Nothing here draws or changes after start-up, so lookups need no order of calls. The
 * short aliases S, E and F exist to keep the rows of the table narrow enough to read.
 */
#include "art/ComicStories.h"

namespace content::art {

namespace {

using S = Setting;
using E = Extra;
using F = Face;

// Position is meaning here: row 0 is January, row 11 is December, and the four entries in a row
// are the panels in reading order, so moving a row moves a story to another month. In all the
// stories the girl stands left, right, left, right, which makes the bubble change sides from panel
// to panel. The four texts run Japanese, English, Simplified Chinese, Traditional Chinese, with
// line breaks placed by hand for a narrow bubble. A trailing Prop replaces the outfit's own: the
// umbrella in the first two June panels and the fan in the last August one.
const std::array<ComicStory, 12> kStories{{
    {{{S::Shrine, 0, F::Grin, true, E::None, {"あけまして\nおめでとう！", "Happy\nNew Year!", "新年\n快乐！", "新年\n快樂！"}},
      {S::Shrine, 0, F::Sleepy, false, E::Coins, {"今年こそ\nお金持ちに\nなれますように…", "This year,\nlet me get\nrich…", "今年一定要\n变成\n有钱人…", "今年一定要\n變成\n有錢人…"}},
      {S::Shrine, 0, F::Surprised, true, E::Omikuji, {"おみくじは…\n大吉！", "My fortune…\nGreat luck!", "抽签结果…\n大吉！", "抽籤結果…\n大吉！"}},
      {S::Stage, 0, F::Determined, false, E::Notes, {"よーし、今年も\nいっぱい歌うぞ！", "Okay! This year\nI'll sing a lot!", "好！今年也要\n唱好多歌！", "好！今年也要\n唱好多歌！"}}}},
    {{{S::Kitchen, 9, F::Smile, true, E::Chocolate, {"バレンタインの\nチョコを作るよ！", "Making\nValentine's\nchocolate!", "来做情人节\n巧克力吧！", "來做情人節\n巧克力吧！"}},
      {S::Kitchen, 9, F::Surprised, false, E::None, {"あれ…？\nこげちゃった？", "Huh…?\nDid it burn?", "咦…？\n烤焦了？", "咦…？\n烤焦了？"}},
      {S::Room, 9, F::Sad, true, E::Chocolate, {"見た目は\nちょっとアレ…", "It looks\na little off…", "样子\n有点那个…", "樣子\n有點那個…"}},
      {S::Room, 9, F::Wink, false, E::Hearts, {"でも味は最高！\nハッピー\nバレンタイン♪", "But it tastes great!\nHappy\nValentine's♪", "但味道超棒！\n情人节\n快乐♪", "但味道超棒！\n情人節\n快樂♪"}}}},
    {{{S::Room, 3, F::Grin, true, E::HinaDolls, {"ひなまつりだ！", "It's the\nDoll Festival!", "女儿节到了！", "女兒節到了！"}},
      {S::Room, 3, F::Smile, false, E::HinaDolls, {"ひなあられ\nおいしい〜", "Festival\ncrackers, yum~", "女儿节米果\n好好吃～", "女兒節米果\n好好吃～"}},
      {S::Room, 3, F::Wink, true, E::Hearts, {"わたしも\nおひなさま\nみたいに…", "I want to be\nlike the doll\nprincess…", "我也想像\n女儿节娃娃\n一样…", "我也想像\n女兒節娃娃\n一樣…"}},
      {S::Rainbow, 3, F::Determined, false, E::Coins, {"ゴールドハウスの\nお姫様になる！", "I'll be the\nprincess of the\nGold House!", "我要当\n黄金之家的\n公主！", "我要當\n黃金之家的\n公主！"}}}},
    {{{S::Sakura, 2, F::Grin, true, E::None, {"桜がまんかい！", "The cherry\nblossoms are out!", "樱花盛开了！", "櫻花盛開了！"}},
      {S::Sakura, 0, F::Smile, false, E::Notes, {"お花見ライブ\nはじめるよ！", "Starting my\nblossom show!", "赏花演唱会\n开始啦！", "賞花演唱會\n開始囉！"}},
      {S::Sakura, 0, F::Surprised, true, E::Hearts, {"お客さんが\nいっぱい！", "So many\npeople!", "观众\n好多！", "觀眾\n好多！"}},
      {S::Sakura, 0, F::Wink, false, E::Coins, {"お財布も\nまんかい♪", "My purse is\nin full bloom too♪", "钱包也\n盛开了♪", "錢包也\n盛開了♪"}}}},
    {{{S::Park, 3, F::Grin, true, E::Koinobori, {"こいのぼりが\n泳いでる！", "The carp\nstreamers\nare swimming!", "鲤鱼旗\n在游泳！", "鯉魚旗\n在游泳！"}},
      {S::Park, 3, F::Sleepy, false, E::Koinobori, {"わたしも\n空を泳ぎたいな…", "I want to swim\nin the sky too…", "我也想\n在天空游泳…", "我也想\n在天空游泳…"}},
      {S::Park, 3, F::Surprised, true, E::Wind, {"わっ！\n風がつよい！", "Whoa!\nWhat a wind!", "哇！\n风好大！", "哇！\n風好大！"}},
      {S::Room, 4, F::Grin, false, E::None, {"かしわもちで\n元気チャージ！", "Rice cakes\nrecharge me!", "吃柏饼\n补充元气！", "吃柏餅\n補充元氣！"}}}},
    {{{S::Rain, 8, F::Sad, true, E::None, {"今日も雨…", "Rain again\ntoday…", "今天\n又下雨…", "今天\n又下雨…"}, Prop::Umbrella},
      {S::Rain, 8, F::Sad, false, E::None, {"お客さん\n来ないかな…", "Will anyone\ncome…?", "会有观众\n来吗…", "會有觀眾\n來嗎…"}, Prop::Umbrella},
      {S::Rain, 0, F::Determined, true, E::Notes, {"そうだ！\n雨の歌を\nうたおう！", "I know!\nI'll sing a\nrain song!", "对了！\n来唱\n雨之歌吧！", "對了！\n來唱\n雨之歌吧！"}},
      {S::Rainbow, 0, F::Grin, false, E::Hearts, {"虹が出た！\nありがとう！", "A rainbow!\nThank you!", "出彩虹了！\n谢谢大家！", "出彩虹了！\n謝謝大家！"}}}},
    {{{S::Night, 2, F::Smile, true, E::Tanzaku, {"今日は七夕！", "It's the\nStar Festival!", "今天是七夕！", "今天是七夕！"}},
      {S::Night, 2, F::Smile, false, E::Tanzaku, {"短冊に\n願いごとを\n書くよ", "I'll write\na wish on\nmy paper strip", "在纸条上\n写下\n心愿", "在紙條上\n寫下\n心願"}},
      {S::Night, 2, F::Wink, true, E::Tanzaku, {"「大きな\nおうちがほしい」\n…っと", "“I want a\nbig house”\n…there!", "「想要\n大房子」\n…好了", "「想要\n大房子」\n…好了"}},
      {S::Night, 2, F::Grin, false, E::None, {"織姫さま\nよろしくね！", "Please, Star\nPrincess!", "织女大人\n拜托啦！", "織女大人\n拜託啦！"}}}},
    {{{S::Beach, 10, F::Grin, true, E::None, {"海だー！", "The sea!", "是大海！", "是大海！"}},
      {S::Beach, 10, F::Determined, false, E::Watermelon, {"スイカ割り\nいくよ！", "Watermelon\nsmash, here\nI go!", "要来\n劈西瓜啦！", "要來\n劈西瓜囉！"}},
      {S::Beach, 10, F::Surprised, true, E::Watermelon, {"えいっ！\n…あれ？", "Hyah!\n…Huh?", "嘿！\n…咦？", "嘿！\n…咦？"}},
      {S::Fireworks, 10, F::Smile, false, E::None, {"花火きれい…\nまた来年も\n来ようね", "So pretty…\nLet's come again\nnext year", "烟火好美…\n明年\n再来吧", "煙火好美…\n明年\n再來吧"}, Prop::Fan}}},
    {{{S::Night, 4, F::Surprised, true, E::None, {"まんまる\nお月さま！", "A big round\nmoon!", "圆圆的\n月亮！", "圓圓的\n月亮！"}},
      {S::Night, 4, F::Smile, false, E::Dango, {"お月見だんごを\n作ったよ", "I made\nmoon-viewing\ndumplings", "我做了\n赏月丸子", "我做了\n賞月丸子"}},
      {S::Night, 4, F::Wink, true, E::Dango, {"ひとつだけ\n味見…", "Just one\nlittle taste…", "只尝\n一个…", "只嚐\n一個…"}},
      {S::Night, 4, F::Surprised, false, E::None, {"全部\n食べちゃった！", "I ate them\nall!", "全部\n吃光了！", "全部\n吃光了！"}}}},
    {{{S::Night, 6, F::Grin, true, E::Pumpkin, {"トリック・\nオア・\nトリート！", "Trick\nor\ntreat!", "不给糖\n就捣蛋！", "不給糖\n就搗蛋！"}},
      {S::Night, 6, F::Determined, false, E::Pumpkin, {"お菓子を\nくれないと…", "No sweets,\nand I'll…", "不给\n糖果的话…", "不給\n糖果的話…"}},
      {S::Stage, 6, F::Wink, true, E::Notes, {"歌っちゃうぞ〜！", "I'll sing\nat you~!", "我就要\n唱歌啦～！", "我就要\n唱歌囉～！"}},
      {S::Night, 6, F::Grin, false, E::Coins, {"お菓子も\nお金もゲット♪", "Sweets and\nmoney, got\nthem both♪", "糖果和钱\n都到手♪", "糖果和錢\n都到手♪"}}}},
    {{{S::Autumn, 5, F::Smile, true, E::None, {"紅葉が\nきれい！", "The autumn\nleaves are\npretty!", "红叶\n好美！", "紅葉\n好美！"}},
      {S::Autumn, 9, F::Determined, false, E::SweetPotato, {"落ち葉で\n焼きいも！", "Sweet potatoes\nbaked in\nthe leaves!", "用落叶\n烤红薯！", "用落葉\n烤地瓜！"}},
      {S::Autumn, 9, F::Grin, true, E::SweetPotato, {"ほくほく〜", "Warm and\nfluffy~", "热乎乎～", "熱呼呼～"}},
      {S::Stage, 0, F::Determined, false, E::Notes, {"食欲の秋は\n歌の秋！", "Autumn for\neating is autumn\nfor singing!", "食欲之秋\n也是\n歌唱之秋！", "食慾之秋\n也是\n歌唱之秋！"}}}},
    {{{S::Snow, 1, F::Surprised, true, E::None, {"雪だ！", "Snow!", "下雪了！", "下雪了！"}},
      {S::Snow, 0, F::Grin, false, E::XmasTree, {"メリー\nクリスマス！", "Merry\nChristmas!", "圣诞\n快乐！", "聖誕\n快樂！"}},
      {S::Room, 0, F::Sleepy, true, E::XmasTree, {"サンタさんへの\nお願いは…", "My wish\nfor Santa\nis…", "给圣诞老人的\n愿望是…", "給聖誕老人的\n願望是…"}},
      {S::Room, 0, F::Determined, false, E::Coins, {"来年も\nいっぱい\nかせぐぞ〜！", "Next year\nI'll earn\nlots more~!", "明年也要\n赚好多\n钱～！", "明年也要\n賺好多\n錢～！"}}}},
}};

}  // namespace

// Uses at(), so a month outside 0 to 11 throws std::out_of_range instead of reading past the
// table; a negative month becomes a huge unsigned index and throws as well. Callers that count
// months from 1 would get the following month's story, and 12 would throw. The reference points
// into a table that lives until the program ends, so it may be kept and costs no copy. The panel
// index is the caller's duty: comicStory(m)[k - 1] uses the unchecked operator[] of a four-element
// array, so k has to stay within 1 to 4.
const ComicStory& comicStory(int month) { return kStories.at(month); }

}  // namespace content::art
