/*
 * Builds one JSON tree that maps the role of each picture to its resource path. The path functions
 * and constants supply the strings, while the catalogue's arrays supply the names to run through.
 * Three small helpers do the looping, and spriteIndex() assembles their results with the larger
 * sections built by the functions before it. The order of the catalogue arrays shows through in
 * the lists, so reordering one changes what a position in the output means.
 */
#include "data/SpriteIndex.h"

#include "art/CaptionTexts.h"
#include "art/Paths.h"
#include "common/Catalog.h"

namespace content {

namespace {

using nlohmann::json;
namespace p = paths;

// Gives an array in the order of the names, for readers that look up by number.
template <typename Names, typename Make>
json listOf(const Names& names, Make make) {
    // Starting from an explicit array makes an empty input come out as [] and not as null.
    json list = json::array();
    for (const auto& name : names) list.push_back(make(name));
    return list;
}

// Calls make with 0 to n - 1; a path that counts from 1 has to add the one itself.
template <typename Make>
json countOf(int n, Make make) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back(make(i));
    return list;
}

// Gives an object keyed by name. The default json object sorts its keys, so catalogue order is
// lost here, and a repeated name would replace the earlier entry.
template <typename Names, typename Make>
json mapOf(const Names& names, Make make) {
    json map = json::object();
    for (const auto& name : names) map[std::string(name)] = make(name);
    return map;
}

json notes() {
    // A braced list becomes an object only while each entry is a pair that starts with a string.
    // One entry of another shape would turn the whole list into an array.
    return {{"normal", countOf(p::kNormalNoteLooks, p::normalNote)},
            {"ojama", mapOf(kOutfits,
                            [](auto o) { return countOf(p::kOjamaLooks, [o](int k) { return p::ojamaNote(o, k); }); })},
            {"timingMarker", p::kTimingMarker}};
}

json buttons() {
    // Flat list with two entries per outfit, normal then pressed: outfit n sits at 2n and 2n + 1,
    // so "kindergarten", number 3, takes positions 6 and 7. The "ojama" map holds the same paths
    // by name.
    json ojamaList = json::array();
    for (auto o : kOutfits) {
        ojamaList.push_back(p::ojamaButton(o, false));
        ojamaList.push_back(p::ojamaButton(o, true));
    }
    return {{"note", {{"normal", p::noteButton(false)}, {"pressed", p::noteButton(true)}}},
            {"ojama", mapOf(kOutfits,
                            [](auto o) {
                                // The json type is spelled out because a lambda cannot deduce its
                                // return type from a bare braced list.
                                return json{{"normal", p::ojamaButton(o, false)}, {"pressed", p::ojamaButton(o, true)}};
                            })},
            {"ojamaByOutfitNumber", ojamaList}};
}

// The volume and language lists come in "on" and "off" versions of equal length, so one index
// picks the same step or language in both. The language count of 4 is written out and has to
// follow kLanguageFolders if that array grows.
json interface() {
    return {{"starLight", p::kStarLight},
            {"starBlack", p::kStarBlack},
            {"clearMark", p::kClearMark},
            {"difficultyTabs", mapOf(p::kDifficulties, p::difficultyTab)},
            {"buttons", mapOf(p::kButtonColors, p::button)},
            {"icons", mapOf(p::kIcons, p::icon)},
            {"panels",
             {{"popup", p::kPopupPanel},
              {"small", p::kSmallPanel},
              {"row", p::kRowPanel},
              {"songButton", p::kSongButton},
              {"namePlate", p::kNamePanel},
              {"money", p::kMoneyPanel}}},
            {"tile",
             {{"frame", p::kTileFrame},
              {"selected", p::kSelectedFrame},
              {"unSelected", p::kUnSelected},
              {"rock", p::kRock}}},
            {"dim", p::kDim},
            {"settings",
             {{"volume",
               {{"on", countOf(p::kVolumeSteps, [](int s) { return p::volumeStep(s, true); })},
                {"off", countOf(p::kVolumeSteps, [](int s) { return p::volumeStep(s, false); })}}},
              {"language",
               {{"on", countOf(4, [](int l) { return p::languageButton(l, true); })},
                {"off", countOf(4, [](int l) { return p::languageButton(l, false); })}}}}}};
}

// Stores folders and picture names separately instead of every combination. The folders already
// end in a slash, and the loading illustration is appended after the captions because it is not
// taken from that list.
json captionIndex() {
    json names = json::array();
    for (const auto& caption : art::captions()) names.push_back(caption.name);
    names.push_back(p::kLoadingIllustration);
    return {{"folders", listOf(kLanguageFolders, [](auto l) { return "TextImage/" + std::string(l) + "/"; })},
            {"names", names},
            {"housePlates", listOf(kHouses, [](auto h) { return std::string(h); })},
            {"loadingIllustration", p::kLoadingIllustration}};
}

}  // namespace

json spriteIndex() {
    // Under "comics" the outer position is the month from 0 and the inner one the panel from 0,
    // but the path function is given the panel from 1: entry [0][0] comes from comic(0, 1).
    return {
        {"fileExtension", ".png"},
        {"character",
         {{"outfits", listOf(kOutfits, p::character)}, {"homeGrades", countOf(p::kHouseGrades, p::homeGrade)}}},
        {"backdrops", listOf(kHouses, p::backdrop)},
        {"covers", listOf(kSongs, [](const SongEntry& s) { return p::cover(s.coverName); })},
        {"notes", notes()},
        {"beatPoint", p::kBeatPoint},
        {"playButtons", buttons()},
        {"play",
         {{"signOK", p::kSignOk},
          {"signNG", p::kSignNg},
          {"comboBack", p::kComboBack},
          {"gaugeFrame", p::kGaugeFrame},
          {"gaugeFill", p::kGaugeFill},
          {"resultPanel", p::kResultPanel},
          {"stage", p::kStage}}},
        {"ui", interface()},
        {"coins", {{"coin", p::kCoin}, {"cash", p::kCash}, {"cashs", p::kCashs}}},
        {"pickupEffects", {{"coin", p::kGet500}, {"cash", p::kGet10000}, {"cashs", p::kGet100000}}},
        {"bonusBackground", p::kBonusBack},
        {"particles", mapOf(p::kParticles, p::particle)},
        {"title",
         {{"logo", p::kLogo},
          {"title", p::kTitle},
          {"gameName", p::kTitleName},
          {"loading", p::kLoading},
          {"loadingBack", p::kLoadingBack},
          {"loadingIllustrations",
           mapOf(kLanguageFolders, [](auto l) { return p::caption(l, p::kLoadingIllustration); })}}},
        {"ranking",
         {{"icons", countOf(p::kRankingIcons, p::rankingIcon)},
          {"costumes", listOf(kOutfits, p::rankingCostume)},
          {"houses", listOf(kHouses, p::rankingHouse)},
          {"badges", countOf(p::kRankBadges, p::rankBadge)},
          {"serverLoading", p::kServerLoading}}},
        {"captions", captionIndex()},
        {"comics",
         countOf(12, [](int m) { return countOf(p::kComicPanels, [m](int k) { return p::comic(m, k + 1); }); })},
    };
}

}  // namespace content
