/*
 * Keeps the wording of the game's captions as a table with one row for each caption and one text
 * for each language. The job builder in Captions.cpp goes through the table once per language
 * folder: a row's name becomes part of the picture's path, its kind selects the picture size and
 * text style, and the language number selects the text. A new row therefore yields one more
 * picture in each language folder without further code. Row order decides only the order in which
 * jobs are added, and so the order of paths passed to the contact sheet; that builder looks up no
 * row by its position.
 */
#include "art/CaptionTexts.h"

namespace content::art {

namespace {
using K = CaptionKind;
}

// The table is built on the first call and kept for the rest of the program; later calls return
// the same one, and the language guarantees that the building happens once even if several threads
// arrive together. Names and texts are string views on literals, which live as long as the
// program, so the rows own no text. A text put together at run time would need an owner that lives
// equally long, or its view would dangle.
const std::vector<Caption>& captions() {
    // Names have to be unique, since two rows with one name would write the same file in each
    // folder. Give all four texts, even when they read alike as in songBeside: a missing one
    // compiles and becomes an empty caption. Neighbouring literals without a comma join into one
    // text, which tutorialExplain uses for its long lines; a comma forgotten between two languages
    // would merge them, shift the later ones and leave the last empty. The 55% there is repeated
    // in every language, so change all four together.
    static const std::vector<Caption> all{
        // Title
        {"tapToStart", K::Title, {"タップしてスタート", "Tap to Start", "点击开始", "點擊開始"}},
        {"start", K::Label, {"スタート", "Start", "开始", "開始"}},
        // Home and shops
        {"clothShop", K::Title, {"衣装ショップ", "Outfit Shop", "服装商店", "服裝商店"}},
        {"houseShop", K::Title, {"おうちショップ", "House Shop", "房屋商店", "房屋商店"}},
        {"clothes", K::Label, {"衣装", "Outfits", "服装", "服裝"}},
        {"house", K::Label, {"おうち", "House", "房子", "房子"}},
        {"music", K::Label, {"曲をえらぶ", "Songs", "选择歌曲", "選擇歌曲"}},
        {"decision", K::Label, {"決定", "OK", "确定", "確定"}},
        {"back", K::Label, {"もどる", "Back", "返回", "返回"}},
        {"buy", K::Label, {"買う", "Buy", "购买", "購買"}},
        {"cancel", K::Label, {"やめる", "Cancel", "取消", "取消"}},
        {"close", K::Label, {"とじる", "Close", "关闭", "關閉"}},
        {"yes", K::Label, {"はい", "Yes", "是", "是"}},
        {"no", K::Label, {"いいえ", "No", "否", "否"}},
        {"price", K::Label, {"ねだん", "Price", "价格", "價格"}},
        {"money", K::Label, {"所持金", "Money", "持有金钱", "持有金錢"}},
        {"buyConfirm", K::Title, {"これを買いますか？", "Buy this?", "要购买吗？", "要購買嗎？"}},
        {"notEnoughMoney", K::Title, {"お金が足りません", "Not enough money", "金钱不足", "金錢不足"}},
        {"buyInOrder", K::Message, {"前のおうちを先に買ってね", "Buy the previous house first", "请先购买前一栋房子", "請先購買前一棟房子"}},
        {"comic", K::Label, {"まんが", "Comics", "漫画", "漫畫"}},
        {"ranking", K::Label, {"ランキング", "Ranking", "排行榜", "排行榜"}},
        {"settings", K::Label, {"設定", "Settings", "设置", "設定"}},
        {"tutorial", K::Label, {"あそびかた", "How to Play", "玩法说明", "玩法說明"}},
        {"homeMusic", K::Label, {"おうちBGM", "Home Music", "主页音乐", "主頁音樂"}},
        // The home music's choice: a random clip or a song's title on its plate
        {"homeMusicRandom", K::Plate, {"ランダム", "Random", "随机播放", "隨機播放"}},
        {"songShootingStar", K::Plate, {"Shooting Star", "Shooting Star", "Shooting Star", "Shooting Star"}},
        {"songMagicalRadical", K::Plate, {"マジカルラジカル", "Magical Radical", "魔法激进", "魔法激進"}},
        {"songKokodewaWatashigaShuyaku", K::Plate,
         {"ここでは私が主役", "Here, I'm the Star", "在这里我是主角", "在這裡我是主角"}},
        {"songBeside", K::Plate, {"Beside", "Beside", "Beside", "Beside"}},
        {"songOuchiniKaeritaina", K::Plate, {"おうちに帰りたいな", "I Want to Go Home", "好想回家", "好想回家"}},
        {"songMorinoParty", K::Plate, {"森のパーティ", "Forest Party", "森林派对", "森林派對"}},
        {"songSpiritOfWord", K::Plate, {"Spirit of word", "Spirit of Word", "Spirit of Word", "Spirit of Word"}},
        {"songIsogabaHashire", K::Plate, {"イソガバハシレ", "Hurry Up and Run", "赶快跑吧", "趕快跑吧"}},
        {"songItsukaMeguriau", K::Plate, {"いつか巡り会う", "Someday We'll Meet", "总有一天会相遇", "總有一天會相遇"}},
        {"songOyasumi", K::Plate, {"オヤスミ", "Good Night", "晚安", "晚安"}},
        // Song select
        {"easy", K::Label, {"かんたん", "Easy", "简单", "簡單"}},
        {"normal", K::Label, {"ふつう", "Normal", "普通", "普通"}},
        {"hard", K::Label, {"むずかしい", "Hard", "困难", "困難"}},
        {"selectSong", K::Title, {"曲をえらんでね", "Pick a song", "请选择歌曲", "請選擇歌曲"}},
        {"tapAgain", K::Message, {"もう一度タップでスタート", "Tap again to start", "再点一次开始", "再點一次開始"}},
        {"unlockHint", K::Message,
         {"下の難易度で全曲クリアすると遊べるよ", "Clear every song on the level below to unlock",
          "通关下一难度的全部歌曲即可解锁", "通關下一難度的全部歌曲即可解鎖"}},
        // Play
        {"pause", K::Label, {"ポーズ", "Pause", "暂停", "暫停"}},
        {"resume", K::Label, {"つづける", "Resume", "继续", "繼續"}},
        {"giveUp", K::Label, {"あきらめる", "Give Up", "放弃", "放棄"}},
        {"ready", K::Title, {"よーい", "Ready", "准备", "準備"}},
        {"go", K::Title, {"スタート！", "Go!", "开始！", "開始！"}},
        {"tap", K::Label, {"タップ", "Tap", "点击", "點擊"}},
        {"dodge", K::Label, {"よける", "Dodge", "闪避", "閃避"}},
        {"result", K::Title, {"リザルト", "Result", "结果", "結果"}},
        {"success", K::Label, {"成功", "Hits", "成功", "成功"}},
        {"failure", K::Label, {"失敗", "Misses", "失误", "失誤"}},
        {"avoid", K::Label, {"回避", "Dodges", "闪避", "閃避"}},
        {"maxCombo", K::Label, {"最大コンボ", "Max Combo", "最大连击", "最大連擊"}},
        {"earnings", K::Label, {"かせいだお金", "Earnings", "赚到的钱", "賺到的錢"}},
        {"gameClear", K::Title, {"クリア！", "Clear!", "通关！", "過關！"}},
        {"gameOver", K::Title, {"ざんねん…", "So close…", "好可惜…", "好可惜…"}},
        {"toHome", K::Label, {"ホームへ", "Home", "回主页", "回主頁"}},
        {"retry", K::Label, {"もう一度", "Retry", "再来一次", "再來一次"}},
        {"songCannotPlay", K::Message,
         {"この曲のデータが読めませんでした", "This song's files cannot be read", "无法读取这首歌的文件", "無法讀取這首歌的檔案"}},
        // Bonus stage
        {"bonusStage", K::Title, {"ボーナスステージ", "Bonus Stage", "奖励关卡", "獎勵關卡"}},
        {"bonusHint", K::Message, {"お金をなぞって集めよう！", "Swipe the money to collect it!", "划过金钱来收集吧！", "劃過金錢來收集吧！"}},
        // Settings
        {"bgmVolume", K::Label, {"BGM音量", "Music Volume", "音乐音量", "音樂音量"}},
        {"seVolume", K::Label, {"効果音音量", "Sound Effects", "音效音量", "音效音量"}},
        {"language", K::Label, {"言語", "Language", "语言", "語言"}},
        {"tapTiming", K::Label, {"タップのタイミング", "Tap Timing", "点击时机", "點擊時機"}},
        {"calibrate", K::Label, {"リズムに合わせてタップ", "Tap Along", "跟着节拍点击", "跟著節拍點擊"}},
        {"reset", K::Label, {"リセット", "Reset", "重置", "重設"}},
        {"noteKey", K::Label, {"タップのキー", "Tap Key", "点击键", "點擊鍵"}},
        {"obstacleKey", K::Label, {"よけるのキー", "Dodge Key", "闪避键", "閃避鍵"}},
        // Tutorial
        {"tutorialStart", K::Label, {"やってみる", "Let's Try", "试试看", "試試看"}},
        {"tutorialExplain", K::Body,
         {"ノーツが円の外から飛んできます。\nノーツがマーカーに重なった瞬間に\n「タップ」ボタンを押そう！\n"
          "おじゃまノーツは「よける」ボタンでかわしてね。\nスコアが55%をこえたらクリア！\nボーナスステージでお金をたくさん集めよう！",
          "Notes fly in from the edge of a circle.\nPress Tap the moment a note lands on its marker!\n"
          "For an obstacle note, press Dodge instead.\nReach 55% of the score to clear the song,\nthen grab lots of money in the bonus stage!",
          "音符会从圆圈外飞过来。\n音符与标记重叠的瞬间按下「点击」按钮！\n遇到干扰音符时按「闪避」按钮躲开。\n"
          "分数超过55%即可通关！\n在奖励关卡里收集大量金钱吧！",
          "音符會從圓圈外飛過來。\n音符與標記重疊的瞬間按下「點擊」按鈕！\n遇到干擾音符時按「閃避」按鈕躲開。\n"
          "分數超過55%即可過關！\n在獎勵關卡裡收集大量金錢吧！"}},
        // Comics
        {"next", K::Label, {"つぎへ", "Next", "下一页", "下一頁"}},
        {"prev", K::Label, {"まえへ", "Previous", "上一页", "上一頁"}},
        {"voice", K::Label, {"ボイス", "Voice", "语音", "語音"}},
        {"month1", K::Label, {"1月", "January", "一月", "一月"}},
        {"month2", K::Label, {"2月", "February", "二月", "二月"}},
        {"month3", K::Label, {"3月", "March", "三月", "三月"}},
        {"month4", K::Label, {"4月", "April", "四月", "四月"}},
        {"month5", K::Label, {"5月", "May", "五月", "五月"}},
        {"month6", K::Label, {"6月", "June", "六月", "六月"}},
        {"month7", K::Label, {"7月", "July", "七月", "七月"}},
        {"month8", K::Label, {"8月", "August", "八月", "八月"}},
        {"month9", K::Label, {"9月", "September", "九月", "九月"}},
        {"month10", K::Label, {"10月", "October", "十月", "十月"}},
        {"month11", K::Label, {"11月", "November", "十一月", "十一月"}},
        {"month12", K::Label, {"12月", "December", "十二月", "十二月"}},
        // Ranking
        {"rankingTitle", K::Title, {"稼ぎランキング", "Earnings Ranking", "收入排行榜", "收入排行榜"}},
        {"rankingToday", K::Subtitle, {"本日の稼ぎランキング", "Today's Earnings Ranking", "今日收入排行榜", "今日收入排行榜"}},
        {"rankingYesterday", K::Subtitle,
         {"昨日の稼ぎランキング", "Yesterday's Earnings Ranking", "昨日收入排行榜", "昨日收入排行榜"}},
        {"rankingAll", K::Subtitle, {"賞金王ランキング", "All-Time Top Earners", "奖金王排行榜", "獎金王排行榜"}},
        {"iconTitle", K::Title, {"アイコンをえらぶ", "Choose an Icon", "选择头像", "選擇頭像"}},
        {"today", K::Label, {"本日", "Today", "今日", "今日"}},
        {"yesterday", K::Label, {"昨日", "Yesterday", "昨日", "昨日"}},
        {"allTime", K::Label, {"総合", "All Time", "总榜", "總榜"}},
        {"changeIcon", K::Label, {"アイコン変更", "Change Icon", "更换头像", "更換頭像"}},
        {"userName", K::Label, {"なまえ", "Name", "名字", "名字"}},
        {"rankingOffline", K::Message, {"ランキングはオフラインです", "The ranking is offline", "排行榜处于离线状态", "排行榜目前離線"}},
        {"connecting", K::Message, {"通信中…", "Connecting…", "连接中…", "連線中…"}},
        // House name plates, named by the house
        {"corrugatedboardA", K::Plate, {"ダンボールのおうち", "Cardboard Box", "纸箱之家", "紙箱之家"}},
        {"corrugatedboardB", K::Plate, {"ひろいダンボールハウス", "Big Cardboard House", "大纸箱屋", "大紙箱屋"}},
        {"corrugatedboardC", K::Plate, {"ダンボール御殿", "Cardboard Palace", "纸箱豪宅", "紙箱豪宅"}},
        {"retroA", K::Plate, {"ちいさな木のおうち", "Little Wooden House", "小木屋", "小木屋"}},
        {"retroB", K::Plate, {"レトロな二階建て", "Retro Two-Story House", "复古双层屋", "復古雙層屋"}},
        {"retroC", K::Plate, {"庭つきの古民家", "Old House with a Garden", "带庭院的老房子", "附庭院的老房子"}},
        {"palatialresidenceA", K::Plate, {"白いお屋敷", "White Mansion", "白色宅邸", "白色宅邸"}},
        {"palatialresidenceB", K::Plate, {"塔のあるお屋敷", "Mansion with a Tower", "带塔楼的宅邸", "附塔樓的宅邸"}},
        {"palatialresidenceC", K::Plate, {"おとぎの宮殿", "Fairy-Tale Palace", "童话宫殿", "童話宮殿"}},
        {"goldhouse", K::Plate, {"ゴールドハウス", "Gold House", "黄金之家", "黃金之家"}},
    };
    // Returned by reference because the caption jobs keep references to single rows and draw from
    // them long after the loop that created them has ended. The rows must keep their addresses for
    // that, which the const static vector ensures: nothing can be appended, so its storage is
    // never moved. With a returned copy, the rows would vanish when the loop over them finished,
    // and the jobs would read freed memory.
    return all;
}

}  // namespace content::art
