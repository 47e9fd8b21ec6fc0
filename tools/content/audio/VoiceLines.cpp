/*
 * Pairs each spoken text with the resource path it is stored under. Paths and texts are built as
 * two separate lists and joined purely by position, so both must keep the same order of groups:
 * three general lines, the outfits, the success lines, then the months. A line added to one list
 * needs its partner at the same place in the other.
 */
#include "audio/VoiceLines.h"

#include <string>

#include "common/Catalog.h"

namespace content {

namespace {

// One entry per outfit, in outfit-number order.
constexpr std::array<std::string_view, 11> kOutfitLines{
    "アイドル モードで いくよ! きらきら!", "じっけん かいし! なにが できるかな?",
    "おはな いっぱい さかせようね!",       "みんな なかよく あそぼうね!",
    "やきたての パン、 いかがですか?",     "まちの へいわは わたしが まもります!",
    "わんちゃんも ねこちゃんも おまかせ!", "かわいく して あげるね!",
    "おだいじに して くださいね!",         "とくせい りょうり、 めしあがれ!",
    "ホームラン ねらっちゃうよ!",
};

// Four panels a month, January first.
constexpr std::array<std::array<std::string_view, 4>, 12> kComicLines{{
    {"あけまして おめでとう!", "ことしも うたって かせぐぞー!", "おみくじは だいきち!", "いい いちねんに なりそう!"},
    {"おにはー そと! ふくはー うち!", "まめ、 いっぱい たべちゃった。", "チョコ、 てづくり してみたよ。",
     "だれに あげるかは ひみつ!"},
    {"ひなまつり だね!", "おひなさま、 きれい!", "あまざけで かんぱい!", "はるは もうすぐ だね。"},
    {"さくらが まんかい!", "おはなみ ライブ、 はじめるよ!", "おだんご おいしい!", "はなびらが ふってきた!"},
    {"ゴールデン ウィークだ!", "こいのぼり、 たかく およいでる!", "おでかけ びより だね!",
     "いっぱい あそんで つかれちゃった。"},
    {"あめ、 やまないね。", "かさの なかで うたっちゃおう!", "あじさい、 きれいな いろ。", "はれたら また ライブだよ!"},
    {"たなばた だよ!", "たんざくに おねがい かいたよ。", "おほしさまに とどくかな?", "あまのがわ、 みえたね!"},
    {"なつやすみ だー!", "うみで およいで きたよ!", "すいか わり、 せいこう!", "はなび、 すっごく きれい!"},
    {"おつきみ しよう!", "まんまるの おつきさま!", "おだんご、 つみあげたよ。", "すずしい かぜが きもちいい。"},
    {"トリック オア トリート!", "おばけの ふく、 にあう?", "おかし、 いっぱい もらっちゃった!",
     "いたずらは しないよ、 たぶん!"},
    {"もみじが まっか だね。", "おちばで あそぼう!", "やきいも、 ほくほく!", "あきは しょくよくの きせつ!"},
    {"メリー クリスマス!", "サンタさん、 くるかな?", "ケーキ、 みんなで たべよう!", "らいねんも よろしくね!"},
}};

// Paths are built once and kept for the whole run.
const std::vector<std::string>& paths() {
    // Each VoiceLine holds only a view of its path, so these strings must outlive every returned
    // list and must not change. The static vector ensures both, and its initialisation is
    // thread-safe.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> p{"SE/dream", "SE/best", "SE/money"};
        for (auto outfit : kOutfits) p.push_back("SE/" + std::string(outfit));
        for (int k = 1; k <= 4; ++k) p.push_back("SE/success" + std::to_string(k));
        for (auto month : kMonths)
            for (int k = 1; k <= 4; ++k)
                p.push_back("Voice/comic/" + std::string(month) + "/" + std::string(month) + "_" + std::to_string(k));
        return p;
    }();
    return all;
}

}  // namespace

// The groups hold 3 + 11 + 4 + 48 = 66 lines. Index 3 is the first outfit, index 14 is
// "SE/success1", and index 18 is "Voice/comic/Jan/Jan_1".
std::vector<VoiceLine> voiceLines() {
    std::vector<std::string_view> texts{"ゆめは おおきく! いつか トップ アイドル!", "きょうも ベストを つくすよ!",
                                        "おかね、 いっぱい ためちゃうぞ!"};
    texts.insert(texts.end(), kOutfitLines.begin(), kOutfitLines.end());
    for (auto t : {"いい かんじ!", "やったね!", "すごい すごい!", "その ちょうし!"}) texts.push_back(t);
    for (const auto& month : kComicLines) texts.insert(texts.end(), month.begin(), month.end());

    std::vector<VoiceLine> lines;
    // The index is not checked against paths(), so there must never be more texts than paths.
    for (std::size_t i = 0; i < texts.size(); ++i) lines.push_back({paths()[i], texts[i]});
    return lines;
}

}  // namespace content
