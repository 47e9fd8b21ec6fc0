// Loading the chart: the music clip, the cover, the score ceiling, and one
// hidden note and timing marker per entry, in chart order.
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "game/play/ChartReader.h"
#include "game/play/NoteController.h"
#include "game/play/PlayManager.h"
#include "game/play/TimingNotes.h"
#include "game/state/CommonManager.h"
#include "game/state/ResourcePaths.h"
#include "game/state/StoreKeys.h"
#include "game/state/Tuning.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/Random.h"
#include "platform/res/LimitedJson.h"
#include "platform/res/Resources.h"

namespace SystemConst = Common::SystemConst;

void PlayManager::setMaxScore(const std::string& levelText) {
    maxScore = static_cast<float>(rules::MaxScore(rules::LevelOf(levelText)));
}

Vec3 PlayManager::CircleHorizon(float radius) {
    const int angle = bp::Random::range(0, 360);
    const double radians = angle * std::numbers::pi / 180.0;
    const float beatY = BeatPoint ? BeatPoint->worldPosition().y : 0.0f;
    return {static_cast<float>(std::cos(radians) * radius), beatY + static_cast<float>(std::sin(radians) * radius), -5};
}

void PlayManager::loadChart() {
    Notes.clear();
    TimingNotes.clear();
    NoteTimings.clear();
    if (!CM) throw std::runtime_error("CommonManager is nothing");

    MusicChartNum = MusicNum::MusicNumber::ConvertToChartName(CM->MusicDifficulty, CM->MusicNum);
    const std::string chartPath = filepath + std::to_string(MusicChartNum);
    auto text = bp::Resources::loadText(chartPath);
    if (!text) throw bp::ContentError("no chart at " + chartPath);
    const ChartDocument chart = ChartDocument::Read(*text, chartPath);

    // A song that cannot sound to its last note would end early and count as a play.
    Title = chart.title.value_or("");
    if (Title.empty()) throw bp::ContentError(chartPath + ": has no \"title\", so no music");
    const std::string clipPath = clippath + Title;
    const auto clip = bp::Resources::load<bp::AudioClip>(clipPath);
    if (!clip) throw bp::ContentError(clipPath + ": the music of " + chartPath + " cannot be opened");
    if (clip->length() * 1000.0 < chart.notes.back().timing)
        throw bp::ContentError(clipPath + ": the music ends before the last note of " + chartPath);
    if (!Music) throw std::runtime_error("BGMSpeaker is nothing");
    Music->setClip(clip);

    BPM = chart.bpm;
    level = chart.level.value_or("");
    setMaxScore(level);
    if (JacketImage)
        JacketImage->sprite =
            chart.cover ? bp::Resources::load<bp::Sprite>(std::string(SystemConst::MUSIC_COVER_PATH) + *chart.cover)
                        : nullptr;

    const Vec3 beatPoint = [&] {
        const bp::Vec2 at = BeatPoint ? BeatPoint->worldPosition() : bp::Vec2{};
        return Vec3{at.x, at.y, BeatPoint ? BeatPoint->transform.depth : 0.0f};
    }();
    const int outfit = CM->ClothNum;
    std::vector<rules::ChartNote> judged;
    for (const auto& [type, timing] : chart.notes) {
        const bool isNote = type == SystemConst::NOTE, isOjama = type == SystemConst::OJAMA;

        const Vec3 start = CircleHorizon(5.5f);
        bp::Object& note = (isOjama ? ojamas : notes).instantiate({start.x, start.y});
        note.transform.depth = start.z;
        bp::Object& marker = timingnotes.instantiate(note.worldPosition());
        marker.transform.depth = start.z;

        SpritePtr look;
        if (isNote && !n_sprite.empty()) look = n_sprite[bp::Random::range(0, static_cast<int>(n_sprite.size()))];
        else if (isOjama) look = o_sprite.at(2 * outfit + bp::Random::range(0, 2));
        else if (!n_sprite.empty()) look = n_sprite[0];
        if (auto* r = note.get<bp::SpriteRenderer>()) r->sprite = look;
        if (auto* r = marker.get<bp::SpriteRenderer>()) r->sprite = look;

        auto* controller = note.get<NoteController>();
        controller->SetPosition(beatPoint);
        marker.get<::TimingNotes>()->SetPosition(beatPoint);
        controller->Type = type;
        controller->Timing = timing;

        const bp::Vec2 noteAt = note.worldPosition(), markerAt = marker.worldPosition();
        note.setParent(notesBox.get());
        marker.setParent(notesBox.get());
        note.setWorldPosition(noteAt);
        marker.setWorldPosition(markerAt);
        marker.setActive(false);
        note.setActive(false);

        Notes.push_back(note.ref());
        NoteTimings.push_back(timing);
        TimingNotes.push_back(marker.ref());
        judged.push_back({timing, IsOjama(note)});
    }
    judge = rules::Judge(std::move(judged));
}
