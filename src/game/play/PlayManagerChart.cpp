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
#include "platform/audio/AudioClip.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/LimitedJson.h"
#include "platform/res/Resources.h"

namespace SystemConst = Common::SystemConst;

// Picks a whole degree at random and turns it into a point on a circle, always at depth -5. At 90
// degrees with radius 5.5 the point lies at x about 0 and 5.5 above the beat point.
Vec3 PlayManager::CircleHorizon(float radius) {
    const int angle = bp::Random::range(0, 360);
    const double radians = angle * std::numbers::pi / 180.0;
    const float beatY = beatPoint->worldPosition().y;
    return {static_cast<float>(std::cos(radians) * radius), beatY + static_cast<float>(std::sin(radians) * radius), -5};
}

// Needs `beatPoint` set. The checks of the chart and its music come first and objects are created
// only afterwards, so a song refused by them leaves no notes in the scene. Unusable content is
// thrown as ContentError, a missing manager or speaker as runtime_error.
void PlayManager::LoadChart() {
    chart = {};
    if (!common) throw std::runtime_error("CommonManager is nothing");

    chart.number = MusicNum::MusicNumber::ConvertToChartName(common->MusicDifficulty, common->MusicNum);
    const std::string chartPath = std::string(SystemConst::CHART_PATH) + std::to_string(chart.number);
    auto text = bp::Resources::loadText(chartPath);
    if (!text) throw bp::ContentError("no chart at " + chartPath);
    const ChartDocument document = ChartDocument::Read(*text, chartPath);

    // A song that cannot sound to its last note would end early and count as a play.
    chart.title = document.title.value_or("");
    if (chart.title.empty()) throw bp::ContentError(chartPath + ": has no \"title\", so no music");
    const std::string clipPath = std::string(SystemConst::BGM_PATH) + chart.title;
    const auto clip = bp::Resources::load<bp::AudioClip>(clipPath);
    if (!clip) throw bp::ContentError(clipPath + ": the music of " + chartPath + " cannot be opened");
    // Clip length is in seconds and note times in milliseconds: a 90-second clip admits a last
    // note at 90000 but not at 90001. Only the final entry is compared, which relies on the notes
    // being non-empty and in time order.
    if (clip->length() * 1000.0 < document.notes.back().timing)
        throw bp::ContentError(clipPath + ": the music ends before the last note of " + chartPath);
    if (!music) throw std::runtime_error("BGMSpeaker is nothing");
    music->setClip(clip);

    chart.bpm = document.bpm;
    chart.level = document.level.value_or("");
    score.ceiling = static_cast<float>(rules::MaxScore(rules::LevelOf(chart.level)));
    if (jacket)
        jacket->sprite =
            document.cover
                ? bp::Resources::load<bp::Sprite>(std::string(SystemConst::MUSIC_COVER_PATH) + *document.cover)
                : nullptr;

    const Vec3 target = [&] {
        const bp::Vec2 at = beatPoint->worldPosition();
        return Vec3{at.x, at.y, beatPoint->transform.depth};
    }();
    const int outfit = common->ClothNum;
    std::vector<rules::ChartNote> judged;
    for (const auto& [type, timing] : document.notes) {
        const bool isNote = type == SystemConst::NOTE, isOjama = type == SystemConst::OJAMA;

        const Vec3 start = CircleHorizon(5.5f);
        bp::Object& note = (isOjama ? obstacleTemplate : noteTemplate).instantiate({start.x, start.y});
        note.transform.depth = start.z;
        // The marker starts exactly where its note does, because TimingNotes::SetPosition works
        // out the marker's final spot from that start and the target.
        bp::Object& marker = markerTemplate.instantiate(note.worldPosition());
        marker.transform.depth = start.z;

        SpritePtr look;
        // Each outfit has two neighbouring obstacle looks: outfit 3 draws index 6 or 7, and at()
        // throws if the list is too short. A type that is neither note nor obstacle takes the
        // first note look.
        if (isNote && !noteLooks.empty()) look = noteLooks[bp::Random::range(0, static_cast<int>(noteLooks.size()))];
        else if (isOjama) look = obstacleLooks.at(2 * outfit + bp::Random::range(0, 2));
        else if (!noteLooks.empty()) look = noteLooks[0];
        if (auto* r = note.get<bp::SpriteRenderer>()) r->sprite = look;
        if (auto* r = marker.get<bp::SpriteRenderer>()) r->sprite = look;

        auto* controller = note.get<NoteController>();
        controller->SetPosition(target);
        marker.get<TimingNotes>()->SetPosition(target);
        controller->Type = type;
        controller->Timing = timing;

        // Read after SetPosition has moved the marker, and written back after setParent, so that
        // the box's own transform shifts neither object in the world.
        const bp::Vec2 noteAt = note.worldPosition(), markerAt = marker.worldPosition();
        note.setParent(notesBox.get());
        marker.setParent(notesBox.get());
        note.setWorldPosition(noteAt);
        marker.setWorldPosition(markerAt);
        marker.setActive(false);
        note.setActive(false);

        chart.notes.push_back(note.ref());
        chart.markers.push_back(marker.ref());
        // Grows in step with chart.notes and chart.markers, so one index means the same entry in
        // all three lists.
        judged.push_back({timing, IsOjama(note)});
    }
    judging.judge = rules::Judge(std::move(judged));
}
