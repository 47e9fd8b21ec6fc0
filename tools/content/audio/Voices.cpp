/*
 * Splits the voice lines into batches and returns one job per batch, which speaks, levels, encodes
 * and stores its lines only when it is run.
 */
#include "audio/Voices.h"

#include <string>

#include "audio/Mixer.h"
#include "audio/Speech.h"
#include "audio/VoiceLines.h"
#include "audio/VorbisEncoder.h"

namespace content {

namespace {
constexpr float kVoiceQuality = 0.3f;
constexpr std::size_t kLinesPerJob = 8;
}  // namespace

std::vector<std::function<void()>> voiceJobs(AssetSink& sink) {
    auto lines = voiceLines();
    std::vector<std::function<void()>> jobs;
    for (std::size_t start = 0; start < lines.size(); start += kLinesPerJob) {
        std::vector<VoiceLine> batch(lines.begin() + start,
                                     lines.begin() + std::min(lines.size(), start + kLinesPerJob));
        // The batch is copied because the local list is gone by the time the job runs; the sink is
        // held by reference and must outlive the jobs. With 66 lines there are nine jobs, the last
        // with two lines.
        jobs.push_back([&sink, batch] {
            for (const auto& line : batch) {
                Pcm pcm = speak(line.text);
                normalisePeak(pcm, -3.0);
                sink.add(std::string(line.path) + ".ogg", encodeVorbis(pcm, kVoiceQuality, line.path));
            }
        });
    }
    return jobs;
}

}  // namespace content
