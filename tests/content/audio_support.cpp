/*
 * Turns a whole Ogg Vorbis file into interleaved float samples, measures their peak and level, and
 * runs a child program while collecting its standard output. decodeOgg fills in the channel count
 * and sample rate that rmsDb needs to turn seconds into sample positions. run reports a program
 * that can't be started by throwing, and one that ran by its exit code.
 */
#include "content/audio_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

extern char** environ;

namespace audio_test {

double Decoded::peak() const {
    double p = 0;
    for (float s : samples) p = std::max(p, double(std::fabs(s)));
    return p;
}

// Seconds become whole frames before the channel count is applied, so the range starts on a first
// channel: 0.5 s of 48000 Hz stereo is sample 48000.
double Decoded::rmsDb(double from, double to) const {
    std::size_t first = std::size_t(from * sampleRate) * channels;
    std::size_t last = to > from ? std::min(samples.size(), std::size_t(to * sampleRate) * channels) : samples.size();
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += double(samples[i]) * samples[i];
    // The floor of 1e-20 reports silence as -200 dB instead of minus infinity. A steady 0.5 has a
    // mean square of 0.25, about -6 dB.
    return 10 * std::log10(std::max(1e-20, sum / double(std::max<std::size_t>(1, last - first))));
}

Decoded decodeOgg(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) throw std::runtime_error("not Ogg Vorbis: " + file.string());
    Decoded d;
    vorbis_info* info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.sampleRate = static_cast<int>(info->rate);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&vf);
            throw std::runtime_error("corrupt stream: " + file.string());
        }
        // pcm holds one array per channel and n counts samples per channel, so taking the channels
        // in the inner loop interleaves them.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < d.channels; ++c) d.samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return d;
}

std::string run(const std::vector<std::string>& args, int& exitCode) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent still held the write end, the read loop would never see the end of the
    // output.
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    std::string out;
    char buffer[8192];
    // Reading to the end comes before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, std::size_t(n));
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

}  // namespace audio_test
