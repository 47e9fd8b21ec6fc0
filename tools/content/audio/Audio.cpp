/*
 * Runs the music, voice and effect jobs as one parallel batch around a shared sink. The music list
 * and audio data are added after the batch, and everything in the sink is written out last.
 */
#include "audio/Audio.h"

#include "audio/AssetSink.h"
#include "audio/AudioData.h"
#include "audio/Effects.h"
#include "audio/Music.h"
#include "audio/Voices.h"
#include "common/TaskPool.h"

namespace content {

void writeAudio(Output& out, unsigned threads) {
    AssetSink sink;
    auto jobs = musicJobs(sink);
    for (auto& job : voiceJobs(sink)) jobs.push_back(std::move(job));
    for (auto& job : effectJobs(sink)) jobs.push_back(std::move(job));
    Progress progress("audio", jobs.size());
    runInParallel(jobs, progress, threads);
    writeMusicList(sink);
    writeAudioData(sink);
    sink.writeTo(out);
}

}  // namespace content
