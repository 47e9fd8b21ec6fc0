// Loading the chart: the music clip, the cover, the score ceiling, and one
// hidden note and timing marker per entry, in chart order.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "game/play/NoteController.h"
#include "game/play/PlayManager.h"
#include "game/play/TimingNotes.h"
#include "game/state/CommonManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/Random.h"
#include "platform/res/Resources.h"

using Common::SystemConst;

namespace {

// Every value the chart gives is text; anything else ends the load.
std::optional<std::string> ReadText(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (!it->is_string()) throw std::runtime_error(std::string("chart: \"") + key + "\" is not text");
    return it->get<std::string>();
}

float ReadNumber(const nlohmann::json& object, const char* key) {
    auto text = ReadText(object, key);
    if (!text) throw std::runtime_error(std::string("chart: \"") + key + "\" is missing");
    float value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc{} || end != text->data() + text->size())
        throw std::runtime_error(std::string("chart: \"") + key + "\" is not a number: " + *text);
    return value;
}

}  // namespace

void PlayManager::setMaxScore(const std::string& levelText) {
    if (levelText == SystemConst::NORMAL) maxScore = SystemConst::NORMAL_MAXSCORE;
    else if (levelText == SystemConst::HARD) maxScore = SystemConst::HARD_MAXSCORE;
    else maxScore = SystemConst::ESAY_MAXSCORE;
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
    if (!text) throw std::runtime_error("no chart at " + chartPath);
    const nlohmann::json chart = nlohmann::json::parse(*text);
    if (!chart.is_object()) throw std::runtime_error(chartPath + " is not a chart object");

    Title = ReadText(chart, "title").value_or("");
    std::shared_ptr<const bp::AudioClip> clip;
    if (!Title.empty()) {
        const std::string clipPath = clippath + Title;
        clip = bp::Resources::load<bp::AudioClip>(clipPath);
        if (!clip && !bp::Resources::find(clipPath).empty()) throw std::runtime_error(clipPath + " is not an audio clip");
    }
    if (!Music) throw std::runtime_error("BGMSpeaker is nothing");
    Music->setClip(clip);

    BPM = ReadNumber(chart, "bpm");
    level = ReadText(chart, "level").value_or("");
    setMaxScore(level);
    if (auto cover = ReadText(chart, "cover"); JacketImage)
        JacketImage->sprite = cover ? bp::Resources::load<bp::Sprite>(std::string(SystemConst::MUSIC_COVER_PATH) + *cover) : nullptr;

    auto entries = chart.find("notes");
    if (entries == chart.end() || !entries->is_array()) throw std::runtime_error(chartPath + " has no notes");
    const Vec3 beatPoint = [&] {
        const bp::Vec2 at = BeatPoint ? BeatPoint->worldPosition() : bp::Vec2{};
        return Vec3{at.x, at.y, BeatPoint ? BeatPoint->transform.depth : 0.0f};
    }();
    const int outfit = CM->ClothNum;
    std::vector<rules::ChartNote> judged;
    for (const auto& entry : *entries) {
        if (!entry.is_object()) throw std::runtime_error(chartPath + ": a note is not an object");
        const std::string type = ReadText(entry, "type").value_or("");
        const float timing = ReadNumber(entry, "timing");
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
