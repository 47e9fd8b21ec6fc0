#include "audio/Audio.h"

#include "audio/AssetSink.h"
#include "audio/Music.h"
#include "audio/TaskPool.h"

namespace content {

void writeAudio(Output& out) {
    AssetSink sink;
    auto jobs = musicJobs(sink);
    runInParallel(jobs);
    writeMusicList(sink);
    sink.writeTo(out);
}

}  // namespace content
