/*
 * Produces the music clips, the song charts and the song list. A clip passes from score through
 * rendering and mastering to an encoded file in the sink, and a song's charts are picked from the
 * very score its clip was rendered from. Work is handed out as independent jobs, while the list
 * composes its songs again and relies on a plan always giving the same score. Plans and song
 * entries are matched by index, so both tables must keep the same order.
 */
#include "audio/Music.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <semaphore>
#include <string>

#include "audio/Chart.h"
#include "audio/Composer.h"
#include "audio/Jingle.h"
#include "audio/Mixer.h"
#include "audio/MusicNames.h"
#include "audio/Renderer.h"
#include "audio/SongPlan.h"
#include "audio/VorbisEncoder.h"
#include "common/Catalog.h"

namespace content {

namespace {

constexpr float kMusicQuality = 0.25f;
constexpr int kClipsAtOnce = 2;

void writeClip(AssetSink& sink, const Score& score, std::string_view name) {
    // A synthesiser holds the whole sound font and a clip's samples take tens
    // of megabytes: a few clips at a time keep the generator's memory small,
    // while the voices and effects go on beside them.
    static std::counting_semaphore<kClipsAtOnce> clips(kClipsAtOnce);
    clips.acquire();
    // Gives the slot back on every way out, exceptions included. Being declared before pcm, it is
    // destroyed after it, so the samples are freed before another clip may start.
    struct Release {
        ~Release() { clips.release(); }
    } release;
    Pcm pcm = render(score);
    masterMusic(pcm);
    sink.add("BGM/" + std::string(name) + ".ogg", encodeVorbis(pcm, kMusicQuality, name));
}

// Takes a copy, so the caller's score keeps its melody. Tempo and end beat stay as they were, and
// the instrumental runs as long as the full song.
Score withoutLead(Score score) {
    std::erase_if(score.notes, [](const NoteEvent& n) { return n.channel == kLead || n.channel == kLeadDouble; });
    return score;
}

// Levels lie 1000 apart, so Hard for song 4 is 2004; numbers stay distinct while there are at most
// 1000 songs.
int chartNumber(Level level, int songIndex) {
    return (level == Level::Easy ? 0 : level == Level::Normal ? 1000 : 2000) + songIndex;
}

void writeSong(AssetSink& sink, int index) {
    const SongPlan& plan = songPlans()[index];
    const SongEntry& entry = kSongs[index];
    Score score = compose(plan);
    writeClip(sink, score, entry.clipName);
    for (Level level : {Level::Easy, Level::Normal, Level::Hard}) {
        auto notes = pickChartNotes(score, level, plan.seed);
        sink.add("Charts/Chart_" + std::to_string(chartNumber(level, index)) + ".json",
                 chartJson(entry.clipName, entry.coverName, plan.bpm, level, notes));
    }
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

// The jobs hold a reference to the sink, which must outlive them, but copy the index because the
// loop variable is gone by the time they run.
std::vector<std::function<void()>> musicJobs(AssetSink& sink) {
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < static_cast<int>(kSongs.size()); ++i) jobs.push_back([&sink, i] { writeSong(sink, i); });
    for (int i : kHomeSongs)
        jobs.push_back([&sink, i] {
            writeClip(sink, withoutLead(compose(songPlans()[i])),
                      std::string(kSongs[i].clipName) + std::string(kInstrumentalSuffix));
        });
    jobs.push_back([&sink] { writeClip(sink, compose(titlePlan()), kTitleClip); });
    jobs.push_back([&sink] { writeClip(sink, compose(bonusLoopPlan()), kBonusLoopClip); });
    jobs.push_back([&sink] { writeClip(sink, bonusFinishJingle(), kBonusFinishClip); });
    return jobs;
}

void writeMusicList(AssetSink& sink) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < kSongs.size(); ++i) {
        const SongPlan& plan = songPlans()[i];
        // Composed only for the climax times; nothing is rendered here.
        Score score = compose(plan);
        list.push_back(
            {{"name", std::string(kSongs[i].name)},
             {"coverImageName", std::string(kSongs[i].coverName)},
             {"difficultyStar", {{"easy", plan.stars[0]}, {"normal", plan.stars[1]}, {"hard", plan.stars[2]}}},
             {"mp3Name", std::string(kSongs[i].clipName)},
             {"startClimaxTime", seconds(score.seconds(score.climaxStartBeat))},
             {"endClimaxTime", seconds(score.seconds(score.climaxEndBeat))}});
    }
    // The ordered type keeps the keys as written above, and the false leaves non-ASCII titles
    // unescaped.
    sink.add("Music/MusicList.json", nlohmann::ordered_json{{"musicList", list}}.dump(1, ' ', false) + "\n");
}

}  // namespace content
