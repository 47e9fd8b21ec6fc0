/*
 * Fills one shared sink from parallel music, voice and effect jobs, then adds the song list and
 * clip data and writes everything to out.
 */
#include "audio/Audio.h"

#include "audio/AssetSink.h"
#include "audio/AudioData.h"
#include "audio/Effects.h"
#include "audio/Music.h"
#include "audio/TaskPool.h"
#include "audio/Voices.h"

namespace content {

void writeAudio(Output& out) {
    AssetSink sink;
    auto jobs = musicJobs(sink);
    for (auto& job : voiceJobs(sink)) jobs.push_back(std::move(job));
    for (auto& job : effectJobs(sink)) jobs.push_back(std::move(job));
    Progress progress("audio", jobs.size());
    runInParallel(jobs, progress);
    writeMusicList(sink);
    writeAudioData(sink);
    // writeTo takes no lock, so every job must have ended by now.
    sink.writeTo(out);
}

}  // namespace content
