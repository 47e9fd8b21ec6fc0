/*
 * Turns text into mono samples by running espeak-ng as a child process and reading its WAV output
 * from a pipe, without a temporary file. speak() drives the three steps in order: runForOutput()
 * collects the bytes, parseWav() decodes them to floats, and trim() shortens the result in place.
 * A step that cannot deliver throws std::runtime_error, so a caller gets either a decoded clip or
 * an exception.
 */
#include "audio/Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace content {

namespace {

// Runs the program with its arguments (no shell) and returns what it wrote to standard output.
std::vector<std::uint8_t> runForOutput(std::vector<std::string> args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added, so the pipe's write end is already copied to
    // descriptor 1 when both original ends are closed in the child.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading: while any copy stays open, read()
    // never reports end of file and the loop below would hang.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[65536];
    // Drain the pipe before waiting for the child. A child with more output than the pipe holds
    // blocks in write, so calling waitpid first could leave both processes waiting for each other.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // Death by a signal counts as failure just like a non-zero exit status, and the output
    // gathered so far is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
    return out;
}

// The top byte is widened to unsigned before the shift because a promoted int would run into its
// sign bit. Bytes 44 AC 00 00 (hex) give 44100.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

// espeak-ng writes 16-bit mono WAV to a pipe; its sizes may be unset, so the
// data runs to the end of the stream.
Pcm parseWav(const std::vector<std::uint8_t>& wav) {
    if (wav.size() < 44 || std::memcmp(wav.data(), "RIFF", 4) || std::memcmp(wav.data() + 8, "WAVE", 4))
        throw std::runtime_error("speech output is not WAV");
    Pcm pcm;
    pcm.channels = 1;
    std::size_t pos = 12;
    while (pos + 8 <= wav.size()) {
        std::uint32_t size = le32(&wav[pos + 4]);
        if (!std::memcmp(&wav[pos], "fmt ", 4)) {
            pcm.sampleRate = static_cast<int>(le32(&wav[pos + 12]));
        } else if (!std::memcmp(&wav[pos], "data", 4)) {
            // The bound i + 1 drops an odd last byte. Bytes 00 80 (hex) become -32768 as a signed
            // 16-bit value, which scales to -1.0.
            for (std::size_t i = pos + 8; i + 1 < wav.size(); i += 2)
                pcm.samples.push_back(static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8)) / 32768.0f);
            return pcm;
        }
        // RIFF chunks are padded to even length, so a 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    throw std::runtime_error("speech output has no samples");
}

// Cuts the silence that the synthesiser leaves around the words.
void trim(Pcm& pcm) {
    const float threshold = 0.01f;
    std::size_t first = 0, last = pcm.samples.size();
    while (first < last && std::abs(pcm.samples[first]) < threshold) ++first;
    while (last > first && std::abs(pcm.samples[last - 1]) < threshold) --last;
    // Keeps a fiftieth of a second on both sides so that soft starts and endings survive; at 22050
    // Hz that is 441 samples. If no sample reaches the threshold, first and last both stand at the
    // end and at most this margin is left.
    std::size_t margin = static_cast<std::size_t>(pcm.sampleRate / 50);
    first = first > margin ? first - margin : 0;
    last = std::min(pcm.samples.size(), last + margin);
    pcm.samples = std::vector<float>(pcm.samples.begin() + first, pcm.samples.begin() + last);
}

}  // namespace

Pcm speak(std::string_view text) {
    Pcm pcm =
        parseWav(runForOutput({"espeak-ng", "-v", "ja+f4", "-p", "78", "-s", "150", "--stdout", std::string(text)}));
    trim(pcm);
    return pcm;
}

}  // namespace content
